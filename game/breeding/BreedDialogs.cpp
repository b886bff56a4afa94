#include "game/breeding/BreedDialogs.hpp"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Log.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisEgg.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

constexpr const char* kCanPay = "#EDD9B4";
constexpr const char* kCannotPay = "#FD7469";
constexpr const char* kEggPicture = "Common/ImageRes/MantisEggs/img_fanyu_chongjian";

engine::Color Hex(std::string_view hex) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  const auto v = static_cast<uint32_t>(std::strtoul(std::string(hex.substr(0, 6)).c_str(), nullptr, 16));
  return engine::Color::FromRgba8(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

void SetColor(const engine::Ref<engine::Text>& t, std::string_view hex) {
  if (engine::Text* text = t.get()) text->color = Hex(hex);
}

template <typename T>
bool Read(const BaseDialog& d, const std::string& key, T& out) {
  const std::any v = d.GetParameter(key);
  if (const auto* p = std::any_cast<T>(&v)) {
    out = *p;
    return true;
  }
  if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    if (const auto* i = std::any_cast<int32_t>(&v)) {
      out = static_cast<T>(*i);
      return true;
    }
    if (const auto* l = std::any_cast<int64_t>(&v)) {
      out = static_cast<T>(*l);
      return true;
    }
  }
  return false;
}

void Open(std::string_view path, std::shared_ptr<ParamMap> params = nullptr,
          std::function<void(bool)> done = nullptr) {
  DialogManager::CreateDialog(std::string(path), params ? std::move(params) : std::make_shared<ParamMap>(),
                              std::move(done));
}

std::string Science(float v) { return GameFunction::GetScienceNumber(static_cast<int64_t>(v)); }

std::string EggPicture(int32_t quality) { return kEggPicture + std::to_string(quality) + ".png"; }

int32_t EggMod(int32_t eggId) {
  const auto* row = StaticDataInterface::ManTisEgg.GetMantisEgg(eggId);
  return row ? row->Mod : 1;
}

void PlayOnce(engine::SkeletonGraphic* figure, const std::string& name) {
  if (!figure) return;
  if (auto* state = figure->animationState()) state->SetAnimation(0, name, false);
}

// Talent icons by talent key in dictionary order; the placeholder when there are none.
void FillTalents(const std::vector<engine::Ref<SkillItemUI>>& items, const engine::Ref<engine::GameObject>& none,
                 const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>& talents) {
  std::vector<std::pair<std::string, int32_t>> keys;
  for (const auto& [key, talent] : talents) keys.emplace_back(key, talent ? talent->level : 0);
  std::sort(keys.begin(), keys.end());
  SetActive(none, keys.empty());
  for (size_t i = 0; i < items.size(); ++i) {
    SkillItemUI* item = items[i].get();
    if (!item) continue;
    item->gameObject()->SetActive(i < keys.size());
    if (i < keys.size()) item->Init(keys[i].first, keys[i].second, true);
  }
}

bool IsShown(const std::string& typeID) {
  const auto& shown = UserModel::Instance()->mSampleMantisTypeShows;
  return std::find(shown.begin(), shown.end(), typeID) != shown.end();
}

}  // namespace

// ---- slide ----

void BreedSlide::In(engine::Transform* panel, engine::TweenPtr& running) {
  if (running) running->Kill();
  running.reset();
  if (!panel) return;
  const engine::Vec3 home = panel->localPosition();
  panel->SetLocalPosition({home.x, home.y - kDistance, home.z});
  running = engine::tween::LocalMove(panel, home, 0.25f)->SetEase(engine::Ease::OutCirc);
}

void BreedSlide::Out(engine::Transform* panel, engine::TweenPtr& running, std::function<void()> done) {
  if (running) running->Kill();
  running.reset();
  if (!panel) {
    if (done) done();
    return;
  }
  engine::Vec3 to = panel->localPosition();
  to.y -= kDistance;
  running = engine::tween::LocalMove(panel, to, 0.2f)->SetEase(engine::Ease::InCirc)->OnComplete(std::move(done));
}

// ---- parent slot ----

void BreedItemUI::Init(std::shared_ptr<MyMantisInfo> mantisInfo, int32_t sex) {
  mMyMantisInfo = std::move(mantisInfo);
  mSex = sex;
  if (mMyMantisInfo) SetNormal(mMyMantisInfo);
  else SetNull(0);
}

