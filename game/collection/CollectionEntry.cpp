// The entry detail of the collection book.
#include "game/collection/CollectionEntry.hpp"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionBook.hpp"
#include "game/collection/CollectionHelpers.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

using collection::Has;

// Drives the detail screen of one mantis type. Start takes the type ID from the dialog parameter,
// Fill draws the static row, and RefreshFigure and CheckLight redraw what depends on the player's
// progress. The claim and redeem clicks go through ApiHelper; on success their callbacks rerun
// those two methods and broadcast a refresh message. MantiID is the key shared by all of this, and
// CheckLight does nothing until Fill has set mFilled.
bool GmOn() {
  const GameSettings* s = GameSettings::Instance();
  return s && s->GM_TOOL_ENBALE;
}

// Switches the object that holds the label, so whatever else sits under that parent shows or hides
// with it. A missing label or one without a parent is skipped.
void ParentActive(const engine::Ref<engine::Text>& t, bool on) {
  if (engine::Text* text = t.get())
    if (engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(on);
}

}  // namespace

// Needs the parameter to hold a std::string. The pointer form of any_cast gives null for an empty
// value or any other type, a plain char pointer included, so the dialog then stays unfilled
// instead of throwing.
void MantisHandbookInfoDialog::Start() {
  const std::any id = GetParameter("MantisHandbookInfo");
  const auto* typeID = std::any_cast<std::string>(&id);
  if (!typeID) return;
  // typeID points into the local any, so the text is copied before Start returns.
  MantiID = *typeID;
  SetActive(_GMButton, GmOn());
  Fill();
}

