/*
 * Runs the breeding ground: it owns the list of living objects, steps them each frame and answers
 * the questions the mantises ask about partners, nests, gold and food. Objects are built by the
 * Create methods, numbered and listed through AddBattleObjectData, and then driven by
 * BattleUpdate, which also drops the inactive ones. Removal therefore takes two stages: a method
 * clears mIsActive, and a later sweep erases the entry. Areas and nests come from the bound scene,
 * and lookups fall back to empty areas, zero or null without one. BindScene must run first, since
 * BattleUpdate does nothing until Init has finished.
 */
#include "game/breeding/BreedManager.hpp"

#include <algorithm>
#include <cmath>
#include <any>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MathHelper.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticIntruder.hpp"
#include "game/staticdata/StaticIntruderLevel.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"

namespace game {

namespace {
// A function-local static is built on first use, so callers need not care about start-up order
// across source files. Instance and ResetInstance share this one owner.
std::unique_ptr<BreedManager>& Slot() {
  static std::unique_ptr<BreedManager> instance;
  return instance;
}

// Gives a borrowed pointer, or null for anything that is not a player-camp mantis. The two cheap
// field tests come first, so the cast runs on few objects. A null entry would crash here;
// AddBattleObjectData keeps nulls out of the list.
BattleMantisObjectData* AsMantis(const BreedManager::ObjectPtr& o) {
  if (o->mBaseType != BattleBaseObjectType::UNIT || o->mCampType != BattleObjectCampType::PLAYER) return nullptr;
  return dynamic_cast<BattleMantisObjectData*>(o.get());
}

// A mantis with no info or no real data scores 0, so it can still be sorted by
// GetBestMantisExceptSelect.
float FinialZiZhi(const BattleMantisObjectData& m) {
  if (!m.mMyMantisInfo) return 0;
  auto real = m.mMyMantisInfo->GetRealData();
  return real ? real->finialZiZhi : 0.f;
}

// z is left at 0 because UpdateDepth works it out from y on the next running frame.
engine::Vec3 RandomPoint(const BreedArea& a) {
  return {engine::Random::Range(a.left, a.right), engine::Random::Range(a.down, a.up), 0};
}
}  // namespace

// The slot is filled before the drop types are registered, so a call back into Instance during
// registration would find the manager and not build a second one.
BreedManager* BreedManager::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<BreedManager>();
    RegisterBreedDropTypes();
  }
  return slot.get();
}

// Destroys the previous manager, so pointers and references taken from Instance before this call
// must not be used afterwards. The new manager is not yet initialised and needs BindScene before
// it updates.
void BreedManager::ResetInstance() {
  Slot() = std::make_unique<BreedManager>();
  RegisterBreedDropTypes();
}

// Starts the ground afresh for a new scene but carries the intrusion timer over. Init draws a new
// timer, so the old value is saved before it and put back after. On the first bind mIsInitFinish
// is still false, so the freshly drawn timer stands.
void BreedManager::BindScene(BreedScene* scene) {
  const bool keepIntrusion = mIsInitFinish;
  const float intrusion = mIntrusionTimer;
  mScene = scene;
  Init();
  if (keepIntrusion) mIntrusionTimer = intrusion;
}

// Drops every listed object and returns the flags and time scales to their starting values.
// mIsInitFinish is false while this runs and set last, which keeps BattleUpdate out of a
// half-built state. The gold and auto-breed timers are not touched here.
void BreedManager::Init() {
  mBattleGolderObjectData.reset();
  mBattleButterflyObjectData.reset();
  mIsPause = mIsNeedResume = mIsGameOver = mIsGameFinish = mIsAutoFight = false;
  mIsFoodMode = false;
  mIsIntrusion = false;
  mIntruder.reset();
  mTimeScale = 1;
  mBattleTimeRate = 1;
  mWaitAutoDrawTime = 0;
  mIsInitFinish = false;
  mIntrusionTimer = GetNextIntrusionTimer();
  mBattleObjectList.clear();
  InitBattleStart();
  // Keys start again at 1, so they tell objects apart only between two calls of Init. A key kept
  // from before can match a different object afterwards.
  uniqueObjectKey = 1;
  mIsInitFinish = true;
}

