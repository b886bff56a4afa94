// A nest slot of the ground: the egg of its slot in the art of its quality, and the tap that
// opens the hatching dialog.
#include "game/breeding/BreedNest.hpp"

#include <algorithm>

#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisEgg.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

// Returns null alike for a missing user, a slot without an entry and an entry holding no egg, so
// callers need a single check. The result shares ownership, which lets OnClick hand the same egg
// record on to the dialog.
std::shared_ptr<MantisEggInfo> EggOfSlot(int index) {
  const UserModel* user = UserModel::Instance();
  const auto* egg = user ? user->mMantisEggInfos.Find(index) : nullptr;
  return egg ? *egg : nullptr;
}

void Show(const engine::Ref<engine::SkeletonComponent>& anim, bool on) {
  if (engine::SkeletonComponent* s = anim.get()) s->gameObject()->SetActive(on);
}

}  // namespace

// Reads the player's record anew on each call instead of being told of changes, so an egg that is
// added, removed or finished shows at the next step.
void BreedNestComponent::BattleUpdate() {
  engine::GameObject* eggObject = mEggObject.get();
  const auto egg = EggOfSlot(mIndex);
  // A cleared mIsNeedShow hides an egg the record already holds, and OnClick tests the same flag,
  // so a hidden egg cannot be tapped either.
  if (!egg || !mIsNeedShow) {
    if (eggObject) eggObject->SetActive(false);
    return;
  }
  if (eggObject) eggObject->SetActive(true);
  engine::NeededRef(this, "mAnimEggNormal", mAnimEggNormal);
  engine::NeededRef(this, "mAnimEggFinish", mAnimEggFinish);
  if (const auto* row = StaticDataInterface::ManTisEgg.GetMantisEgg(egg->quality)) {
    DressSkeleton(mAnimEggNormal.get(), {"luan", "luan2", "luan3"}, row->Mod);
    DressSkeleton(mAnimEggFinish.get(), {"luan", "luan2", "luan3"}, row->Mod);
  }
  // The two conditions are complementary, so one animation shows at a time: a downTime of 5 shows
  // the counting egg, 0 the finished one.
  Show(mAnimEggNormal, egg->downTime > 0);
  Show(mAnimEggFinish, egg->downTime <= 0);
}

void BreedNestComponent::OnClick() {
  BreedManager* m = BreedManager::Instance();
  // While the tutorial waits for this tap it counts even under the interface; otherwise the
  // interface takes it.
  if (!m->mIsGuideClickEgg && RunaHelper::IsPointerOverGameObject()) return;
  engine::Log::Info("BreedNestComponent: tap on nest " + std::to_string(mIndex));
  const auto egg = EggOfSlot(mIndex);
  // Tested before the tutorial flag is touched: a tap on an empty or hidden nest must not use up
  // the tutorial step.
  if (!egg || !mIsNeedShow) return;
  if (m->mIsGuideClickEgg) {
    m->mIsGuideClickEgg = false;
    GuideSeam::Get().FinishedCommand(GuideCommand::FinishClickEgg);
  }
  // Counting or ready, the dialog decides what the player may do.
  auto params = std::make_shared<ParamMap>();
  (*params)["eggSourceType"] = static_cast<EggSourceType>(1);  // Scene
  (*params)["eggInfo"] = egg;
  (*params)["slotIndex"] = static_cast<int32_t>(mIndex);
  const std::string path(Constant::CocoonBreakDialog);
  // Going through the scene's virtual hook lets a host record the dialog; the direct call serves
  // while no scene is bound.
  if (BreedScene* s = m->mScene.get()) s->OpenDialog(path, params);
  else DialogManager::CreateDialog(path, params, {});
}

void BreedNestComponent::RefreshByLevel(int level) {
  // The namespace has to be spelled out, since the member SetActive(bool) hides the free function
  // here.
  for (auto& o : mBuildingLevelObject) game::SetActive(o, false);
  if (mBuildingLevelObject.empty()) return;
  const int count = static_cast<int>(mBuildingLevelObject.size());
  // Levels count from 1 and the list from 0. With three art objects, level 0 gives number 1 (index
  // 0), level 2 gives index 1, and level 7 is capped to number 3 (index 2).
  const int number = level <= 0 ? 1 : std::min(level, count);
  game::SetActive(mBuildingLevelObject[static_cast<size_t>(number - 1)], true);
}

// Looks at the record alone and ignores mIsNeedShow, so it can be true while the egg is hidden.
bool BreedNestComponent::CanOpen() const {
  const UserModel* user = UserModel::Instance();
  const auto* egg = user ? user->mMantisEggInfos.Find(mIndex) : nullptr;
  return egg && *egg && (*egg)->downTime <= 0;
}

}  // namespace game