void BreedItemUI::SetNormal(const std::shared_ptr<MyMantisInfo>& mantisInfo) {
  SetActive(mHideMantisObj, false);
  SetActive(mMantisSpine, true);
  if (MantisSpineRoot* figure = mMantisSpine.get()) {
    figure->SetMantis(mantisInfo->ID, mantisInfo);
    if (!mIsSetOpposite) {
      figure->SetOpposite(mSex == 1 ? -1.f : 1.f);
      mIsSetOpposite = true;
    }
  }
  const auto data = mantisInfo->GetRealData();
  if (!data) return;
  SetSprite(mAreaSlotPath + std::to_string(data->specialUnits) + ".png", mAreaImg);
  SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(data->quality) + ".png", mQualityIcon);
  if (engine::Image* badge = mQualityIcon.get())
    badge->transform()->SetLocalPosition({mSex == 1 ? -97.f : 97.f, 120.f, 0.f});
  widgets::ShowStarBadge(mStarQuality, mantisInfo->starQuality);
  SetText(mZhiziTxt, Science(data->finialZiZhi));
  SetSprite("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" + std::to_string(data->ziZhiScore) + ".png",
            mZhiZiQualityIcon);
  FillTalents(mSkillItems, mNoSkillObj, mantisInfo->talentInfos);
}

void BreedItemUI::SetNull(int64_t) {
  mMyMantisInfo.reset();
  SetSprite(mAreaSlotPath + "0.png", mAreaImg);
  SetActive(mMantisSpine, false);
  SetActive(mHeartSkeletonGObj, false);
  SetActive(mHideMantisObj, true);
  if (engine::GameObject* placeholder = mHideMantisObj.get()) {
    engine::Vec3 s = placeholder->transform()->localScale();
    s.x = std::abs(s.x) * (mSex == 1 ? -1.f : 1.f);
    placeholder->transform()->SetLocalScale(s);
  }
  for (const auto& item : mSkillItems) SetActive(item, false);
  SetActive(mNoSkillObj, true);
}

void BreedItemUI::InitNull(int64_t, int32_t sex) {
  mSex = sex;
  if (engine::Image* sexImg = mSexImg.get())
    if (engine::Transform* parent = sexImg->transform()->parent()) parent->gameObject()->SetActive(false);
  SetSprite(mAreaSlotPath + "0.png", mAreaImg);
  SetActive(mHeartSkeletonGObj, false);
  SetActive(mMantisSpine, false);
  SetActive(mHideMantisObj, true);
}

void BreedItemUI::ButtonClick() {
  if (!mMyMantisInfo) return;
  UiHooks::PlayDefaultClickSound();
  auto params = std::make_shared<ParamMap>();
  (*params)["MantisBaseInfo"] = std::shared_ptr<MantisBaseInfo>(mMyMantisInfo);
  Open(Constant::MantisMsgDialog, params);
}

// ---- egg-open animation ----

void OpenEggSkeleGCtr::PlayAnim(int32_t eggId, std::function<void()> callBack, std::function<void()> callBack1) {
  engine::SkeletonGraphic* figure = engine::NeededRef(this, "mSkeleG", mSkeleG);
  if (figure) figure->gameObject()->SetActive(true);
  DressSkeleton(figure, {"guangquan", "liangguang", "lianghen", "luan"}, EggMod(eggId));
  PlayOnce(figure, "animation");
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Sound/eggBroken.mp3", true, 1.f);
  StartSchedulerOnce(std::move(callBack), kResultDelay);
  StartSchedulerOnce(std::move(callBack1), kEndDelay);
}

// ---- hatching dialog ----

void CocoonBreakDialog::Start() {
  auto& bus = MessageManager::Instance();
  bus.AddListener(Constant::MSG_NOTIFY_REFRESH_BREEDGOLD, this);
  bus.AddListener(Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE, this);
  BreedSlide::In(mContentTran.get(), mSequeue);
  Read(*this, "eggSourceType", mEggSourceType);
  Read(*this, "eggInfo", mMantisEggInfo);
  Read(*this, "callBack", mBreedCallBack);
  Read(*this, "slotIndex", mBreedingSlotIndex);
  mFreeTime = StaticDataInterface::Configs.GetFloatDataById("FreeSkipTime");
  Init();
}

void CocoonBreakDialog::OnDestroy() {
  MessageManager::Instance().RemoveListenerAll(this);
  if (mSequeue) mSequeue->Kill();
  BaseDialog::OnDestroy();
}