float BreedManager::GetNextIntrusionTimer() const {
  const auto range = StaticDataInterface::Configs.GetFloatArrayDataById("IntruderTime");
  // A malformed range leaves the (never counted) timer at 0 instead of reading past the list.
  if (range.size() < 2) return 0;
  return engine::Random::Range(range[0], range[1]);
}

void BreedManager::InitBattleStart() {
  mBattleState = BattleState::BATTLE_START;
  mBattleStartState = 1;
  mBattleStartTimer = 0;
}

void BreedManager::UpdateBattleStart(float dt) {
  if (mBattleStartState < 1 || mBattleStartState > 3) return;
  mBattleStartTimer += dt;
  if (mBattleStartTimer < 0.1f) return;
  if (mBattleStartState == 3) {
    mBattleState = BattleState::COMMON;
    mBattleStartState = 4;
    return;
  }
  mBattleStartTimer = 0;
  ++mBattleStartState;
}

// One frame of the ground. The order matters: objects step first, then the inactive ones are
// erased, then depth is set from the final positions, then the intruder is checked and the timers
// count down.
void BreedManager::BattleUpdate(float dt) {
  if (!mIsInitFinish) return;
  // During the opening no object steps and neither the gold nor the auto-breed timer moves.
  if (mBattleState == BattleState::BATTLE_START) {
    UpdateBattleStart(dt);
    return;
  }
  // The count is re-read each step: objects appended during the walk run this frame too.
  size_t i = 0;
  for (; i < mBattleObjectList.size(); ++i) {
    // A copy keeps the object alive should its step reset the list.
    BattleBaseObjectData* obj = mBattleObjectList[i].get();
    if (obj->mIsInitFinish) obj->BattleUpdate(dt);
  }
  // Goes from the back so that an erase shifts only entries already visited. The min guards
  // against a list that became shorter than the index during the steps above.
  for (size_t k = std::min(i, mBattleObjectList.size()); k-- > 0;) {
    BattleBaseObjectData& obj = *mBattleObjectList[k];
    if (obj.mIsActive) continue;
    const BattleUnitObjectData* unit = obj.AsUnitData();
    // A unit flagged mIsPlayer, such as the hero mantis, keeps its place in the list even when
    // inactive.
    if (unit && unit->mIsPlayer) continue;
    // A mother gone before she laid: her egg shows in its nest all the same.
    if (BattleMantisObjectData* m = AsMantis(mBattleObjectList[k]);
        m && m->mCurMantisActionType == MantisActionType::Breed && m->mCurBreedIndexId >= 0 && mScene)
      mScene->SetNestShowEgg(m->mCurBreedIndexId, true);
    mBattleObjectList.erase(mBattleObjectList.begin() + static_cast<std::ptrdiff_t>(k));
  }
  for (auto& obj : mBattleObjectList) UpdateDepth(*obj);
  // Runs after the sweep, so an intruder that died this frame ends the intrusion at once. An empty
  // mIntruder counts as gone too: whoever starts an intrusion must have set it before this check,
  // or the intrusion ends on the same frame.
  if (mIsIntrusion) {
    auto intruder = mIntruder.lock();
    if (!intruder || !intruder->mIsActive) FinishIntrusion();
  }
  if (!mIsCanCreateGold) {
    mCreateGoldTimer -= dt;
    if (mCreateGoldTimer <= 0) {
      mCreateGoldTimer = 0;
      mIsCanCreateGold = true;
    }
  }
  if (mAutoBreedTimer != 0) {
    mAutoBreedTimer -= dt;
    // The clamp to exactly 0 matters, because CanAutoBreed tests for equality with 0.
    if (mAutoBreedTimer < 0) mAutoBreedTimer = 0;
  }
}

