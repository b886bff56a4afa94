/*
 * Forwards the model's breeding calls to whichever BreedScene the BreedManager holds at that
 * moment, and drops them silently when there is none.
 */
#include "game/start/StandInSeams.hpp"

#include <memory>

#include "game/breeding/BreedManager.hpp"
#include "game/mainscreen/GuideManager.hpp"
#include "game/model/ModelSeams.hpp"

namespace game {

namespace {

class StandInBreed : public BreedSeam {
 public:
  void AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo) override {
    if (BreedScene* scene = Scene()) scene->AddMantisUnit(std::move(mantisInfo));
  }
  void ChangeCameraToHole() override {
    if (BreedScene* scene = Scene()) scene->mCamera.ChangeCameraToHole();
  }
  void HideNeedSellObject() override {
    // The hint is tested separately, as it can be null while the scene exists.
    if (BreedScene* scene = Scene())
      if (auto* hint = scene->mPaints.mNeedSellObject.get()) hint->SetActive(false);
  }

 private:
  // Fetched afresh for each call, so no scene pointer is kept across calls.
  static BreedScene* Scene() { return BreedManager::Instance()->mScene.get(); }
};

}  // namespace

void InstallStandInSeams() {
  BreedSeam::Install(std::make_shared<StandInBreed>());
  InstallGuideSeam();
}

}  // namespace game
