/*
 * Shows the one-by-one level the player faces next, or the last one when all are passed, and
 * starts the fight for it. InitUI picks the level from the user model and fills the enemy, the
 * rewards and the player's own mantis; the picker and the fight then work on the two fields it
 * sets, mSelectLevelID and mMyMantisUID. Server answers and the picker come back through callbacks
 * that may outlive the dialog, so they hold a Ref and test it, or capture nothing.
 */
#include "game/heroes/ArenaDialog.hpp"

#include <cmath>

#include "engine/assets/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/MyMantisDialog.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

void OneByOneDialog::Start() {
  SetActive(mGMObj, GameSettings::Instance() && GameSettings::Instance()->GM_TOOL_ENBALE);
  InitUI();
}

// Can run again on an open dialog, as GMSkip does, so it sets widgets both on and off instead of
// relying on their first state. UserModel must exist by then.
void OneByOneDialog::InitUI() {
  const UserModel& user = *UserModel::Instance();
  const int max = StaticDataInterface::Chapter.GetMaxOneByOneLevelID();
  // The user's level is the next one to fight. With a last level of 30, a user at 31 has passed
  // everything and sees 30 again; a user at 30 still has it to fight.
  mIsPassLevel = max < user.mOneByOneLevelID;
  mSelectLevelID = mIsPassLevel ? max : user.mOneByOneLevelID;
  // The exact row: the table's own lookup would read a missing id as its chain's last level.
  const Static_Chapter_t* row = nullptr;
  for (const auto& r : StaticDataInterface::Chapter.GetAllDatas())
    if (r.LevelId == mSelectLevelID) row = &r;
  // Without a row the widgets keep what they showed, though mSelectLevelID has already changed.
  if (!row) return;

  const auto positions = GameFunction::GetBattleMantisPosition(mSelectLevelID);
  // The first position's index decides how row->Mantis is read: as an id in the enemy table, shown
  // as a picture, or as a mantis type, shown as a figure.
  if (!positions.empty() && positions.front().index >= kBossIndex) {
    SetActive(mEnemyMantisCtrl, false);
    if (const auto* enemy = StaticDataInterface::Enemy.GetEnemy(row->Mantis)) {
      SetActive(mBossIcon, true);
      widgets::SetSprite("Common/ImageRes/EnemyBossIcon/" + enemy->Icon + ".png", mBossIcon);
      SetText(mBossName, TranslateText(enemy->Name));
    }
  } else {
    const auto* type = StaticDataInterface::MantisType.GetMantisType(row->Mantis);
    if (!type) return;
    SetActive(mEnemyMantisCtrl, true);
    if (MantisUIRoot* fig = mEnemyMantisCtrl.get()) fig->SetMantiParts(row->Mantis, nullptr);
    SetText(mBossName, TranslateText(type->Name));
    SetActive(mBossIcon, false);
  }
  SetText(mLevelName, GameFunction::GetTranslationText("第{level}关", "{level}", std::to_string(row->Level % kLevelBase)));
  SetText(mBossFightPower, GameFunction::GetScienceNumber(row->DisplayBattlePower));
  // Hiding every slot first removes rewards left from the level shown before.
  for (const auto& slot : mGoodsItems) SetActive(slot, false);
  // Types beyond the number of slots are not shown, and a type without a matching number gets 0:
  // with three types and two numbers, the third slot shows 0.
  for (size_t i = 0; i < row->RewardPropType.size() && i < mGoodsItems.size(); ++i) {
    GoodsItem* slot = mGoodsItems[i].get();
    if (!slot) continue;
    slot->InitProp(row->RewardPropType[i], i < row->RewardPropNum.size() ? row->RewardPropNum[i] : 0, true);
    slot->gameObject()->SetActive(true);
  }
  SetActive(mPassLevelRoot, mIsPassLevel);
  SetActive(mMyOnWarRoot, !mIsPassLevel);
  // Goes back to the mantis stored in the user model, so a choice made in the picker but not yet
  // used is lost on a refill.
  mMyMantisUID = user.mOneByOneOnWarMantisUID;
  ShowMyMantisInfo();
}

