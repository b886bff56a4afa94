// Small steps several main-screen widgets and dialogs share.
#pragma once
#include "engine/ui/RectTransform.hpp"
#include "game/ui/UiHooks.hpp"

namespace game::mainscreen {

// The press sound, through the hook start-up points at the audio.
inline void Click() { UiHooks::PlayDefaultClickSound(); }

// A bar's width; its height stays.
inline void SetWidth(engine::RectTransform* rt, float width) {
  if (rt) rt->SetSizeDelta({width, rt->sizeDelta().y});
}

}  // namespace game::mainscreen
