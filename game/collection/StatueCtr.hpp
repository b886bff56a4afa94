// The statue on the main scene: its tap spot opens the collection book, a won piece flies into
// its slot and flashes there, and a newly unlocked quality then opens the book on it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/core/MessageManager.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Sequence;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The world statue: one sprite per slot and a flash layer per slot.
class MantisStatusItem : public engine::Component {
 public:
  engine::Ref<engine::Text> mStarTxt;
  std::vector<engine::Ref<engine::SpriteRenderer>> mMantisStatusSpriteRenders;
  std::vector<engine::Ref<engine::SpriteRenderer>> mMantisStatusLightCanvasGs;
  std::shared_ptr<engine::Sequence> mSequeue;

  void RefreshMantis();
  void SetShow(bool isShow);
  // Flashes the piece's slot; false (and no callback) when the piece has no slot to flash.
  bool RefreshAnimLight(const std::string& propID, std::function<void()> callBack = {});
  void OnDestroy() override;
};

class StatueCtr : public BaseDialog, public IMessageHandler {
 public:
  engine::Ref<engine::Transform> mSceneStatuesTran;
  engine::Ref<engine::GameObject> mStatueClickObj;
  std::vector<engine::Ref<engine::Transform>> mStatueTrans;
  engine::Ref<engine::Image> mStatueImg;
  engine::Ref<MantisStatusItem> mMantisStatuesItem;
  std::shared_ptr<engine::Sequence> mSequeue;
  engine::Vec3 mOrigonPos{};

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& name);
  void PlayAnim(const std::string& propID);
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  void AfterFlash();
};

}  // namespace game
