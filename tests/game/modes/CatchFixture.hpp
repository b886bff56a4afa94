// The catch mini-game on the shipped data: the game booted headless to the main scene, the
// catch tutorial marked done unless a test wants it, videos scripted, and helpers that open the
// catch scene, wait for rustling spots and throw the cage at a spot along the real arc.
#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Random.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/modes/CatchDialogs.hpp"
#include "game/modes/CatchScene.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/TipComponent.hpp"
#include "game/ui/UiHooks.hpp"
#include "tests/e2e/GameE2EFixture.hpp"
#include "tests/game/model/ScriptedVideos.hpp"

namespace game::testing {

class CatchTest : public GameE2ETest {
 protected:
  void SetUp() override {
    GameE2ETest::SetUp();
    ReachMainScene();
    user = UserModel::Instance();
    if (!GuideOn()) user->mFinishedGuideGroupList.push_back(CatchUIDialog::kGuideGroup);
    videos = std::make_shared<ScriptedVideos>();
    RewardedVideoSeam::Install(videos);
  }
  virtual bool GuideOn() const { return false; }

  // Opens the catch scene with the generator seeded, so the spots and the caught mantises repeat.
  CatchUIDialog* OpenCatch(uint32_t seed = 7) {
    engine::Random::InitState(seed);
    EXPECT_TRUE(SceneHelper::LoadSceneAsync(std::string(Constant::CatchScene), nullptr, true));
    EXPECT_TRUE(StepUntil([] { return InScene(Constant::CatchScene) && CatchUIDialog::Instance() && !SceneHelper::IsSwitching(); }));
    backend->Step(2);
    return CatchUIDialog::Instance();
  }
  CatchVoiceWidget* WaitForSpot(CatchUIDialog* run) {
    CatchVoiceWidget* found = nullptr;
    StepUntil([&] {
      for (const auto& v : run->mCatachVoiceItems)
        if (v && v->IsShow()) found = v.get();
      return found != nullptr;
    });
    return found;
  }
  // The drag (from the cage) whose arc ends on `target`: the arc's end is the force times the
  // summed time steps, less the summed fall.
  static engine::Vec2 DragFor(const CastController& c, engine::Vec2 from, engine::Vec2 target) {
    float sumT = 0, sumFall = 0;
    for (int i = 0; i < c.dotsNumber; ++i) {
      const float t = c.dotSpacing * static_cast<float>(i + 1);
      sumT += t;
      sumFall += 9.f * t * t;
    }
    const engine::Vec2 force{(target.x - from.x) / sumT, (target.y - from.y + sumFall) / sumT};
    return (force - c.mPowerFix) / (c.mForce * 0.25f);
  }
  // Presses on the cage, drags so the arc ends `offset` from the spot and lets go; answers the
  // landing point (the last dot).
  engine::Vec3 ThrowAt(CatchUIDialog* run, engine::Vec2 target) {
    CastController* cast = run->mCastCtrl.get();
    const engine::Vec3 cage = cast->mCastCtrl->transform()->position();
    const engine::Vec2 from{cage.x, cage.y};
    cast->PressAt(from);
    cast->DragTo(from + DragFor(*cast, from, target));
    const engine::Vec3 landing = cast->mDotsList.back()->transform()->position();
    cast->Release();
    return landing;
  }
  static engine::Vec2 Pos(const CatchVoiceWidget* w) {
    const engine::Vec3 p = w->transform()->position();
    return {p.x, p.y};
  }
  template <class D>
  static D* Dialog(std::string_view path) {
    if (!DialogManager::Instance) return nullptr;
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path)));
  }
  static bool PopShown() {
    auto* pop = PopComponent::GetInstance();
    return pop && pop->IsShown();
  }
  static std::string PopText() {
    auto* pop = PopComponent::GetInstance();
    return pop && pop->content ? pop->content->text : std::string();
  }
  static std::string LastTip() {
    std::string out;
    if (auto* tips = TipComponent::GetInstance())
      for (const auto& tip : tips->mTipPrefabObjects)
        if (engine::GameObject* go = tip.get())
          if (engine::Transform* t = go->transform()->Find("TextTip"))
            if (auto* label = t->GetComponent<engine::Text>()) out = label->text;
    return out;
  }
  static bool On(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
  template <class C>
  static bool On(const engine::Ref<C>& c) {
    if constexpr (std::is_same_v<C, engine::GameObject>) return On(c.get());
    else return c && On(c->gameObject());
  }
  void Seconds(float s) { backend->Step(static_cast<int>(s * 60.f + 0.5f)); }

  UserModel* user = nullptr;
  std::shared_ptr<ScriptedVideos> videos;
};

}  // namespace game::testing