// Sorts objects by kind first and by height on screen second. Dividing y by 1000 keeps its share
// far smaller than the gaps between layers: a unit at y 3 gets z -4.997 and one at y -3 gets
// -5.003, both well apart from layer 0. Units, common-layer bullets and common-layer effects share
// -5, so among them y alone decides.
void BreedManager::UpdateDepth(BattleBaseObjectData& obj) {
  using H = BattleObjectHierarchyType;
  float layer = 0;
  switch (obj.mBaseType) {
    case BattleBaseObjectType::UNIT:
      layer = -5;
      break;
    case BattleBaseObjectType::BULLET:
      layer = obj.mBattleObjectHierarchyType == H::BOTTOM_LAYER   ? 0
              : obj.mBattleObjectHierarchyType == H::COMMON_UNIT ? -5
                                                                  : -20;
      break;
    case BattleBaseObjectType::EFFECT:
      switch (obj.mBattleObjectHierarchyType) {
        case H::DEFAULT: layer = -22; break;
        case H::COMMON_UNIT: layer = -5; break;
        case H::BOTTOM_LAYER: layer = 0; break;
        default: return;  // the top layer keeps its z
      }
      break;
    default:
      // Other base types keep the z they already have.
      return;
  }
  obj.mPos.z = obj.mPos.y / 1000 + layer;
}

// The one place where objects get their key and enter the list. Null is handed back without using
// up a key. It may be called from an object's own step, as BattleUpdate reads the list size again
// on each turn.
BreedManager::ObjectPtr BreedManager::AddBattleObjectData(ObjectPtr data) {
  if (!data) return data;
  data->mUniqueKey = uniqueObjectKey++;
  mBattleObjectList.push_back(data);
  return data;
}

// Without a scene this yields a default BreedArea, so the random points drawn from it depend on
// that type's default bounds.
BreedArea BreedManager::SaunterArea() const {
  BreedScene* s = mScene.get();
  return s ? s->mSaunterArea : BreedArea{};
}
BreedArea BreedManager::TreeHoleArea() const {
  BreedScene* s = mScene.get();
  return s ? s->mTreeHoleArea : BreedArea{};
}
engine::Vec3 BreedManager::RandomSaunterPoint() const { return RandomPoint(SaunterArea()); }
engine::Vec3 BreedManager::RandomTreeHolePoint() const { return RandomPoint(TreeHoleArea()); }

// The info is set before Init so that Init can read it. Camp and base type must both be set, or
// AsMantis will not recognise the object and the lookups, breeding and removal by uid pass it
// over. A mantis with no info, or in some other place, starts at the origin.
BreedManager::MantisPtr BreedManager::CreateMantisData(const std::shared_ptr<MyMantisInfo>& info) {
  auto m = std::make_shared<BattleMantisObjectData>();
  m->mMyMantisInfo = info;
  m->Init();
  m->mCampType = BattleObjectCampType::PLAYER;
  m->mBaseType = BattleBaseObjectType::UNIT;
  engine::Vec3 p{0, 0, 0};
  if (info && info->place == MantisPlace::TreeHole) p = RandomTreeHolePoint();
  else if (info && info->place == MantisPlace::Breed) p = RandomSaunterPoint();
  m->mPos = p;
  AddBattleObjectData(m);
  return m;
}

BreedManager::MantisPtr BreedManager::CreateMantisHeroData(const std::shared_ptr<MyHeroMantisInfo>& info) {
  auto m = std::make_shared<BattleMantisObjectData>();
  m->mMyHeroMantisInfo = info;
  m->Init();
  m->mCampType = BattleObjectCampType::PLAYER;
  m->mIsHero = true;
  // Exempts the hero from the removal sweep in BattleUpdate.
  m->mIsPlayer = true;
  m->mBaseType = BattleBaseObjectType::UNIT;
  m->mPos = RandomTreeHolePoint();
  AddBattleObjectData(m);
  return m;
}

std::shared_ptr<BattleGolderObjectData> BreedManager::CreateGolderData() {
  auto g = std::make_shared<BattleGolderObjectData>();
  g->Init();
  // Camp NONE keeps this unit out of GetMantisNum and AsMantis, so it does not affect the gold
  // rate or partner choice.
  g->mCampType = BattleObjectCampType::NONE;
  g->mBaseType = BattleBaseObjectType::UNIT;
  g->mPos = RandomSaunterPoint();
  AddBattleObjectData(g);
  return g;
}

std::shared_ptr<BattleButterflyObjectData> BreedManager::CreateButterflyData() {
  auto b = std::make_shared<BattleButterflyObjectData>();
  b->Init();
  b->mCampType = BattleObjectCampType::NONE;
  b->mBaseType = BattleBaseObjectType::UNIT;
  BreedScene* s = mScene.get();
  b->mPos = s ? s->GetButterflyWaitPos() : engine::Vec3{0, 0, 0};
  AddBattleObjectData(b);
  return b;
}

