// Goods: expanding table triples, affordability, costs and grants. These are the only writers
// of the goods map apart from the seven-day point reset and the new player's start grant.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Counts.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/ShownTexts.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = GameFunction::GoodsList;

// Fills only the three common fields. Callers that need a mantis or hero record attach it to the
// returned entry afterwards, as GetGoodsInfo does for both of those types.
std::shared_ptr<GoodsInfo> Entry(GoodsType type, const std::string& id, int64_t count) {
  auto g = std::make_shared<GoodsInfo>();
  g->type = type;
  g->ID = id;
  g->count = count;
  return g;
}

using model::User;

// Minutes of a chapter's hourly rate, in single precision as the shops quote it.
std::optional<GoodsList> Shortage(int64_t Static_Chapter_t::*rate, std::string_view factorKey, std::string_view id,
                                  int32_t minute, bool isAds) {
  // The rate comes from the player's current chapter, so the same minutes are worth more or less
  // as mChapterID changes. A chapter with no row gives nullopt rather than a zero amount.
  const auto* chapter = StaticDataInterface::Chapter.GetChapter(User().mChapterID);
  if (!chapter) return std::nullopt;
  // A rate of 90 an hour for 30 minutes gives 90 / 60 * 30 = 45. The cast to int64_t below drops
  // any fraction after the ad factor is applied, so 45 with a factor of 1.5 gives 67, not 67.5.
  float x = static_cast<float>(chapter->*rate) / 60.f * static_cast<float>(minute);
  if (isAds) x = x * StaticDataInterface::Configs.GetFloatDataById(factorKey);
  return GameFunction::GetGoodsInfo(GoodsType::Props, std::string(id), static_cast<int64_t>(x));
}

