#include "game/breeding/BreedScene.hpp"

#include <cmath>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/anim/Shortcuts.hpp"
#include "engine/core/Input.hpp"
#include "engine/world/Animator.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedTapComponents.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/TransitionScene.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticIntruder.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"

namespace game {

namespace {

constexpr float kUnitScale = 1.8f * 0.8f;
constexpr float kCameraZ = -135;

// The 14 routes the scene listens to, in the order it registers them.
const std::vector<std::string_view>& SceneRoutes() {
  static const std::vector<std::string_view> routes = {
      Constant::MSG_NOTIFY_REMOVE_MANTIS,      Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP,
      Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP, Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP,
      Constant::MSG_CLEAR_BREED_CD,            Constant::MSG_NOTIFY_ADD_HERO_MANTIS,
      Constant::MSG_NOTIFY_REMOVE_HERO_MANTIS, Constant::MSG_NOTIFY_CHANGE_HERO_MANTIS,
      Constant::MSG_NOTIFY_UPDATE_MANTIS,      Constant::MSG_NOTIFY_SUPPORTTALENT_LVUP,
      Constant::MSG_NOTIFY_POPULATION_UP_LEVEL, Constant::NOTIFY_MSG_BUILD_UP_LEVEL,
      Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_BUILD, Constant::MSG_NOTIFY_REFRESH_TOTEM};
  return routes;
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* go = o.get()) go->SetActive(on);
}

float LocalX(const engine::Ref<engine::GameObject>& o) { return o ? o->transform()->localPosition().x : 0.f; }
float LocalY(const engine::Ref<engine::GameObject>& o) { return o ? o->transform()->localPosition().y : 0.f; }

void SetWorld(const engine::Ref<engine::GameObject>& o, engine::Vec3 p) {
  if (engine::GameObject* go = o.get()) go->transform()->SetPosition(p);
}

BattleUnitConfig* ConfigOf(engine::GameObject* obj) { return obj ? obj->GetComponent<BattleUnitConfig>() : nullptr; }

void HideHpBar(engine::GameObject* obj) {
  if (BattleUnitConfig* c = ConfigOf(obj)) Show(c->mHpBarObject, false);
}

BreedMantisComponent* DragOf(engine::GameObject* obj) {
  return obj ? obj->GetComponentInChildren<BreedMantisComponent>(true) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void BreedScene::Start() {
  auto& bus = MessageManager::Instance();
  for (std::string_view route : SceneRoutes()) bus.AddListener(route, this);
  mIsInitFinish = false;
  mPool = BattleScenePool();
  mCurCameraOrthographicSize = mDefaultCameraOrthographicSize;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = mDefaultCameraOrthographicSize;

  mBreedManager = BreedManager::Instance();
  ReadAreas();
  mBreedManager->BindScene(this);  // keeps a running intrusion countdown

  mPrefabDictionaryList.clear();
  for (const auto& t : mPrefabList) {
    const std::string name = t ? BattleScenePool::TemplateName(*t) : std::string();
    if (!mPrefabDictionaryList.emplace(name, t).second) engine::Log::Error("BreedScene: template name repeated: " + name);
  }
  InitBattle();
  PlaceGuideEggObject();
  mPopulationMaxLevel = StaticDataInterface::PopulationLevel.GetPopulationMaxLevel();
  mIsInitFinish = true;
}

void BreedScene::OnDestroy() {
  MessageManager::Instance().RemoveListenerAll(this);
  CustomBehaviour::OnDestroy();
}

void BreedScene::ReadAreas() {
  auto area = [](const auto& l, const auto& r, const auto& d, const auto& u, BreedArea& out) {
    if (!l || !r || !d || !u) return;
    out = {l->transform()->position().x, r->transform()->position().x, d->transform()->position().y,
           u->transform()->position().y};
  };
  area(mSaunterLeftBoundaryObject, mSaunterRightBoundaryObject, mSaunterDownBoundaryObject, mSaunterUpBoundaryObject,
       mSaunterArea);
  area(mTreeHoleLeftBoundaryObject, mTreeHoleRightBoundaryObject, mTreeHoleDownBoundaryObject,
       mTreeHoleUpBoundaryObject, mTreeHoleArea);
  area(mFlyLeftBoundaryObject, mFlyRightBoundaryObject, mFlyDownBoundaryObject, mFlyUpBoundaryObject, mFlyArea);
  area(mBgLeftBoundaryObject, mBgRightBoundaryObject, mBgDownBoundaryObject, mBgUpBoundaryObject, mBgArea);
}

void BreedScene::InitBattle() {
  mBattleUnitList.clear();
  if (GameFunction::IsUnlockFeed(false)) {
    PlaySkeleton(mAnimFood, "daiji", true);
    Show(mFoodObject, true);
    mCurIsUnlockFeed = true;
  } else {
    PlaySkeleton(mAnimFood, "weijiesuo", true);
    mCurIsUnlockFeed = false;
  }
  mCurIsUnlockTreeHoles = GameFunction::IsUnlockTreeHoles(false);
  Show(mLockTreeObject, !mCurIsUnlockTreeHoles);
  mCurIsUnlockToad = GameFunction::IsUnlockToad(false);
  // "Unlock" stands true while the toad is still locked.
  if (!mCurIsUnlockToad)
    if (BreedSellComponent* toad = mBreedSellComponent.get()) toad->SetCommonBool("Unlock", true);
  mCurIsUnlockAutoBreed = GameFunction::IsUnlockAutoBreed(false);
  Show(mAutoBreedObject, mCurIsUnlockAutoBreed);
  if (mCurIsUnlockAutoBreed) RefreshAutoBreedPaint();

  InitSceneObject();
  InitByBreedSceneComponent();
  InitTotem();
  InitPlayerUnit();

  mCurIsUnlockSnail = GameFunction::IsUnlockSnail(false);
  if (mCurIsUnlockSnail) AddGolderUnit();
  mCurIsUnlockUnicornFairy = GameFunction::IsUnlockUnicornFairy(false);
  mCurIsUnlockButterfly = GameFunction::IsUnlockButterfly(false);
  if (mCurIsUnlockButterfly) AddButterflyUnit();

  mCurIsUnlockCave = mCurIsUnlockAutoBreed;
  Show(mLockCaveObject, !mCurIsUnlockCave);
  mCurIsUnlockSupport = GameFunction::IsUnlcokSupportSkill(false);
  Show(mLockSupportObject, !mCurIsUnlockSupport);
  Show(mUnlockSupportObject, mCurIsUnlockSupport);
  mCurIsUnlockTalentTree = GameFunction::IsUnlcokTalentTree(false);
  Show(mLockTalentTreeObject, !mCurIsUnlockTalentTree);
  if (TransitionScene* mask = TransitionScene::Instance) mask->DoMaskOut(nullptr);
}

void BreedScene::PlaceGuideEggObject() {
  engine::GameObject* pointer = mGuideEggObject.get();
  engine::Camera* cam = engine::Camera::main();
  if (!pointer || !cam || mBreedNestComponentList.empty() || !mBreedNestComponentList.front()) return;
  const engine::Vec3 screen = cam->WorldToScreenPoint(mBreedNestComponentList.front()->transform()->position());
  pointer->transform()->SetPosition({screen.x, screen.y, pointer->transform()->position().z});
}

void BreedCanvasUpright::LateUpdate() {
  engine::Transform* t = transform();
  engine::Transform* parent = t->parent();
  if (!parent) return;
  float facing = 1;
  for (engine::Transform* p = parent; p; p = p->parent()) facing *= p->localScale().x < 0 ? -1.f : 1.f;
  engine::Vec3 s = t->localScale();
  if ((s.x < 0) != (facing < 0)) t->SetLocalScale({-s.x, s.y, s.z});
}

void BreedBuildingComponent::PlayWater() {
  for (auto& anim : mSkeletonAnimation) PlaySkeleton(anim, "dishui", false);
}

BreedBuildingComponent* BreedScene::GetBreedBuildingComponentByType(int sType) const {
  BreedBuildingComponent* found = nullptr;
  for (const auto& b : mBreedBuildingComponentList)
    if (BreedBuildingComponent* c = b.get(); c && c->mBuildingId == sType) found = c;
  return found;
}

namespace {
bool IsBuilt(int type) {
  const UserModel* user = UserModel::Instance();
  const auto* info = user ? user->mMantisBuildInfos.Find(type) : nullptr;
  return info && *info && (*info)->buildLevel > 0;
}
}  // namespace

// Building looks from the records and the population level's art variants; the snail and the
// butterfly take the model of their variant when that changed.
void BreedScene::InitSceneObject() {
  for (const auto& ref : mBreedBuildingComponentList) {
    BreedBuildingComponent* b = ref.get();
    if (!b) continue;
    for (auto& level : b->mBuildingLevelObject) Show(level, false);
    if (!IsBuilt(b->mBuildingId)) {
      Show(b->mObjectLock, true);
      continue;
    }
    Show(b->mObjectLock, false);
    if (b->mBuildingLevelObject.empty()) continue;
    const int last = static_cast<int>(b->mBuildingLevelObject.size()) - 1;
    const int index = std::clamp(GetBuildResByType(b->mBuildingId) - 1, 0, last);
    Show(b->mBuildingLevelObject[static_cast<size_t>(index)], true);
  }
  // The snail and the butterfly take their building variant's model once.
  auto swap = [this](const auto& model, int building, const std::string& prefix, float scale, bool butterfly) {
    const std::string v = std::to_string(GetBuildResByType(building));
    if (!model || !IsBuilt(building) || v == "0" || v == "1" || model->mUnitMod == prefix + v) return;
    const std::string key = prefix + v;
    std::weak_ptr<typename std::decay_t<decltype(model)>::element_type> weak = model;
    SpawnView(key, scale, [weak, key, butterfly](engine::GameObject* obj) {
      auto m = weak.lock();
      auto* view = m ? dynamic_cast<BattleBaseObjectUnit*>(m->BattleBaseObjectUnit().get()) : nullptr;
      if (!view) {
        engine::Lifecycle::Destroy(obj);
        return;
      }
      m->mUnitMod = key;
      view->UpdateMode(obj);
      HideHpBar(obj);
      if (!butterfly) return;
      if (BreedMantisComponent* drag = DragOf(obj)) {
        drag->mBattleUnitObjectData = m;
        drag->gameObject()->SetActive(true);
        drag->mIsButterfly = true;
      }
    });
  };
  if (BreedSellComponent* toad = mBreedSellComponent.get()) toad->SetSkin(GetBuildResByType(3));
  swap(BreedManager::Instance()->mBattleGolderObjectData, 5, "WoNiu", 1.f, false);
  swap(BreedManager::Instance()->mBattleButterflyObjectData, 7, "HuDie", 0.8f, true);
  if (const int nestLevel = GetBuildResByType(4); nestLevel != 0 && nestLevel != 1)
    for (auto& nest : mBreedNestComponentList)
      if (BreedNestComponent* n = nest.get()) n->RefreshByLevel(nestLevel);
}

void BreedSellComponent::SetCommonBool(const std::string& name, bool key) {
  if (engine::Animator* a = mAnimator.get()) a->SetBool(name, key);
}

void BreedSellComponent::SetCommonTrigger(const std::string& name) {
  if (engine::Animator* a = mAnimator.get()) a->SetTrigger(name);
}

void BreedSellComponent::SetSkin(int variant) {
  engine::SkeletonComponent* sk = engine::NeededRef(this, "mSkeletonMecanim", mSkeletonMecanim);
  if (!sk) return;
  if (!sk->valid()) sk->Initialize(false);
  if (!sk->skeleton()) return;
  const std::string v = std::to_string(variant);
  for (const char* slot : {"qian", "yan", "tou", "shenti", "zui"}) sk->skeleton()->SetAttachment(slot, slot + ("_" + v));
}

void BreedTotemComponent::SetEnergyState() { Show(mObjectEnergy, true); }

void BreedTotemComponent::Refresh() {
  const UserModel* user = UserModel::Instance();
  const auto* found = user ? user->mHeroMantisTotemInfos.Find(mId) : nullptr;
  HeroMantisTotemInfo* info = found ? found->get() : nullptr;
  if (!info) {
    Show(mObjectCanvas, false);
    return;
  }
  const auto prop = info->GetRealData();
  const int64_t cap = prop ? prop->maxProduceCount : 0;
  if (engine::Text* t = mTextNum.get()) {
    const std::string v = GameFunction::GetScienceNumberNormalFont(static_cast<int64_t>(info->goodsCount));
    if (t->text != v) t->text = v;
  }
  // Without a cap (no table row) anything stored shows the bubble.
  Show(mObjectCanvas, cap <= 0 ? info->goodsCount > 0 : info->goodsCount / static_cast<float>(cap) >= 0.05f);
  Show(mObjectMax, info->goodsCount >= static_cast<float>(cap));
}

void BreedTotemComponent::OnClick() {
  if (RunaHelper::IsPointerOverGameObject()) return;
  engine::Log::Info("BreedTotemComponent BreedTotemComponent BreedTotemComponent");
  ApiHelper::ReveiveHeroMantisTotemReward(mId, [](int32_t code, const ApiHelper::GoodsList& goods) {
    if (code == 0) GameFunction::OpenRewardDialog(goods);
  });
}

void BreedLeafComponent::Refresh() {
  const UserModel* user = UserModel::Instance();
  if (!user || !IsBuilt(1)) {
    Show(mObjectCanvas, false);
    return;
  }
  const auto goods = GameFunction::GetBuildLeafReward(user->mReceiveLeafOffTime);
  if (engine::Text* t = mTextNum.get()) {
    const std::string v = GameFunction::GetScienceNumberNormalFont(goods.empty() ? 0 : goods.front()->count);
    if (t->text != v) t->text = v;
  }
  Show(mObjectCanvas, user->mReceiveLeafOffTime > 5);
  Show(mObjectMax, user->mReceiveLeafOffTime >= 3600);
}

void BreedLeafComponent::OnClick() {
  if (RunaHelper::IsPointerOverGameObject()) return;
  engine::Log::Info("BreedTotemComponent BreedTotemComponent BreedTotemComponent");
  if (!IsBuilt(1)) {
    DialogManager::AddTipDialog("採集小屋1級解鎖");
    return;
  }
  ApiHelper::ReciveLeafReward(1, [](int32_t code, const ApiHelper::GoodsList& goods) {
    if (code == 0) GameFunction::OpenRewardDialog(goods);
  });
}

// Each totem wears the look of its level and of the temple's level.
void BreedScene::InitTotem() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  const bool energy = GameFunction::IsBuyTempleEnergy();
  if (energy) Show(mObjectEnergy, true);
  const auto* temple = StaticDataInterface::HeroMantisTemple.GetHeroMantisTemple(user->mHeroMantisTempleLevel);
  for (int k = 1; k <= 3 && static_cast<size_t>(k) <= mSpriteRendererTotemList.size(); ++k) {
    engine::SpriteRenderer* sprite = mSpriteRendererTotemList[static_cast<size_t>(k - 1)].get();
    if (!sprite) continue;
    const auto* info = user->mHeroMantisTotemInfos.Find(k);
    const int level = info && *info ? (*info)->totemLevel : 0;
    const auto* row = StaticDataInterface::HeroMantisTotem.GetHeroMantisTotem(k, level);
    if (!row || !temple) {
      engine::Log::Error("BreedScene: no look for totem " + std::to_string(k) + " at level " + std::to_string(level));
      continue;
    }
    sprite->sprite = ResourceManager::LoadResource<engine::Sprite>("Scene/MainScene/Image/" + row->Mod + temple->Mod + ".png");
    if (engine::Transform* parent = energy ? sprite->transform()->parent() : nullptr)
      if (auto* totem = parent->gameObject()->GetComponent<BreedTotemComponent>()) totem->SetEnergyState();
  }
}

BreedSceneComponent* BreedScene::GetCurBreedSceneComponent() const {
  if (mBreedSceneComponentList.empty()) return nullptr;
  const UserModel* user = UserModel::Instance();
  const auto* row = user ? StaticDataInterface::PopulationLevel.GetPopulationLevelData(user->mPopulationLevel) : nullptr;
  int id = row ? row->SceneId : 0;
  const int last = static_cast<int>(mBreedSceneComponentList.size()) - 1;
  if (id < 0 || id > last) {
    engine::Log::Error("BreedScene: SceneId " + std::to_string(id) + " has no layout; using " +
                       std::to_string(id < 0 ? 0 : last));
    id = id < 0 ? 0 : last;
  }
  return mBreedSceneComponentList[static_cast<size_t>(id)].get();
}

void BreedScene::InitByBreedSceneComponent() {
  BreedSceneComponent* layout = GetCurBreedSceneComponent();
  if (!layout) return;
  for (auto& nest : mBreedNestComponentList)
    if (BreedNestComponent* n = nest.get()) n->SetActive(false);
  int count = layout->mBreedNestNum;
  const int room = static_cast<int>(std::min(mBreedNestComponentList.size(), layout->mBreedNestList.size()));
  if (count > room || count < 0) {
    engine::Log::Error("BreedScene: layout " + std::to_string(layout->mSceneId) + " asks for " +
                       std::to_string(count) + " nests, has " + std::to_string(room));
    count = std::clamp(count, 0, room);
  }
  for (int i = 0; i < count; ++i) {
    BreedNestComponent* n = mBreedNestComponentList[static_cast<size_t>(i)].get();
    if (!n) continue;
    n->SetActive(true);
    engine::Transform* t = n->gameObject()->transform();
    const engine::Vec2 p = layout->mBreedNestList[static_cast<size_t>(i)];
    t->SetLocalPosition({p.x, p.y, t->localPosition().z});
  }
  mBreedNestNum = count;

  mBattleCameraPos = {layout->mCameraPos.x, layout->mCameraPos.y, kCameraZ};
  if (engine::GameObject* cam = mBattleCamera.get()) cam->transform()->SetLocalPosition(mBattleCameraPos);
  mTargetCameraOrthographicSize = layout->mCameraOrthographicSize;

  SetWorld(mSaunterLeftBoundaryObject, {layout->mBgLeftBoundaryValue, 0, 0});
  SetWorld(mSaunterRightBoundaryObject, {layout->mBgRightBoundaryValue, 0, 0});
  SetWorld(mSaunterUpBoundaryObject, {0, layout->mBgUpBoundaryValue, 0});
  SetWorld(mSaunterDownBoundaryObject, {0, layout->mBgDownBoundaryValue, 0});
  ReadAreas();

  if (engine::SpriteRenderer* bg = mSpriteRendererBackground.get())
    bg->sprite = ResourceManager::LoadResource<engine::Sprite>("Scene/MainScene/Image/" + layout->mBackground + ".png");
  if (engine::SkeletonComponent* ani = mChangeSceneAni.get())
    ani->transform()->SetPosition({layout->mCameraPos.x, layout->mCameraPos.y, -10});
}

void BreedScene::InitPlayerUnit() {
  UserModel* user = UserModel::Instance();
  if (!user) return;
  for (const auto& [uid, info] : user->mMyMantisInfos) AddMantisUnit(info);
  for (const auto& [uid, hero] : user->mMyHeroMantisInfos)
    if (std::find(user->mOnWarHeroMantis.begin(), user->mOnWarHeroMantis.end(), uid) != user->mOnWarHeroMantis.end())
      AddMantisHeroUnit(hero);
}

// ---------------------------------------------------------------- frame loop

void BreedScene::Update() {
  CustomBehaviour::Update();  // the pending spawns
  if (!mIsInitFinish) return;
  BreedManager* m = mBreedManager ? mBreedManager : BreedManager::Instance();
  BattleUpdate(engine::Time::deltaTime() * m->mTimeScale * m->mBattleTimeRate);
  UpdateGuideAttackBoss(engine::Time::deltaTime());
}

void BreedScene::BattleUpdate(float t) {
  if (mStaticTime != 0) {
    mStaticTime = std::max(0.f, mStaticTime - t);
    return;
  }
  if (BreedManager* m = mBreedManager) m->BattleUpdate(t);
  // Views added meanwhile are reached in this frame: the count is read on every turn.
  for (size_t i = 0; i < mBattleUnitList.size(); ++i) {
    auto view = mBattleUnitList[i];
    if (view) view->BattleUpdate(t);
  }
  for (size_t i = mBattleUnitList.size(); i-- > 0;) {
    auto& view = mBattleUnitList[i];
    if (view && !view->NeedDestroy()) continue;
    if (view) view->SelfDestroy();
    mBattleUnitList.erase(mBattleUnitList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  CameraUpdate(t);
  UpdateCameraScaleSize(t);
  UpdateEggMesgPaint();
  UpdateFoodControll();
  UpdateUnlock();
  UpdateTips();
  UpdateNeedBreedTipPaint(t);
  UpdateChrysalisPaint();
  UpdateTalentTree(t);
  UpdateChangeScene(t);
  UpdateChangeGodScene(t);
  UpdatePopulationPaint();
}

// ---------------------------------------------------------------- status paints

namespace {
// Texts are set every frame; an unchanged text is left alone so nothing is laid out again.
void SetText(const engine::Ref<engine::Text>& t, const std::string& v) {
  if (engine::Text* text = t.get(); text && text->text != v) text->text = v;
}
template <class F>
bool AnyPlayerUnit(F pred) {
  for (const auto& o : BreedManager::Instance()->mBattleObjectList)
    if (o && o->mCampType == BattleObjectCampType::PLAYER)
      if (auto* m = dynamic_cast<BattleMantisObjectData*>(o.get()); m && pred(*m)) return true;
  return false;
}
}  // namespace

void BreedNestComponent::RefreshByLevel(int level) {
  for (auto& o : mBuildingLevelObject) Show(o, false);
  if (mBuildingLevelObject.empty()) return;
  const int count = static_cast<int>(mBuildingLevelObject.size());
  const int number = level <= 0 ? 1 : std::min(level, count);
  Show(mBuildingLevelObject[static_cast<size_t>(number - 1)], true);
}

bool BreedNestComponent::CanOpen() const {
  const UserModel* user = UserModel::Instance();
  const auto* egg = user ? user->mMantisEggInfos.Find(mIndex) : nullptr;
  return egg && *egg && (*egg)->downTime <= 0;
}

void BreedScene::UpdateEggMesgPaint() {
  const UserModel* user = UserModel::Instance();
  const bool before103 = user && std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(),
                                           103) == user->mFinishedGuideGroupList.end();
  for (auto& nest : mBreedNestComponentList) {
    BreedNestComponent* n = nest.get();
    if (!n) continue;
    n->BattleUpdate();
    if (n->CanOpen() && before103 && BreedManager::Instance()->IsFinishBreedGoldGuide())
      GuideSeam::Get().TriggerCommand(GuideCommand::FinishEgg);
  }
}

void BreedScene::UpdateUnlock() {
  if (!mCurIsUnlockFeed && GameFunction::IsUnlockFeed(false)) {
    PlaySkeleton(mAnimFood, "daiji", true);
    Show(mFoodObject, true);
    mCurIsUnlockFeed = true;
  }
  if (!mCurIsUnlockUnicornFairy && GameFunction::IsUnlockUnicornFairy(false)) mCurIsUnlockUnicornFairy = true;
  if (!mCurIsUnlockButterfly && GameFunction::IsUnlockButterfly(false)) {
    mCurIsUnlockButterfly = true;
    AddButterflyUnit();
  }
  if (!mCurIsUnlockSnail && GameFunction::IsUnlockSnail(false)) {
    mCurIsUnlockSnail = true;
    AddGolderUnit();
  }
  if (!mCurIsUnlockToad && GameFunction::IsUnlockToad(false)) {
    mCurIsUnlockToad = true;
    if (BreedSellComponent* toad = mBreedSellComponent.get()) toad->SetCommonBool("Unlock", false);
  }
  if (!mCurIsUnlockTreeHoles && GameFunction::IsUnlockTreeHoles(false)) {
    mCurIsUnlockTreeHoles = true;
    Show(mLockTreeObject, false);
  }
  if (!mCurIsUnlockAutoBreed && GameFunction::IsUnlockAutoBreed(false)) {
    mCurIsUnlockAutoBreed = true;
    Show(mAutoBreedObject, true);
  }
  if (!mCurIsUnlockCave && GameFunction::IsUnlockAutoBreed(false)) {
    mCurIsUnlockCave = true;
    Show(mLockCaveObject, false);
  }
  if (!mCurIsUnlockSupport && GameFunction::IsUnlcokSupportSkill(false)) {
    mCurIsUnlockSupport = true;
    Show(mUnlockSupportObject, true);
    Show(mLockSupportObject, false);
  }
  if (!mCurIsUnlockTalentTree && GameFunction::IsUnlcokTalentTree(false)) {
    mCurIsUnlockTalentTree = true;
    Show(mLockTalentTreeObject, false);
  }
  RefreshAutoBreedPaint();
}

void BreedScene::UpdateTips() {
  const bool dragging = AnyPlayerUnit([](const BattleMantisObjectData& m) { return m.IsControlled(); });
  Show(mSellTipsObject, dragging && GameFunction::IsUnlockToad(false));
  const bool holes = dragging && GameFunction::IsUnlockTreeHoles(false);
  Show(mTreeHoleTipsObject, holes);
  Show(mOutTipsObject, holes);
  Show(mFullTipsObject, GameFunction::IsUnlockQuickSell() && static_cast<int>(GameFunction::GetInBreedMantis().size()) >=
                                                                 GameFunction::GetBreedSlotNumber());
}

void BreedScene::UpdateNeedBreedTipPaint(float t) {
  const UserModel* user = UserModel::Instance();
  const bool after103 = user && std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(),
                                          103) != user->mFinishedGuideGroupList.end();
  if (after103) {
    const bool allCanLove = !AnyPlayerUnit([](const BattleMantisObjectData& m) { return !m.CanLove(); });
    mNeedPaintBreedTimer = allCanLove ? mNeedPaintBreedTimer + t : 0;
  }
  const bool sellShown = mNeedSellObject && mNeedSellObject->activeSelf();
  Show(mnNeedBreedObject, GameFunction::IsShowBreedGuide() && !sellShown &&
                              BreedManager::Instance()->GetFreeEggSlotIndex() != -1 && mNeedPaintBreedTimer >= 20);
}

void BreedScene::UpdateChrysalisPaint() {
  if (!mTextGoldTree) return;
  const UserModel* user = UserModel::Instance();
  const int64_t* n = user ? user->mProps.Find(std::string(Constant::Diamond_God)) : nullptr;
  SetText(mTextGoldTree, GameFunction::GetScienceNumber(n ? *n : 0));
}

void BreedScene::UpdateTalentTree(float t) {
  if (mTalentTreeMoveDir == 0) {
    mTalentTreeLightPosY += t;
    if (mTalentTreeLightPosY >= 1.7f) {
      mTalentTreeLightPosY = 1.7f;
      mTalentTreeMoveDir = 1;
    }
  } else {
    mTalentTreeLightPosY -= t;
    if (mTalentTreeLightPosY <= -1.4f) {
      mTalentTreeLightPosY = -1.4f;
      mTalentTreeMoveDir = 0;
    }
  }
  if (engine::GameObject* light = mTalentTreeLightControllObject.get()) {
    engine::Transform* tr = light->transform();
    tr->SetLocalPosition({0, mTalentTreeLightPosY, tr->localPosition().z});
  }
}

void BreedScene::RefreshAutoBreedPaint() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  Show(mAutoBreedOpenObject, user->mIsOpenAutoBreed);
  Show(mObjectStartAutoBreed, user->mIsOpenAutoBreed);
  Show(mAutoBreedCloseObject, !user->mIsOpenAutoBreed);
  if (!GameFunction::IsUnlockAutoBreed(false)) return;
  const int eggs = static_cast<int>(user->mWareHouseEggInfos.size());
  Show(mObjectAutoBreedFull, eggs >= GameFunction::GetUnlockAutoBreedCount());
  SetText(mTextAutoBreedEggNum, std::to_string(eggs));
  if (engine::Text* text = mTextAutoBreedEggNum.get())
    if (engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(eggs != 0);
}

void BreedScene::UpdatePopulationPaint() {
  const UserModel* user = UserModel::Instance();
  const auto* row = user ? StaticDataInterface::PopulationLevel.GetPopulationLevelData(user->mPopulationLevel) : nullptr;
  if (!row) return;
  const float p = GameFunction::PopulationTaskProgress();
  if (engine::Image* fill = mImagePopulationLevelPct.get()) fill->SetFillAmount(p);
  char pct[32];
  std::snprintf(pct, sizeof pct, "%.1f%%", static_cast<double>(p * 100));
  SetText(mTextPopulationLevelLevel, std::to_string(row->Level));
  if (row->Icon != mCurPaintPopulationIcon && mImagePopulationIcon) {
    RunaHelper::UpdateSprite("Common/ImageRes/Props/" + row->Icon + ".png", mImagePopulationIcon, true);
    mCurPaintPopulationIcon = row->Icon;
  }
  const bool finished = p >= 1 && row->Level < mPopulationMaxLevel;
  Show(mObjecttPopulationLevelRedTip, finished);
  Show(mObjectPopulationFinish, finished);
  SetText(mTextPopulationLevelPct, finished ? std::string() : std::string(pct));
  SetText(mTextPopulationLevelName, row->Name);
  if (mTextBreedNum)
    SetText(mTextBreedNum, std::to_string(GameFunction::GetInBreedMantis().size()) + "/" +
                               std::to_string(GameFunction::GetBreedSlotNumber()));
}

void BreedScene::UpdateChangeScene(float t) {
  if (!mIsChangeScene) return;
  mChangeSceneTimer += t;
  if (mChangeSceneTimer < kChangeSceneTime) return;
  mIsChangeScene = false;
  mChangeSceneTimer = 0;
  InitByBreedSceneComponent();
  InitSceneObject();
}

void BreedScene::UpdateChangeGodScene(float t) {
  if (!mIsChangeGodScene) return;
  mChangeGodSceneTimer += t;
  if (mChangeGodSceneTimer < kChangeSceneTime) return;
  mIsChangeGodScene = false;
  mChangeGodSceneTimer = 0;
  InitTotem();
}

namespace {
void PlayTransition(const BreedScene* scene, const char* field, const engine::Ref<engine::SkeletonComponent>& ani) {
  engine::SkeletonComponent* s = engine::NeededRef(scene, field, ani);
  if (!s) return;
  s->gameObject()->SetActive(true);
  if (!s->valid()) s->Initialize(false);
  if (!s->skeleton() || !s->skeleton()->data().FindAnimation("animation")) return;
  engine::Ref<engine::GameObject> obj(s->gameObject());
  if (auto entry = s->animationState()->SetAnimation(0, "animation", false))
    entry->Complete = [obj](engine::TrackEntry&) { Show(obj, false); };
}
}  // namespace

void BreedScene::StartChangeScene() {
  mChangeSceneTimer = 0;
  mIsChangeScene = true;
  PlayTransition(this, "mChangeSceneAni", mChangeSceneAni);
}

void BreedScene::StartChangeGodScene() {
  mChangeGodSceneTimer = 0;
  mIsChangeGodScene = true;
  PlayTransition(this, "mChangeGodSceneAni", mChangeGodSceneAni);
}

float BreedScene::GetBattleLeftBoundary() const { return LocalX(mBgLeftBoundaryObject); }
float BreedScene::GetBattleRightBoundary() const { return LocalX(mBgRightBoundaryObject); }
float BreedScene::GetBattleDownBoundary() const { return LocalY(mBgDownBoundaryObject); }
float BreedScene::GetBattleUpBoundary() const { return LocalY(mBgUpBoundaryObject); }
void BreedScene::Pause() { if (mBreedManager) mBreedManager->Pause(); }
void BreedScene::Resume() { if (mBreedManager) mBreedManager->Resume(); }

// ---------------------------------------------------------------- spawns and pool

std::string BreedScene::PrefabPath(const std::string& key) {
  return "Common/Battle/Prefab/" + key + std::string(Constant::TemplateExtension);
}

std::string BreedScene::GolderModelKey(int buildRes) {
  const std::string n = std::to_string(buildRes);
  return n == "0" || n == "1" ? "WoNiu" : "WoNiu" + n;
}

std::string BreedScene::ButterflyModelKey(int buildRes) {
  const std::string n = std::to_string(buildRes);
  return n == "0" || n == "1" ? "HuDie1" : "HuDie" + n;
}

std::string BreedScene::HeroModelKey(const MyHeroMantisInfo& info) {
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(info.ID);
  if (!row) return std::string();
  return info.star >= 3 && !row->EvolutionMod.empty() ? row->EvolutionMod : row->Mod;
}

engine::Task<std::shared_ptr<ObjectPoolData>> BreedScene::GetObjectByKeyInPool(
    const std::string& key, const std::shared_ptr<engine::Template>& prefab) {
  return mPool.GetObjectByKeyInPool(key, prefab);
}

std::shared_ptr<BattleObjectViewPort> BreedScene::AddBattleUnit(std::shared_ptr<BattleObjectViewPort> unit) {
  mBattleUnitList.push_back(unit);
  return unit;
}

std::shared_ptr<engine::Template> BreedScene::LoadPrefab(const std::string& name) {
  auto t = engine::AssetCatalogue::Instance().Load<engine::Template>(PrefabPath(name));
  if (!t) engine::Log::Error("BreedScene: no template " + name);
  return t;
}

// Spawns finish on the scene's next tick: the template is fetched then, so a scene that goes
// first takes its pending spawns with it and nothing waits on a load that never ends.
void BreedScene::SpawnView(const std::string& key, float scale, std::function<void(engine::GameObject*)> done) {
  StartSchedulerOnce(
      [this, key, scale, done = std::move(done)] {
        auto prefab = LoadPrefab(key);
        if (!prefab) return;
        mPool.GetObjectByKeyInPool(PrefabPath(key), prefab)
            .Then([this, scale, done](const std::shared_ptr<ObjectPoolData>& entry) {
              engine::GameObject* obj = entry ? entry->Object() : nullptr;
              if (!obj) return;
              if (engine::GameObject* root = mBattleRootObject.get()) obj->transform()->SetParent(root->transform(), false);
              obj->transform()->SetLocalScale({scale, scale, scale});
              done(obj);
            });
      },
      0);
}

namespace {
std::shared_ptr<BattleBaseObjectUnit> NewView(const std::shared_ptr<BattleBaseObjectData>& model, engine::GameObject* obj) {
  auto view = std::make_shared<BattleBaseObjectUnit>();
  view->Init(model, obj, 0);
  return view;
}

void LinkDrag(engine::GameObject* obj, const std::shared_ptr<BattleMantisObjectData>& m) {
  if (BreedMantisComponent* drag = DragOf(obj)) {
    drag->mBattleUnitObjectData = m;
    std::weak_ptr<BattleMantisObjectData> weak = m;
    drag->mMovingFunc = [weak] { if (auto s = weak.lock()) s->ControllMovingFunc(); };
    drag->mMoveFinishFunc = [weak] { if (auto s = weak.lock()) s->ControllMoveFinishFunc(); };
    drag->gameObject()->SetActive(true);  // the shared unit template keeps it off for the battle
  }
}
}  // namespace

void BreedScene::AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo) {
  if (!mantisInfo) return;
  auto model = BreedManager::Instance()->CreateMantisData(mantisInfo);
  engine::Ref<BreedScene> self(this);
  SpawnView("Mantis", kUnitScale, [self, model, mantisInfo](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    view->SetUnitTypePaint(false);  // the career mark is the battle's
    LinkDrag(obj, model);
    BattleUnitConfig* config = ConfigOf(obj);
    UnitCanvasComponent* canvas = config ? config->mUnitCanvasComponent.get() : nullptr;
    if (canvas) Show(canvas->mMsgObject, true);
    HideHpBar(obj);
    const auto* row = StaticDataInterface::MantisType.GetMantisType(mantisInfo->ID);
    if (canvas && row) {
      if (engine::Image* zz = canvas->mImageZiZhi.get())
        RunaHelper::UpdateSprite("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" +
                                     std::to_string(GameFunction::GetMantisZiZhiScore(mantisInfo.get())) + ".png",
                                 zz, true);
      if (engine::Image* pz = canvas->mImagePinZhi.get())
        RunaHelper::UpdateSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(row->Quality) + ".png",
                                 pz, true);
    }
    if (engine::Text* star = canvas ? canvas->mStarQuality.get() : nullptr) {
      star->text = std::to_string(-mantisInfo->starQuality);
      if (engine::Transform* parent = star->transform()->parent())
        parent->gameObject()->SetActive(mantisInfo->starQuality < 0);
    }
    if (row && config)
      if (engine::SkeletonComponent* sk = config->mSkeletonMecanim.get(); sk && sk->skeleton()) {
        if (row->SpecialUnits == 2) sk->skeleton()->SetAttachment("yingzi", "yingzi_4");
        else if (row->SpecialUnits == 10) sk->skeleton()->SetAttachment("yingzi", "yingzi_5");
      }
    model->InitUnitByMantisInfo();
    if (BreedScene* s = self.get()) s->AddBattleUnit(view);
  });
}