// Builds the intruder with health scaled by the user's chapter: a level multiple of 1.5 and a row
// HP of 200 give 300 for both MaxHp and Hp. A missing user, chapter, level or row does not stop
// it; the error is logged and the health becomes 0.
std::shared_ptr<BattleIntruderObjectData> BreedManager::CreateBossData(const std::string& key) {
  auto boss = std::make_shared<BattleIntruderObjectData>();
  boss->mUnitId = key;
  boss->Init();
  boss->mCampType = BattleObjectCampType::ENEMY;
  boss->mBaseType = BattleBaseObjectType::UNIT;
  boss->mBattleUnitType = BattleUnitType::INTRUDER;
  UserModel* user = UserModel::Instance();
  const auto* chapter = user ? StaticDataInterface::Chapter.GetChapter(user->mChapterID) : nullptr;
  const auto* level = chapter ? StaticDataInterface::IntruderLevel.GetIntruderLevel(std::to_string(chapter->IntruderLevel))
                              : nullptr;
  const auto* row = StaticDataInterface::Intruder.GetIntruder(key);
  if (!level || !row) engine::Log::Error("CreateBossData: no intruder level or intruder row for " + key);
  const float hp = (level ? level->HPMultiple : 0.f) * static_cast<float>(row ? row->HP : 0);
  boss->mAttributeComponent->SetAbilityByType(AttributeType::MaxHp, hp);
  boss->mAttributeComponent->SetAbilityByType(AttributeType::Hp, hp);
  boss->mPos = RandomSaunterPoint();
  AddBattleObjectData(boss);
  return boss;
}

std::shared_ptr<BattleDefenderObjectData> BreedManager::CreateDefenderData() {
  auto d = std::make_shared<BattleDefenderObjectData>();
  d->Init();
  d->mCampType = BattleObjectCampType::NONE;
  d->mBaseType = BattleBaseObjectType::UNIT;
  d->mPos = RandomSaunterPoint();
  AddBattleObjectData(d);
  return d;
}

std::shared_ptr<BattleUnitObjectData> BreedManager::CreateEnemyData() {
  auto e = std::make_shared<BattleUnitObjectData>();
  // Integer Range must leave out its upper bound, as the random list picks in this file rely on
  // that, so the id is gou1 or gou2.
  e->mUnitId = "gou" + std::to_string(engine::Random::Range(1, 3));
  e->Init();
  e->mCampType = BattleObjectCampType::ENEMY;
  e->mBaseType = BattleBaseObjectType::UNIT;
  e->DealAllBattlefielsEffect();
  e->mPos = {engine::Random::Range(-4.f, 4.f), engine::Random::Range(5.f, 6.f), 0};
  AddBattleObjectData(e);
  return e;
}

// Reads two optional entries, EnemyId and Position. The any_cast needs the exact stored type: an
// id stored as a char pointer and not a std::string is ignored, just like a missing one. Without a
// Position the enemy starts from the origin.
std::shared_ptr<BattleUnitObjectData> BreedManager::CreateEnemyDataByConfig(const ParamMap& config) {
  auto e = std::make_shared<BattleUnitObjectData>();
  const auto id = config.find("EnemyId");
  if (id != config.end())
    if (const auto* text = std::any_cast<std::string>(&id->second)) e->mUnitId = *text;
  e->Init();
  e->mCampType = BattleObjectCampType::ENEMY;
  e->mBaseType = BattleBaseObjectType::UNIT;
  e->DealAllBattlefielsEffect();
  engine::Vec3 p{0, 0, 0};
  const auto pos = config.find("Position");
  if (pos != config.end())
    if (const auto* v = std::any_cast<engine::Vec3>(&pos->second)) p = *v;
  if (BreedScene* s = mScene.get()) {
    const BreedArea& b = s->mBgArea;
    // Pulls the point into the background area: with bounds -4 to 4, an x of 6 becomes 4.
    // std::clamp is undefined when the low bound exceeds the high one, so the max turns an
    // inverted range into the single point at its left or lower edge.
    p.x = std::clamp(p.x, b.left, std::max(b.left, b.right));
    p.y = std::clamp(p.y, b.down, std::max(b.down, b.up));
  }
  e->mPos = p;
  AddBattleObjectData(e);
  return e;
}

