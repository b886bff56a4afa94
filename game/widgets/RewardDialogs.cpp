/*
 * Fills the reward list and the notice from their dialog parameters on Start and closes them on a
 * tap. A parameter that is absent or of another type leaves the template content as it is.
 */
#include "game/widgets/RewardDialogs.hpp"

#include <any>
#include <functional>

#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/model/GameFunction.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"

namespace game {

void ShowRewardPropsDialog::Start() {
  const std::any value = GetParameter("goodlist");
  const auto* list = std::any_cast<GameFunction::GoodsList>(&value);
  if (!list || !mGoodsItem) return;
  for (const auto& entry : *list) {
    engine::GameObject* copy = engine::Instantiate(mGoodsItem->gameObject(), mParent.get());
    // Copies are activated here, so the template item may be inactive.
    copy->SetActive(true);
    if (auto* item = copy->GetComponent<GoodsItem>()) item->Init(entry, true);
    copy->transform()->SetLocalScale({1, 1, 1});
  }
}

void ShowRewardPropsDialog::ButtonClick() {
  // The dialog goes at the end of the frame: a second tap before then must not call back again.
  if (closed_) return;
  closed_ = true;
  UiHooks::PlayDefaultClickSound();
  const std::any value = GetParameter("callBack");
  // The callback runs before the close and may itself destroy this dialog; the reference is
  // checked afterwards so that the member is not used on a dead object.
  engine::Ref<ShowRewardPropsDialog> self(this);
  if (const auto* cb = std::any_cast<std::function<void()>>(&value); cb && *cb) {
    const std::function<void()> callBack = *cb;
    callBack();
  }
  if (self) DialogManager::DestroyDialog(this);
}

void TextTipDialog::Start() {
  const std::any value = GetParameter("Tip");
  const auto* tip = std::any_cast<std::string>(&value);
  // The text must be stored as std::string; a string literal put in directly would not match.
  if (mTip && tip) mTip->text = TranslateText(*tip);
}

void TextTipDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

}  // namespace game