void BreedScene::AddMantisHeroUnit(std::shared_ptr<MyHeroMantisInfo> mantisInfo) {
  if (!mantisInfo) return;
  auto model = BreedManager::Instance()->CreateMantisHeroData(mantisInfo);
  const std::string key = HeroModelKey(*mantisInfo);
  engine::Ref<BreedScene> self(this);
  SpawnView(key, kUnitScale, [self, model](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    LinkDrag(obj, model);
    if (BattleUnitConfig* config = ConfigOf(obj))
      if (UnitCanvasComponent* canvas = config->mUnitCanvasComponent.get()) Show(canvas->mHeroMsgObject, true);
    HideHpBar(obj);
    model->InitHeroMsgPaint();
    if (BreedScene* s = self.get()) s->AddBattleUnit(view);
  });
}

void BreedScene::AddGolderUnit() {
  auto model = BreedManager::Instance()->CreateGolderData();
  const std::string key = GolderModelKey(GetBuildResByType(5));
  engine::Ref<BreedScene> self(this);
  SpawnView(key, 1, [self, model, key](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    HideHpBar(obj);
    model->mUnitMod = key;
    BreedManager::Instance()->mBattleGolderObjectData = model;
    if (BreedScene* s = self.get()) s->AddBattleUnit(view);
  });
}

