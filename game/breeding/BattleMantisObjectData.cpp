/*
 * Drives one mantis in the breeding scene, frame by frame. BattleUpdate calls UpdateAI, which
 * changes hunger, keeps the status bubble, moves the unit and, when it is free, picks what it does
 * next. Two states run side by side: mMantisUnitState says how the body moves,
 * mCurMantisActionType what it is busy with, and a new choice needs the latter to be Nothing and
 * mWaitTimer to be 0. Most Start methods set the action type and hand an execution object to
 * StartNewAction, while sauntering is just a walk with a callback. Being controlled suspends this,
 * and the control methods then resume, sell, pair or reposition the mantis.
 */
#include "game/breeding/BattleMantisObjectData.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedGround.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/LifeExecutions.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticCatch.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisBodyParts.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

namespace {
float Config(std::string_view key) { return StaticDataInterface::Configs.GetFloatDataById(key); }
using breeding::Manager;
using breeding::Scene;
const char* const kChi[] = {"Chi1", "Chi2", "Chi3", "Chi4"};
// A missing coin count makes the interval infinite: that mantis never drops a coin.
float GoldCoolDown(const BattleUnitObjectData& m, float range) {
  const float count = Config("BreedSceneGoldCount");
  // Written as a negated comparison so that NaN ends up here too, along with zero and negative
  // counts. A count of 4 gives a base interval of 60 / 4 = 15.
  if (!(count > 0)) return std::numeric_limits<float>::infinity();
  return m.GetRandomValue(60.f / count, range);
}
}  // namespace

// Hunger and its maximum start at 0 and get their real values in InitUnitByMantisInfo, so a unit
// without mMyMantisInfo keeps both at 0. The first coin interval uses a range of 0.5, later ones
// 0.2.
void BattleMantisObjectData::Init() {
  BreedWalker::Init();
  mAttributeComponent->SetAbilityByType(AttributeType::CurHunger, 0);
  mAttributeComponent->SetAbilityByType(AttributeType::MaxHunger, 0);
  mGoldCoolDownTimer = GoldCoolDown(*this, 0.5f);
}

void BattleMantisObjectData::InitMantisAttachment() {
  auto view = BattleBaseObjectUnit();
  if (!mMyMantisInfo || !view) return;
  const auto* type = StaticDataInterface::MantisType.GetMantisType(mMyMantisInfo->ID);
  if (!type) return;
  // An unknown part id yields an empty string, so the attachment call is still made for that slot.
  const auto mod = [](const std::string& id) {
    const auto* part = StaticDataInterface::MantisBodyParts.GetMantisPart(id);
    return part ? part->Mod : std::string();
  };
  const std::string body = mod(type->AccessoryBody);
  view->ChangeAttachment(MantisPartType::Head, mod(type->AccessoryHead));
  view->ChangeAttachment(MantisPartType::Body, body);
  view->ChangeAttachment(MantisPartType::Claw, mod(type->AccessoryClaw));
  // The wing has no accessory of its own: after the first molt it reuses the body's value, and
  // before that it gets "0".
  view->ChangeAttachment(MantisPartType::Wing, mMyMantisInfo->moltTimes != 0 ? body : std::string("0"));
}

namespace {
// Follows the chain from data to view to config to canvas and returns null as soon as a link is
// missing. The pointer is borrowed from the config, so callers fetch it anew each time and do not
// store it.
UnitCanvasComponent* Canvas(const BattleBaseObjectData& o) {
  auto* view = dynamic_cast<BattleBaseObjectUnit*>(o.BattleBaseObjectUnit().get());
  BattleUnitConfig* config = view ? view->mBattleUnitConfig.get() : nullptr;
  return config ? config->mUnitCanvasComponent.get() : nullptr;
}
}  // namespace

void BattleMantisObjectData::InitHeroMsgPaint() {
  UnitCanvasComponent* canvas = Canvas(*this);
  if (!mMyHeroMantisInfo || !canvas) return;
  if (const auto* row = StaticDataInterface::MantisHero.GetMantisHero(mMyHeroMantisInfo->ID))
    widgets::SetSprite("Common/ImageRes/MantisHeroQuality/img_shenpin_di" + std::to_string(row->Quality) + ".png",
                       canvas->mImageHeroPinZhi);
  widgets::SetText(canvas->mTextHeroLevel, "Lv" + std::to_string(mMyHeroMantisInfo->level));
  widgets::SetText(canvas->mTextHeroStar, std::to_string(mMyHeroMantisInfo->star));
}

