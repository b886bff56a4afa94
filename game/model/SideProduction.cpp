// Side production of the base (food, butterfly experience, dropped gold, leaf) and the catch
// mini-game's entry and catches, with two geometry helpers of the scenes.
#include <algorithm>
#include <cmath>

#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticCatch.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;

using model::User;

// Yields 0 while no RunningManager instance exists, so the amounts built on it by multiplication,
// such as gold, experience and leaves, also come out as 0.
float Final(AttributeType code) {
  return RunningManager::Instance ? RunningManager::Instance->GetFinialAttribute(code) : 0.f;
}

using model::RefuseCode;

// Average coin value over the three careers' specimen bonuses.
float AverageCoin() {
  // The sum is divided by three before it is applied, which weighs the careers equally whatever
  // mix the player owns. With a base of 10 and bonuses 0.1, 0.2 and 0.3, s is 0.6 and the result
  // is 10 * 1.2 = 12.
  const float s = GameFunction::GetMantisAttributeBySpecimen(AttributeType::MantisFallGoldPercent, 1) +
                  GameFunction::GetMantisAttributeBySpecimen(AttributeType::MantisFallGoldPercent, 2) +
                  GameFunction::GetMantisAttributeBySpecimen(AttributeType::MantisFallGoldPercent, 3);
  return Final(AttributeType::MantisCreateGold) * (1.f + s / 3.f);
}

// G x drops x N: whole drops of every owned mantis over the time, in single precision.
// 0 when the table's drop rate leaves no whole second per drop.
float DroppedGold(int64_t offLineTime, float coin) {
  // Drops per minute become whole seconds per drop by integer division: 12 gives d = 5, while
  // anything above 60 gives 0 and is refused below, which also keeps d from being a zero divisor.
  const int32_t perMinute = StaticDataInterface::Configs.GetIntDataById("BreedSceneGoldCount");
  const int32_t d = perMinute > 0 ? 60 / perMinute : 0;
  if (d <= 0) {
    Log::Error("BreedSceneGoldCount 须为 1 到 60 之间的 60 的约数");
    return 0.f;
  }
  // Integer division discards the unfinished drop. With d = 5, 23 seconds count as 4 drops; at a
  // coin value of 2.5 and 3 owned mantises that makes 2.5 * 4 * 3 = 30.
  const auto drops = static_cast<float>(offLineTime / d);
  return coin * drops * static_cast<float>(User().mMyMantisInfos.size());
}

// Cuts the fraction towards zero, so 12.9 becomes 12. NaN and infinity become 0 because converting
// them to an integer is undefined in C++.
int64_t Trunc(float v) { return std::isfinite(v) ? static_cast<int64_t>(v) : 0; }

}  // namespace

// ---- food ----

void UserModel::UpdateFoodCount(int64_t count) {
  // Takes a signed change and sets no lower bound itself; StartFooding checks the stock before it
  // passes a negative one.
  mFoodCount += count;
  mDataIsChanged = true;
}

void ApiHelper::StartFooding(int32_t count, std::function<void(int32_t)> callBack) {
  // A negative spend would create food.
  if (count < 0) {
    Log::Error("食物消耗数量错误：" + std::to_string(count));
    if (callBack) callBack(10);
    return;
  }
  // A spend equal to the stock is allowed and leaves 0. The check must stay ahead of the update,
  // which would otherwise take the count below zero.
  if (User().mFoodCount < count) return RefuseCode("食物数量不足", callBack);
  User().UpdateFoodCount(-static_cast<int64_t>(count));
  if (callBack) callBack(0);
}

// ---- butterfly ----

void UserModel::StartButterflyCD() {
  // Loads the full configured wait, replacing whatever was left of the previous one.
  mButterflyCD = StaticDataInterface::Configs.GetLongDataById("ButterflyOutputTime");
  mDataIsChanged = true;
}

