// The temple (a timed upgrade that caps the totems and the appointment slots) and the totems,
// which accumulate god experience up to a limit.
#include <algorithm>
#include <cmath>

#include "game/core/Constant.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticHeroManitisFightPower.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;

using model::User;

using model::Fill;

// Answers first, then tips: the order the temple and totem refusals use.
void AnswerThenTip(const ApiHelper::CodeCallback& callBack, const std::string& tip) {
  // An empty callback is skipped and the tip still shows. Refusals in these actions answer with
  // code 10, success with 0.
  if (callBack) callBack(10);
  DialogManager::AddTipDialog(tip);
}

// An unknown id and a null entry both come back as null, so callers need a single check. The state
// methods pass *this, while the actions use the overload that reads User().
std::shared_ptr<HeroMantisTotemInfo> Totem(const DataModel& record, int32_t totemID) {
  const auto* totem = record.mHeroMantisTotemInfos.Find(totemID);
  return totem ? *totem : nullptr;
}
std::shared_ptr<HeroMantisTotemInfo> Totem(int32_t totemID) { return Totem(User(), totemID); }

}  // namespace

// ---- totem production ----

std::shared_ptr<TotemInfoProperty> HeroMantisTotemInfo::GetRealData() {
  // The first result is kept and returned unchanged on later calls. It depends on the totem's
  // level, the temple energy purchase and the heroes on war duty, so a change to one of these
  // shows up only once the cached value has been dropped.
  if (totemProperty) return totemProperty;
  engine::OrderedMap<AttributeType, float> parts;
  // Types and values are paired by index, and the shorter list sets the end. Adding with += lets a
  // type that is listed twice count with its sum. Without a row for this level, the energy bonus
  // below is the only possible part.
  if (const auto* row = StaticDataInterface::HeroMantisTotem.GetHeroMantisTotem(totemId, totemLevel))
    for (size_t i = 0; i < row->AttributeTypes.size() && i < row->AttributeValues.size(); ++i)
      parts[ToAttribute(row->AttributeTypes[i])] += row->AttributeValues[i];
  if (GameFunction::IsBuyTempleEnergy()) {
    const auto& config = StaticDataInterface::Configs;
    parts[AttributeType::TempleExpProductionPct] += config.GetFloatDataById("HeroMantisTempleExpProductionPct");
    parts[AttributeType::TempleExpLimitPct] += config.GetFloatDataById("HeroMantisTempleExpLimitPct");
  }
  const float production = GameFunction::GetAttributeMaxValue(ToCode(AttributeType::TempleExpProduction), parts);
  const float limit = GameFunction::GetAttributeMaxValue(ToCode(AttributeType::TempleExpLimit), parts);
  float bonus = 0.f;
  UserModel& user = User();
  // Sums the AddValue of the fight power step of the heroes on war duty. An id without a hero
  // entry, or a power without a step, adds nothing.
  for (int64_t uid : user.mOnWarHeroMantis) {
    const auto* hero = user.mMyHeroMantisInfos.Find(uid);
    if (!hero || !*hero) continue;
    const auto power = static_cast<int>((*hero)->GetRealData()->fightPower);
    if (const auto* step = StaticDataInterface::HeroMantisFightPower.GetHeroMantisFightPowerData(power))
      bonus += step->AddValue;
  }
  auto p = std::make_shared<TotemInfoProperty>();
  // The cast drops the fraction, so a limit of 99.7 caps the totem at 99.
  p->maxProduceCount = static_cast<int64_t>(limit);
  // Production is a per-minute figure, and dividing by 60 gives the per-second rate that
  // UpdateHeroMantisTotemReward multiplies by seconds. With production 60 and hero steps of 0.2
  // and 0.3, the rate is 60 * 1.5 / 60 = 1.5 per second.
  p->intervalProduceCount = production * (bonus + 1.f) / 60.f;
  totemProperty = p;
  return p;
}

// ---- actions ----

void ApiHelper::UplevelHeroMantisTemple(CodeCallback callBack) {
  UserModel& user = User();
  // A build that is Completed but not yet collected is refused here too:
  // EndUplevelHeroMantisTemple has to bring the status back to None first.
  if (user.mHeroMantisTempleLevelStatus != TaskStatus::None) return AnswerThenTip(callBack, "请等待神殿建造完成");
  const auto& temples = StaticDataInterface::HeroMantisTemple;
  const auto* row = temples.GetHeroMantisTemple(user.mHeroMantisTempleLevel);
  if (!row) return AnswerThenTip(callBack, Fill("不存在的神殿等级：{0}", std::to_string(user.mHeroMantisTempleLevel)));
  // Raising the top level would leave a level without a row, and every temple action would
  // refuse from then on.
  if (temples.IsMaxLevel()) return AnswerThenTip(callBack, "已达到最大等级");
  // The totems must have reached the cap of the current temple level. With BuildMaxLevels 10,
  // totems at 10 and 9 refuse the build. A null entry does not block it.
  for (const auto& [id, totem] : user.mHeroMantisTotemInfos)
    if (totem && totem->totemLevel < row->BuildMaxLevels) return AnswerThenTip(callBack, "提高图腾等级，可升级神殿");
  // This starts the countdown and leaves the level as it is; the level rises in
  // EndUplevelHeroMantisTemple.
  user.UplevelHeroMantisTemple();
  if (callBack) callBack(0);
}