// Runs on each UpdateAI pass of a hero, so it compares with the last painted star and level and
// leaves the widgets alone when neither has changed.
void BattleMantisObjectData::UpdateHeroMsgPaint() {
  UnitCanvasComponent* canvas = Canvas(*this);
  if (!mMyHeroMantisInfo || !canvas) return;
  const int star = mMyHeroMantisInfo->star, level = mMyHeroMantisInfo->level;
  if (star == mPaintedHeroStar && level == mPaintedHeroLevel) return;
  mPaintedHeroStar = star;
  mPaintedHeroLevel = level;
  // Stars are shown in groups of five: 7 stars give ceil(1.4) = group 2 and the text 2. The cast
  // matters, because integer division would cut 7 / 5 to 1 before the rounding up.
  const int group = static_cast<int>(std::ceil(static_cast<float>(star) / 5.f));
  widgets::SetSprite("Common/ImageRes/MantisHeroStars/img_shenpin_xingxing" + std::to_string(group) + ".png",
                     canvas->mImageHeroStar);
  widgets::SetText(canvas->mTextHeroLevel, "Lv" + std::to_string(level));
  // A full group shows 5 and not 0: 10 stars are group 2 with the text 5.
  widgets::SetText(canvas->mTextHeroStar, std::to_string(star % 5 == 0 ? 5 : star % 5));
}

// Has to run before the mantis eats: while MaxHunger is still 0, FinishEat would clamp every meal
// down to 0.
void BattleMantisObjectData::InitUnitByMantisInfo() {
  if (!mMyMantisInfo) return;
  InitMantisAttachment();
  CurHunger(mMyMantisInfo->hunger);
  mAttributeComponent->SetAbilityByType(AttributeType::MaxHunger, Config("MaxHunger"));
}

// An owned mantis record takes precedence over a hero record; -1 means the unit has neither.
int64_t BattleMantisObjectData::Uid() const {
  if (mMyMantisInfo) return mMyMantisInfo->uid;
  return mMyHeroMantisInfo ? mMyHeroMantisInfo->uid : -1;
}

float BattleMantisObjectData::CurHunger() const { return mAttributeComponent->GetAbilityByType(AttributeType::CurHunger); }
void BattleMantisObjectData::CurHunger(float v) { mAttributeComponent->SetAbilityByType(AttributeType::CurHunger, v); }
float BattleMantisObjectData::MaxHunger() const { return mAttributeComponent->GetAbilityByType(AttributeType::MaxHunger); }

void BattleMantisObjectData::SetViewTrigger(const std::string& name) {
  if (auto v = BattleBaseObjectUnit()) v->SetCommonTrigger(name);
}

// The timers run even while the mantis is waiting to come in and UpdateAI is skipped. They count
// down after the AI, so a cooldown that ends in this frame is first seen by the AI in the next
// one.
void BattleMantisObjectData::BattleUpdate(float dt) {
  if (!mIsWaitComing && !mIsComing) UpdateAI(dt);
  if (!mIsActive) return;
  if (mIsHero) {
    if (auto v = BattleBaseObjectUnit()) {
      // A hero is visible only while the camera's mIsInShenPin is set; without a scene it stays
      // hidden.
      BreedScene* s = Scene();
      if (s && s->mCamera.mIsInShenPin) v->Display();
      else v->Hide();
    }
  }
  CountDown(mBreedCoolDownTimer, dt);
  CountDown(mGoldCoolDownTimer, dt);
}

// Fear and breeding multiply: 1 normally, 2 on the way to breed, 3 in fear and 6 when both apply.
float BattleMantisObjectData::GetMoveSpeed() {
  float speed = IsFear() ? 3.f : 1.f;
  if (mCurMantisActionType == MantisActionType::Breed) speed *= 2;
  return speed;
}