// Looks the mantis up again on each call, so InitUI and the picker only need to set mMyMantisUID
// first. An unknown uid shows the empty state.
void OneByOneDialog::ShowMyMantisInfo() {
  const auto* found = UserModel::Instance()->mMyMantisInfos.Find(mMyMantisUID);
  // Holds a copy of the pointer rather than a reference into the user's table.
  const auto mantis = found ? *found : nullptr;
  SetActive(mNoSelectRoot, !mantis);
  SetActive(mSelectRoot, mantis != nullptr);
  if (!mantis) return;
  if (MantisSpineRoot* fig = mMyMantisSpine.get()) fig->SetMantis(mantis->ID, mantis);
  const auto data = mantis->GetRealData();
  // The fraction is cut, not rounded: 1234.9 is shown from 1234. Missing data counts as 0.
  SetText(mMyMantisFightPower,
          GameFunction::GetScienceNumber(static_cast<int64_t>(std::trunc(data ? data->fightPower : 0.f))));
}

void OneByOneDialog::SelectMantis() {
  engine::Ref<OneByOneDialog> self(this);
  auto p = std::make_shared<ParamMap>();
  (*p)["OneByOne"] = std::string("OneByOne");
  (*p)["mantisUids"] = mMyMantisUID;
  (*p)["OneByOneCallBack"] = MyMantisDialog::UidCallBack([self](int64_t uid) {
    // The player may have closed this dialog before choosing. The choice changes only the local
    // field and is sent with the next StartOneByOne.
    if (OneByOneDialog* d = self.get()) {
      d->mMyMantisUID = uid;
      d->ShowMyMantisInfo();
    }
  });
  DialogManager::CreateDialog(std::string(Constant::MyMantisDialog), p, nullptr);
}

void OneByOneDialog::StartFight() {
  // The callback captures nothing because DestroyAllDialog can take this dialog with it. On a
  // non-zero code the dialog stays open as it was.
  ApiHelper::StartOneByOne(mSelectLevelID, mMyMantisUID,
                           [](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
                             if (code != 0) return;
                             DialogManager::DestroyAllDialog();
                             DeulManager::Instance()->OpenPkScene(data);
                           });
}

void OneByOneDialog::GMSkip() {
  // Tested here as well as in Start, since hiding the button does not stop a "GMSkip" parameter
  // from reaching ButtonClick.
  if (!GameSettings::Instance() || !GameSettings::Instance()->GM_TOOL_ENBALE) return;
  engine::Ref<OneByOneDialog> self(this);
  // Copied so that start and end name the same level even if the dialog is refilled or gone
  // between the two answers.
  const int level = mSelectLevelID;
  ApiHelper::StartOneByOne(level, mMyMantisUID, [self, level](int32_t code, const std::shared_ptr<BattleChapterData>&) {
    if (code != 0) return;
    // The end is sent only after the start succeeded. The reward dialog opens even when this one
    // is gone; only the refill needs it alive.
    ApiHelper::EndOneByOne(level, true, 1, [self](int32_t end, const ApiHelper::GoodsList& goods) {
      if (end != 0) return;
      GameFunction::OpenRewardDialog(goods);
      if (OneByOneDialog* d = self.get()) d->InitUI();
    });
  });
}

// Buttons are told apart by their text parameter; an unknown one does nothing. No member may be
// used after DestroyDialog in the close branch.
void OneByOneDialog::ButtonClick(const std::string& param) {
  if (param == "close") {
    UiHooks::PlayDefaultClickSound();
    DialogManager::DestroyDialog(this);
  } else if (param == "select") {
    UiHooks::PlayDefaultClickSound();
    SelectMantis();
  } else if (param == "start") {
    UiHooks::PlayDefaultClickSound();
    StartFight();
  } else if (param == "GMSkip") {
    GMSkip();
  }
}

void RegisterArenaTypes() {
  using D = OneByOneDialog;
  // Ties text names to members, so a new widget field or handler needs its own entry here before
  // the registry can reach it by name.
  engine::ComponentRegistry::Register<D>("OneByOneDialog", "BaseDialog")
      .Field("mLevelName", &D::mLevelName)
      .Field("mBossName", &D::mBossName)
      .Field("mBossFightPower", &D::mBossFightPower)
      .Field("mMyMantisFightPower", &D::mMyMantisFightPower)
      .Field("mEnemyMantisCtrl", &D::mEnemyMantisCtrl)
      .Field("mBossIcon", &D::mBossIcon)
      .Field("mMyMantisSpine", &D::mMyMantisSpine)
      .Field("mGoodsItems", &D::mGoodsItems)
      .Field("mNoSelectRoot", &D::mNoSelectRoot)
      .Field("mSelectRoot", &D::mSelectRoot)
      .Field("mPassLevelRoot", &D::mPassLevelRoot)
      .Field("mMyOnWarRoot", &D::mMyOnWarRoot)
      .Field("mGMObj", &D::mGMObj)
      .Method("ButtonClick", &D::ButtonClick);
}

}  // namespace game
