/*
 * Helpers for sprite updates, pointer tests, fades, tween waits and reading a network address,
 * with no state kept between calls. Work that finishes later holds engine Refs or a shared flag,
 * so it can outlast the objects it was started for.
 */
#include "game/core/RunaHelper.hpp"

#include <filesystem>
#include <fstream>

#include "engine/core/Input.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/Log.hpp"

namespace game {

// The catch covers what is thrown before this call returns, including by the callback of an
// already cached sprite, but not by a callback that runs later.
void RunaHelper::UpdateSprite(const std::string& resPath, engine::Ref<engine::Image> image, bool isSetNativeSize,
                              SpriteCallback callback) {
  try {
    ResourceManager::UpdateSprite(resPath, image, [image, isSetNativeSize, callback](std::shared_ptr<engine::Sprite> sprite) {
      engine::Image* img = image.get();
      if (!img) return;
      // The new sprite is already assigned at this point, so the native size is taken from it.
      if (sprite && isSetNativeSize) img->SetNativeSize();
      if (callback) callback(sprite);
    });
  } catch (const std::exception& e) {
    Log::Error(e);
  }
}

void RunaHelper::UpdateSprite(const std::string& resPath, engine::Ref<engine::SpriteRenderer> spriteRenderer) {
  try {
    ResourceManager::UpdateSprite(resPath, spriteRenderer);
  } catch (const std::exception& e) {
    Log::Error(e);
  }
}

bool RunaHelper::IsPointerOverGameObject() {
  auto& es = engine::EventSystem::current();
  if (es.IsPointerOverGameObject()) return true;
  // Only a single touch is tested by finger id; with two or more, the first check alone decides.
  if (engine::Input::touchCount() == 1) return es.IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
  return false;
}

namespace {
template <class G>
void FadeGraphic(G* g, float time, const std::function<void()>& callBack) {
  // The tween reads and writes through a Ref, since the graphic may be destroyed mid-fade.
  engine::Ref<G> ref(g);
  auto fade = engine::Tweens::To<float>(
      g, [ref] { return ref ? ref->color.a : 0.f; },
      [ref](const float& a) {
        if (ref) ref->SetAlpha(a);
      },
      0.f, time);
  auto seq = engine::Tweens::Sequence(g);
  seq->Append(fade);
  seq->AppendCallback([callBack] {
    if (callBack) callBack();
  });
}
}  // namespace

// callBack runs once per fade, not once per tree: an Image whose only, childless child has an
// Image and a Text gives three calls.
void RunaHelper::SetObjectFadeOut(engine::GameObject* gameObj, float time, std::function<void()> callBack) {
  if (!gameObj) return;
  if (auto* img = gameObj->GetComponent<engine::Image>()) FadeGraphic(img, time, callBack);
  // Copies the children as Refs first, so the loop does not depend on a list that could change
  // meanwhile.
  std::vector<engine::Ref<engine::GameObject>> kids;
  for (auto& c : gameObj->children()) kids.emplace_back(c.get());
  for (auto& k : kids) {
    engine::GameObject* child = k.get();
    if (!child) continue;
    if (auto* img = child->GetComponent<engine::Image>()) FadeGraphic(img, time, callBack);
    if (auto* txt = child->GetComponent<engine::Text>()) FadeGraphic(txt, time, callBack);
    if (!child->children().empty()) SetObjectFadeOut(child, time, callBack);
  }
}

engine::Routine RunaHelper::WaitUntilTweenCompeletd(engine::TweenPtr tween) {
  // Shared because the completion handler may outlive this routine.
  auto done = std::make_shared<bool>(false);
  if (tween) tween->OnComplete([done] { *done = true; });
  // Named: a lambda temporary kept across co_await trips gcc's -Wsubobject-linkage in a batched build.
  engine::WaitUntil completed{[done] { return *done; }};
  co_await std::move(completed);
}

std::string RunaHelper::GetMacAddress() {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> interfaces;
  // With ec, a missing directory gives no entries instead of throwing, and the result is empty.
  for (auto& e : fs::directory_iterator("/sys/class/net", ec)) interfaces.push_back(e.path());
  for (auto& dir : interfaces) {
    const std::string description = dir.filename().string();
    Log::Debug(description);
    std::ifstream in(dir / "address");
    std::string raw;
    std::getline(in, raw);
    std::string hex;
    // Drops the colons and uppercases: "0a:1b" becomes "0A1B".
    for (char c : raw)
      if (c != ':') hex += char(std::toupper(static_cast<unsigned char>(c)));
    // An all-zero address (loopback) is no hardware address.
    if (hex.find_first_not_of('0') == std::string::npos) hex.clear();
    // "en0" ends the search even when its address is empty; any other interface must have one.
    if (description == "en0") return hex;
    if (!hex.empty()) return hex;
  }
  return {};
}

}  // namespace game