void BattleMantisObjectData::UpdateAI(float dt) {
  if (mIsStatic || mIsDead || mIsGuide || mIsHide || !mIsActive) return;
  if (mIsHero) UpdateHeroMsgPaint();
  // Hunger moves by the configured rate and is written back to the owned record.
  if (GameFunction::IsUnlockFeed(false) && CurHunger() != 0) {
    float h = CurHunger() + Config("HungerTimeDecrease") / 60.f * dt;
    if (h <= 0) h = 0;
    CurHunger(h);
    if (mMyMantisInfo) ApiHelper::UpdateMyMantisHunger(mMyMantisInfo->uid, h);
  }
  // Status bubble.
  BreedScene* scene = Scene();
  const bool canLove = CanLove();
  // mBubbleShowing holds the type of the bubble on screen, 0 for none. A pass either shows or
  // hides, so one bubble gives way to another over at least two passes. CanLove is also false
  // during Love, hence the separate Love test in the next branch, which keeps NOT_LOVE from
  // appearing over a courting mantis.
  if (mBubbleShowing == 0 && mCurMantisActionType == MantisActionType::Breed) {
    mBubbleShowing = static_cast<int>(MantisBubbleType::BREED);
    if (scene) scene->ShowBubble(*this, MantisBubbleType::BREED, 0);
  } else if (canLove || mBubbleShowing != 0 || mCurMantisActionType == MantisActionType::Love) {
    if (mBubbleShowing == static_cast<int>(MantisBubbleType::NOT_LOVE) && canLove) {
      mBubbleShowing = 0;
      if (scene) scene->HideBubble(*this, MantisBubbleType::NOT_LOVE);
    } else if (mBubbleShowing == static_cast<int>(MantisBubbleType::BREED) &&
               mCurMantisActionType != MantisActionType::Breed) {
      mBubbleShowing = 0;
      if (scene) scene->HideBubble(*this, MantisBubbleType::BREED);
    }
  } else {
    mBubbleShowing = static_cast<int>(MantisBubbleType::NOT_LOVE);
    if (scene) scene->ShowBubble(*this, MantisBubbleType::NOT_LOVE, 0);
  }
  switch (mMantisUnitState) {
    case MantisUnitState::IDLE:
      SetViewBool("Hunger", false);
      if (auto v = BattleBaseObjectUnit()) v->SetMoveStatus(false);
      break;
    case MantisUnitState::RUN: SetViewBool("Hunger", false); break;
    case MantisUnitState::WALK:
      SetViewBool("Hunger", false);
      UpdateWalkToTarget(dt, mMoveTargetPos);
      break;
    case MantisUnitState::LINE_MOVE:
      SetViewBool("Hunger", false);
      UpdateMoveByLineMsg(dt);
      break;
    // Returns at once: while the mantis is controlled, no new action is chosen and the current one
    // is not advanced.
    case MantisUnitState::CONTROLLED: SetViewBool("Hunger", false); return;
    case MantisUnitState::HUNGRY: SetViewBool("Hunger", true); break;
    case MantisUnitState::IN_BUILDING: break;
  }
  // During the start of the guide the mantis still finishes its movement above, but both the
  // choice of an action and the running action stand still.
  if (Manager().mIsGuideStart) return;
  if (mCurMantisActionType == MantisActionType::Nothing) {
    // The clamp lets the timer land on exactly 0, which the != 0 test relies on. The pass that
    // reaches 0 still returns, so the next choice falls in the following pass.
    if (mWaitTimer != 0) {
      mWaitTimer = std::max(0.f, mWaitTimer - dt);
      return;
    }
    // The order of this chain is the priority: fear, reachable food, starvation, automatic
    // breeding, coins, then a random pastime.
    if (IsFear()) {
      StartSaunter(-1, -1);
    } else if (IsNeedEating() && GetCanEatFood()) {
      StartEat();
    } else if (IsHungry()) {
      // The action type stays Nothing, so the chain is tried again on the next pass and food that
      // turns up later still leads to StartEat.
      mMantisUnitState = MantisUnitState::HUNGRY;
    } else if (UserModel::Instance() && UserModel::Instance()->mIsOpenAutoBreed && CanBreed() && IsBestParent() &&
               Manager().CanAutoBreed()) {
      GotoLove(true);
    } else if (CanCreateGold()) {
      StartCreateGold();
    } else {
      static const std::vector<std::string> kHeroList = {"Saunter"};
      static const std::vector<int> kHeroWeights = {100};
      static const std::vector<std::string> kList = {"Saunter", "Eat"};
      static const std::vector<int> kWeights = {100, 100};
      static const std::vector<std::string> kBuildList = {"Saunter", "Flower", "Eat"};
      static const std::vector<int> kBuildWeights = {100, 30, 100};
      const bool build = !mIsHero && GameFunction::IsUnlcokmBuild(false);
      const auto& list = mIsHero ? kHeroList : build ? kBuildList : kList;
      const auto& weights = mIsHero ? kHeroWeights : build ? kBuildWeights : kWeights;
      const std::string pick = RandomHelper::RandomItemByWeights(list, weights);
      // Drawing the same name twice running turns into a saunter, but the drawn name is what gets
      // remembered. After Eat, Eat, a third Eat saunters as well, until a different name comes up.
      if (pick == mLastAction || pick == "Saunter") StartSaunter(-1, -1);
      else if (pick == "Flower") StartFlower();
      else if (pick == "Eat") StartEating();
      else if (pick == "WoodenStake") StartWoodenStake();
      mLastAction = pick;
    }
  }
  // Stands outside the choice above so that a running action is advanced on passes where nothing
  // new is picked.
  if (mCurAction) mCurAction->BattleUpdate(dt);
}

