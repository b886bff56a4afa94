// The sample completion roulette and result.
#include "game/collection/SampleCompletion.hpp"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/SampleWorkshop.hpp"
#include "game/core/Log.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;

namespace {

// The slowest speed the roulette runs at when its settings would let it reach 0 or below.
constexpr float kSlowestSpeed = 0.1f;

// Collecting a finished job runs through two dialogs that share one parameter map.
// OpenSpecimenCompletion rolls the part before anything is shown, so the roulette merely plays
// towards a known result. The first dialog steps a SpecimenRoulette from FixedUpdate until it
// stops on that part; its button then closes it and passes the same map to the result dialog. That
// one shows the part and the reward, and its ButtonClick sends the end request and runs the
// opener's callback on success.
template <class T>
T Param(const BaseDialog& d, const std::string& key, T fallback) {
  const std::any v = d.GetParameter(key);
  // any_cast matches the exact type: a slotIndex stored as int64_t would not be read as int32_t,
  // and the fallback would be used.
  if (const auto* p = std::any_cast<T>(&v)) return *p;
  return fallback;
}

struct PartPictures {
  std::string head, claw, legs, body;
};

PartPictures PicturesOf(const Static_MantisType_t& row, const std::string& path) {
  auto mod = [](const std::string& id) {
    // A part id without a row gives an empty Mod, so a path is still formed, ending in TL__1.png
    // for the head.
    const auto* part = StaticDataInterface::MantisBodyParts.GetMantisPart(id);
    return part ? part->Mod : std::string();
  };
  return {path + "TL_" + mod(row.AccessoryHead) + "_1.png", path + "TL_" + mod(row.AccessoryClaw) + "_2.png",
          path + "TL_" + mod(row.AccessoryBody) + "_3.png", path + "TL_" + mod(row.AccessoryBody) + "_5.png"};
}

}  // namespace

bool OpenSpecimenCompletion(int32_t slotIndex, const std::string& mantisID, std::function<void()> callBack) {
  const UserModel* user = UserModel::Instance();
  if (!user) return false;
  std::vector<MantisPartType> made;
  if (const auto* parts = user->mSpecimenInfos.Find(mantisID)) made = *parts;
  // The roll does not look at what is already made, so a repeat can come up; isGet records that
  // for both dialogs.
  const auto part = static_cast<MantisPartType>(RandomHelper::RandomRange(1, 4));
  const bool isGet = std::find(made.begin(), made.end(), part) != made.end();
  // Values are kept as std::any, so the keys and types stored here must match the Param calls in
  // both Start methods and the callBack cast in the result's ButtonClick.
  DialogManager::CreateDialog(std::string(Constant::MantisSpecimentSuccessDialog),
                              std::make_shared<ParamMap>(ParamMap{{"slotIndex", slotIndex},
                                                                  {"mantisId", mantisID},
                                                                  {"mantisPartType", part},
                                                                  {"isGet", isGet},
                                                                  {"callBack", std::move(callBack)}}),
                              nullptr);
  return true;
}

// ---- roulette ----

bool SpecimenRoulette::Step(float dt) {
  // Settings that would take the speed to 0 or below froze the roulette before the rolled
  // frame came up: the speed stops falling at the slow speed, which is kept above 0.
  const float slowest = std::max(mMinSpeed, kSlowestSpeed);
  if (mSpeed <= 0 && !mStopped) mSpeed = slowest;
  mChangeIntervalTemp += dt * mSpeed;
  if (mChangeIntervalTemp < mChangeInterval || mStopped) return false;
  mStartIndex += 1;
  // With speed 2, fall 1 and minimum 0.8 the speed goes 2, 1, 0.8 over the first two changes. A
  // fall of 0 or less jumps straight to the slow speed, since the stop below would otherwise not
  // be reached.
  if (mSpeed > slowest) mSpeed = mDeSpeed > 0 ? std::max(mSpeed - mDeSpeed, slowest) : slowest;
  // Frames count from 0 and parts from 1, so mPart must lie in 1 to mFrames or the roulette runs
  // on without end. With the defaults part 3 stops on the second change, part 1 on the third and
  // part 2 on the fourth.
  if (mSpeed <= slowest && mPart == ShownFrame() + 1) {
    mSpeed = 0;
    mStopped = true;
  }
  // The overshoot is dropped, so a step changes the frame at most once.
  mChangeIntervalTemp = 0;
  return true;
}

void MantisSpecimentSuccessDialog::Start() {
  SetActive(mRemainTxtObj, false);
  SetActive(mIsNewSignObj, false);
  mIsCanClose = false;
  mSlotIndex = Param<int32_t>(*this, "slotIndex", 1);
  mMantisID = Param<std::string>(*this, "mantisId", "");
  mMantisPartType = Param<MantisPartType>(*this, "mantisPartType", MantisPartType::Head);
  mIsGet = Param<bool>(*this, "isGet", false);
  if (const auto* row = StaticDataInterface::MantisType.GetMantisType(mMantisID)) {
    widgets::SetSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi" + std::to_string(row->Quality) + ".png",
                       mQualityBgImg);
    const PartPictures p = PicturesOf(*row, mPath);
    widgets::SetSprite(p.head, mMantisHeadImg);
    widgets::SetSprite(p.claw, mMantisZhua1Img);
    widgets::SetSprite(p.legs, mMantisZhua2Img);
    widgets::SetSprite(p.body, mMantisBodyImg);
  } else {
    // An unknown type is logged but the roulette still runs, so the dialog can reach its stop and
    // be clicked away.
    Log::Error("不存在的" + mMantisID);
  }
  // A fresh roulette brings back frame 0 and the -0.5 lead-in: with interval 0.2 and speed 2 the
  // first change comes after 0.7 / 2 = 0.35 seconds.
  mRoulette = SpecimenRoulette{};
  mRoulette.mChangeInterval = mChangeInterval;
  mRoulette.mSpeed = mSpeed;
  mRoulette.mDeSpeed = mDeSpeed;
  mRoulette.mMinSpeed = mMinSpeed;
  mRoulette.mPart = static_cast<int32_t>(mMantisPartType);
  ShowFrame();
}