void ApiHelper::ReceiveButterflyReward() {
  // The wait restarts before the task event fires, so whatever reacts to the event already finds
  // the new cooldown.
  User().StartButterflyCD();
  GameFunction::ExecTaskEvent(TaskType::GetButterflyExpCount, 1, -1);
}

int64_t GameFunction::GetButterflyExpFall() {
  // The bonus is a fraction added to 1, not a whole percentage: a base of 40 with 0.25 gives 40 *
  // 1.25 = 50. Without a RunningManager both factors fall back to 0 and the result is 0.
  const float pct =
      RunningManager::Instance ? RunningManager::Instance->GetAttributeValue(AttributeType::ExpProductionPct) : 0.f;
  return Trunc(Final(AttributeType::ButterflyCreateExp) * (1.f + pct));
}

// ---- gold dropped by mantises ----

int64_t GameFunction::GetMantisGoldFall(const std::string& mantisID) {
  // Value of a single drop by one mantis. It uses the bonus of that mantis's own career, where the
  // time-based totals use the average of the three. An unknown ID drops nothing.
  const auto* t = StaticDataInterface::MantisType.GetMantisType(mantisID);
  if (!t) return 0;
  return Trunc(Final(AttributeType::MantisCreateGold) *
               (1.f + GetMantisAttributeBySpecimen(AttributeType::MantisFallGoldPercent, t->CareerTendency)));
}

// The full amount dropped over the time, without the snail's share and the impairment that
// GetMantisGoldFallByOffLineTime applies.
int64_t GameFunction::GetMantisCreateGoldCount(int64_t offLineTime) {
  if (offLineTime <= 0) return 0;
  return Trunc(DroppedGold(offLineTime, AverageCoin()));
}

int64_t GameFunction::GetMantisGoldFallByOffLineTime(int64_t offLineTime) {
  if (offLineTime <= 0) return 0;
  const float coin = AverageCoin();
  // Without a coin value nothing dropped, and the snail's share has no meaning.
  if (!(coin > 0.f)) return 0;
  // Share of the dropped gold the snail manages to pick up, capped at 1 so that a fast snail
  // cannot collect more than fell. The division relies on the check above, which also turns away
  // NaN. A pick-up speed of 4 against a coin value of 10 gives 0.4.
  const float r = std::min(Final(AttributeType::SnailPickUpSpeed) / coin, 1.f);
  const float impairment = StaticDataInterface::Configs.GetFloatDataById("SceneGoldImpairment");
  // Truncation comes last, so the factors keep their fractions until the end. With an impairment
  // of 0.5, r = 0.4 and 600 dropped, the result is 120.
  return Trunc(impairment * r * DroppedGold(offLineTime, coin));
}

void UserModel::ReceiveMantisFllGold() {
  mMantisFallGoldOffLineTime = 0;
  mDataIsChanged = true;
}

void ApiHelper::ReceiveMantisFllGold() {
  // The amount is worked out from the stored time, so the time may be reset only after this call.
  const int64_t g = GameFunction::GetMantisGoldFallByOffLineTime(User().mMantisFallGoldOffLineTime);
  // When the time does not yet yield one whole coin, it is left untouched and goes on counting
  // towards a later receipt.
  if (g <= 0) return;
  UpdateProps(std::string(Constant::Gold_ID), g, ShowRewardEffectType::None, {0.f, 0.f, 0.f});
  User().ReceiveMantisFllGold();
}

// ---- leaf ----

GameFunction::GoodsList GameFunction::GetBuildLeafReward(int64_t offTime) {
  auto g = std::make_shared<GoodsInfo>();
  g->type = GoodsType::Props;
  g->ID = std::string(Constant::Leaf_ID);
  // The production rate is per 60 units of offTime: a rate of 2 over 90 gives 2 * 90 / 60 = 3
  // leaves. The entry is returned even when its count is 0.
  g->count = Trunc(Final(AttributeType::CabinLeafProduction) * static_cast<float>(offTime) / 60.f);
  return {g};
}

