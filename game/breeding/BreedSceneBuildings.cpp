// The base's buildings and the temple's totems on the breeding ground: looks, skins and counters.
#include "game/breeding/BreedSceneBuildings.hpp"

#include <algorithm>

#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

// Dresses the breeding ground from two questions put to the player's record: whether a building is
// built, answered by IsBuilt, and which art variant it wears, answered by GetBuildResByType.
// InitSceneObject and InitTotem apply the answers when they are called. The totem and leaf
// counters instead reread the user model on every Update through their base class, so a collected
// reward needs no push to the bubble. A tap goes out through ApiHelper, and the reply opens the
// reward dialog on code 0. A missing user model counts as nothing built and variant 0.
bool IsBuilt(int type) {
  const UserModel* user = UserModel::Instance();
  const auto* info = user ? user->mMantisBuildInfos.Find(type) : nullptr;
  return info && *info && (*info)->buildLevel > 0;
}

}  // namespace

void BreedBuildingComponent::PlayWater() {
  for (auto& anim : mSkeletonAnimation) PlaySkeleton(anim, "dishui", false);
}

BreedBuildingComponent* BreedSceneBuildings::GetBreedBuildingComponentByType(int sType) const {
  BreedBuildingComponent* found = nullptr;
  // The loop goes on after a match, which is what lets the last of several duplicates win. Empty
  // references are skipped.
  for (const auto& b : mBreedBuildingComponentList)
    if (BreedBuildingComponent* c = b.get(); c && c->mBuildingId == sType) found = c;
  return found;
}

// Building looks from the records and the population level's art variants; the snail and the
// butterfly take the model of their variant when that changed.
void BreedSceneBuildings::InitSceneObject() {
  for (const auto& ref : mBreedBuildingComponentList) {
    BreedBuildingComponent* b = ref.get();
    if (!b) continue;
    // Every level object is hidden first, so a repeated call after a variant change leaves at most
    // one of them visible.
    for (auto& level : b->mBuildingLevelObject) SetActive(level, false);
    if (!IsBuilt(b->mBuildingId)) {
      SetActive(b->mObjectLock, true);
      continue;
    }
    SetActive(b->mObjectLock, false);
    // With no level objects, last would be -1 and std::clamp would get an upper bound below its
    // lower one, which is undefined.
    if (b->mBuildingLevelObject.empty()) continue;
    const int last = static_cast<int>(b->mBuildingLevelObject.size()) - 1;
    // Variants count from 1, indexes from 0. With three objects, variant 2 shows index 1, variant
    // 5 is held at index 2, and variant 0 (no table entry) gives -1 and is raised to index 0.
    const int index = std::clamp(GetBuildResByType(b->mBuildingId) - 1, 0, last);
    SetActive(b->mBuildingLevelObject[static_cast<size_t>(index)], true);
  }
  // The snail and the butterfly take their building variant's model once.
  auto swap = [this](const auto& model, int building, const std::string& prefix, float scale, bool butterfly) {
    const std::string v = std::to_string(GetBuildResByType(building));
    // Variants 0 and 1 keep the model the unit already has. For the snail, variant 3 makes the key
    // "WoNiu3"; if mUnitMod already holds that key, nothing is spawned again.
    if (!model || !IsBuilt(building) || v == "0" || v == "1" || model->mUnitMod == prefix + v) return;
    const std::string key = prefix + v;
    // The view arrives through a callback, so the unit is held weakly: a pending spawn neither
    // keeps it alive nor touches it once it is gone. The element type is deduced because the snail
    // and the butterfly have different data classes.
    std::weak_ptr<typename std::decay_t<decltype(model)>::element_type> weak = model;
    mScene.mUnits.SpawnView(key, scale, [weak, key, butterfly](engine::GameObject* obj) {
      auto m = weak.lock();
      auto* view = m ? dynamic_cast<BattleBaseObjectUnit*>(m->BattleBaseObjectUnit().get()) : nullptr;
      // If the unit or its view is gone, nobody takes over the spawned object, so it is destroyed
      // here instead of being left on the ground.
      if (!view) {
        engine::Lifecycle::Destroy(obj);
        return;
      }
      // The key is recorded only once the model has a view to go to, so a failed swap can be tried
      // again by a later call.
      m->mUnitMod = key;
      view->UpdateMode(obj);
      BreedSceneUnits::HideHpBar(obj);
      if (!butterfly) return;
      // The butterfly's new model has its own drag component, which must be tied to the unit's
      // data and marked as a butterfly again after each swap.
      if (BreedMantisComponent* drag = BreedSceneUnits::DragOf(obj)) {
        drag->mBattleUnitObjectData = m;
        drag->gameObject()->SetActive(true);
        drag->mIsButterfly = true;
      }
    });
  };
  if (BreedSellComponent* toad = mBreedSellComponent.get()) toad->SetSkin(GetBuildResByType(3));
  swap(BreedManager::Instance()->mBattleGolderObjectData, 5, "WoNiu", 1.f, false);
  swap(BreedManager::Instance()->mBattleButterflyObjectData, 7, "HuDie", 0.8f, true);
  // Nests follow the same rule as the swapped models: variants 0 and 1 leave them as they are.
  if (const int nestLevel = GetBuildResByType(4); nestLevel != 0 && nestLevel != 1)
    for (auto& nest : mScene.mBreedNestComponentList)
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
  // Attachments can only be set on an existing skeleton, and this may run before the component has
  // built its own.
  if (!sk->valid()) sk->Initialize(false);
  if (!sk->skeleton()) return;
  const std::string v = std::to_string(variant);
  // The suffix is joined in parentheses first because slot is a plain char pointer; adding the "_"
  // literal directly to it would not compile.
  for (const char* slot : {"qian", "yan", "tou", "shenti", "zui"}) sk->skeleton()->SetAttachment(slot, slot + ("_" + v));
}