void CocoonBreakDialog::Init() {
  if (mCountdownScheduler >= 0) RemoveScheduler(mCountdownScheduler);
  mCountdownScheduler = -1;
  MantisEggInfo* egg = mMantisEggInfo.get();
  if (!egg) {
    SetActive(mWaitTimeAllObj, false);
    SetActive(mBroodingObj, false);
    if (BreedItemUI* f = mFatherMantis.get()) f->InitNull(0, 1);
    if (BreedItemUI* m = mMotherMantis.get()) m->InitNull(0, 2);
    return;
  }
  if (BreedItemUI* f = mFatherMantis.get()) f->Init(egg->mantisInfo1, 1);
  if (BreedItemUI* m = mMotherMantis.get()) m->Init(egg->mantisInfo2, 2);
  mEggQuality = egg->quality;
  SetSprite(EggPicture(egg->quality), mEggIconImg);

  mIsWenDingBreed = false;
  if (egg->mantisInfo1 && egg->mantisInfo2) {
    const auto* t1 = StaticDataInterface::MantisType.GetMantisType(egg->mantisInfo1->ID);
    const auto* t2 = StaticDataInterface::MantisType.GetMantisType(egg->mantisInfo2->ID);
    mIsWenDingBreed = t1 && t2 && t1->Name == t2->Name;
  }
  mAverageZhizhi = ((egg->mantisInfo1 ? egg->mantisInfo1->extraZiZhi : 0.f) +
                    (egg->mantisInfo2 ? egg->mantisInfo2->extraZiZhi : 0.f)) *
                   0.5f;
  // The range holds the aptitude the child hatches with (its aptitude plus the rise range would
  // count the child's extra aptitude twice).
  const std::vector<float> r = GameFunction::GetBreedZiZhiForecast(egg->childMantisInfo.get(), egg->mantisInfo1.get(),
                                                                   egg->mantisInfo2.get());
  if (r.size() >= 2) SetText(mYuJiZhizi, Science(r[0]) + "-" + Science(r[1]));

  const bool ready = egg->downTime <= 0;
  ShowReady(ready);
  if (!ready) PaintSkip();
  UpdateGold();
  if (ready) return;

  const auto* row = StaticDataInterface::ManTisEgg.GetMantisEgg(egg->quality);
  if (!row) {
    Log::Error("表中不存在" + std::to_string(egg->quality) + "的蛋");
    return;
  }
  const int32_t eggTime = row->EggTime;
  auto paintCountdown = [this, eggTime] {
    const int32_t left = mMantisEggInfo->downTime;
    SetText(mDownTimeTxt, Utils::GetTimeMS(left));
    SetDownTimeFill(eggTime > 0 ? static_cast<float>(left) / static_cast<float>(eggTime) : 1.f);
  };
  paintCountdown();
  auto waiting = std::make_shared<bool>(true);
  mCountdownScheduler = StartScheduler(
      [this, waiting, paintCountdown] {
        if (!*waiting || !mMantisEggInfo) return;
        paintCountdown();
        const bool nowReady = mMantisEggInfo->downTime <= 0;
        PaintSkip();
        ShowReady(nowReady);
        *waiting = !nowReady;
      },
      0.02f, -1);
}

void CocoonBreakDialog::ShowReady(bool ready) {
  SetActive(mWaitTimeAllObj, !ready);
  SetActive(mBroodingObj, ready);
}

void CocoonBreakDialog::PaintSkip() {
  const int32_t downTime = mMantisEggInfo ? mMantisEggInfo->downTime : 0;
  mNeedPropCount = GameFunction::GetSkipBreedEggDownTimePropCount(downTime);
  const int64_t held = UserModel::Instance()->GetPropCount(std::string(Constant::SkipEggDownTime_ID));
  SetText(mPropSkipCountTxt, std::to_string(held) + "/" + std::to_string(mNeedPropCount));
  SetColor(mPropSkipCountTxt, held >= mNeedPropCount ? kCanPay : kCannotPay);
  if (engine::Text* count = mPropSkipCountTxt.get())
    if (engine::Transform* button = count->transform()->parent())
      button->gameObject()->SetActive(mFreeTime < static_cast<float>(downTime));
  SetActive(mFreeSkipObj, mFreeTime >= static_cast<float>(downTime));
}

void CocoonBreakDialog::UpdateGold() {
  if (!mMantisEggInfo) {
    SetText(mGoldTxt, "0");
    return;
  }
  const int64_t price = mMantisEggInfo->openPrice;
  SetText(mGoldTxt, GameFunction::GetScienceNumber(price));
  const bool enough = ApiHelper::PropsIsEnough(std::string(Constant::Gold_ID), -price, false);
  SetColor(mGoldTxt, enough ? kCanPay : kCannotPay);
  if (engine::Image* bg = mBreedLabelBgImg.get())
    RunaHelper::UpdateSprite(enough ? "Common/ImageBest/btn_tongyong_anniu.png" : "Common/ImageBest/btn_tongyong_anniu5.png",
                             bg, false);
}

void CocoonBreakDialog::SetDownTimeFill(float ratio) {
  engine::RectTransform* bar = mDownTimeFillRect.get();
  if (!bar) return;
  const float full = static_cast<float>(mMaxDownTimeFillWidth);
  bar->SetSizeDelta({std::min(full, full * ratio), bar->sizeDelta().y});
}