void BreedScene::AddButterflyUnit() {
  auto model = BreedManager::Instance()->CreateButterflyData();
  engine::Ref<BreedScene> self(this);
  SpawnView(ButterflyModelKey(GetBuildResByType(7)), 0.8f, [self, model](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    HideHpBar(obj);
    if (BreedMantisComponent* drag = DragOf(obj)) {
      drag->mBattleUnitObjectData = model;
      drag->gameObject()->SetActive(true);
      drag->mIsButterfly = true;
    }
    BreedManager::Instance()->mBattleButterflyObjectData = model;
    if (BreedScene* s = self.get()) s->AddBattleUnit(view);
  });
}

void BreedScene::AddBossUnit() {
  const UserModel* user = UserModel::Instance();
  const auto ids = StaticDataInterface::Chapter.GetUnlockIntruder(user ? user->mChapterID : 0);
  const std::string id = RandomHelper::RandomItem(ids, 0, -1);
  const auto* row = StaticDataInterface::Intruder.GetIntruder(id);
  if (!row) {
    engine::Log::Error("BreedScene: no intruder \"" + id + "\"");
    return;
  }
  auto model = BreedManager::Instance()->CreateBossData(id);
  engine::Ref<BreedScene> self(this);
  SpawnView(row->Mod, 1.8f, [self, model](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    if (BreedMantisComponent* drag = DragOf(obj)) {
      drag->mBattleUnitObjectData = model;
      drag->gameObject()->SetActive(true);
      drag->mIsBoss = true;
    }
    BreedManager::Instance()->mIntruder = model;
    if (BreedScene* s = self.get()) s->AddBattleUnit(view);
  });
}