// The looser of the two breeding checks, used for the bubble and when the mantis is let go near a
// partner. It ignores egg slots, tree hole and hero status, which CanBreed tests for automatic
// breeding.
bool BattleMantisObjectData::CanLove() const {
  if (mBreedCoolDownTimer != 0) return false;
  if (GameFunction::IsUnlockFeed(false) && CurHunger() < Config("HungerBreedDecrease")) return false;
  return mCurMantisActionType != MantisActionType::Love;
}

bool BattleMantisObjectData::CanBreed() const {
  if (mIsHero || mBreedCoolDownTimer != 0) return false;
  if (GameFunction::IsUnlockFeed(false) && CurHunger() < Config("HungerBreedDecrease")) return false;
  if (Manager().GetFreeEggSlotIndex() == -1) return false;
  return !mMyMantisInfo || mMyMantisInfo->place != MantisPlace::TreeHole;
}

// True when this mantis is among the four highest finialZiZhi values the user owns. It copies and
// sorts the whole collection, so UpdateAI puts the cheaper checks in front of it.
bool BattleMantisObjectData::IsBestParent() const {
  UserModel* user = UserModel::Instance();
  if (!user || !mMyMantisInfo) return false;
  std::vector<std::pair<float, int64_t>> all;
  all.reserve(user->mMyMantisInfos.size());
  for (auto& [uid, info] : user->mMyMantisInfos) {
    auto real = info->GetRealData();
    // A record without real data still takes part, with a score of 0.
    all.emplace_back(real ? real->finialZiZhi : 0.f, uid);
  }
  if (all.size() <= 4) return true;
  // The stable sort keeps tied mantises in map order. With 90, 80, 70, 60, 60 only the first of
  // the two 60s makes the top four, and it is the same one on each call.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < 4; ++i)
    if (all[i].second == mMyMantisInfo->uid) return true;
  return false;
}

bool BattleMantisObjectData::CanCreateGold() const {
  return !mIsHero && mGoldCoolDownTimer == 0 && Manager().IsFinishBreedGoldGuide();
}
// Food is sought from 500 downwards, including 500 itself, while IsHungry needs exactly 0, a value
// the clamps on hunger produce.
bool BattleMantisObjectData::IsNeedEating() const { return GameFunction::IsUnlockFeed(false) && CurHunger() <= 500; }
bool BattleMantisObjectData::IsHungry() const { return GameFunction::IsUnlockFeed(false) && CurHunger() == 0; }
bool BattleMantisObjectData::IsFear() const { return Manager().mIsIntrusion && !mIsHero; }

bool BattleMantisObjectData::IsOutBreedRect() const { return !Manager().SaunterArea().Contains(mPos.x, mPos.y); }
bool BattleMantisObjectData::IsOutHoleRect() const { return !Manager().TreeHoleArea().Contains(mPos.x, mPos.y); }
std::shared_ptr<BattleEffectFoodData> BattleMantisObjectData::GetCanEatFood() const {
  return Manager().GetNearestFood(this);
}