// Run this once per dialog: skill cells are added under mSkillParent without clearing earlier
// ones, so a second call would double them. Later changes go through RefreshFigure and CheckLight.
// An unknown type or a missing user model leaves the template as it is.
void MantisHandbookInfoDialog::Fill() {
  const auto* row = StaticDataInterface::MantisType.GetMantisType(MantiID);
  const UserModel* user = UserModel::Instance();
  if (!row || !user) return;
  // Must be set before the CheckLight call at the end, which returns early while this is false.
  mFilled = true;
  SetText(_MantiName, TranslateText(row->Name));

  engine::GameObject* normalSource = nullptr;
  if (engine::Text* t = mNormalToGetText.get())
    if (engine::Transform* p = t->transform()->parent()) normalSource = p->gameObject();
  // Release method 2 marks a type that comes from other mantises, so its source figures take the
  // place of the instruction text.
  if (row->ReleaseMethod == 2) {
    SetActive(normalSource, false);
    SetActive(mSpecimentObj, true);
    mYuanMantisTypeIDs = Utils::ParseStrings(row->EvolveSourceMantis, ';');
    const engine::Ref<MantisUIRoot>* figures[] = {&mManitsUiRootYuan1, &mMantisUiRootYuan2};
    const engine::Ref<engine::Text>* names[] = {&mYuanMantisNameTxt1, &mYuanMantisNameTxt2};
    // There are two figure slots: a list of three sources draws the first two, and a list of one
    // stops after the first.
    for (size_t i = 0; i < 2 && i < mYuanMantisTypeIDs.size(); ++i) {
      const std::string& source = mYuanMantisTypeIDs[i];
      if (MantisUIRoot* f = figures[i]->get()) {
        f->SetMantiParts(source, nullptr);
        f->SetHandBookSpecimentLightOrMark(GameFunction::IsHasSampleMantis(source));
      }
      SetText(*names[i], TranslateText(StaticDataInterface::MantisType.GetMantisName(source)));
    }
  } else {
    SetActive(mSpecimentObj, false);
    SetActive(normalSource, true);
    SetText(mNormalToGetText, TranslateText(row->GetInstruction));
  }
  mQualityType = static_cast<QualityType>(row->Quality);

  const bool collected = Has(user->mSampleMantisTypeIDs, MantiID);
  SetSprite(collected ? "Dialog/MantisHandbook/Res/txt_tujian_tujianshuxing2.png"
                   : "Dialog/MantisHandbook/Res/txt_tujian_tujianshuxing3.png",
         mGetTitleImg);
  // Colour 0 is for a collected type and colour 1 for one not yet collected; a list too short for
  // the index falls back to white.
  const size_t colourIndex = collected ? 0 : 1;
  const engine::Color colour =
      colourIndex < mActiveColors.size() ? mActiveColors[colourIndex] : engine::Color::white();
  for (const auto* title : {&mAttributeTitleTxt1, &mAttributeTitleTxt2})
    if (engine::Text* t = title->get()) t->color = colour;

  const auto& types = row->SampleAddAttributyeType;
  const auto& values = row->SampleAddAttributyeValue;
  SetActive(mTwoAttrObjs, !types.empty());
  // The second block depends on the number of values: two values leave it hidden, three or four
  // show it.
  SetActive(mFourAttrObjs, values.size() > 2);
  for (size_t i = 0; i < mAttributyeTypes.size(); ++i) {
    const bool shown = i < types.size();
    SetActive(mAttributyeTypes[i], shown);
    if (i < mAttributyeValues.size()) SetActive(mAttributyeValues[i], shown);
    if (!shown) continue;
    SetText(mAttributyeTypes[i], CollectionAttributeName(types[i]));
    if (engine::Text* t = mAttributyeTypes[i].get()) t->color = colour;
    if (i < mAttributyeValues.size()) {
      // Values are fractions shown as whole percents, rounded down: 0.25 gives "+25%" and 0.125
      // gives "+12%". A type without a matching value shows "+0%".
      const float v = i < values.size() ? values[i] : 0.f;
      SetText(mAttributyeValues[i], "+" + std::to_string(static_cast<int>(std::floor(100.f * v))) + "%");
      if (engine::Text* t = mAttributyeValues[i].get()) t->color = colour;
    }
  }

  const std::string quality = std::to_string(row->Quality);
  SetSprite(widgets::CareerIconPath(row->CareerTendency), _MantiCareer);
  SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + quality + ".png", _MantiQulity);
  SetSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi" + quality + ".png", _MantiQulityBG);

  // The shorter list decides, so every shown reward has both an ID and a count: three IDs with two
  // counts give two rewards, and the third slot is hidden.
  mRewardTypeCount = static_cast<int32_t>(std::min(row->RewardIDs.size(), row->RewardCount.size()));
  for (size_t i = 0; i < goodsItem.size(); ++i) {
    GoodsItem* g = goodsItem[i].get();
    if (!g) continue;
    const bool shown = static_cast<int32_t>(i) < mRewardTypeCount;
    g->gameObject()->SetActive(shown);
    if (shown) g->InitProp(row->RewardIDs[i], row->RewardCount[i], false);
  }

  const std::string kind = std::to_string(row->SpecialUnits);
  SetSprite("Common/ImageRes/MantisQuality/img_dizuo_dizuo" + kind + ".png", _DiZuo);
  widgets::ShowSpecialMark(_MantiKind, row->SpecialUnits, widgets::OtherKindMark::Show);

  const auto talents = Utils::ParseStrings(row->UniqueTalent, ';');
  const auto levels = Utils::ParseStrings(row->UniqueTalentLevel, ';');
  SetActive(_NoSkillObj, talents.empty());
  SetActive(_MantiBG, !talents.empty());
  if (engine::GameObject* prefab = mSkillTemplate.get())
    for (size_t i = 0; i < talents.size(); ++i) {
      engine::GameObject* cell = engine::Instantiate(prefab, mSkillParent.get());
      cell->SetActive(true);
      cell->transform()->SetLocalScale({1, 1, 1});
      // A talent without a level entry gets level 1. An entry that is not a number becomes 0
      // through atoi, and a negative one is raised to 0. Two talents with the level list "3" get
      // levels 3 and 1.
      int level = 1;
      if (i < levels.size()) level = std::max(0, std::atoi(levels[i].c_str()));
      if (auto* skill = cell->GetComponent<SkillItemUI>()) skill->Init(talents[i], level, true);
    }
  // The refreshes come last because CheckLight reads mQualityType and mRewardTypeCount, both set
  // above.
  RefreshFigure();
  CheckLight();
}