void BreedScene::AddDefenderUnit() {
  auto model = BreedManager::Instance()->CreateDefenderData();
  engine::Ref<BreedScene> self(this);
  SpawnView("DuJiaoXian", 0.8f, [self, model](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    HideHpBar(obj);
    if (BreedScene* s = self.get()) s->AddBattleUnit(view);
  });
}

void BreedScene::CreateDropView(const std::string& name,
                                std::function<std::shared_ptr<BattleEffectObjectData>()> makeModel,
                                std::function<void(BattleBaseObjectUnit&)> done) {
  StartSchedulerOnce(
      [this, name, makeModel = std::move(makeModel), done = std::move(done)] {
        auto prefab = LoadPrefab(name);
        if (!prefab) return;
        engine::GameObject* root = mBattleRootObject.get();
        engine::GameObject* obj = prefab->Instantiate(root ? root->transform() : nullptr);
        auto model = makeModel();
        model->Init();
        BreedManager::Instance()->AddBattleObjectData(model);
        auto view = std::make_shared<BattleEffectObjectUnit>();
        view->Init(model, obj, 0);
        done(*view);
        AddBattleUnit(view);
      },
      0);
}

void BreedScene::CreateGoldUnit(const engine::Vec3& startPos, float /*angle*/, float /*scale*/, float gold,
                                bool randomTarget, const std::string& mantisId) {
  int64_t worth = static_cast<int64_t>(gold);
  if (gold == 0) {
    worth = std::max<int64_t>(1, static_cast<int64_t>(static_cast<float>(GameFunction::GetMantisGoldFall(mantisId))));
    if (GameFunction::IsBuyBreedVip()) worth *= 2;
  }
  engine::Ref<BreedScene> self(this);
  CreateDropView("Gold", [] { return std::make_shared<BattleEffectGoldData>(); },
                 [self, startPos, randomTarget, worth](BattleBaseObjectUnit& view) {
                   auto coin = std::dynamic_pointer_cast<BattleEffectGoldData>(view.Model());
                   BreedScene* s = self.get();
                   if (!coin || !s) return;
                   coin->mGoldNum = worth;
                   coin->mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
                   coin->mStartPos = startPos;
                   float px = -1, py = -1;
                   if (randomTarget) {
                     px = RandomHelper::RandomRange(s->mSaunterArea.left, s->mSaunterArea.right);
                     py = RandomHelper::RandomRange(s->mSaunterArea.down, s->mSaunterArea.up);
                     coin->mFlySpeed = 20;
                   }
                   coin->StartAnim(px, py);
                   LinkGoldTap(view.GetObj(), coin);
                 });
}

