// The statue message and the won-piece popup.
#include "game/collection/StatueDialogs.hpp"

#include <any>
#include <climits>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

// Fills two statue popups: one shows the pieces owned and the quality they lead to, the other
// presents a piece just won. The first draws each piece in the slot named by its prop and derives
// the quality from the lowest one among them. The second reads its prop id from the dialog
// parameters, grows into view and fades out on a tap. When the fade ends it emits the message that
// starts the piece's flight, then destroys itself.
void MantisStatusMsgDialog::Start() {
  int best = INT_MAX;
  for (const auto& [slot, propID] : GameFunction::GetStatueShardID()) {
    const auto* prop = StaticDataInterface::Props.GetProps(propID);
    if (!prop) continue;
    const int index = prop->Parameter - 1;
    if (index < 0 || index >= static_cast<int>(mMantisStatusImg.size())) continue;
    if (mMantisStatusImg[size_t(index)])
      RunaHelper::UpdateSprite("Scene/MainScene/Res/" + prop->Icon + ".png", mMantisStatusImg[size_t(index)], false);
    // The weakest piece decides: qualities 4, 3 and 5 give 3. Pieces without a prop or a slot were
    // skipped above and do not count.
    best = std::min(best, prop->Quality);
  }
  // INT_MAX is still there when no piece was usable. The quality picture and text are then left as
  // they are, as there is no quality to look up.
  if (best == INT_MAX) return;
  widgets::SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(best) + ".png", mQualityImg);
  if (const auto* quality = StaticDataInterface::Quality.GetQuality(best))
    widgets::SetText(mDesTxt, GameFunction::GetTranslationText(
                                  "拥有神秘力量的螳螂雕像，拼凑出完整的螳螂雕像后可育出<color=#FE3D63>{level}</color>螳螂。",
                                  "{level}", TranslateText(quality->Name)));
}

void MantisStatusMsgDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void ObtainStatueDialog::Start() {
  // A missing or differently typed parameter leaves mPropID unchanged, and the lookup below then
  // decides whether anything is shown.
  const std::any id = GetParameter("propID");
  if (const auto* s = std::any_cast<std::string>(&id)) mPropID = *s;
  const auto* prop = StaticDataInterface::Props.GetProps(mPropID);
  if (!prop) {
    Log::Error("Props表中不存在" + mPropID);
    return;
  }
  widgets::SetText(mDesTxt, TranslateText(prop->Des));
  widgets::SetSprite("Common/ImageRes/Props/" + prop->Icon + ".png", mStatueIconImg);
  widgets::SetSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi" + std::to_string(prop->Quality) + ".png",
                     mQualityBgImg);
}

void ObtainStatueDialog::OpenDialog() {
  engine::Transform* bg = mBgTran.get();
  engine::Transform* root = mRootTran.get();
  if (!bg || !root) return;
  // Both parts start at zero scale and grow together within 0.2 s.
  bg->SetLocalScale({0, 0, 0});
  root->SetLocalScale({0, 0, 0});
  if (mSequeue) mSequeue->Kill(false);
  mSequeue = engine::Sequence::Create();
  mSequeue->Append(engine::tween::Scale(bg, 1.f, 0.2f));
  mSequeue->Join(engine::tween::Scale(root, 1.f, 0.2f));
}

void ObtainStatueDialog::ButtonClick() {
  // One close: a second tap during the fade would send the piece flying twice.
  if (mClosing) return;
  // Set before anything else happens and not cleared in this class, so one dialog closes once.
  mClosing = true;
  UiHooks::PlayDefaultClickSound();
  // The opening animation may still be running. It is stopped before the fade takes over mSequeue.
  if (mSequeue) mSequeue->Kill(false);
  engine::Ref<ObtainStatueDialog> self(this);
  const std::string propID = mPropID;
  // The id is a copy and the message goes out before the dialog is looked up, so the flight does
  // not depend on the dialog still existing.
  auto finish = [self, propID] {
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAT_ANIM_STATUE, propID);
    if (ObtainStatueDialog* d = self.get()) DialogManager::DestroyDialog(d);
  };
  engine::CanvasGroup* group = mCanvasGroup.get();
  // With no canvas group there is nothing to fade, so the message and the closing follow at once.
  if (!group) return finish();
  mSequeue = engine::Sequence::Create();
  mSequeue->Append(engine::tween::Fade(group, 0, 0.2f));
  mSequeue->AppendCallback(finish);
}

void ObtainStatueDialog::OnDestroy() {
  if (mSequeue) mSequeue->Kill(false);
}

}  // namespace game