void UserModel::ReciveLeafReward() {
  mReceiveLeafOffTime = 0;
  mDataIsChanged = true;
}

void ApiHelper::ReciveLeafReward(int32_t multiple, GoodsCallback callBack) {
  UserModel& user = User();
  // Times of 0 and 1 are refused and kept, so a refused call loses no progress.
  if (user.mReceiveLeafOffTime < 2) {
    DialogManager::AddTipDialog("暂无奖励可以领取");
    if (callBack) callBack(10, {});
    return;
  }
  GoodsList gathered;
  for (const auto& entry : GameFunction::GetBuildLeafReward(user.mReceiveLeafOffTime)) {
    // The multiple is applied after the count was truncated: 2.9 leaves at a multiple of 2 pay 4,
    // not 5.
    auto part = UpdateGoods(static_cast<int32_t>(entry->type), entry->ID, multiple * entry->count,
                            ShowRewardEffectType::Fly);
    gathered.insert(gathered.end(), part.begin(), part.end());
  }
  // Cleared once the goods are granted and before the callback, so a callback that asks again is
  // refused instead of paid twice for the same time.
  user.ReciveLeafReward();
  if (callBack) callBack(0, gathered);
}

// ---- catch ----

bool GameFunction::IsCanCatch() {
  // Requires at least three slots beyond the mantises now in breeding: with 5 there, 8 slots pass
  // and 7 do not.
  return GetBreedSlotNumber() >= static_cast<int32_t>(GetInBreedMantis().size()) + 3;
}

void UserModel::EntryCatchScene(bool isAds) {
  // Entries by advert and other entries have separate counters, because ApiHelper::EntryCatchScene
  // limits the advert ones by their own count.
  if (isAds) mCatchMantisTimesByAds += 1;
  else mCatchMantisTimes += 1;
  AddDayData(std::string(Constant::KEY_CATCH_ADS_TIMES));
}

void ApiHelper::EntryCatchScene(bool isAds, std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  // Room is checked first, so a full breeding place uses up no entry. The limit below concerns
  // adverts alone: with CatchAdsTimes at 3, counts 0 to 2 pass and 3 is refused.
  if (!GameFunction::IsCanCatch()) return RefuseCode("育场已满，请先放生螳螂吧", callBack);
  if (isAds && user.mCatchMantisTimesByAds >= StaticDataInterface::Configs.GetIntDataById("CatchAdsTimes"))
    return RefuseCode("广告次数不足", callBack);
  user.EntryCatchScene(isAds);
  if (callBack) callBack(0);
}