void CocoonBreakDialog::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  if (route == Constant::MSG_NOTIFY_REFRESH_BREEDGOLD) {
    UpdateGold();
    return;
  }
  if (route != Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE) return;
  if (mEggSourceType == EggSourceType::Warehouse || mIsIndexChanged || !mMantisEggInfo ||
      mMantisEggInfo->downTime > 0)
    return;
  const auto* index = std::any_cast<int32_t>(&msg);
  if (!index) return;
  // The route names only the index; another egg that matured in the same second may be the one
  // that moved, so follow only the entry that is this dialog's own egg.
  const auto& ware = UserModel::Instance()->mWareHouseEggInfos;
  if (*index < 0 || static_cast<size_t>(*index) >= ware.size() || ware[static_cast<size_t>(*index)] != mMantisEggInfo)
    return;
  mBreedingSlotIndex = *index;
  mIsIndexChanged = true;
  mEggSourceType = EggSourceType::Warehouse;
  Init();
}

void CocoonBreakDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (!mIsCanClose) {
    DialogManager::AddTipDialog("虫茧孵化中");
    return;
  }
  if (param == "BroodClick") Brood();
  else if (param == "AdSkipClick") Skip();
  else if (param == "ThrowEgg") ThrowEgg();
  else if (param == "CloseClick") CloseAnim();
  else if (param == "StableBreedMsg") Open(Constant::StableBreedMsgDialog);
}

void CocoonBreakDialog::Brood() {
  // An empty dialog has no egg of its own; the slot index alone could name another one.
  if (!mMantisEggInfo) return;
  engine::Ref<CocoonBreakDialog> self(this);
  auto done = [self](int32_t code, const BreedEggResultInfo& result) {
    if (CocoonBreakDialog* d = self.get(); d && code == 0) d->ShowEggResult(result);
  };
  if (mEggSourceType == EggSourceType::Warehouse) ApiHelper::OpenWareHorseMantisEgg(mBreedingSlotIndex, done);
  else ApiHelper::OpenMantisEgg(mBreedingSlotIndex, done);
}

namespace {

void OfferSpecialEgg(AdTipType adType, std::shared_ptr<MantisBaseInfo> twin) {
  if (adType != AdTipType::Twin && adType != AdTipType::Variation && adType != AdTipType::Formula) return;
  auto params = std::make_shared<ParamMap>();
  (*params)["adTipType"] = adType;
  (*params)["callBack"] = std::function<void()>([twin] {
    if (!twin) return;
    if (auto goods = ApiHelper::AddMyMantis(twin, MantisPlace::Breed)) GameFunction::OpenRewardDialog({goods});
  });
  Open(Constant::AdTipOpenDialog, params);
}

void OpenHatchResult(std::shared_ptr<GoodsInfo> goods, bool isWenDing, float average, AdTipType adType,
                     std::shared_ptr<MantisBaseInfo> twin) {
  auto params = std::make_shared<ParamMap>();
  (*params)["mantisInfo"] = goods;
  (*params)["isBreed"] = true;
  (*params)["isWenDingBreed"] = isWenDing;
  (*params)["aveagerZhizi"] = average;
  (*params)["callBack"] = std::function<void()>([adType, twin] { OfferSpecialEgg(adType, twin); });
  // The hatching dialog stays above the result so that its own slide-out is seen.
  // The dialog layer's SetParentLast acts only on a path still being created, so the open
  // hatching dialog is moved to the front here.
  Open(Constant::ShowRewardMantisDialog, params, [](bool created) {
    if (!created || !DialogManager::Instance) return;
    if (BaseDialog* hatch = DialogManager::Instance->FindDialog(std::string(Constant::CocoonBreakDialog)))
      hatch->transform()->SetAsLastSibling();
  });
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Sound/CatchManti.mp3", true, 1.f);
}

}  // namespace

void CocoonBreakDialog::ShowEggResult(const BreedEggResultInfo& result) {
  if (mBreedCallBack) mBreedCallBack(mBreedingSlotIndex);
  std::shared_ptr<GoodsInfo> goods = result.rewards.empty() ? nullptr : result.rewards[0];
  SetActive(mEggIconImg, false);
  mIsCanClose = false;
  const bool isWenDing = mIsWenDingBreed;
  const float average = mAverageZhizhi;
  const AdTipType adType = result.adType;
  std::shared_ptr<MantisBaseInfo> twin = result.doubleEggMantisInfo;
  engine::Ref<CocoonBreakDialog> self(this);
  auto resultStep = [self, goods, isWenDing, average, adType, twin] {
    if (CocoonBreakDialog* d = self.get()) {
      SetActive(d->mBGObj, false);
      SetActive(d->mDownObj, false);
      d->mIsCanClose = true;
    }
    if (!goods || !goods->mantisInfo) return;
    auto open = [goods, isWenDing, average, adType, twin] { OpenHatchResult(goods, isWenDing, average, adType, twin); };
    if (IsShown(goods->mantisInfo->ID)) {
      open();
      return;
    }
    auto params = std::make_shared<ParamMap>();
    (*params)["mantisUid"] = goods->mantisInfo->uid;
    (*params)["callBack"] = std::function<void()>(open);
    Open(Constant::NewGetMantisDialog, params);
  };
  auto endStep = [self] {
    if (CocoonBreakDialog* d = self.get()) d->CloseAnim();
  };
  if (OpenEggSkeleGCtr* anim = mOpenEggSkeleGCtr.get()) {
    anim->PlayAnim(mEggQuality, resultStep, endStep);
  } else {
    StartSchedulerOnce(resultStep, OpenEggSkeleGCtr::kResultDelay);
    StartSchedulerOnce(endStep, OpenEggSkeleGCtr::kEndDelay);
  }
}