void MantisHandbookInfoDialog::RefreshFigure() {
  if (MantisUIRoot* figure = mMantisSpine.get()) {
    figure->SetMantiParts(MantiID, nullptr);
    figure->SetMantisLight(MantiID);
  }
}

// Can be called repeatedly: it reads the user model afresh and sets the redeem button and reward
// marks from it, without creating objects.
void MantisHandbookInfoDialog::CheckLight() {
  const UserModel* user = UserModel::Instance();
  if (!user || !mFilled) return;
  const bool collected = Has(user->mSampleMantisTypeIDs, MantiID);
  const std::vector<int> unlock = CollectionUnlockQualities();
  // The redeem button is for types above the newest unlocked quality, and only once at least two
  // are unlocked. With a list ending in 100, quality 101 shows it and quality 100 does not.
  const bool panel = unlock.size() >= 2 && static_cast<int>(mQualityType) > unlock.back();
  const int32_t allowed = StaticDataInterface::Configs.GetIntDataById("ADRedeemMantisCount");
  // Grey changes only the pictures; GetMantisClick tests ownership, collection and the count again
  // and explains a refusal with a tip. Being collected in the book and owning a sample are
  // separate questions here.
  const bool grey = !panel || GameFunction::IsHasSampleMantis(MantiID) || !collected ||
                    user->mADRedeemMantisCount >= allowed;
  if (panel) {
    ParentActive(_GetMantisTipText, true);
    SetActive(_GetMantisImage, true);
    // Shows what is left of the allowance: with 3 allowed and 1 used it reads "2/3", and at "0/3"
    // the button is grey.
    SetText(_RemainYuCountTxt,
            std::to_string(allowed - user->mADRedeemMantisCount) + "/" + std::to_string(allowed));
    // Reported on each refresh that shows the button, not just when the dialog opens.
    DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_GetMantis_GetMantis);
  } else {
    SetActive(_GetMantisImage, false);
  }
  SetSprite(grey ? "Common/ImageBest/btn_tongyong_anniu5.png" : "Common/ImageBest/btn_tongyong_anniu.png",
         _GetMantisImage, false);
  SetSprite(grey ? "Common/ImageBest/btn_tongyong_guanggaoniu2.png" : "Common/ImageBest/btn_tongyong_guanggaoniu.png",
         _AdGetMantisImage, false);
  SetSprite(grey ? "Dialog/MantisHandbook/Image/txt_tujian_huodetanglang2.png"
              : "Dialog/MantisHandbook/Image/txt_tujian_huodetanglang.png",
         _GetMantisFontImage, false);

  // The marks have three states: not collected shows none, collected but unclaimed shows the light
  // and the claim mark, and claimed shows the mask.
  const bool taken = Has(user->mSampleMantisTypeRewards, MantiID);
  SetActive(_Complete, collected);
  auto marks = [this](const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    // Marks beyond the reward count are turned off too, so with two rewards a third mark stays
    // hidden whatever the state.
    for (size_t i = 0; i < list.size(); ++i) SetActive(list[i], on && static_cast<int32_t>(i) < mRewardTypeCount);
  };
  marks(_GoodsLight, collected && !taken);
  marks(CanReward, collected && !taken);
  marks(_GoodsCompleteMask, collected && taken);
}

void MantisHandbookInfoDialog::ButtonClick(const std::string& name) {
  if (name == "Close") {
    UiHooks::PlayDefaultClickSound();
    DialogManager::DestroyDialog(this);
  } else if (name == "Career") {
    UiHooks::PlayDefaultClickSound();
    DialogManager::CreateDialog(std::string(Constant::MantisCarrerDialog), nullptr, nullptr);
  } else if (name == "GetReward") {
    GetRewardClick();
  } else if (name == "GetMantis") {
    // GetMantisClick plays the click sound itself, so none is played here.
    GetMantisClick();
  }
}

