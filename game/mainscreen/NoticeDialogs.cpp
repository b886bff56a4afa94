/*
 * Implements small dialogs that fill one label when they start and close on their button, and test
 * panels that branch on a button parameter. The notices share the close handler of NoticeDialog
 * and differ in the unlock key they look up.
 */
#include "game/mainscreen/NoticeDialogs.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

void NoticeDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void UnlockHeroMantisTipDialog::Start() {
  widgets::SetText(mUnLockTxt, StaticDataInterface::Unlock.GetUnlockDescription("HeroMantisUnlock"));
}

void UnlockOneByOneDialog::Start() {
  widgets::SetText(mUnlockTxt, StaticDataInterface::Unlock.GetUnlockDescription("DuelUnlock"));
}

// The panel is a plain component and not a dialog, so "close" leaves by loading the main scene
// instead of destroying a dialog. Other parameters are ignored.
void TestSceneDialog::ButtonClick(const std::string& parameter) {
  if (parameter == "openDialog") {
    DialogManager::AddTipDialog("添加2个延迟UI，在主UI会被打开");
  } else if (parameter == "close") {
    SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
  } else if (parameter == "myMantis") {
    DialogManager::CreateDialogOrTip(Constant::MyMantisDialog);
  }
}

void TestDialog::ButtonClick(const std::string& pamert) {
  engine::Log::Info("Test:" + pamert);
  // The capital matters: this panel closes on "Close", while TestSceneDialog listens for "close".
  if (pamert == "Close") DialogManager::DestroyDialog(this);
}

void RegisterNoticeTypes() {
  using engine::ComponentRegistry;
  // The address of an inherited method has the type of the base class. The cast turns it into a
  // pointer to a member of the registered class, and the same is done for the other notices.
  ComponentRegistry::Register<UnlockHeroMantisTipDialog>("UnlockHeroMantisTipDialog", "BaseDialog")
      .Field("mUnLockTxt", &UnlockHeroMantisTipDialog::mUnLockTxt)
      .Method("ButtonClick", static_cast<void (UnlockHeroMantisTipDialog::*)()>(&NoticeDialog::ButtonClick));
  ComponentRegistry::Register<UnlockOneByOneDialog>("UnlockOneByOneDialog", "BaseDialog")
      .Field("mUnlockTxt", &UnlockOneByOneDialog::mUnlockTxt)
      .Method("ButtonClick", static_cast<void (UnlockOneByOneDialog::*)()>(&NoticeDialog::ButtonClick));
  ComponentRegistry::Register<SuitableAgeDialog>("SuitableAgeDialog", "BaseDialog")
      .Method("ButtonClick", static_cast<void (SuitableAgeDialog::*)()>(&NoticeDialog::ButtonClick));
  // Registered without a base name, in line with its class, which derives from engine::Component
  // directly.
  ComponentRegistry::Register<TestSceneDialog>("TestSceneDialog").Method("ButtonClick", &TestSceneDialog::ButtonClick);
  ComponentRegistry::Register<TestDialog>("TestDialog", "BaseDialog").Method("ButtonClick", &TestDialog::ButtonClick);
  ComponentRegistry::Register<WXSDKTestDialog>("WXSDKTestDialog", "BaseDialog")
      .Method("ButtonClick", &WXSDKTestDialog::ButtonClick);
}

}  // namespace game
