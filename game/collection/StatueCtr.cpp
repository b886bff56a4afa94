// The main scene's statue controller and the world statue.
#include "game/collection/StatueCtr.hpp"

#include <any>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Renderer.hpp"
#include "game/collection/CollectionBook.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

namespace {

// Shows the player's statue pieces in the main scene and animates a newly won one into place. The
// pieces live in RunningManager as a map that is refilled from GameFunction, and the world statue
// redraws itself from that map, so a refill has to come before a redraw. A message with a prop id
// starts the flight of a UI image to the slot. The slot then flashes, the piece is swapped in
// while the flash is brightest, and the collection book opens if a new quality was unlocked. Other
// messages redraw the statue or switch its tap spot.
void RefillPieces() {
  if (RunningManager::Instance) RunningManager::Instance->mMantisStaues = GameFunction::GetStatueShardID();
}

// A world point as a point of the UI plane inside the given rectangle.
bool WorldToUi(engine::Vec3 world, engine::Transform* area, engine::Vec3& out) {
  // Without a main camera, or when the area is not a RectTransform, the result is false and out is
  // left untouched, so callers must test the result before using the point.
  engine::Camera* cam = engine::Camera::main();
  auto* rect = dynamic_cast<engine::RectTransform*>(area);
  if (!cam || !rect) return false;
  const engine::Vec3 screen = cam->WorldToScreenPoint(world);
  return engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {screen.x, screen.y}, out);
}

}  // namespace

// ---- world statue ----

void MantisStatusItem::RefreshMantis() {
  // The badge is the parent of the star text. It is hidden first and shown again only for a
  // nonzero count, so zero stars leaves no empty badge.
  engine::Transform* badge = mStarTxt ? mStarTxt->transform()->parent() : nullptr;
  if (badge) badge->gameObject()->SetActive(false);
  if (const int stars = CollectionStarCount(CollectionUnlockQualities()); stars && mStarTxt) {
    if (badge) badge->gameObject()->SetActive(true);
    mStarTxt->text = std::to_string(stars);
  }
  const RunningManager* running = RunningManager::Instance;
  if (!running) return;
  // The map key is not used to choose the sprite. The layer comes from the prop's own Parameter.
  for (const auto& [slot, propID] : running->mMantisStaues) {
    const auto* prop = StaticDataInterface::Props.GetProps(propID);
    if (!prop) continue;
    // Parameter counts from 1 and the vector from 0, so Parameter 3 selects element 2. Values
    // outside the vector are skipped, and the other pieces are still drawn.
    const int index = prop->Parameter - 1;
    if (index < 0 || index >= static_cast<int>(mMantisStatusSpriteRenders.size())) continue;
    if (mMantisStatusSpriteRenders[size_t(index)])
      RunaHelper::UpdateSprite("Scene/MainScene/Res/" + prop->Icon + ".png", mMantisStatusSpriteRenders[size_t(index)]);
  }
}

void MantisStatusItem::SetShow(bool isShow) { gameObject()->SetActive(isShow); }

// The light layer fades in for 0.1 s, the piece is swapped, and the layer fades out for another
// 0.1 s, so callBack comes about 0.2 s after the start. All checks run before anything is changed,
// so a false result leaves the statue as it was.
bool MantisStatusItem::RefreshAnimLight(const std::string& propID, std::function<void()> callBack) {
  const auto* prop = StaticDataInterface::Props.GetProps(propID);
  if (!prop) return false;
  const int index = prop->Parameter - 1;
  if (index < 0 || index >= static_cast<int>(mMantisStatusLightCanvasGs.size())) return false;
  engine::SpriteRenderer* layer = mMantisStatusLightCanvasGs[size_t(index)].get();
  if (!layer) return false;
  layer->gameObject()->SetActive(true);
  // The fade runs from the current alpha to 1, so it has to begin at zero for the light to rise
  // visibly.
  layer->color.a = 0;
  if (mSequeue) mSequeue->Kill(false);
  // The callbacks run later, when the statue or the layer may be gone. They hold Refs and test
  // them instead of using raw pointers.
  engine::Ref<MantisStatusItem> self(this);
  engine::Ref<engine::SpriteRenderer> ref(layer);
  mSequeue = engine::Sequence::Create();
  mSequeue->Append(engine::tween::Fade(layer, 1, 0.1f));
  // The map is refilled and the sprites redrawn at full light, which covers the change of picture.
  mSequeue->AppendCallback([self] {
    RefillPieces();
    if (MantisStatusItem* s = self.get()) s->RefreshMantis();
  });
  mSequeue->Append(engine::tween::Fade(layer, 0, 0.1f));
  mSequeue->AppendCallback([ref, callBack] {
    if (engine::SpriteRenderer* l = ref.get()) l->gameObject()->SetActive(false);
    if (callBack) callBack();
  });
  return true;
}

void MantisStatusItem::OnDestroy() {
  if (mSequeue) mSequeue->Kill(false);
}

// ---- controller ----