void BreedTotemComponent::SetEnergyState() { SetActive(mObjectEnergy, true); }

void BreedTotemComponent::Refresh() {
  const UserModel* user = UserModel::Instance();
  const auto* found = user ? user->mHeroMantisTotemInfos.Find(mId) : nullptr;
  HeroMantisTotemInfo* info = found ? found->get() : nullptr;
  if (!info) {
    SetActive(mObjectCanvas, false);
    return;
  }
  const auto prop = info->GetRealData();
  // The cap drives both marks below. With a cap of 200 the bubble appears from 10 stored, which is
  // 5 percent, and the full mark from 200.
  const int64_t cap = prop ? prop->maxProduceCount : 0;
  if (engine::Text* t = mTextNum.get()) {
    // The cast drops any fraction from the shown number, while the two marks compare the stored
    // count itself.
    const std::string v = GameFunction::GetScienceNumberNormalFont(static_cast<int64_t>(info->goodsCount));
    // Refresh runs every frame, so the text is assigned only when it really differs.
    if (t->text != v) t->text = v;
  }
  // Without a cap (no table row) anything stored shows the bubble.
  SetActive(mObjectCanvas, cap <= 0 ? info->goodsCount > 0 : info->goodsCount / static_cast<float>(cap) >= 0.05f);
  SetActive(mObjectMax, info->goodsCount >= static_cast<float>(cap));
}

void BreedTotemComponent::OnClick() {
  if (RunaHelper::IsPointerOverGameObject()) return;
  engine::Log::Info("BreedTotemComponent BreedTotemComponent BreedTotemComponent");
  // The callback captures nothing, so a reply that comes after this component is destroyed can
  // still open the dialog.
  ApiHelper::ReveiveHeroMantisTotemReward(mId, [](int32_t code, const ApiHelper::GoodsList& goods) {
    if (code == 0) GameFunction::OpenRewardDialog(goods);
  });
}

