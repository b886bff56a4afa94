/*
 * Swaps texts, fonts, pictures and skeletons for the current language's version. A member looks up
 * its target component in Awake or Start and then calls Wire, which subscribes it to the language
 * message and runs its Refresh once; later messages run the same Refresh. Resources load
 * asynchronously, so the callbacks hold a Ref to the target and change nothing if it is gone when
 * the load ends.
 */
#include "game/ui/Translation.hpp"

#include "engine/core/Utf8.hpp"

#include "engine/anim/Skeleton.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

bool HasChineseCharacter(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    // Next decodes one character and moves i past it, so the loop header has no step of its own.
    const char32_t cp = engine::utf8::Next(s, i);
    if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
  }
  return false;
}

// ---------------------------------------------------------------- shared

void TranslationMember::Wire() {
  // Refresh runs inside this call, so the target must have been looked up before Wire; otherwise
  // the first pass finds nothing to change.
  MessageManager::Instance().AddListener(Constant::MSG_CHANGE_LANGUAGE, this);
  Refresh();
}

void TranslationMember::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_CHANGE_LANGUAGE) Refresh();
}

// The manager was given this object's own pointer, so the subscription has to end with the object.
void TranslationMember::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

namespace {
// Loads a sprite by the language path and hands it over if the target still lives.
template <class T, class Set>
void LoadSprite(engine::Ref<T> target, const std::string& path, Set set) {
  // The path is resolved when the load is requested: "Assets/Game/a/b.png" becomes
  // "TranslationImage/EN/a/b.png" in English and "a/b.png" otherwise. On a failed load the target
  // keeps its sprite.
  std::string full = GetLanguageResPath(path);
  ResourceManager::LoadResourceAsync<engine::Sprite>(full, [target, full, set](std::shared_ptr<engine::Sprite> s) {
    if (!target) return;
    if (!s) {
      Log::Error("Sprite load failed: " + full);
      return;
    }
    set(*target, s);
  });
}

std::shared_ptr<engine::SkeletonData> ParseSkeleton(const std::shared_ptr<engine::TextAsset>& t) {
  if (!t) return nullptr;
  std::string error;
  auto data = engine::SkeletonData::Parse(t->text, &error);
  if (!data) Log::Error("Skeleton data unreadable: " + error);
  return data;
}
}  // namespace

// ---------------------------------------------------------------- texts

void OnComponentTranslationText::Awake() {
  mText = GetComponent<engine::Text>();
  Wire();
}

void OnComponentTranslationTextMeshPro::Start() {
  mText = GetComponent<engine::Text>();
  Wire();
}

void OnComponentTranslationText::Refresh() {
  UpdateText();
  UpdateFont();
}

void OnComponentTranslationText::UpdateText() {
  if (mText && HasChineseCharacter(mText->text)) mText->text = TranslateText(mText->text);
}

void OnComponentTranslationText::UpdateFont() {
  // An empty path keeps the current font. A failed load differs: it empties the font, after which
  // OnComponentLoadedText::IsReplace is true for that text.
  if (mFontPath.empty()) return;
  std::string full = GetLanguageResPath(mFontPath);
  engine::Ref<engine::Text> text = mText;
  ResourceManager::LoadResourceAsync<engine::Asset>(full, [text, full](std::shared_ptr<engine::Asset> font) {
    // No font found: the text is left without one, as the load found nothing.
    if (text) text->font = font ? full : std::string();
  });
}

// ---------------------------------------------------------------- pictures

void OnComponentTranslationImage::Awake() {
  mImage = GetComponent<engine::Image>();
  Wire();
}

void OnComponentTranslationImage::UpdateImage() {
  if (!mImage || mImagePath.empty()) return;
  LoadSprite(mImage, mImagePath, [](engine::Image& i, const std::shared_ptr<engine::Sprite>& s) { i.sprite = s; });
}

void OnComponentTranslationSpriteRender::Awake() {
  mSpriteRender = GetComponent<engine::SpriteRenderer>();
  Wire();
}

void OnComponentTranslationSpriteRender::UpdateSpriteRender() {
  if (!mSpriteRender || mSpriteRenderPath.empty()) return;
  LoadSprite(mSpriteRender, mSpriteRenderPath,
             [](engine::SpriteRenderer& r, const std::shared_ptr<engine::Sprite>& s) { r.sprite = s; });
}

// ---------------------------------------------------------------- skeletons

void OnComponentTranslationSpine::Awake() {
  mSkeletonG = GetComponent<engine::SkeletonGraphic>();
  Wire();
}

void OnComponentTranslationSpine::UpdateSkeleton() {
  if (!mSkeletonG || mSkeletonPath.empty()) return;
  engine::Ref<engine::SkeletonGraphic> sk = mSkeletonG;
  std::string starting = sk->startingAnimation;
  ResourceManager::LoadResourceAsync<engine::TextAsset>(
      GetLanguageResPath(mSkeletonPath), [sk, starting](std::shared_ptr<engine::TextAsset> t) {
        auto data = ParseSkeleton(t);
        if (!sk || !data) return;  // keeps the figure it had
        // Initialize runs with no starting animation, because the new data may lack the old name.
        // The name is then put back so the next language change can still read it, and it is
        // played only if the new data has it.
        sk->startingAnimation.clear();
        sk->skeletonDataAsset = data;
        sk->Initialize(true);
        sk->startingAnimation = starting;
        if (!starting.empty() && data->FindAnimation(starting)) sk->SetAnimationName(starting);
      });
}

void OnComponentTranslationAnimation::Awake() {
  mSkeletonAnimation = GetComponent<engine::SkeletonAnimation>();
  Wire();
}

void OnComponentTranslationAnimation::UpdateSkeleton() {
  if (!mSkeletonAnimation || mSkeletonPath.empty()) return;
  engine::Ref<engine::SkeletonAnimation> sk = mSkeletonAnimation;
  // What resumes is the animation playing when the load is requested, not the authored one as in
  // the Spine member; a switch made while the load runs is not carried over.
  std::string playing = sk->AnimationName();
  ResourceManager::LoadResourceAsync<engine::TextAsset>(
      GetLanguageResPath(mSkeletonPath), [sk, playing](std::shared_ptr<engine::TextAsset> t) {
        auto data = ParseSkeleton(t);
        if (!sk || !data) return;
        sk->skeletonDataAsset = data;
        sk->Initialize(true);
        if (!playing.empty() && data->FindAnimation(playing)) sk->SetAnimationName(playing);
      });
}

// ---------------------------------------------------------------- the rest

void TranslationTextComponent::Start() { Wire(); }
void TranslationTextComponent::Refresh() { (void)GetComponent<engine::Text>(); }

void OnComponentLoadedText::Awake() { mText = GetComponent<engine::Text>(); }

bool OnComponentLoadedText::IsReplace() const {
  if (!mText) return false;
  // The match is case-sensitive and may be anywhere in the name: "Arial Bold" counts, "arial" does
  // not.
  return mText->font.empty() || mText->font.find("Arial") != std::string::npos;
}

}  // namespace game