void MantisSpecimentSuccessDialog::ShowFrame() {
  for (size_t i = 0; i < mMantisPartObjs.size(); ++i)
    SetActive(mMantisPartObjs[i], static_cast<int32_t>(i) == mRoulette.ShownFrame());
}

void MantisSpecimentSuccessDialog::FixedUpdate() {
  if (mIsCanClose) return;
  if (!mRoulette.Step(engine::Time::fixedDeltaTime())) return;
  ShowFrame();
  if (!mRoulette.mStopped) return;
  // The new sign appears only for a part not made before, and the button stays dead until this
  // point.
  SetActive(mIsNewSignObj, !mIsGet);
  SetActive(mRemainTxtObj, true);
  mIsCanClose = true;
}

void MantisSpecimentSuccessDialog::ButtonClick() {
  if (!mIsCanClose) return;
  UiHooks::PlayDefaultClickSound();
  // Taken before DestroyDialog, so the shared map outlives this dialog and carries the callback to
  // the next one.
  std::shared_ptr<ParamMap> params = GetParameter();
  DialogManager::DestroyDialog(this);
  DialogManager::CreateDialog(std::string(Constant::MantisSepcimentMakeFinishedDialog), params, nullptr);
}

// ---- result ----

void MantisSepcimentMakeFinishedDialog::Start() {
  SetActive(mSpineObj, false);
  mSlotIndex = Param<int32_t>(*this, "slotIndex", 1);
  mMantisID = Param<std::string>(*this, "mantisId", "");
  mMantisPartType = Param<MantisPartType>(*this, "mantisPartType", MantisPartType::Head);
  const bool isGet = Param<bool>(*this, "isGet", false);
  const auto* row = StaticDataInterface::MantisType.GetMantisType(mMantisID);
  if (!row) {
    Log::Error("不存在的" + mMantisID);
    return;
  }
  widgets::SetText(mNameTxt, TranslateText(row->Name));
  if (MantisUIRoot* figure = mMantisUiRoot.get()) {
    figure->SetMantisSpecimentParts(mMantisID, -1);
    figure->SetMantisSpecimentLightOrMark(mMantisID);
    // A new part is passed with isGet false here and gets its own light call 0.2 seconds later, at
    // the end of this method.
    figure->SetMantisSpecimentOnePartLight(mMantisPartType, isGet);
  }
  const PartPictures p = PicturesOf(*row, mPath);
  auto caption = [this](size_t i) {
    if (i < mMantisTypeSprites.size()) widgets::SetSprite(mMantisTypeSprites[i], mMantisTypeImg);
  };
  auto show = [](const engine::Ref<engine::Image>& img, const std::string& path) {
    SetActive(img, true);
    widgets::SetSprite(path, img);
  };
  // Pictures are switched on here and none are switched off. A claw result shows two of them, claw
  // and legs; head is the default case.
  switch (mMantisPartType) {
    case MantisPartType::Body: caption(2); show(mMantisBodyImg, p.body); break;
    case MantisPartType::Claw: caption(1); show(mMantisZhua1Img, p.claw); show(mMantisZhua2Img, p.legs); break;
    default: caption(0); show(mMantisHeadImg, p.head); break;
  }
  // Ids and counts are paired by position, so the shorter list decides: 3 ids with 2 counts give 2
  // rewards, and the cells past that are hidden.
  const size_t rewards = std::min(row->RewardProp.size(), row->RewardPropNum.size());
  for (size_t i = 0; i < mRewardItems.size(); ++i) {
    GoodsItem* g = mRewardItems[i].get();
    if (!g) continue;
    g->gameObject()->SetActive(i < rewards);
    if (i < rewards) g->InitProp(row->RewardProp[i], row->RewardPropNum[i], true);
  }
  for (auto& mark : mHaveGetObjs) SetActive(mark, false);
  if (!isGet) {
    SetActive(mSpineObj, true);
    const MantisPartType part = mMantisPartType;
    StartSchedulerOnce(
        [this, part] {
          if (MantisUIRoot* figure = mMantisUiRoot.get()) figure->SetMantisSpecimentOnePartDoLight(part);
        },
        0.2f);
  }
}

// The reply captures a copy of the callback and not the dialog, which is destroyed as soon as the
// request is sent. A non-zero code runs neither the callback nor the reward dialog.
void MantisSepcimentMakeFinishedDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  const std::any cb = GetParameter("callBack");
  std::function<void()> callBack;
  if (const auto* f = std::any_cast<std::function<void()>>(&cb)) callBack = *f;
  ApiHelper::EndMakeMantisSpecimen(mSlotIndex, mMantisPartType,
                                   [callBack](int32_t code, const ApiHelper::GoodsList& goods) {
                                     if (code != 0) return;
                                     if (callBack) callBack();
                                     if (!goods.empty()) GameFunction::OpenRewardDialog(goods);
                                   });
  DialogManager::DestroyDialog(this);
}

// Closes without sending the end request or running the callback.
void MantisSepcimentMakeFinishedDialog::CloseBtnClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

}  // namespace game
