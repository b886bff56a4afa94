// Localisation members placed on templates: each swaps what it serves for the current
// language when it is wired and again on every "MSG_CHANGE_LANGUAGE": a text for its
// translation, a font, an image, a sprite or a skeleton reloaded from the language's path.
#pragma once
#include <any>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"

namespace engine {
class Image;
class SkeletonAnimation;
class SkeletonComponent;
class SkeletonGraphic;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

// Does the text hold a character of U+4E00..U+9FA5?
bool HasChineseCharacter(const std::string& text);

// Listens on "MSG_CHANGE_LANGUAGE" from when it is wired until it is destroyed.
class TranslationMember : public engine::Component, public IMessageHandler {
 public:
  TranslationMember() = default;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void OnDestroy() override;

 protected:
  void Wire();
  virtual void Refresh() = 0;
};

class OnComponentTranslationText : public TranslationMember {
 public:
  engine::Ref<engine::Text> mText;
  std::string mFontPath;
  void SetPath(const std::string& path) { mFontPath = path; }
  const std::string& GetPath() const { return mFontPath; }
  void UpdateText();
  void UpdateFont();
  void Awake() override;

 protected:
  void Refresh() override;
};

// The rich-text label's member: wired when it first starts.
class OnComponentTranslationTextMeshPro : public OnComponentTranslationText {
 public:
  void Awake() override {}
  void Start() override;
};

class OnComponentTranslationImage : public TranslationMember {
 public:
  engine::Ref<engine::Image> mImage;
  std::string mImagePath;
  void SetPath(const std::string& path) { mImagePath = path; }
  const std::string& GetPath() const { return mImagePath; }
  void UpdateImage();
  void Awake() override;

 protected:
  void Refresh() override { UpdateImage(); }
};

class OnComponentTranslationSpriteRender : public TranslationMember {
 public:
  engine::Ref<engine::SpriteRenderer> mSpriteRender;
  std::string mSpriteRenderPath;
  void SetPath(const std::string& path) { mSpriteRenderPath = path; }
  const std::string& GetPath() const { return mSpriteRenderPath; }
  void UpdateSpriteRender();
  void Awake() override;

 protected:
  void Refresh() override { UpdateSpriteRender(); }
};

// Skeleton members keep what they show on an empty path or a failed load.
class OnComponentTranslationSpine : public TranslationMember {
 public:
  engine::Ref<engine::SkeletonGraphic> mSkeletonG;
  std::string mSkeletonPath;
  void SetPath(const std::string& path) { mSkeletonPath = path; }
  const std::string& GetPath() const { return mSkeletonPath; }
  void UpdateSkeleton();
  void Awake() override;

 protected:
  void Refresh() override { UpdateSkeleton(); }
};

class OnComponentTranslationAnimation : public TranslationMember {
 public:
  engine::Ref<engine::SkeletonAnimation> mSkeletonAnimation;
  std::string mSkeletonPath;
  void SetPath(const std::string& path) { mSkeletonPath = path; }
  const std::string& GetPath() const { return mSkeletonPath; }
  void UpdateSkeleton();
  void Awake() override;

 protected:
  void Refresh() override { UpdateSkeleton(); }
};

// Looks its text up and does nothing with it.
class TranslationTextComponent : public TranslationMember {
 public:
  std::string TextID;
  void Start() override;

 protected:
  void Refresh() override;
};

class OnComponentLoadedText : public CustomBehaviour {
 public:
  engine::Ref<engine::Text> mText;
  void Awake() override;
  // True when the text has no font or an Arial one.
  bool IsReplace() const;
  void OnComponentLoaded() {}
};

// An empty marker.
class WXInputFieldOverride : public engine::Component {
 public:
  WXInputFieldOverride() { receivesFrameCalls_ = false; }
};

}  // namespace game