void StatueCtr::Start() {
  widgets::SetActive(mStatueClickObj, true);
  if (engine::GameObject* spot = mStatueClickObj.get())
    if (engine::Transform* statue = mSceneStatuesTran.get()) {
      // The tap spot is a UI object while the statue stands in the world, so the position is
      // converted into the plane of the spot's parent. If that fails, the spot keeps its place.
      engine::Vec3 at;
      if (WorldToUi(statue->position(), spot->transform()->parent(), at)) spot->transform()->SetPosition(at);
    }
  // The listeners added here are dropped together by RemoveListenerAll in OnDestroy, so a new
  // route needs no removal of its own.
  auto& bus = MessageManager::Instance();
  for (std::string_view route : {Constant::MSG_NOTIFY_PLAT_ANIM_STATUE, Constant::MSG_NOTIFY_REFRESH_STATUE,
                                 Constant::MSG_NOTIGY_IN_BREEDHOLE, Constant::MSG_NOTIFY_IN_BREEDTREE})
    bus.AddListener(route, this);
  // The resting place must be stored before the first flight moves the image, since each landing
  // puts it back there.
  if (engine::Image* img = mStatueImg.get()) mOrigonPos = img->transform()->localPosition();
  // An already filled map is kept. Only an empty one is loaded before the first draw.
  if (RunningManager::Instance && RunningManager::Instance->mMantisStaues.empty()) RefillPieces();
  if (MantisStatusItem* item = mMantisStatuesItem.get()) item->RefreshMantis();
}

void StatueCtr::OnDestroy() {
  MessageManager::Instance().RemoveListenerAll(this);
  if (mSequeue) mSequeue->Kill(false);
}

void StatueCtr::ButtonClick(const std::string& name) {
  UiHooks::PlayDefaultClickSound();
  if (name != "StatusClick") return;
  // With the handbook still locked the tap ends here, after its click sound.
  if (!GameFunction::IsUnlcokHandbookUnlock(true)) return;
  DialogManager::CreateDialog(std::string(Constant::MantisHandbookDialog),
                              std::make_shared<ParamMap>(ParamMap{{"isSpecail", false}}), nullptr);
}

void StatueCtr::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  if (route == Constant::MSG_NOTIFY_PLAT_ANIM_STATUE) {
    // The pointer form of any_cast gives null for a payload of another type, so such a message is
    // ignored instead of throwing.
    if (const auto* id = std::any_cast<std::string>(&msg)) PlayAnim(*id);
  } else if (route == Constant::MSG_NOTIFY_REFRESH_STATUE) {
    RefillPieces();
    if (MantisStatusItem* item = mMantisStatuesItem.get()) item->RefreshMantis();
  } else if (route == Constant::MSG_NOTIGY_IN_BREEDHOLE) {
    widgets::SetActive(mStatueClickObj, true);
  } else if (route == Constant::MSG_NOTIFY_IN_BREEDTREE) {
    widgets::SetActive(mStatueClickObj, false);
  }
}

// The image flies for 0.2 s and the slot flashes for 0.2 s. The book, if due, is scheduled 0.02 s
// later, about 0.42 s after the start.
void StatueCtr::PlayAnim(const std::string& propID) {
  const auto* prop = StaticDataInterface::Props.GetProps(propID);
  if (!prop) {
    Log::Error("Prop表中不存在" + propID);
    return;
  }
  engine::Ref<StatueCtr> self(this);
  // Runs at the end of the flight, or directly when there is no image. It captures the id by value
  // because propID is a reference that may not outlive this call.
  auto flash = [self, propID] {
    StatueCtr* s = self.get();
    if (!s) return;
    if (engine::Image* img = s->mStatueImg.get()) {
      img->gameObject()->SetActive(false);
      // Back to the resting place, so the next flight starts from there and not from the slot.
      img->transform()->SetLocalPosition(s->mOrigonPos);
    }
    MantisStatusItem* item = s->mMantisStatuesItem.get();
    if (item) {
      item->RefreshAnimLight(propID, [self] {
        if (StatueCtr* c = self.get()) c->AfterFlash();
      });
      return;
    }
    // A scene without a drawn statue still takes the piece and goes on to the book.
    RefillPieces();
    s->AfterFlash();
  };
  engine::Image* img = mStatueImg.get();
  // A flight still under way is stopped first, so two sequences never move the same image.
  if (mSequeue) mSequeue->Kill(false);
  if (!img) return flash();
  img->gameObject()->SetActive(true);
  RunaHelper::UpdateSprite("Common/ImageRes/Props/" + prop->Icon + ".png", mStatueImg, true);
  engine::Vec3 target{};
  const int index = prop->Parameter - 1;
  engine::Vec3 world{};
  if (index >= 0 && index < static_cast<int>(mStatueTrans.size()) && mStatueTrans[size_t(index)])
    world = mStatueTrans[size_t(index)]->position();
  // When the point cannot be converted, the image's own position becomes the target, so it stays
  // where it is and only scales.
  if (!WorldToUi(world, img->transform()->parent(), target)) target = img->transform()->position();
  mSequeue = engine::Sequence::Create();
  mSequeue->Append(engine::tween::Move(img->transform(), target, 0.2f));
  // Join runs the scaling alongside the move, so both take 0.2 s together rather than 0.4 s in a
  // row.
  mSequeue->Join(engine::tween::Scale(img->transform(), 1.f, 0.2f));
  mSequeue->AppendCallback(flash);
}

void StatueCtr::AfterFlash() {
  const RunningManager* running = RunningManager::Instance;
  if (!running || running->mNewUnlockQualityType == QualityType::None) return;
  // The callback captures nothing, so opening the book does not depend on this controller's
  // members. The flag passed is true here and false for a plain tap.
  StartSchedulerOnce(
      [] {
        DialogManager::CreateDialog(std::string(Constant::MantisHandbookDialog),
                                    std::make_shared<ParamMap>(ParamMap{{"isSpecail", true}}), nullptr);
      },
      0.02f);
}

}  // namespace game