// Last step of a build. Completed is set either by the countdown in the timers or by
// SkipUplevelHeroMantisTemple, and collecting it adds the level.
void ApiHelper::EndUplevelHeroMantisTemple(CodeCallback callBack) {
  UserModel& user = User();
  if (user.mHeroMantisTempleLevelStatus != TaskStatus::Completed)
    return AnswerThenTip(callBack, "请等待神殿建造完成");
  user.EndUplevelHeroMantisTemple();
  if (callBack) callBack(0);
}

// Pays props to finish a running build at once. It ends in Completed, not in the new level, so the
// player still collects through EndUplevelHeroMantisTemple.
void ApiHelper::SkipUplevelHeroMantisTemple(CodeCallback callBack) {
  UserModel& user = User();
  const auto refuse = [&](const std::string& tip) {
    DialogManager::AddTipDialog(tip);
    if (callBack) callBack(10);
  };
  if (user.mHeroMantisTempleLevelStatus != TaskStatus::Pending) return refuse("不在升级期间");
  // A Pending build can stand at zero for a moment, when its row has no DownTime and the next tick
  // has not run yet. Nothing is left to pay for then.
  if (user.mHeroMantisTempleLevelDownTime <= 0) return refuse("倒计时已结束");
  const int64_t n = GameFunction::GetSkipBreedEggDownTimePropCount(user.mHeroMantisTempleLevelDownTime);
  const std::string skip(Constant::SkipEggDownTime_ID);
  // Costs are passed as negative counts, both to the check and to UpdateProps. The check comes
  // before the payment, and the payment before the state change, so a refusal leaves the build
  // running and the props untouched.
  if (!PropsIsEnough(skip, -n, true)) {
    if (callBack) callBack(10);
    return;
  }
  UpdateProps(skip, -n, ShowRewardEffectType::Fly);
  user.SkipUplevelHeroMantisTemple();
  if (callBack) callBack(0);
}

void ApiHelper::UplevelHeroMantisTotem(int32_t totemID, CodeCallback callBack) {
  UserModel& user = User();
  auto totem = Totem(totemID);
  if (!totem) return AnswerThenTip(callBack, Fill("不存在的图腾id:{0}", std::to_string(totemID)));
  const auto* temple = StaticDataInterface::HeroMantisTemple.GetHeroMantisTemple(user.mHeroMantisTempleLevel);
  if (!temple)
    return AnswerThenTip(callBack, Fill("不存在的神殿等级：{0}", std::to_string(user.mHeroMantisTempleLevel)));
  // The temple's cap is tested before the totem's own table, so a totem that has met both limits
  // gets the hint to raise the temple.
  if (totem->totemLevel >= temple->BuildMaxLevels) return AnswerThenTip(callBack, "升级神殿可以提高图腾等级");
  const auto& totems = StaticDataInterface::HeroMantisTotem;
  if (totems.IsMaxLevel(totemID, totem->totemLevel)) return AnswerThenTip(callBack, "图腾已达最大等级");
  const auto* row = totems.GetHeroMantisTotem(totemID, totem->totemLevel);
  if (!row)
    return AnswerThenTip(callBack, StaticDataInterface::TranslationText.GetText("不存在的图腾:") + std::to_string(totemID) + "," +
                                       std::to_string(totem->totemLevel));
  if (!PropsIsEnough(row->UseGoodsIDs, row->UseGoodsCounts, true)) {
    if (callBack) callBack(10);
    return;
  }
  // The summed check: a prop listed twice cannot be half paid.
  if (!CostProps(row->UseGoodsIDs, row->UseGoodsCounts, true)) {
    if (callBack) callBack(10);
    return;
  }
  // Reached only after CostProps has accepted the payment. The state method raises the level and
  // clears the cached production, so the next GetRealData uses the new row.
  user.UplevelHeroMantisTotem(totemID);
  if (callBack) callBack(0);
  // Raised after the callback, so code run by the callback comes before the task event. Refused
  // upgrades return earlier and raise none.
  GameFunction::ExecTaskEvent(TaskType::TotemLevel, 1, totemID);
}

void ApiHelper::ReveiveHeroMantisTotemReward(int32_t totemID, GoodsCallback callBack) {
  const auto refuse = [&](const std::string& tip) {
    if (callBack) callBack(10, {});
    DialogManager::AddTipDialog(tip);
  };
  auto totem = Totem(totemID);
  if (!totem) return refuse(Fill("不存在的图腾id:{0}", std::to_string(totemID)));
  // Less than one whole unit pays nothing: it stays in the totem.
  if (!(totem->goodsCount >= 1.f)) return refuse("暂无奖励");
  // Truncation pays whole units: 7.8 pays 7, and the state method then takes off floor(7.8) = 7,
  // leaving 0.8. The two match because the amount is at least 1 here.
  const auto count = static_cast<int64_t>(totem->goodsCount);
  GoodsList goods = UpdateProps(std::string(Constant::GodExp_ID), count, ShowRewardEffectType::Fly);
  User().ReveiveHeroMantisTotemReward(totemID);
  if (callBack) callBack(0, goods);
}