void BreedScene::CreateFoodUnit(const engine::Vec3& startPos, const engine::Vec3& targetPos, float, float) {
  CreateDropView("Food", [] { return std::make_shared<BattleEffectFoodData>(); },
                 [startPos, targetPos](BattleBaseObjectUnit& view) {
                   auto food = std::dynamic_pointer_cast<BattleEffectFoodData>(view.Model());
                   if (!food) return;
                   food->mPos = startPos;
                   view.UpdatePos(0);
                   food->mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
                   food->mStartPos = startPos;
                   food->mTargetPos = targetPos;
                   food->StartAnim();
                 });
}

// ---------------------------------------------------------------- what the model asks

engine::Vec3 BreedScene::GetNestPos(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= mBreedNestComponentList.size()) return {0, 0, 0};
  const BreedNestComponent* n = mBreedNestComponentList[static_cast<size_t>(index)].get();
  return n ? n->transform()->position() : engine::Vec3{0, 0, 0};
}

void BreedScene::SetNestShowEgg(int index, bool show) {
  if (index < 0 || static_cast<size_t>(index) >= mBreedNestComponentList.size()) return;
  if (BreedNestComponent* n = mBreedNestComponentList[static_cast<size_t>(index)].get()) n->SetShowEgg(show);
}

void BreedScene::ShowBubble(BattleMantisObjectData& mantis, MantisBubbleType type, float duration) {
  if (auto* view = dynamic_cast<BattleBaseObjectUnit*>(mantis.BattleBaseObjectUnit().get()))
    view->ShowStatusBubble(static_cast<HorseStatusType>(type), duration);
}