// Counts every listed player-camp unit, the hero and those awaiting removal included.
// GetCurGoldInterval uses the result.
int BreedManager::GetMantisNum() const {
  int n = 0;
  for (const auto& o : mBattleObjectList)
    if (o->mBaseType == BattleBaseObjectType::UNIT && o->mCampType == BattleObjectCampType::PLAYER) ++n;
  return n;
}

// The base type test must come before the static_cast, which is valid only for effect objects.
int BreedManager::GetGoldUnitNum() const {
  int n = 0;
  for (const auto& o : mBattleObjectList)
    if (o->mIsActive && o->mBaseType == BattleBaseObjectType::EFFECT &&
        static_cast<BattleEffectObjectData*>(o.get())->mEffectType == BattleEffectObjectData::kGoldDrop)
      ++n;
  return n;
}

// Returns the first active gold in list order whose mBoxState is 2. The argument is unused and no
// distance is measured.
std::shared_ptr<BattleEffectGoldData> BreedManager::GetNearestGold(const BattleBaseObjectData*) const {
  for (const auto& o : mBattleObjectList) {
    if (!o->mIsActive || o->mBaseType != BattleBaseObjectType::EFFECT) continue;
    if (auto g = std::dynamic_pointer_cast<BattleEffectGoldData>(o); g && g->mBoxState == 2) return g;
  }
  return nullptr;
}

// As with gold, the first match in list order wins and the argument plays no part. The effect type
// is tested first, so the dynamic cast runs on food drops only.
std::shared_ptr<BattleEffectFoodData> BreedManager::GetNearestFood(const BattleMantisObjectData*) const {
  for (const auto& o : mBattleObjectList) {
    if (o->mBaseType != BattleBaseObjectType::EFFECT ||
        static_cast<BattleEffectObjectData*>(o.get())->mEffectType != BattleEffectObjectData::kFoodDrop)
      continue;
    if (auto f = std::dynamic_pointer_cast<BattleEffectFoodData>(o); f && f->mBoxState == 2) return f;
  }
  return nullptr;
}

// Takes the first mantis in list order that is strictly within range and ready to love, which need
// not be the closest. Uid comparison leaves out the asking mantis itself. The move-together guide
// doubles the reach from 1 to 2.
BreedManager::MantisPtr BreedManager::GetWillLoveMantis(const BattleMantisObjectData& mData) const {
  const float range = mIsGuideMoveTogether ? 2.f : 1.f;
  for (const auto& o : mBattleObjectList) {
    BattleMantisObjectData* m = AsMantis(o);
    if (!m || m->mIsHero || m->Uid() == mData.Uid()) continue;
    if (PlanarDistance(m->mPos, mData.mPos) < range && m->CanLove()) return m->SharedMantis();
  }
  return nullptr;
}

// Picks evenly among idle mantises with no breeding cooldown, the hero left out; a null argument
// excludes nobody. mCandidates is a scratch list shared with GetBestMantisExceptSelect. It holds
// raw pointers that are good only during the call, so read nothing from it afterwards.
BreedManager::MantisPtr BreedManager::GetRandomMantisExceptSelect(const BattleMantisObjectData* mData) const {
  mCandidates.clear();
  for (const auto& o : mBattleObjectList) {
    BattleMantisObjectData* m = AsMantis(o);
    if (!m || m->mIsHero || m->mBreedCoolDownTimer != 0 || m->mCurMantisActionType != MantisActionType::Nothing)
      continue;
    if (mData && m->Uid() == mData->Uid()) continue;
    mCandidates.push_back(m);
  }
  if (mCandidates.empty()) return nullptr;
  return mCandidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(mCandidates.size())))]
      ->SharedMantis();
}