void CocoonBreakDialog::Skip() {
  if (!mMantisEggInfo) return;
  const int32_t index = mBreedingSlotIndex;
  if (mEggSourceType == EggSourceType::Warehouse) {
    GameFunction::ShowRewardAd(DataConstant::AdPosition_Breeding_SkipTime,
                               [index] { ApiHelper::ClearWareHorseMantisEggDownTime(index); });
    return;
  }
  ApiHelper::ClearMantisEggDownTime(index, [](int32_t code) {
    if (code == 0) DialogManager::AddTipDialog("成功跳过时间");
  });
}

void CocoonBreakDialog::ThrowEgg() {
  if (!mMantisEggInfo) return;
  engine::Ref<CocoonBreakDialog> self(this);
  DialogManager::AddPopDialog(
      "是否遗弃虫卵",
      [self] {
        CocoonBreakDialog* d = self.get();
        if (!d) return;
        auto done = [self](int32_t code) {
          CocoonBreakDialog* dialog = self.get();
          if (!dialog || code != 0) return;
          DialogManager::AddTipDialog("成功丢弃虫卵");
          if (dialog->mBreedCallBack) dialog->mBreedCallBack(dialog->mBreedingSlotIndex);
          dialog->CloseAnim();
        };
        if (d->mEggSourceType == EggSourceType::Warehouse) ApiHelper::BreakWareHorsemantisEgg(d->mBreedingSlotIndex, done);
        else ApiHelper::BreakGenerateEgg(d->mBreedingSlotIndex, done);
      },
      nullptr);
}

void CocoonBreakDialog::CloseAnim() {
  engine::Ref<CocoonBreakDialog> self(this);
  BreedSlide::Out(mContentTran.get(), mSequeue, [self] {
    if (CocoonBreakDialog* d = self.get()) DialogManager::DestroyDialog(d);
  });
}

// ---- special-egg prompt ----

void AdTipOpenDialog::Start() {
  Read(*this, "adTipType", mAdTipType);
  Read(*this, "callBack", mCallBack);
  Read(*this, "JudgeCanAd", mJudgeCanAd);
  mAdPosition.clear();
  const int32_t i = static_cast<int32_t>(mAdTipType);
  if (i < 0 || i > 3) return;
  const auto at = [i](const std::vector<std::string>& list) {
    return static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : std::string();
  };
  if (engine::Image* tip = mTipImg.get()) RunaHelper::UpdateSprite(at(mTipSprites), tip, false);
  SetSprite(at(mBtnLabelSprites), mBtnLabelImg);
  SetSprite(at(mContentDecSprites), mContentDesImg);
  struct Look {
    bool background;
    const std::string* position;
    engine::TextAnchor alignment;
    const char* text;
  };
  static const Look looks[] = {
      {false, &DataConstant::AdPosition_TwinCocoon, engine::TextAnchor::MiddleLeft,
       "恭喜你获得了一枚<color=#FD1D41>高资质卵</color>，开启后<color=#FD1D41>额外</color>获得一只螳螂，获得<color=#FD1D41>高资质</"
       "color>螳螂的概率提升<color=#FD1D41>300%</color>"},
      {true, &DataConstant::AdPosition_InevitableInheritance, engine::TextAnchor::MiddleCenter,
       "主螳螂至少会继承副螳螂的一个最高天赋。"},
      {false, &DataConstant::AdPosition_StableVariation, engine::TextAnchor::MiddleLeft,
       "恭喜你获得了一枚<color=#FD1D41>变异卵</color>，开启后可获得一只<color=#FD1D41>异种螳螂</color>。"},
      {false, &DataConstant::AdPosition_StableFormula, engine::TextAnchor::MiddleCenter,
       "恭喜你获得了一枚<color=#FD1D41>进化卵</color>，开启后获得一只<color=#FD1D41>进化后的螳螂</color>。"},
  };
  const Look& look = looks[i];
  SetActive(mBgBtn, look.background);
  mAdPosition = *look.position;
  if (engine::Text* des = mDesText.get()) {
    des->alignment = look.alignment;
    des->text = TranslateText(look.text);
  }
  DataAnalyticsManager::OnRewardVideoButtonShow(mAdPosition);
}

void AdTipOpenDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "CloseBtn") {
    DialogManager::DestroyDialog(this);
    return;
  }
  if (param != "AdBtn" || mAdPosition.empty()) return;
  if (mJudgeCanAd && !mJudgeCanAd()) return;
  engine::Ref<AdTipOpenDialog> self(this);
  std::function<void()> reward = mCallBack;
  GameFunction::ShowRewardAd(mAdPosition, [self, reward] {
    if (reward) reward();
    if (AdTipOpenDialog* d = self.get()) DialogManager::DestroyDialog(d);
  });
}

// ---- result dialog ----

void ShowRewardMantisDialog::Start() {
  SetActive(mSellObj, false);
  std::shared_ptr<GoodsInfo> goods;
  Read(*this, "mantisInfo", goods);
  if (!goods || !goods->mantisInfo) return;
  mMantis = goods->mantisInfo;
  const std::shared_ptr<MantisBaseInfo>& m = mMantis;
  Read(*this, "isBreed", mIsBreed);
  SetActive(mSellObj, mIsBreed && GameFunction::IsUnlockFunction("QuickSale", false));
  SetActive(mTipObj, mIsBreed);
  SetActive(mNormalTipObj, !mIsBreed);
  const auto data = m->GetRealData();
  if (data) {
    SetSprite(widgets::CareerIconPath(data->career), mCarrerIconImg);
    SetShenYI(data->specialUnits);
    SetText(mNameTxt, TranslateText(data->name));
    const std::string q = std::to_string(data->quality) + ".png";
    if (engine::Image* bg = mMantisQualityBgIconImg.get())
      RunaHelper::UpdateSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi" + q, bg, false);
    SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + q, mMantisQualityIconImg);
  }
  widgets::ShowStarBadge(mStarQuality, m->starQuality);
  InitMantisMsg(m);

  SetActive(mAddZiZhiTitleICon, mIsBreed);
  if (mIsBreed) {
    float average = 0;
    Read(*this, "aveagerZhizi", average);
    const auto d = static_cast<int64_t>(std::floor(m->extraZiZhi - average));
    SetText(mAddZhizhiTxt, std::to_string(d < 0 ? -d : d));
    SetColor(mAddZhizhiTxt, d < 0 ? "#F94E4A" : "#73E596");
    SetSprite(d < 0 ? "Dialog/Common/Res/img_fanyu_jiantou1.png" : "Dialog/Common/Res/img_fanyu_jiantou.png",
              mAddZiZhiTitleICon);
  }
  if (MantisUIRoot* figure = mMantisSpine.get()) figure->SetMantiParts(m->ID, m);
  bool isWenDing = false;
  if (Read(*this, "isWenDingBreed", isWenDing))
    GuideSeam::Get().TriggerCommand(isWenDing ? GuideCommand::WenDingBreed : GuideCommand::BuWenDingBreed);
}

void ShowRewardMantisDialog::SetShenYI(int32_t specialUnits) {
  SetSprite(mAreaSlotPath + std::to_string(specialUnits) + ".png", mAreaSlotImg);
  // An unmarked kind stands on the plain pedestal.
  if (!widgets::ShowSpecialMark(mShenOrYiImg, specialUnits, widgets::OtherKindMark::Hide) && specialUnits != 0)
    SetSprite(mAreaSlotPath + "0.png", mAreaSlotImg);
}

void ShowRewardMantisDialog::InitMantisMsg(const std::shared_ptr<MantisBaseInfo>& mantis) {
  const auto data = mantis->GetRealData();
  if (!data) return;
  const auto attribute = [&](int32_t code) {
    const float* v = data->attributes.Find(ToAttribute(code));
    return Science(v ? *v : 0.f);
  };
  SetText(mPowerTxt, Science(data->fightPower));
  SetText(mHpTxt, attribute(201));
  SetText(mAttackTxt, attribute(101));
  SetText(mAttackSpeedTxt, attribute(203));
  SetText(mMoveSpeedTxt, attribute(9001));
  SetText(mZhiZiTxt, Science(data->finialZiZhi));
  SetSprite("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" + std::to_string(data->ziZhiScore) + ".png",
            mZhiZhiQualityIcon);
  FillTalents(mSkillItems, mNoSkillObj, mantis->talentInfos);
}

void ShowRewardMantisDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  std::function<void()> callBack;
  Read(*this, "callBack", callBack);
  if (callBack) callBack();
  DialogManager::DestroyDialog(this);
}