void BreedScene::HideBubble(BattleMantisObjectData& mantis, MantisBubbleType type) {
  if (auto* view = dynamic_cast<BattleBaseObjectUnit*>(mantis.BattleBaseObjectUnit().get()))
    view->HideStatusBubble(static_cast<HorseStatusType>(type));
}

void BreedScene::PlayWater() {
  if (BreedBuildingComponent* flower = GetBreedBuildingComponentByType(2)) flower->PlayWater();
}

void BreedScene::SetFoodTreeAnimation(const std::string& name) { PlaySkeleton(mAnimFood, name, true); }
void BreedScene::SetWarningShow(bool show) { Show(mWarningObject, show); }

// ---------------------------------------------------------------- camera

void BreedScene::CameraUpdate(float t) {
  if (mNeedChangeCameraPos) {
    const float dx = mBattleCameraTargetPos.x - mBattleCameraPos.x, dy = mBattleCameraTargetPos.y - mBattleCameraPos.y;
    if (dx != 0 || dy != 0) {
      const float step = mBattleCameraSpeed * t;
      if (std::sqrt(dx * dx + dy * dy) <= step) {
        mBattleCameraPos.x = mBattleCameraTargetPos.x;
        mBattleCameraPos.y = mBattleCameraTargetPos.y;
      } else {
        const float a = std::atan2(dy, dx);
        mBattleCameraPos.x += step * std::cos(a);
        mBattleCameraPos.y += step * std::sin(a);
      }
    } else {
      mNeedChangeCameraPos = false;
    }
  }
  if (engine::GameObject* cam = mBattleCamera.get()) cam->transform()->SetLocalPosition(mBattleCameraPos);
}

