/*
 * Builds the interface canvas, then loads the layer templates and instantiates them under it in
 * list order. That order decides what covers what: FrameRateOverlay comes last and so lies over
 * the transition mask.
 */
#include "game/ui/UiRoot.hpp"

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/Log.hpp"
#include "game/ui/UiTypes.hpp"

namespace game {

engine::GameObject* UiRoot::Create(bool persistent) {
  // Templates name their components by registered strings, so the types must be known before the
  // first layer is instantiated below.
  RegisterUiTypes();
  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
  root->AddComponent<engine::Canvas>()->sortingOrder = 100;
  root->AddComponent<engine::CanvasScaler>();
  if (persistent) engine::SceneManager::DontDestroyOnLoad(root);
  for (std::string_view path : {LoadingScreen, DialogLayer, FinishedEffect, RewardEffects, TipLayer, PopDialog, TransitionMask, LoadingCricle,
                                FrameRateOverlay}) {
    auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>(std::string(path));
    if (!tpl) {
      Log::Error("UI layer missing: " + std::string(path));
      continue;
    }
    tpl->Instantiate(root->transform());
  }
  return root;
}

}  // namespace game