// The pair (-1, -1) asks for a random point, in the tree hole for heroes and in the saunter area
// for others, so that exact point cannot be given as a target. If only one coordinate is -1, the
// target is used as it is.
void BattleMantisObjectData::StartSaunter(float tx, float ty) {
  mCurMantisActionType = MantisActionType::Saunter;
  engine::Vec3 target{tx, ty, 0};
  if (tx == -1 && ty == -1) target = mIsHero ? Manager().RandomTreeHolePoint() : Manager().RandomSaunterPoint();
  // The callback touches this only if the weak reference can still be locked, so a walk that ends
  // after the mantis is gone does nothing. A strong reference would let the mantis keep itself
  // alive through its own callback.
  std::weak_ptr<BattleBaseObjectData> weak = weak_from_this();
  SetLineMove(target, [this, weak] {
    if (weak.lock()) FinishSaunter();
  });
}

void BattleMantisObjectData::FinishSaunter() {
  // A frightened mantis gets no pause and heads for another point on its next free pass; otherwise
  // it rests for 3 to 5.
  mWaitTimer = IsFear() ? 0.f : engine::Random::Range(3.f, 5.f);
  mCurMantisActionType = MantisActionType::Nothing;
}

namespace {
// Parameters and creator are set before Init so that Init can rely on both, and the action is
// handed over last, once complete. The mantis must already be owned by a shared_ptr, or
// shared_from_this throws.
template <class E>
std::shared_ptr<E> Begin(BattleMantisObjectData& m, ParamMap params) {
  auto e = std::make_shared<E>();
  e->SetParameter(std::move(params));
  e->Creater(m.shared_from_this());
  e->Init();
  m.StartNewAction(e);
  return e;
}
}  // namespace

void BattleMantisObjectData::StartEat() {
  mCurMantisActionType = MantisActionType::Eat;
  // Looks the food up again and passes it weakly, so the action has to cope with food that
  // disappears on the way.
  Begin<EatExecution>(*this, {{"Food", std::weak_ptr<BattleEffectFoodData>(GetCanEatFood())}});
}

void BattleMantisObjectData::StartCreateGold() {
  Manager().CreateGold();
  mCurMantisActionType = MantisActionType::Gold;
  Begin<CreateGoldExecution>(*this, {});
}

void BattleMantisObjectData::StartFun(engine::Vec3 pos, const std::string& action, float waitTimer) {
  mCurMantisActionType = MantisActionType::Fun;
  Begin<FunExecution>(*this, {{"Pos", pos}, {"Action", action}, {"WaitTimer", waitTimer}});
}

void BattleMantisObjectData::StartFlower() {
  BreedScene* s = Scene();
  StartFun(s ? s->GetFlowerTargetPos() : engine::Vec3{0, 0, 0}, "ShiFa", 3.5f);
}

// Unlike StartEat, this passes no food: it is a Fun action at a random point with one of the four
// kChi animations.
void BattleMantisObjectData::StartEating() {
  const engine::Vec3 pos = Manager().RandomSaunterPoint();
  StartFun(pos, kChi[engine::Random::Range(0, 4)], 4.5f);
}

void BattleMantisObjectData::StartWoodenStake() {
  BreedScene* s = Scene();
  StartFun(s ? s->GetMuZhuangTargetPos() : engine::Vec3{0, 0, 0}, "Attack", 1.5f);
}

// Gives the two mantises opposite IsMother values and starts an action on each. It does not set
// the action type, so callers mark both as Love first.
void BattleMantisObjectData::StartCourtship(BattleMantisObjectData& self, BattleMantisObjectData& partner,
                                            bool selfIsMother, bool isNeedMove) {
  // Partners, fathers and food travel as weak references: two courting mantises would
  // otherwise hold each other through their actions.
  ParamMap a{{"IsMother", selfIsMother}, {"Friend", std::weak_ptr<BattleMantisObjectData>(partner.SharedMantis())}};
  ParamMap b{{"IsMother", !selfIsMother}, {"Friend", std::weak_ptr<BattleMantisObjectData>(self.SharedMantis())}};
  // When no walk is needed the key is left out altogether and not set to false.
  if (isNeedMove) {
    a["IsNeedMove"] = true;
    b["IsNeedMove"] = true;
  }
  Begin<LoveExecution>(self, std::move(a));
  Begin<LoveExecution>(partner, std::move(b));
}