void ShowRewardMantisDialog::SellBtnClick() {
  if (!mMantis) return;
  engine::Ref<ShowRewardMantisDialog> self(this);
  ApiHelper::SellMantis(mMantis->uid, [self](int32_t code, const ApiHelper::GoodsList&) {
    if (code != 0) return;
    DialogManager::AddTipDialog("成功放生");
    if (ShowRewardMantisDialog* d = self.get()) DialogManager::DestroyDialog(d);
  });
}

void ShowRewardMantisDialog::CarrerBtnClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::CreateDialogOrTip(Constant::MantisCarrerDialog);
}

// ---- quick sell, sell tip, aptitude help ----

void QuickSellDialog::SellClick() {
  UiHooks::PlayDefaultClickSound();
  engine::Ref<QuickSellDialog> self(this);
  ApiHelper::QuicklySellMantis([self](int32_t code, const ApiHelper::GoodsList& goods) {
    if (code != 0) return;
    GameFunction::OpenRewardDialog(goods);
    if (QuickSellDialog* d = self.get()) DialogManager::DestroyDialog(d);
  });
}

void QuickSellDialog::CloseClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void SellMantisTipDialog::ButtonClick(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  if (parameter == "goTo") {
    DialogManager::DestroyAllDialog();
    DialogManager::CreateDialogOrTip(Constant::EnvironmentalUPDialog);
  } else if (parameter == "cancle") {
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
    GuideSeam::Get().TriggerCommand(GuideCommand::SellMantis);
    DialogManager::DestroyAllDialog();
  } else if (parameter == "close") {
    DialogManager::DestroyDialog(this);
  }
}

void StableBreedMsgDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void QualificationDescriptionDialog::CloseButtonClick() { DialogManager::DestroyDialog(this); }

void ZhiZiQualityWeight::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  Open(Constant::QualificationDescriptionDialog);
}

// ---- warehouse ----

void AutoEggItem::Init(std::shared_ptr<MantisEggInfo> mantisEggInfo, int32_t index,
                       std::function<void(int32_t)> callBack) {
  mMantisEggInfo = std::move(mantisEggInfo);
  mIndex = index;
  mCallBack = std::move(callBack);
  engine::GameObject* lockPanel = nullptr;
  if (engine::Text* t = mUnlockTxt.get())
    if (engine::Transform* parent = t->transform()->parent()) lockPanel = parent->gameObject();
  const auto* row = StaticDataInterface::Unlock.GetUnlockValue("AutoBreedSlot_" + std::to_string(index + 1));
  if (row && std::atoi(row->Parameter.c_str()) >= UserModel::Instance()->mChapterID) {
    SetActive(lockPanel, true);
    SetActive(mNoHaveObj, true);
    SetActive(mHaveObj, false);
    SetActive(mEggImg, false);
    if (const auto* chapter = StaticDataInterface::Chapter.GetChapter(std::atoi(row->Parameter.c_str())))
      SetText(mUnlockTxt, TranslateText(chapter->Name));
    return;
  }
  SetActive(lockPanel, false);
  Refresh(mMantisEggInfo);
}

void AutoEggItem::Refresh(std::shared_ptr<MantisEggInfo> mantisEggInfo) {
  mMantisEggInfo = std::move(mantisEggInfo);
  SetActive(mHaveObj, true);
  SetActive(mNoHaveObj, false);
  SetActive(mEggImg, mMantisEggInfo != nullptr);
  if (mMantisEggInfo) SetSprite(EggPicture(mMantisEggInfo->quality), mEggImg);
}

void AutoEggItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  if (!mMantisEggInfo) return;
  auto params = std::make_shared<ParamMap>();
  (*params)["eggSourceType"] = EggSourceType::Warehouse;
  (*params)["slotIndex"] = mIndex;
  (*params)["eggInfo"] = mMantisEggInfo;
  (*params)["callBack"] = mCallBack;
  Open(Constant::CocoonBreakDialog, params);
}

void AutoBreedEggDialog::Start() {
  BreedSlide::In(mContentTran.get(), mSequeue);
  const auto& ware = UserModel::Instance()->mWareHouseEggInfos;
  engine::Ref<AutoBreedEggDialog> self(this);
  auto refresh = [self](int32_t index) {
    if (AutoBreedEggDialog* d = self.get()) d->RefreshAllEggItems(index);
  };
  for (size_t i = 0; i < mAutoEggItems.size(); ++i)
    if (AutoEggItem* item = mAutoEggItems[i].get())
      item->Init(i < ware.size() ? ware[i] : nullptr, static_cast<int32_t>(i), refresh);
  // Against the slot views here, against the unlocked slots on a refresh: both as the game has them.
  SetActive(mMaxRemainObj, ware.size() >= mAutoEggItems.size());
  const bool on = UserModel::Instance()->mIsOpenAutoBreed;
  SetActive(mOpenAutoEggObj, !on);
  SetActive(mCloseAutoEggObj, on);
}