void ApiHelper::StartCatchMantis(int32_t voiceIndex,
                                 std::function<void(int32_t, const std::shared_ptr<GoodsInfo>&)> callBack) {
  // Every refusal through this helper shows a tip and passes a null goods pointer, so the callback
  // must test the code before using the goods.
  const auto refuse = [&callBack](const std::string& tip) {
    DialogManager::AddTipDialog(tip);
    if (callBack) callBack(10, nullptr);
  };
  const auto* voice = StaticDataInterface::CatchMantis.GetCatchData(voiceIndex);
  if (!voice) return refuse(StaticDataInterface::TranslationText.GetText("不存在的叫声") + std::to_string(voiceIndex));

  // A preset mantis ID replaces the random draw once. The voice is checked earlier, so an unknown
  // voice leaves the preset waiting.
  if (RunningManager::Instance && RunningManager::Instance->GMNextBreedMantisID) {
    // The ID is copied because the reset on the next line destroys the stored string. Resetting
    // before the lookup means an unknown ID is dropped too and cannot block later catches.
    const std::string id = *RunningManager::Instance->GMNextBreedMantisID;
    RunningManager::Instance->GMNextBreedMantisID.reset();
    auto record = GameFunction::GetRewardMantisInfo(id, -1);
    if (!record) return refuse(StaticDataInterface::TranslationText.GetText("不存在的螳螂Type:") + id);
    record->starQuality = 0;
    auto goods = AddMyMantis(record, MantisPlace::Breed);
    if (callBack) callBack(0, goods);
    return;
  }

  const IntList unlocked = StaticDataInterface::Chapter.GetUnlockQuality(User().mChapterID);
  // Guards the back() call further down, which is undefined on an empty list.
  if (unlocked.empty()) {
    Log::Error("章节没有解锁的品质：" + std::to_string(User().mChapterID));
    if (callBack) callBack(10, nullptr);
    return;
  }
  const std::vector<int> offsets = Utils::ParseIntStrings(voice->Quality, ';');
  // Weights and offsets are parallel lists joined by index. The draw uses the weights alone, so
  // the index is checked against the offsets, and a pick outside them means no shift.
  const int pick = RandomHelper::RandomWeightsIndex(Utils::ParseIntStrings(voice->QualityWeight, ';'));
  const int offset = pick >= 0 && static_cast<size_t>(pick) < offsets.size() ? offsets[static_cast<size_t>(pick)] : 0;
  const int32_t a = unlocked.back() + offset;
  // The shifted quality is capped for the table lookup, while a keeps the uncapped sum for the
  // star quality. If the last unlocked quality is 105 and the offset 3, a is 108 and q is 107.
  const int32_t q = std::min<int32_t>(a, 107);
  const auto types = StaticDataInterface::MantisType.GetMantisTypeByQuality(q, -1,
                                                                           static_cast<int>(MantisReleaseType::Catch));
  if (types.empty()) return refuse(StaticDataInterface::TranslationText.GetText("抓捕") + std::to_string(q) + StaticDataInterface::TranslationText.GetText("品质的螳螂没有"));
  const auto* type = RandomHelper::RandomItem(types, 0, -1);
  auto record = type ? GameFunction::GetRewardMantisInfo(type->Id, -1) : nullptr;
  if (!record) return refuse(StaticDataInterface::TranslationText.GetText("抓捕") + std::to_string(q) + StaticDataInterface::TranslationText.GetText("品质的螳螂没有"));
  record->starQuality = a < 100 ? a - 100 : 0;
  auto goods = AddMyMantis(record, MantisPlace::Breed);
  if (callBack) callBack(0, goods);
}

// ---- geometry ----

float GameFunction::getDistanceByPoint(const engine::Vec3& pos1, const engine::Vec3& pos2) {
  // Measures in the x-y plane; a difference in z has no effect on the distance.
  const float dx = pos2.x - pos1.x, dy = pos2.y - pos1.y;
  return std::sqrt(dx * dx + dy * dy);
}

float GameFunction::GetAngleByPoint(const engine::Vec3& pos1, const engine::Vec3& pos2) {
  constexpr float pi = 3.1415927f;
  // The direction runs from pos2 towards pos1, so swapping the arguments turns the result by half
  // a circle. As with the distance, z is ignored.
  const float dx = pos1.x - pos2.x, dy = pos1.y - pos2.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // Avoids dividing by zero when both points coincide in x and y. The ratio is then 0, so the
  // function returns 90.
  if (len == 0.f) len = 1.f;
  // Rounding can push the ratio just past 1, where acos has no value.
  const float angle = std::acos(std::clamp(dx / len, -1.f, 1.f));
  float degrees = angle == 0.f ? 0.f : 180.f / (pi / angle);
  // acos covers only 0 to 180, so the sign of dy picks the lower half and the result lies between
  // -180 and 180. With pos1 at (0, 0) and pos2 at (0, 1), dx is 0 and dy is -1, which gives -90.
  if (dy < 0.f) degrees = -degrees;
  if (dy == 0.f && dx < 0.f) degrees = 180.f;
  return degrees;
}

}  // namespace game