// Tells whether an id is on the list of props that the VIP resource bonus raises; UpdateProps asks
// this before scaling a gain.
bool IsCardProp(const std::string& id) {
  const auto& ids = Constant::VIPResourceCardPropPct;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Two kinds of "nothing" come back: nullopt means the prop id has no Props row, while an empty
// list means the id was understood but yields no goods. An unhandled goods type, a timed prop
// whose chapter row is missing and a random prop with no candidate all give the empty list.
std::optional<GoodsList> GameFunction::GetGoodsInfo(GoodsType goodsType, const std::string& goodsID,
                                                    int64_t goodsCount) {
  GoodsList out;
  switch (goodsType) {
    case GoodsType::HeroMantis: {
      auto g = Entry(GoodsType::HeroMantis, goodsID, goodsCount);
      g->heroMantisInfo = CreateHeroMantaisBaseInfo(goodsID);
      out.push_back(std::move(g));
      return out;
    }
    case GoodsType::Mantis: {
      auto g = Entry(GoodsType::Mantis, goodsID, goodsCount);
      g->mantisInfo = GetRewardMantisInfo(goodsID, -1);
      out.push_back(std::move(g));
      return out;
    }
    case GoodsType::Props: break;
    default: return out;
  }
  const auto* row = StaticDataInterface::Props.GetProps(goodsID);
  if (!row) return std::nullopt;
  std::optional<GoodsList> bundle;
  // Timed props are exchanged for the currency they stand for, so the caller never sees the timed
  // id itself. The helpers come back into this function through Shortage with the currency's own
  // id, which ends in the default branch as long as that id's row is not itself a timed type.
  switch (static_cast<PropType>(row->Type)) {
    case PropType::TimeGold: bundle = GetGoldNotEnoughReward(row->Parameter, false); break;
    case PropType::TimeDiamond: bundle = GetDiamondNotEnoughReward(row->Parameter, false); break;
    case PropType::TimeLeaf: bundle = GetLeafNotEnoughReward(row->Parameter, false); break;
    case PropType::TimeExp: bundle = GetExpNotEnoughReward(row->Parameter, false); break;
    case PropType::TimeGodExp: bundle = GetGodExpNotEnoughReward(row->Parameter, false); break;
    case PropType::RandomMantis: {
      // The roll starts from the last quality listed for the player's chapter, or 0 if none is
      // listed. With Parameter at 0 that quality is used as it is; otherwise Parameter + 1 is
      // passed as the other bound of the roll.
      const IntList qualities = StaticDataInterface::Chapter.GetUnlockQuality(User().mChapterID);
      int q = qualities.empty() ? 0 : qualities.back();
      if (row->Parameter != 0) q = RandomHelper::RandomRange(q, row->Parameter + 1);
      const auto types = StaticDataInterface::MantisType.GetMantisTypeByQuality(q, row->Parameter2, row->Parameter3);
      const auto* pick = RandomHelper::RandomItem(types, 0, -1);
      if (!pick) return out;
      // The count is 1 whatever goodsCount was, and the rolled mantis record travels in the entry.
      // Calling again rolls again, so a caller that shows a reward and then grants it must keep
      // this entry.
      auto g = Entry(GoodsType::Mantis, pick->Id, 1);
      g->mantisInfo = GetRewardMantisInfo(pick->Id, -1);
      out.push_back(std::move(g));
      return out;
    }
    default:
      out.push_back(Entry(GoodsType::Props, goodsID, goodsCount));
      return out;
  }
  if (bundle)
    for (const auto& g : *bundle) {
      // The bundle is the worth of one prop, so it is scaled by how many are used: 45 gold per
      // prop times 3 props gives 135. Results below 1 are dropped, so a zero rate leaves no empty
      // entry in the list.
      const int64_t n = counts::Mul(g->count, goodsCount);
      if (n >= 1) out.push_back(Entry(g->type, g->ID, n));
    }
  return out;
}

// This and the four methods after it differ only in the chapter column, the ad factor's config key
// and the currency id they hand to Shortage. The factor is read only when isAds is true; timed
// props pass false.
std::optional<GoodsList> GameFunction::GetGoldNotEnoughReward(int32_t minute, bool isAds) {
  return Shortage(&Static_Chapter_t::ADGoldReward, "ADGoldInadequate", Constant::Gold_ID, minute, isAds);
}
std::optional<GoodsList> GameFunction::GetDiamondNotEnoughReward(int32_t minute, bool isAds) {
  return Shortage(&Static_Chapter_t::ADDiamondReward, "ADDiamondInadequate", Constant::Diamond_ID, minute, isAds);
}
std::optional<GoodsList> GameFunction::GetLeafNotEnoughReward(int32_t minute, bool isAds) {
  return Shortage(&Static_Chapter_t::ADLeaf, "ADLeafInadequate", Constant::Leaf_ID, minute, isAds);
}
std::optional<GoodsList> GameFunction::GetExpNotEnoughReward(int32_t minute, bool isAds) {
  return Shortage(&Static_Chapter_t::ADExpReward, "ADExpInadequate", Constant::Exp_ID, minute, isAds);
}
std::optional<GoodsList> GameFunction::GetGodExpNotEnoughReward(int32_t minute, bool isAds) {
  return Shortage(&Static_Chapter_t::ADGodExp, "ADGodExpInadequate", Constant::GodExp_ID, minute, isAds);
}
// A flat 100 that depends on neither chapter nor config, which is why it returns a plain list and
// not an optional.
GoodsList GameFunction::GetMantisSoulNoEnoughReward() {
  return {Entry(GoodsType::Props, std::string(Constant::MantisSoul_ID), 100)};
}
// Unlike the currency rewards this one is counted in whole items: the config value times the
// chapter's ADSkipTime, with no minutes and no float step.
std::optional<GoodsList> GameFunction::GetSkipBreedEggNotEnoughReward() {
  const auto* chapter = StaticDataInterface::Chapter.GetChapter(User().mChapterID);
  if (!chapter) return std::nullopt;
  return GetGoodsInfo(GoodsType::Props, std::string(Constant::SkipEggDownTime_ID),
                      StaticDataInterface::Configs.GetLongDataById("ADSkipTimeInadequate") * chapter->ADSkipTime);
}

void GameFunction::OpenPropIsNotEnough(const std::string& propID, std::function<void()> confirmAct,
                                       std::function<void()>, std::function<void()>) {
  // The dialog receives its inputs by name through this map, so the key strings are a contract
  // with whatever reads them there.
  auto params = std::make_shared<ParamMap>();
  (*params)["propID"] = propID;
  (*params)["callBack"] = std::move(confirmAct);
  DialogManager::CreateDialog(std::string(Constant::PropNoEnoughDialog), params, {});
}

bool GameFunction::AdsIsOpen() { return GameSettings::Instance()->AdShowType != AD_SHOW_TYPE::Close; }
// Ownership is the presence of the key in mProps; the stored count is not looked at.
// GetResourcesPct tests its own prop the same way.
bool GameFunction::IsBuyFreeAdsVip() { return User().mProps.Find("VipAdsFree") != nullptr; }
// Returns a fraction, not a percentage: a Parameter of 20 becomes 0.2, and UpdateProps adds 1 to
// get the multiplier. Without the prop or its row the result is 0, which leaves gains unchanged.
float GameFunction::GetResourcesPct() {
  if (!User().mProps.Find("VipResourceUp")) return 0.f;
  const auto* row = StaticDataInterface::Props.GetProps("VipResourceUp");
  return row ? static_cast<float>(row->Parameter) / 100.f : 0.f;
}

// Here count is a signed change, so a cost must be passed as a negative number: holding 5, a count
// of -7 gives -2 and fails, while -5 gives 0 and passes. The tip or dialog is a side effect only
// and does not alter the result.
bool ApiHelper::PropsIsEnough(const std::string& propsID, int64_t count, bool isShowTip) {
  const bool ok = counts::Add(User().GetPropCount(propsID), count) >= 0;
  if (ok || !isShowTip) return ok;
  const auto* row = StaticDataInterface::Props.GetProps(propsID);
  if (!row) return ok;
  // With ads on and this prop type unlocked for them, the player gets the shortage dialog;
  // otherwise a text tip is built from the prop's name, with a longer wording for Exp_ID.
  if (GameFunction::AdsIsOpen() && GameFunction::IsUnlcokCurreyNotEnoughAd(row->Type, false)) {
    GameFunction::OpenPropIsNotEnough(propsID);
  } else {
    auto& texts = StaticDataInterface::TranslationText;
    const std::string tip =
        texts.GetText(row->Name) + texts.GetText(propsID == Constant::Exp_ID ? "不足,放生螳螂可获得" : "不足");
    NoteShownText(tip);
    DialogManager::AddTipDialog(tip);
  }
  return ok;
}

// Takes costs as positive numbers and negates them for the single check. It stops at the first
// shortage, so at most one tip appears. Each pair is judged alone, so a repeated id is not added
// up here; CostProps does that itself.
bool ApiHelper::PropsIsEnough(const std::vector<std::string>& propIDs, const std::vector<int64_t>& propCounts,
                              bool isShowTip) {
  if (propIDs.size() != propCounts.size()) return false;
  for (size_t i = 0; i < propIDs.size(); ++i)
    if (!PropsIsEnough(propIDs[i], -propCounts[i], isShowTip)) return false;
  return true;
}

bool ApiHelper::CostProps(const std::vector<std::string>& propsIDs, const std::vector<int64_t>& propsCounts,
                          bool isShowTip) {
  // An empty price list means free and succeeds. Counts beyond the number of ids are ignored, but
  // fewer counts than ids are refused.
  if (propsIDs.empty()) return true;
  // A missing price would be read past the list: refuse rather than guess.
  if (propsCounts.size() < propsIDs.size()) return false;
  // A negative price would be paid out as a grant.
  for (size_t i = 0; i < propsIDs.size(); ++i)
    if (propsCounts[i] < 0) {
      engine::Log::Error("CostProps: negative cost " + std::to_string(propsCounts[i]) + " of " + propsIDs[i]);
      return false;
    }
  // One id named twice must be affordable in total, or it could be partly paid.
  std::unordered_map<std::string, int64_t> total;
  // With 5 held, a price of 3 and 4 of the same id would pass one by one; the sum of 7 is what has
  // to be covered.
  for (size_t i = 0; i < propsIDs.size(); ++i) total[propsIDs[i]] += propsCounts[i];
  std::unordered_map<std::string, bool> checked;
  // Walks the ids in the caller's order and not the map's, so the shortage reported is the first
  // one listed. The checked map keeps a repeated id from being tested twice.
  for (const auto& id : propsIDs) {
    if (checked[id]) continue;
    checked[id] = true;
    if (!PropsIsEnough(id, -total[id], isShowTip)) return false;
  }
  // Payment starts only after every total has passed, so a shortage in a later item cannot leave
  // earlier ones already spent.
  for (size_t i = 0; i < propsIDs.size(); ++i) UpdateProps(propsIDs[i], -propsCounts[i], ShowRewardEffectType::Fly);
  return true;
}

// The path for every prop change in this file, gain or cost: check, expand, write, show effects,
// then announce. The returned list holds the expanded goods, so using a gold-by-time prop returns
// gold; a refusal returns an empty list and writes nothing.
GoodsList ApiHelper::UpdateProps(const std::string& propsID, int64_t count, ShowRewardEffectType effectType,
                                 Position worldPosition) {
  if (!StaticDataInterface::Props.GetProps(propsID)) {
    DialogManager::AddTipDialog("道具不存在:" + propsID);
    return {};
  }
  // A gain normally passes this at once; for a cost the player sees the shortage tip, because tips
  // are switched on.
  if (!PropsIsEnough(propsID, count, true)) return {};
  GoodsList result;
  if (auto entries = GameFunction::GetGoodsInfo(GoodsType::Props, propsID, count)) result = std::move(*entries);
  for (const auto& g : result) {
    // A random-mantis prop expands to a mantis entry: grant the very mantis the list shows.
    if (g->type == GoodsType::Mantis) {
      // Only a gain may create a mantis, since the entry's own count is 1 even when the requested
      // count is negative.
      if (count > 0 && g->mantisInfo) AddMyMantis(g->mantisInfo, MantisPlace::Breed);
      continue;
    }
    int64_t amount = g->count;
    // The bonus applies to gains only, so costs are charged at face value. With a bonus of 0.2, a
    // gain of 100 is stored as 120. Only the local amount is scaled; the entry in the result keeps
    // 100.
    if (amount > 0 && IsCardProp(g->ID))
      amount = counts::FromFloat((GameFunction::GetResourcesPct() + 1.f) * static_cast<float>(amount));
    User().UpdateProps(g->ID, amount);
  }
  for (const auto& g : result)
    if (g->count > 0) RewardEffectSeam::Get().ShowRewardEffect(g->ID, g->count, effectType, worldPosition);
  // Sent after all holdings are written, so listeners that read the counts see the final values. A
  // call that was refused above sends nothing.
  MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
  return result;
}

// Pairs are applied one after another with no check of the whole set: a refused one adds nothing
// to the result and the rest still go through. For all-or-nothing payment use CostProps.
GoodsList ApiHelper::UpdateProps(const std::vector<std::string>& propsIDs, const std::vector<int64_t>& propsCounts,
                                 ShowRewardEffectType effectType, Position worldPosition) {
  GoodsList out;
  if (propsIDs.empty() || propsIDs.size() != propsCounts.size()) return out;
  for (size_t i = 0; i < propsIDs.size(); ++i) {
    auto part = UpdateProps(propsIDs[i], propsCounts[i], effectType, worldPosition);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

GoodsList ApiHelper::UpdateGoods(int32_t goodsType, const std::string& goodsID, int64_t count,
                                 ShowRewardEffectType effectType) {
  switch (static_cast<GoodsType>(goodsType)) {
    // One mantis whatever the count, at the reward appraisal grade.
    case GoodsType::Mantis: {
      auto g = AddMyMantisByReward(goodsID, MantisPlace::Breed, 0);
      if (!g) return {};
      return {g};
    }
    case GoodsType::Props: return UpdateProps(goodsID, count, effectType);
    // One hero whatever the count; a duplicate comes back as its star material.
    case GoodsType::HeroMantis: {
      GoodsList out;
      // The callback writes into the local list by reference, so it has to run before
      // AddHeroMantis returns. A code other than 0 adds nothing, and the result stays empty.
      AddHeroMantis(goodsID, [&out](int32_t code, const GoodsList& goods) {
        if (code == 0) out.insert(out.end(), goods.begin(), goods.end());
      });
      return out;
    }
    default: return {};
  }
}

GoodsList ApiHelper::UpdateGoods(const std::vector<int32_t>& goodsTypes, const std::vector<std::string>& goodsIDs,
                                 const std::vector<int64_t>& goodsCount) {
  GoodsList out;
  // The three lists are read in parallel, so any difference in length rejects the whole batch
  // before anything is granted.
  if (goodsTypes.empty() || goodsTypes.size() != goodsIDs.size() || goodsIDs.size() != goodsCount.size()) return out;
  for (size_t i = 0; i < goodsTypes.size(); ++i) {
    auto part = UpdateGoods(goodsTypes[i], goodsIDs[i], goodsCount[i], ShowRewardEffectType::Fly);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// For goods that were already expanded or shown. Going through the id overload instead would
// create a new mantis through AddMyMantisByReward and lose the stored record.
GoodsList ApiHelper::UpdateGoods(const GoodsInfo& goodsInfo) {
  switch (goodsInfo.type) {
    // The very record the reward showed, so the mantis keeps its traits.
    case GoodsType::Mantis: {
      auto g = AddMyMantis(goodsInfo.mantisInfo, MantisPlace::Breed);
      if (!g) return {};
      return {g};
    }
    case GoodsType::Props: return UpdateProps(goodsInfo.ID, goodsInfo.count, ShowRewardEffectType::Fly);
    case GoodsType::HeroMantis:
      return UpdateGoods(static_cast<int32_t>(GoodsType::HeroMantis), goodsInfo.ID, goodsInfo.count);
    default: return {};
  }
}

// The raw write: no affordability check, bonus, effect or message. ApiHelper::UpdateProps does all
// of that around it, so gameplay changes should go through there. The changed flag is set even
// when count is 0.
void UserModel::UpdateProps(const std::string& propsID, int64_t count) {
  int64_t& held = mProps[propsID];
  held = counts::Add(held, count);
  mDataIsChanged = true;
}

}  // namespace game