// If a walk is in progress, this call only ends it and returns; courting needs a further call.
void BattleMantisObjectData::GotoLove(bool isAuto) {
  if (mMantisUnitState == MantisUnitState::LINE_MOVE) {
    FinishMoveByLineMsg();
    return;
  }
  const float zizhi = mMyMantisInfo && mMyMantisInfo->GetRealData() ? mMyMantisInfo->GetRealData()->finialZiZhi : 0.f;
  engine::Log::Info("GotoLove finialZiZhi = " + std::to_string(zizhi));
  auto partner = isAuto ? Manager().GetBestMantisExceptSelect(this) : Manager().GetRandomMantisExceptSelect(this);
  if (!partner) return;
  // Set only after a partner was found, so a failed search does not use up the interval.
  Manager().mAutoBreedTimer = 20;
  mCurMantisActionType = MantisActionType::Love;
  // Marking the partner as well keeps its own UpdateAI from picking something else, as it chooses
  // only when its type is Nothing.
  partner->mCurMantisActionType = MantisActionType::Love;
  // Values below 50 make this mantis the mother, so the roles are split about evenly.
  const int r = engine::Random::Range(1, 100);
  StartCourtship(*this, *partner, r < 50, true);
}

void BattleMantisObjectData::ResetPos() {
  const engine::Vec3 p = mIsHero ? Manager().RandomTreeHolePoint() : Manager().RandomSaunterPoint();
  mPos.x = p.x;
  mPos.y = p.y;
}

void BattleMantisObjectData::StartControlled() {
  SetViewBool("Controlled", true);
  // The saved state must not become CONTROLLED itself if this is called twice, or EndControlled
  // would no longer know that a walk was interrupted.
  if (mMantisUnitState != MantisUnitState::CONTROLLED) mStateBeforeControl = mMantisUnitState;
  mMantisUnitState = MantisUnitState::CONTROLLED;
}

void BattleMantisObjectData::EndControlled() {
  // The state can be LINE_MOVE here if a walk began during control, as GotoBreed does without
  // checking for it.
  if (mMantisUnitState == MantisUnitState::LINE_MOVE) FinishMoveByLineMsg();
  // Saunter and Fun are dropped when control ends; other actions survive and may need their walk
  // back.
  const bool idle = mCurMantisActionType == MantisActionType::Saunter || mCurMantisActionType == MantisActionType::Fun;
  if (idle) mCurMantisActionType = MantisActionType::Nothing;
  SetViewBool("Controlled", false);
  // An action waits for the end of its walk (eating waits to reach its food): with the walk cut
  // off it would stand there for good, so the walk goes on from here.
  const bool walkCut = mStateBeforeControl == MantisUnitState::LINE_MOVE && !idle &&
                       mCurMantisActionType != MantisActionType::Nothing && mCurLinePointPos < static_cast<int>(mLineMoveMsg.size());
  // A mantis on its way to a nest, at point 0 of a one-point path, has 0 < 1 and walks on. One
  // that was sauntering goes to IDLE with no action and chooses afresh.
  mMantisUnitState = walkCut ? MantisUnitState::LINE_MOVE : MantisUnitState::IDLE;
  mStateBeforeControl = MantisUnitState::IDLE;
}

void BattleMantisObjectData::ControllMovingFunc() {
  if (!GameFunction::IsUnlockToad(false)) return;
  if (BreedScene* s = Scene()) s->SetToadMouth(s->IsInSellRect(mPos));
}