// Picks at random among the three highest scores. Unlike GetRandomMantisExceptSelect it checks for
// idleness only after the pick, so it can return null while other idle mantises exist, and callers
// must handle that.
BreedManager::MantisPtr BreedManager::GetBestMantisExceptSelect(const BattleMantisObjectData* mData) const {
  mCandidates.clear();
  for (const auto& o : mBattleObjectList) {
    BattleMantisObjectData* m = AsMantis(o);
    if (!m || m->mIsHero || m->mBreedCoolDownTimer != 0) continue;
    if (mData && m->Uid() == mData->Uid()) continue;
    mCandidates.push_back(m);
  }
  if (mCandidates.empty()) return nullptr;
  // Highest first, with ties kept in list order. Scores 4, 7, 9, 7 become 9, 7, 7, 4, and the pick
  // is made from the first three.
  std::stable_sort(mCandidates.begin(), mCandidates.end(), [](auto* a, auto* b) { return FinialZiZhi(*a) > FinialZiZhi(*b); });
  const int top = std::min(3, static_cast<int>(mCandidates.size()));
  BattleMantisObjectData* pick = mCandidates[static_cast<size_t>(engine::Random::Range(0, top))];
  return pick->mCurMantisActionType == MantisActionType::Nothing ? pick->SharedMantis() : nullptr;
}

int BreedManager::GetCurNestNum() const {
  BreedScene* s = mScene.get();
  return s ? s->GetCurNestNum() : 0;
}

// Finds the lowest nest that holds no egg and is not claimed by a breeding mantis. With three
// nests, an egg in 0 and a pair using 1, the answer is 2. It gives -1 when all are taken or no
// scene is bound.
int BreedManager::GetFreeEggSlotIndex() const {
  UserModel* user = UserModel::Instance();
  const int n = GetCurNestNum();
  for (int i = 0; i < n; ++i) {
    if (user && user->mMantisEggInfos.Contains(i)) continue;
    if (!IsHaveMantisUse(i)) return i;
  }
  return -1;
}

bool BreedManager::IsHaveMantisUse(int index) const {
  for (const auto& o : mBattleObjectList) {
    BattleMantisObjectData* m = AsMantis(o);
    if (m && m->mCurMantisActionType == MantisActionType::Breed && m->mCurBreedIndexId == index) return true;
  }
  return false;
}

// Searches from the top, so the highest nest with an egg is returned, or -1 if there is none.
int BreedManager::GetEggIndex() const {
  UserModel* user = UserModel::Instance();
  for (int i = GetCurNestNum() - 1; i >= 0; --i)
    if (user && user->mMantisEggInfos.Contains(i)) return i;
  return -1;
}

bool BreedManager::IsCrazyStatus() const { return GameFunction::IsBuyBreedVip(); }

bool BreedManager::IsFinishBreedGoldGuide() const {
  UserModel* user = UserModel::Instance();
  if (!user) return false;
  const auto& l = user->mFinishedGuideGroupList;
  return std::find(l.begin(), l.end(), 102) != l.end();
}

// The time between gold drops shrinks as mantises are added when the ratio is above 1. With ratio
// 2, count 6 and three mantises it is 60 / (4 * 6) = 2.5. One mantis gives an exponent of 0, so
// the count alone sets the pace.
float BreedManager::GetCurGoldInterval() const {
  const float ratio = StaticDataInterface::Configs.GetFloatDataById("BreedSceneGoldRatio");
  const float count = StaticDataInterface::Configs.GetFloatDataById("BreedSceneGoldCount");
  return 60.f / (std::pow(ratio, static_cast<float>(GetMantisNum() - 1)) * count);
}

// The fraction is cut off and the result never falls below 1: 2.9 gives 2, and 0.4 gives 1.
int64_t BreedManager::GetCurGoldNum(const std::string& mantisID) const {
  const auto gold = static_cast<int64_t>(static_cast<float>(GameFunction::GetMantisGoldFall(mantisID)));
  return std::max<int64_t>(1, gold);
}

// Falls back to 10 when the build is absent or at level 0, or when its static row is missing or
// has no values. Find yields a pointer to a stored pointer, hence the two null tests.
float BreedManager::GetWoNiuPower() const {
  constexpr int kSnailBuild = 5;
  UserModel* user = UserModel::Instance();
  const auto* build = user ? user->mMantisBuildInfos.Find(kSnailBuild) : nullptr;
  if (build && *build && (*build)->buildLevel > 0) {
    const auto* row = StaticDataInterface::Build.GetBuild((*build)->buildID, (*build)->buildLevel);
    if (row && !row->AttributeValues.empty()) return row->AttributeValues[0];
  }
  return 10;
}

