/*
 * Shows what can be caught and how many entries are left before a catch run, then lists the
 * catches after it. InitUI draws the entry dialog from the user model and static data. An entry
 * button sends its request through ApiHelper, after a reward video for the advertisement entry,
 * and the reply lands in Entered, which loads the catch scene. The result dialog is driven by its
 * parameters: a list that Start hands out to the widgets, and a callback that runs once the dialog
 * is closed.
 */
#include "game/modes/CatchDialogs.hpp"

#include <cmath>
#include <functional>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

const std::string kFullTip = "育场已满，请先放生螳螂吧";
const std::string kQuality = "Common/ImageRes/MantisQuality/";

// The group two levels above a count text: its free or advertisement entry group.
engine::GameObject* GroupOf(const engine::Ref<engine::Text>& t) {
  // Yields null when the text is unset or has fewer than two ancestors.
  engine::Text* text = t.get();
  if (!text) return nullptr;
  engine::Transform* p = text->transform()->parent();
  p = p ? p->parent() : nullptr;
  return p ? p->gameObject() : nullptr;
}

}  // namespace

// ---- entry ----

void CatchTipDialog::Start() {
  SetActive(mGMObj, GameSettings::Instance() && GameSettings::Instance()->GM_TOOL_ENBALE);
  InitUI();
}

void CatchTipDialog::InitUI() {
  const UserModel& user = *UserModel::Instance();
  const IntList unlocked = StaticDataInterface::Chapter.GetUnlockQuality(user.mChapterID);
  // The last unlocked entry is taken as the best quality; 107 stands in when nothing is unlocked.
  int32_t q = unlocked.empty() ? 107 : unlocked.back();
  engine::GameObject* badge = nullptr;
  if (engine::Text* star = mStarQuality.get())
    if (engine::Transform* parent = star->transform()->parent()) badge = parent->gameObject();
  // Values up to 99 share the picture of 100 and put the difference on the badge: 97 gives picture
  // 100 with a 3, while 103 gives its own picture and no badge.
  if (q <= 99) {
    SetText(mStarQuality, std::to_string(100 - q));
    SetActive(badge, true);
    q = 100;
  } else {
    SetActive(badge, false);
  }
  SetSprite(kQuality + "txt_tongyong_pinzhi" + std::to_string(q) + ".png", mMaxQuality);

  const int64_t freeTimes = StaticDataInterface::Configs.GetIntDataById("CatchFreeTimes");
  const int64_t adsTimes = StaticDataInterface::Configs.GetIntDataById("CatchAdsTimes");
  // The counters hold entries used, the texts show entries left: 1 used of 3 reads 2/3.
  SetText(mCatchFreeTimes, std::to_string(freeTimes - user.mCatchMantisTimes) + "/" + std::to_string(freeTimes));
  SetText(mCatchAdsTimes, std::to_string(adsTimes - user.mCatchMantisTimesByAds) + "/" + std::to_string(adsTimes));
  // The two groups exclude each other: the advertisement entry appears once the free ones are used
  // up, and InitUI reports that showing to analytics.
  const bool free = user.mCatchMantisTimes < freeTimes;
  SetActive(GroupOf(mCatchFreeTimes), free);
  SetActive(GroupOf(mCatchAdsTimes), !free);
  if (!free) DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPostion_Entry_Catch_Scene_ByAds);
}

// Static, so the reply needs no dialog object; the entry dialog may be gone by the time the
// request or the video ends.
void CatchTipDialog::Entered(int32_t code) {
  if (code != 0) return;  // the action has shown its tip
  DialogManager::DestroyAllDialog();
  SceneHelper::LoadSceneAsync(std::string(Constant::CatchScene), nullptr, true);
}

void CatchTipDialog::ButtonClick(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  if (parameter == "close") {
    DialogManager::DestroyDialog(this);
  } else if (parameter == "entryFree") {
    ApiHelper::EntryCatchScene(false, &CatchTipDialog::Entered);
  } else if (parameter == "entryAds") {
    // Both refusals come before the video; the action checks them again after it.
    if (!GameFunction::IsCanCatch()) {
      DialogManager::AddTipDialog(kFullTip);
      return;
    }
    if (UserModel::Instance()->mCatchMantisTimesByAds >= StaticDataInterface::Configs.GetIntDataById("CatchAdsTimes")) {
      DialogManager::AddTipDialog("广告次数不足");
      return;
    }
    GameFunction::ShowRewardAd(DataConstant::AdPostion_Entry_Catch_Scene_ByAds,
                               [] { ApiHelper::EntryCatchScene(true, &CatchTipDialog::Entered); });
  }
}