// Decides what happens where the mantis is let go. The sell area comes first, then a partner close
// by, and last a return to its allowed area if it ended up outside.
void BattleMantisObjectData::ControllMoveFinishFunc() {
  engine::Log::Info("ControllMoveFinishFunc");
  BreedManager& manager = Manager();
  BreedScene* scene = Scene();
  if (scene && scene->IsInSellRect(mPos)) {
    if (!GameFunction::IsUnlockToad(false)) {
      ResetPos();
      return;
    }
    scene->ToadEat();
    scene->SetToadMouth(false);
    if (mMyMantisInfo) {
      // The reply may come after the mantis is gone, so it holds only a weak reference. A non-zero
      // code leaves the mantis active and its view in place.
      std::weak_ptr<BattleBaseObjectData> weak = weak_from_this();
      ApiHelper::SellMantis(mMyMantisInfo->uid, [weak](int32_t code, const ApiHelper::GoodsList&) {
        auto self = weak.lock();
        if (code != 0 || !self) return;
        self->mIsActive = false;
        if (auto v = self->BattleBaseObjectUnit()) v->NeedDestroy(true);
      });
    }
    // A sold mantis starts nothing more.
    if (!mIsActive) return;
  } else if (scene) {
    scene->SetToadMouth(false);
  }
  if (!mIsHero) {
    if (CanLove()) {
      if (auto partner = manager.GetWillLoveMantis(*this)) {
        // Both walks end before the new values are written: finishing a saunter sets the type to
        // Nothing and starts a pause, which would otherwise overwrite Love and the cleared timers.
        if (mMantisUnitState == MantisUnitState::LINE_MOVE) FinishMoveByLineMsg();
        if (partner->mMantisUnitState == MantisUnitState::LINE_MOVE) partner->FinishMoveByLineMsg();
        mWaitTimer = 0;
        partner->mWaitTimer = 0;
        mCurMantisActionType = MantisActionType::Love;
        partner->mCurMantisActionType = MantisActionType::Love;
        const int r = engine::Random::Range(1, 100);
        // In the guided step the released mantis is never the mother, whatever r is, so the
        // partner takes that role. The flag is therefore cleared only after this line has read it.
        StartCourtship(*this, *partner, r < 50 && !manager.mIsGuideMoveTogether, false);
        engine::Log::Info("Controll Love");
        if (manager.mIsGuideMoveTogether) {
          engine::Log::Info("FinishedCommand GuideCommand.WaitMoveTogether");
          manager.mIsGuideMoveTogether = false;
          GuideSeam::Get().FinishedCommand(GuideCommand::WaitMoveTogether);
        }
        return;
      }
      if (IsOutBreedRect()) ResetPos();
    } else if (mMyMantisInfo && mMyMantisInfo->place == MantisPlace::TreeHole && IsOutHoleRect()) {
      ResetPos();
    }
  }
  // Reached with the flag still set only if no courtship began, since that path returns. The
  // mantis goes back to a fixed spot and the flag stays on, so the step can be tried again.
  if (manager.mIsGuideMoveTogether) {
    mPos.x = -2;
    mPos.y = 0;
    mMantisUnitState = MantisUnitState::IDLE;
  }
}

// Sends the mantis to a nest as a one-point walk. The action type is Breed from the start, which
// doubles its speed and blocks other choices, but the breeding action itself begins only on
// arrival. If a walk is already under way, the call just ends it and returns.
void BattleMantisObjectData::GotoBreed(int index, const std::shared_ptr<BattleMantisObjectData>& father) {
  engine::Log::Info("GotoBreed GotoBreed index = " + std::to_string(index));
  if (mMantisUnitState == MantisUnitState::LINE_MOVE) {
    FinishMoveByLineMsg();
    return;
  }
  mCurMantisActionType = MantisActionType::Breed;
  mCurBreedIndexId = index;
  BreedScene* s = Scene();
  mLineMoveMsg.assign(1, s ? s->GetNestPos(index) : engine::Vec3{0, 0, 0});
  mCurLinePointPos = 0;
  mMantisUnitState = MantisUnitState::LINE_MOVE;
  std::weak_ptr<BattleBaseObjectData> weak = weak_from_this();
  // The callback outlives this call, so the father is captured weakly and is not kept alive by the
  // walk.
  std::weak_ptr<BattleMantisObjectData> weakFather = father;
  mFinishMoveLineCallBack = [this, weak, weakFather, index] {
    if (!weak.lock()) return;
    ParamMap p{{"BreedIndexId", index}};
    p["Father"] = weakFather;
    Begin<BreedExecution>(*this, std::move(p));
  };
}

void BattleMantisObjectData::BreedConsumeHunger() {
  if (!GameFunction::IsUnlockFeed(false)) return;
  float h = CurHunger() + Config("HungerBreedDecrease");
  if (h <= 0) h = 0;
  CurHunger(h);
}

float BattleMantisObjectData::GetHungerFoodRecoverValue() const { return Config("HungerFoodRecover"); }

void BattleMantisObjectData::FinishEat() {
  float h = CurHunger() + GetHungerFoodRecoverValue();
  // With 480 now, 50 per meal and a maximum of 500, the sum of 530 is cut to 500. Only the
  // attribute changes here; a later UpdateAI pass copies it to the owned record.
  if (h > MaxHunger()) h = MaxHunger();
  CurHunger(h);
}

void BattleMantisObjectData::ResetGoldCoolDownTimer() {
  mGoldCoolDownTimer = GoldCoolDown(*this, 0.2f);
}

}  // namespace game