namespace {
// A strength the user has not raised is looked up at level 0, so the table may still give it a
// value. Only a missing row gives 0.
float StrengthValue(StrengthType type) {
  UserModel* user = UserModel::Instance();
  const int32_t* level = user ? user->mStrengthInfos.Find(type) : nullptr;
  const auto* row = StaticDataInterface::StrengthenLevel.GetStrength(static_cast<int>(type), level ? *level : 0);
  return row ? row->ATRValue : 0.f;
}
}  // namespace

float BreedManager::GetDriveAwayEnemyPower() const { return StrengthValue(StrengthType::DriveAwayEnemyPower); }
float BreedManager::GetUnicornBeetleAttack() const { return StrengthValue(StrengthType::UnicornBeetle); }

bool BreedManager::CanAutoBreed() const {
  engine::Log::Info("CanAutoBreed mAutoBreedTimer === " + std::to_string(mAutoBreedTimer));
  return mAutoBreedTimer == 0;
}

// Marks the data inactive and tells its view to go, but leaves the entry in the list. BattleUpdate
// erases it later, so this can be called while the list is being walked.
void BreedManager::RemoveMantisByUid(int64_t uid) {
  for (const auto& o : mBattleObjectList) {
    BattleMantisObjectData* m = AsMantis(o);
    if (!m || m->mIsHero || !m->mMyMantisInfo || m->mMyMantisInfo->uid != uid) continue;
    m->mIsActive = false;
    if (auto v = m->BattleBaseObjectUnit()) v->NeedDestroy(true);
  }
}

void BreedManager::RemoveHeroMantisByUid(int64_t uid) {
  for (const auto& o : mBattleObjectList) {
    BattleMantisObjectData* m = AsMantis(o);
    if (!m || !m->mIsHero || !m->mMyHeroMantisInfo || m->mMyHeroMantisInfo->uid != uid) continue;
    m->mIsActive = false;
    if (auto v = m->BattleBaseObjectUnit()) v->NeedDestroy(true);
  }
}

// Rebuilds the attachments of a mantis already on the ground, so a change in its info shows
// without creating it again.
void BreedManager::UpdateMantisByUid(int64_t uid) {
  for (const auto& o : mBattleObjectList) {
    BattleMantisObjectData* m = AsMantis(o);
    if (m && !m->mIsHero && m->mMyMantisInfo && m->mMyMantisInfo->uid == uid) m->InitMantisAttachment();
  }
}

// A missing parent, or one without mantis info, is passed on as uid -1. The slot is not checked
// here; callers get a free one from GetFreeEggSlotIndex first.
void BreedManager::CreateEgg(const BattleMantisObjectData* father, const BattleMantisObjectData* mother,
                             int slotIndex) {
  const auto uidOf = [](const BattleMantisObjectData* m) -> int64_t {
    return m && m->mMyMantisInfo ? m->mMyMantisInfo->uid : -1;
  };
  ApiHelper::GenerateEgg(uidOf(father), uidOf(mother), slotIndex);
}

// The father is drawn from the whole list, so the pick may be something other than a mantis. The
// cast then gives null and CreateEgg sends -1 for it, as it does for the mother.
void BreedManager::RandomCreateEgg() {
  if (mBattleObjectList.empty()) return;
  const int slot = GetFreeEggSlotIndex();
  if (slot == -1) return;
  const auto& pick =
      mBattleObjectList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(mBattleObjectList.size())))];
  CreateEgg(dynamic_cast<const BattleMantisObjectData*>(pick.get()), nullptr, slot);
}

// Only closes the gate and starts the wait; BattleUpdate opens it again when the timer runs out.
// The interval is fixed from the mantis count at this moment, so later arrivals affect the next
// wait, not this one.
void BreedManager::CreateGold() {
  mIsCanCreateGold = false;
  mCreateGoldTimer = GetCurGoldInterval();
}