void BreedScene::UpdateCameraScaleSize(float t) {
  if (mCurCameraOrthographicSize != mTargetCameraOrthographicSize) {
    const float step = 12 * t;
    const float diff = mTargetCameraOrthographicSize - mCurCameraOrthographicSize;
    if (step >= std::fabs(diff)) mCurCameraOrthographicSize = mTargetCameraOrthographicSize;
    else mCurCameraOrthographicSize += diff > 0 ? step : -step;
  }
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = mCurCameraOrthographicSize;
}

void BreedScene::ChangeCameraPosWithoutAnim(const engine::Vec3& pos) {
  mBattleCameraPos.x = pos.x;
  mBattleCameraPos.y = pos.y;
  if (engine::GameObject* cam = mBattleCamera.get()) cam->transform()->SetLocalPosition(mBattleCameraPos);
}

void BreedScene::ChangeCameraScaleSize(float targetSize) {
  engine::Log::Info("ChangeCameraScaleSize ChangeCameraScaleSize");
  mTargetCameraOrthographicSize = targetSize;
}

void BreedScene::ChangeCameraScaleSizeWithoutAnim(float targetSize) {
  mTargetCameraOrthographicSize = mCurCameraOrthographicSize = targetSize;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = targetSize;
}

void BreedScene::ChangeCameraToHole() {
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_IN_BREEDTREE);
  ChangeCameraPosWithoutAnim(WorldOf(mBreedHoleComponent));
  mIsInShenPin = true;
}