void ApiHelper::HeroMantisTempleSignIn(GoodsCallback callBack) {
  UserModel& user = User();
  if (!GameFunction::IsBuyTempleEnergy()) {
    DialogManager::AddTipDialog("购买神殿注能可解锁每日奖励");
    if (callBack) callBack(10, {});
    return;
  }
  // The flag stays set until InitHeroMantisTempleSignIn clears it, which allows one reward per
  // reset.
  if (user.mHeroMantisTempleIsSignIn) {
    if (callBack) callBack(10, {});
    DialogManager::AddTipDialog("今日已领取");
    return;
  }
  // The first entry is the prop id and the second its count as text. With fewer than two entries,
  // the sign-in is still recorded and answers 0 with an empty list.
  const auto reward = StaticDataInterface::Configs.GetStringArrayDataById("HeroMantisTempleDayReward");
  GoodsList goods;
  if (reward.size() >= 2)
    goods = UpdateProps(reward[0], Utils::LongParseByString(reward[1]), ShowRewardEffectType::Fly);
  user.HeroMantisTempleSignIn();
  if (callBack) callBack(0, goods);
}

// ---- state operations ----

void UserModel::UplevelHeroMantisTemple() {
  // The build time comes from the row of the level being left. Without a row, nothing changes and
  // no build starts.
  const auto* row = StaticDataInterface::HeroMantisTemple.GetHeroMantisTemple(mHeroMantisTempleLevel);
  if (!row) return;
  mHeroMantisTempleLevelStatus = TaskStatus::Pending;
  mHeroMantisTempleLevelTotalTime = row->DownTime;
  // Total and remaining time start equal. The timers lower the remaining time alone, so the total
  // keeps the full length of the build.
  mHeroMantisTempleLevelDownTime = row->DownTime;
  mDataIsChanged = true;
}

void UserModel::EndUplevelHeroMantisTemple() {
  mHeroMantisTempleLevel += 1;
  mHeroMantisTempleLevelStatus = TaskStatus::None;
  mHeroMantisTempleLevelDownTime = 0;
  mDataIsChanged = true;
}

void UserModel::SkipUplevelHeroMantisTemple() {
  mHeroMantisTempleLevelDownTime = 0;
  mHeroMantisTempleLevelStatus = TaskStatus::Completed;
  mDataIsChanged = true;
}

void UserModel::UplevelHeroMantisTotem(int32_t totemID) {
  // The lookup goes through *this, so the change lands in the record the method was called on.
  auto totem = Totem(*this, totemID);
  if (!totem) return;
  totem->totemLevel += 1;
  totem->ClearCacheData();
  mDataIsChanged = true;
}

void UserModel::ReveiveHeroMantisTotemReward(int32_t totemID) {
  auto totem = Totem(*this, totemID);
  if (!totem) return;
  // The whole units are paid; the fraction keeps growing.
  totem->goodsCount -= std::floor(totem->goodsCount);
  mDataIsChanged = true;
}

void UserModel::HeroMantisTempleSignIn() {
  // A second call before the reset must not move the index or add the day data again.
  if (mHeroMantisTempleIsSignIn) return;
  mHeroMantisTempleIsSignIn = true;
  mHeroMantisTempleSignInIndex += 1;
  AddDayData(std::string(Constant::KEY_HEROMANTIS_TEMPLE_GIFT_SIGIN));
  mDataIsChanged = true;
}

void UserModel::InitHeroMantisTempleSignIn() {
  mHeroMantisTempleIsSignIn = false;
  // The index starts again at 1, not 0, and a sign-in then moves it to 2.
  mHeroMantisTempleSignInIndex = 1;
  mDataIsChanged = true;
}

// GetRealData folds in the energy purchase and the heroes on war duty, which are shared by the
// totems. After a change to either, the cached values of the whole set have to go, not those of
// one totem.
void UserModel::RemoveMantisTotemCacheData() {
  for (auto& [id, totem] : mHeroMantisTotemInfos)
    if (totem) totem->ClearCacheData();
}

// Serves both the one-second tick and the catch-up of an absence, since growth is linear in the
// seconds.
void UserModel::UpdateHeroMantisTotemReward(int64_t seconds) {
  if (seconds <= 0) return;
  for (auto& [id, totem] : mHeroMantisTotemInfos) {
    if (!totem) continue;
    const auto p = totem->GetRealData();
    const auto cap = static_cast<float>(p->maxProduceCount);
    // A totem above its cap, for instance after the hero or energy bonuses changed, is left as it
    // is and not cut down.
    if (totem->goodsCount >= cap) continue;
    // At 95 with a rate of 0.5 and a cap of 100, 20 seconds would give 105, and the result is held
    // at 100.
    totem->goodsCount = std::min(totem->goodsCount + p->intervalProduceCount * static_cast<float>(seconds), cap);
    mDataIsChanged = true;
  }
}

}  // namespace game
