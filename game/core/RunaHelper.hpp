// Small conveniences over the engine, the UI toolkit and the tweens. UpdateSprite and
// IsPointerOverGameObject are on live roads; the rest is kept small.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/ResourceManager.hpp"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

class RunaHelper {
 public:
  using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

  // Puts the sprite at resPath on the image once it arrives; resizes to the sprite when asked
  // and it loaded; then calls back (with null for a failed load). A destroyed image gets
  // nothing and its callback is skipped.
  static void UpdateSprite(const std::string& resPath, engine::Ref<engine::Image> image, bool isSetNativeSize = true,
                           SpriteCallback callback = nullptr);
  static void UpdateSprite(const std::string& resPath, engine::Ref<engine::SpriteRenderer> spriteRenderer);

  // The default pointer over the UI, or else the one touch that is down (never two or more).
  static bool IsPointerOverGameObject();

  static void SetObjectFadeOut(engine::GameObject* gameObj, float time, std::function<void()> callBack);
  static engine::Routine WaitUntilTweenCompeletd(engine::TweenPtr tween);
  // Interface names as the system lists them ("/sys/class/net"); hex digits without separators.
  static std::string GetMacAddress();
  // Hands a pointer event to the first UI element under it other than the one it hit.
  template <class I>
  static void PassEvent(engine::PointerEventData& data, const std::function<void(I&, engine::PointerEventData&)>& function) {
    auto hits = engine::EventSystem::current().RaycastAll(data.position);
    engine::GameObject* current = data.pointerCurrentRaycast.gameObject.get();
    for (auto& hit : hits) {
      engine::GameObject* go = hit.gameObject.get();
      if (!go || go == current) continue;
      engine::EventSystem::Execute<I>(go, [&](I& handler) { function(handler, data); });
      return;
    }
  }
  template <class T>
  static std::shared_ptr<T> GetAssetConfig(const std::string& path) {
    return ResourceManager::LoadResource<T>(path);
  }
};

}  // namespace game