void MantisHandbookInfoDialog::GetRewardClick() {
  // The reply may arrive after the dialog has closed. The callback holds a Ref and tests it before
  // touching the dialog, while the reward popup and the refresh message go out either way.
  engine::Ref<MantisHandbookInfoDialog> self(this);
  ApiHelper::ReceiveSampleReward(MantiID, [self](int32_t code, const ApiHelper::GoodsList& goods) {
    if (code != 0) return;
    GameFunction::OpenRewardDialog(goods);
    if (MantisHandbookInfoDialog* d = self.get()) {
      d->RefreshFigure();
      d->CheckLight();
    }
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS);
  });
}

// The tests run from the most final reason to the most passing one, so the player gets one tip:
// already owned, not yet collected, or no redeems left today.
void MantisHandbookInfoDialog::GetMantisClick() {
  UiHooks::PlayDefaultClickSound();
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  if (GameFunction::IsHasSampleMantis(MantiID)) return DialogManager::AddTipDialog(TranslateText("已经拥有该螳螂"));
  if (!Has(user->mSampleMantisTypeIDs, MantiID)) return DialogManager::AddTipDialog(TranslateText("请先解锁该螳螂"));
  if (user->mADRedeemMantisCount >= StaticDataInterface::Configs.GetIntDataById("ADRedeemMantisCount"))
    return DialogManager::AddTipDialog(TranslateText("今日次数已达上限"));
  engine::Ref<MantisHandbookInfoDialog> self(this);
  // Copied so that the request after the video does not have to read the ID from a dialog that may
  // be gone.
  const std::string id = MantiID;
  GameFunction::ShowRewardAd(DataConstant::AdPosition_GetMantis_GetMantis, [self, id] {
    ApiHelper::AddSampleMantis(id, [self](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      GameFunction::OpenRewardDialog(goods);
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS);
      if (MantisHandbookInfoDialog* d = self.get()) {
        d->RefreshFigure();
        d->CheckLight();
      }
    }, false);
  });
}

// The source list is filled only for release method 2, so for other types a click does nothing,
// not even a sound.
void MantisHandbookInfoDialog::SourceClick(const std::string& which) {
  if (mYuanMantisTypeIDs.empty()) return;
  UiHooks::PlayDefaultClickSound();
  // A name other than "1" or "2" maps to index 2, which the range check below rejects for a list
  // of up to two sources.
  const size_t index = which == "1" ? 0 : which == "2" ? 1 : 2;
  if (index >= mYuanMantisTypeIDs.size()) return;
  const std::string& source = mYuanMantisTypeIDs[index];
  if (!StaticDataInterface::MantisType.GetMantisType(source)) return;
  auto record = GameFunction::GetRewardMantisInfo(source, -1);
  DialogManager::CreateDialog(std::string(Constant::MantisMsgDialog),
                              std::make_shared<ParamMap>(ParamMap{{"MantisBaseInfo", record}}), nullptr);
}

// The setting is tested again here, so hiding the button in Start is not the only gate.
void MantisHandbookInfoDialog::GMClick(const std::string& name) {
  if (!GmOn()) return;
  if (name == "addMantis") {
    // The callback captures nothing from the dialog, so it can run after the dialog has closed.
    // The last argument is true here and false on the video path.
    ApiHelper::AddSampleMantis(MantiID, [](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      GameFunction::OpenRewardDialog(goods);
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_HANDBOOKITEMS);
    }, true);
  } else if (name == "nextMantis") {
    if (RunningManager::Instance) RunningManager::Instance->GMNextBreedMantisID = MantiID;
    DialogManager::AddTipDialog(TranslateText("下次孵化或者抓捕必定获得该螳螂"));
  }
}

}  // namespace game