void BreedLeafComponent::Refresh() {
  const UserModel* user = UserModel::Instance();
  if (!user || !IsBuilt(1)) {
    SetActive(mObjectCanvas, false);
    return;
  }
  const auto goods = GameFunction::GetBuildLeafReward(user->mReceiveLeafOffTime);
  if (engine::Text* t = mTextNum.get()) {
    // Only the first reward entry is shown; an empty list reads as 0.
    const std::string v = GameFunction::GetScienceNumberNormalFont(goods.empty() ? 0 : goods.front()->count);
    if (t->text != v) t->text = v;
  }
  // The first limit is exclusive and the second inclusive: at exactly 5 the bubble is still
  // hidden, at exactly 3600 the full mark is on.
  SetActive(mObjectCanvas, user->mReceiveLeafOffTime > 5);
  SetActive(mObjectMax, user->mReceiveLeafOffTime >= 3600);
}

void BreedLeafComponent::OnClick() {
  if (RunaHelper::IsPointerOverGameObject()) return;
  engine::Log::Info("BreedTotemComponent BreedTotemComponent BreedTotemComponent");
  // The hut can be tapped before it is built; the player then gets a tip and no request is sent.
  if (!IsBuilt(1)) {
    DialogManager::AddTipDialog("採集小屋1級解鎖");
    return;
  }
  ApiHelper::ReciveLeafReward(1, [](int32_t code, const ApiHelper::GoodsList& goods) {
    if (code == 0) GameFunction::OpenRewardDialog(goods);
  });
}

// Each totem wears the look of its level and of the temple's level.
void BreedSceneBuildings::InitTotem() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  const bool energy = GameFunction::IsBuyTempleEnergy();
  if (energy) SetActive(mObjectEnergy, true);
  const auto* temple = StaticDataInterface::HeroMantisTemple.GetHeroMantisTemple(user->mHeroMantisTempleLevel);
  // Totem ids run from 1 to 3 and the list from 0, so totem k uses entry k - 1. A shorter list
  // simply ends the loop early.
  for (int k = 1; k <= 3 && static_cast<size_t>(k) <= mSpriteRendererTotemList.size(); ++k) {
    engine::SpriteRenderer* sprite = mSpriteRendererTotemList[static_cast<size_t>(k - 1)].get();
    if (!sprite) continue;
    const auto* info = user->mHeroMantisTotemInfos.Find(k);
    // A totem without a record is looked up at level 0, so it still gets a look if the table has
    // such a row.
    const int level = info && *info ? (*info)->totemLevel : 0;
    const auto* row = StaticDataInterface::HeroMantisTotem.GetHeroMantisTotem(k, level);
    // Both rows supply a part of the file name. If one is missing, the sprite keeps its current
    // image and the loop goes on to the next totem.
    if (!row || !temple) {
      engine::Log::Error("BreedScene: no look for totem " + std::to_string(k) + " at level " + std::to_string(level));
      continue;
    }
    sprite->sprite = ResourceManager::LoadResource<engine::Sprite>("Scene/MainScene/Image/" + row->Mod + temple->Mod + ".png");
    // The totem component sits on the sprite's parent. Without the perk, parent is null and the
    // step is skipped.
    if (engine::Transform* parent = energy ? sprite->transform()->parent() : nullptr)
      if (auto* totem = parent->gameObject()->GetComponent<BreedTotemComponent>()) totem->SetEnergyState();
  }
}

void BreedSceneBuildings::PlayWater() {
  if (BreedBuildingComponent* flower = GetBreedBuildingComponentByType(2)) flower->PlayWater();
}

int BreedSceneBuildings::GetBuildResByType(int bType) {
  UserModel* user = UserModel::Instance();
  if (!user) return 0;
  const auto* row = StaticDataInterface::PopulationLevel.GetPopulationLevelData(user->mPopulationLevel);
  // The lower bound is tested before the cast, since a negative type would turn into a huge
  // unsigned value. With seven entries, type 7 reads index 6 and type 8 returns 0.
  if (!row || bType < 1 || static_cast<size_t>(bType) > row->BuildMods.size()) return 0;
  return row->BuildMods[static_cast<size_t>(bType - 1)];
}

}  // namespace game