// The scene adds the intruder before mIsIntrusion goes up, because BattleUpdate treats a raised
// flag without a live intruder as the end of the intrusion.
void BreedManager::StartIntrusion() {
  BreedScene* s = mScene.get();
  if (s) s->AddBossUnit();
  mIsIntrusion = true;
  if (s) s->SetWarningShow(true);
  GuideSeam::Get().TriggerCommand(GuideCommand::Intruder);
}

// Called from BattleUpdate when the intruder is inactive or gone. The flag is cleared first, so
// the end is handled once per intrusion and the defeat task counts once.
void BreedManager::FinishIntrusion() {
  mIsIntrusion = false;
  GameFunction::ExecTaskEvent(TaskType::DefeatOnce, 1, 0);
  if (BreedScene* s = mScene.get()) s->SetWarningShow(false);
  mIntrusionTimer = GetNextIntrusionTimer();
}

void BreedManager::DestroyUnitByKey(int32_t key) {
  for (const auto& o : mBattleObjectList) {
    if (o->mUniqueKey != key) continue;
    o->mIsActive = false;
    if (auto v = o->BattleBaseObjectUnit()) v->NeedDestroy(true);
  }
}

void BreedManager::Pause() {
  // A second pause must not save the scale again: it is 0 by now, and Resume would then leave the
  // ground frozen.
  if (mIsPause) {
    mIsNeedResume = false;
    return;
  }
  mIsPause = true;
  mPauseTimeScale = mTimeScale * mBattleTimeRate;
  mTimeScale = 0;
}

// Expects an earlier Pause, since it restores whatever scale that call saved.
void BreedManager::Resume() {
  mIsPause = false;
  mTimeScale = mPauseTimeScale;
}

void BreedManager::StartFoodMode() {
  mIsFoodMode = true;
  if (BreedScene* s = mScene.get()) s->SetFoodTreeAnimation("daiji2");
}

void BreedManager::StopFoodMode() {
  mIsFoodMode = false;
  if (BreedScene* s = mScene.get()) s->SetFoodTreeAnimation("daiji");
}

// Objects are compared by key, and a null argument hides them all. Only the views are hidden; the
// data goes on being updated.
void BreedManager::HideAllUnit(const BattleBaseObjectData* notData) {
  for (const auto& o : mBattleObjectList)
    if (!notData || o->mUniqueKey != notData->mUniqueKey)
      if (auto v = o->BattleBaseObjectUnit()) v->Hide();
}

void BreedManager::CancelHideAllUnit() {
  for (const auto& o : mBattleObjectList)
    if (auto v = o->BattleBaseObjectUnit()) v->Display();
}

// Spares only units of the player camp; bullets and effects of that camp go static with the rest.
void BreedManager::SetAllUnitEnterStaticStateExceptPlayer() {
  for (const auto& o : mBattleObjectList)
    if (!(o->mBaseType == BattleBaseObjectType::UNIT && o->mCampType == BattleObjectCampType::PLAYER))
      o->EnterStaticState();
}

// Goes by camp alone, so passing PLAYER makes the player's own objects static as well.
void BreedManager::SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType camp) {
  for (const auto& o : mBattleObjectList)
    if (o->mCampType == camp) o->EnterStaticState();
}

void BreedManager::SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target) {
  for (const auto& o : mBattleObjectList)
    if (!target || o->mUniqueKey != target->mUniqueKey) o->EnterStaticState();
}

void BreedManager::SetAllUnitCancelStaticState() {
  for (const auto& o : mBattleObjectList) o->CancelStaticState();
}

void BreedManager::SetTargetCampUnitCancelStaticState(BattleObjectCampType camp) {
  for (const auto& o : mBattleObjectList)
    if (o->mCampType == camp) o->CancelStaticState();
}

// Without a scene every point counts as outside.
bool BreedManager::IsInBoundary(const engine::Vec3& p) const {
  BreedScene* s = mScene.get();
  return s && s->mBgArea.Contains(p.x, p.y);
}

// Matches by key and not by address, and tolerates null entries in the given list.
bool BreedManager::IsUnitInList(const BattleBaseObjectData& unit, const std::vector<ObjectPtr>& list) {
  return std::any_of(list.begin(), list.end(), [&](const ObjectPtr& o) { return o && o->mUniqueKey == unit.mUniqueKey; });
}

}  // namespace game