void AutoBreedEggDialog::RefreshAllEggItems(int32_t) {
  const auto& ware = UserModel::Instance()->mWareHouseEggInfos;
  for (size_t i = 0; i < mAutoEggItems.size(); ++i)
    if (AutoEggItem* item = mAutoEggItems[i].get()) item->Refresh(i < ware.size() ? ware[i] : nullptr);
  const int32_t unlocked = GameFunction::GetUnlockAutoBreedCount();
  SetActive(mMaxRemainObj, static_cast<int64_t>(ware.size()) >= unlocked);
}

void AutoBreedEggDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  std::function<void()> callBack;
  Read(*this, "callBack", callBack);
  if (param == "Close") {
    engine::Ref<AutoBreedEggDialog> self(this);
    BreedSlide::Out(mContentTran.get(), mSequeue, [self] {
      if (AutoBreedEggDialog* d = self.get()) DialogManager::DestroyDialog(d);
    });
  } else if (param == "OpenAuto" || param == "CloseAuto") {
    const bool on = param == "OpenAuto";
    ApiHelper::OpenAutoBreed(on);
    SetActive(mOpenAutoEggObj, !on);
    SetActive(mCloseAutoEggObj, on);
    if (callBack) callBack();
  }
}

void FlyEggWidget::PlayAnim() {
  const int32_t mod = EggMod(mMantisEggInfo ? mMantisEggInfo->quality : 0);
  engine::SkeletonGraphic* figure = engine::NeededRef(this, "mSkeletonG", mSkeletonG);
  DressSkeleton(figure, {"luan2", "luan3", "luan"}, mod);
  PlayOnce(figure, "wancheng");
}

// ---- breed helper ----

void CrazyMutation::Start() {
  if (const auto* row = StaticDataInterface::Unlock.GetUnlockValue("BreedAssistantUnlock"))
    mCrazyMutationsUnlockChapter = std::atoi(row->Parameter.c_str());
  gameObject()->SetActive(GameFunction::AdsIsOpen());
  Init();
  StartScheduler([this] { Init(); }, 1.f, -1);
}

void CrazyMutation::Init() {
  const UserModel* user = UserModel::Instance();
  if (mCrazyMutationsUnlockChapter >= user->mChapterID) {
    SetActive(mContentObj, false);
    return;
  }
  SetActive(mContentObj, true);
  SetActive(mDownTimeTxt, user->mBreedHelperTime > 0);
  SetActive(mFireSkeltonG, GameFunction::IsBuyBreedVip());
}

void CrazyMutation::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  if (GameFunction::IsBuyBreedVip()) {
    DialogManager::AddTipDialog("繁育助手已激活");
    return;
  }
  auto params = std::make_shared<ParamMap>();
  (*params)["VIPType"] = VipType::Breed;
  DialogManager::CreateDialogOrTip(Constant::NewVipPushDialog, params);
}

void CrazyMutationDialog::Start() {
  UpdateAddTime();
  PaintRemaining();
  StartScheduler([this] { PaintRemaining(); }, 1.f, -1);
}

void CrazyMutationDialog::PaintRemaining() {
  SetText(mDownTimeTxt, Utils::GetTimeHMS(UserModel::Instance()->mBreedHelperTime));
}

void CrazyMutationDialog::UpdateAddTime() {
  const int64_t add = GameFunction::GetBreedHelperAddTime(UserModel::Instance()->mBreedHelperUseTimes);
  SetText(mAddDownTimeTxt, "+" + GameFunction::GetTranslationText("{level}分钟", "{level}", std::to_string(add / 60)));
}

void CrazyMutationDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Close") {
    DialogManager::DestroyDialog(this);
    return;
  }
  if (param != "Ads") return;
  const UserModel* user = UserModel::Instance();
  const int64_t add = GameFunction::GetBreedHelperAddTime(user->mBreedHelperUseTimes);
  // The ceiling is checked before the advertisement, so a full helper never plays one for nothing.
  if (StaticDataInterface::Configs.GetLongDataById("HelperMaxTime") < add + user->mBreedHelperTime) {
    DialogManager::AddTipDialog("已达最大累计时间");
    return;
  }
  engine::Ref<CrazyMutationDialog> self(this);
  GameFunction::ShowRewardAd(DataConstant::AdPosition_Breed_AdsCrazyMutation, [self] {
    ApiHelper::StartBreedBianYiDuring([self](int32_t code) {
      CrazyMutationDialog* d = self.get();
      if (!d || code != 0) return;
      d->UpdateAddTime();
      d->PaintRemaining();
    });
  });
}

}  // namespace game