void CatchTipDialog::GMButtonClick(const std::string& parameter) {
  if (!GameSettings::Instance() || !GameSettings::Instance()->GM_TOOL_ENBALE) return;
  if (parameter != "addAdsTimes") return;
  // A developer tool: it writes the day's two counters itself.
  UserModel::Instance()->mCatchMantisTimes = 0;
  UserModel::Instance()->mCatchMantisTimesByAds = 0;
  // The texts and groups don't follow the counters by themselves, so they are redrawn here.
  InitUI();
  DialogManager::AddTipDialog("GM工具初始化抓捕次数");
}

// ---- results ----

void CatchMantisInfosDialog::Start() {
  std::vector<std::shared_ptr<MantisBaseInfo>> list;
  // The cast needs this exact vector type. With a missing or different value the list stays empty
  // and the loop hides the widgets.
  const std::any v = GetParameter("catchMantisList");
  if (const auto* p = std::any_cast<std::vector<std::shared_ptr<MantisBaseInfo>>>(&v)) list = *p;
  for (size_t i = 0; i < mCatchMantisWidgets.size(); ++i) {
    CatchMantisWidget* w = mCatchMantisWidgets[i].get();
    if (!w) continue;
    // Slots past the end of the list and null records are hidden; entries beyond the last widget
    // are not shown.
    const bool shown = i < list.size() && list[i];
    w->gameObject()->SetActive(shown);
    if (shown) w->InitItem(list[i]);
  }
}

void CatchMantisInfosDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  // Copied to a local before the dialog is destroyed, so running it afterwards touches nothing of
  // this object.
  std::function<void()> callBack;
  const std::any v = GetParameter("callBack");
  if (const auto* p = std::any_cast<std::function<void()>>(&v)) callBack = *p;
  DialogManager::DestroyDialog(this);
  if (callBack) callBack();
}

void CatchMantisWidget::SetShenYI(int32_t specialUnits) {
  widgets::ShowSpecialMark(mShenOrYiImg, specialUnits, widgets::OtherKindMark::Hide);
}

void CatchMantisWidget::InitItem(const std::shared_ptr<MantisBaseInfo>& mantisInfo) {
  // Stored ahead of the null test, so passing null also clears the old record and ButtonClick then
  // does nothing.
  mMantisInfo = mantisInfo;
  if (!mantisInfo) return;
  // Without a data record the name, power and quality keep their former content, while the star
  // badge and figure below are still set.
  if (const auto data = mantisInfo->GetRealData()) {
    SetShenYI(data->specialUnits);
    SetText(mNameTxt, TranslateText(data->name));
    // The fraction is cut, not rounded: 1234.9 is formatted from 1234.
    SetText(mPowerTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(std::trunc(data->fightPower))));
    const std::string q = std::to_string(data->quality) + ".png";
    // The plate keeps the widget's size; only the quality text takes its picture's.
    if (mMantisQualityBgIconImg) RunaHelper::UpdateSprite(kQuality + "img_xiaoban_pinzhi" + q, mMantisQualityBgIconImg, false);
    SetSprite(kQuality + "txt_tongyong_pinzhi" + q, mMantisQualityIconImg);
  }
  widgets::ShowStarBadge(mStarQuality, mantisInfo->starQuality);
  if (MantisUIRoot* fig = mMantisUIRoot.get()) fig->SetMantiParts(mantisInfo->ID, mantisInfo);
}

void CatchMantisWidget::ButtonClick() {
  if (!mMantisInfo) return;
  UiHooks::PlayDefaultClickSound();
  auto params = std::make_shared<ParamMap>();
  (*params)["MantisBaseInfo"] = mMantisInfo;
  DialogManager::CreateDialogOrTip(Constant::MantisMsgDialog, params);
}

}  // namespace game