void BreedScene::ChangeCameraToTree() {
  mNeedChangeCameraPos = false;
  ChangeCameraPosWithoutAnim(WorldOf(mBreedTreeComponent));
  mIsInShenPin = false;
}

void BreedScene::ChangeCameraToChrysalisAni() {
  Show(mChrysalisBlackObject, true);
  mTargetCameraOrthographicSize = 7.5f;
  mBattleCameraTargetPos = {WorldOf(mBreedHoleComponent).x, 3, 0};
  mNeedChangeCameraPos = true;
}

void BreedScene::StartChrysalisAni(int quality) {
  if (engine::SkeletonComponent* base = mChrysalisBaseAni.get()) base->gameObject()->SetActive(false);
  engine::SkeletonComponent* open = mChrysalisOpenAni.get();
  if (!open) return;
  open->gameObject()->SetActive(true);
  if (!open->valid()) open->Initialize(false);
  if (engine::Skeleton* sk = open->skeleton()) {
    sk->SetAttachment("guang2", "guang2_" + std::to_string(quality < 2 ? 1 : 2));
    const std::string q = std::to_string(std::min(quality, 4));
    sk->SetAttachment("guang3", "guang3_" + q);
    sk->SetAttachment("guangquan", "guangquan_" + q);
    sk->SetAttachment("danguang", "danguang_" + q);
  }
  if (AudioManager* audio = AudioManager::Instance) audio->PlaySound("Sound/eggBroken.mp3", true, 1);
  engine::Ref<engine::SkeletonComponent> ref(open);
  auto hide = [ref](engine::TrackEntry&) {
    if (engine::SkeletonComponent* o = ref.get()) o->gameObject()->SetActive(false);
  };
  if (!open->skeleton() || !open->skeleton()->data().FindAnimation("animation")) {
    open->gameObject()->SetActive(false);  // nothing to play: the opening is over at once
    return;
  }
  if (auto entry = open->animationState()->SetAnimation(0, "animation", false)) entry->Complete = hide;
}

void BreedScene::EndChrysalisAni() {
  if (engine::SkeletonComponent* base = mChrysalisBaseAni.get()) base->gameObject()->SetActive(true);
  if (engine::SkeletonComponent* open = mChrysalisOpenAni.get()) open->gameObject()->SetActive(false);
}

void BreedScene::StartShake(float shakeTime, float shakeStrength) {
  engine::Log::Info("StartShake StartShake");
  if (mShakeSequence) mShakeSequence->Kill(false);
  mShakeSequence = nullptr;
  engine::GameObject* root = mBattleShakeRootObject.get();
  if (!root) return;
  engine::Ref<engine::GameObject> ref(root);
  mShakeSequence = engine::tween::ShakePosition(root->transform(), shakeTime, shakeStrength, 10, 90, false, true);
  mShakeSequence->OnComplete([ref] {
    if (engine::GameObject* o = ref.get()) engine::tween::LocalMove(o->transform(), {0, 0, 0}, 0.3f);
  });
}

engine::Vec3 BreedScene::GetMousePos() const {
  engine::Camera* cam = engine::Camera::main();
  const engine::Vec2 p = engine::Input::mousePosition();
  return cam ? cam->ScreenToWorldPoint({p.x, p.y, 0}) : engine::Vec3{p.x, p.y, 0};
}

void BreedScene::ChangeCameraToDefault() {
  Show(mChrysalisBlackObject, false);
  mTargetCameraOrthographicSize = mDefaultCameraOrthographicSize;
  mBattleCameraTargetPos = WorldOf(mBreedHoleComponent);
  mNeedChangeCameraPos = true;
}

}  // namespace game
