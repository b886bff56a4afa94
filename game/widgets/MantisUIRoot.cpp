/*
 * Draws a mantis as a stack of flat images and tints them to show which parts the user has. The
 * two setters choose where the wing answer comes from, the record or a uid, and then share
 * DrawType, which loads the sprites and ends the body case with the wings. The light methods do
 * not load sprites; they decide lit or unlit and pass it to Paint, which colours the images Group
 * returns. Group has two ways of sharing out the same images, so a caller must pass the grouping
 * its screen uses.
 */
#include "game/widgets/MantisUIRoot.hpp"

#include <algorithm>

#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/core/Log.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"

namespace game {

namespace {

void Show(engine::Image* image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}

}  // namespace

// Mod "12" and piece 7 give "TL_12_7.png" under mPath. DrawType uses pieces 1, 2, 3, 5, 7 and 8,
// and CtrIsShowMantisWing uses 4 and 6.
std::string MantisUIRoot::PartPath(const std::string& mod, int n) const {
  return mPath + "TL_" + mod + "_" + std::to_string(n) + ".png";
}

void MantisUIRoot::SetMantiParts(const std::string& mantisTypeID, std::shared_ptr<MantisBaseInfo> mantisBaseInfo) {
  mMantisBaseInfo = std::move(mantisBaseInfo);
  // This uid value tells ShowWings to read moltTimes from the record, so it has to be set before
  // DrawType.
  mMantisUid = kRecordModeUid;
  mMantisTypeID = mantisTypeID;
  DrawType(mantisTypeID);
}

// Leaves mMantisBaseInfo as it was; with any uid other than kRecordModeUid, ShowWings does not
// look at that record.
void MantisUIRoot::SetMantisSpecimentParts(const std::string& mantisTypeID, int64_t mantisUid) {
  mMantisUid = mantisUid;
  mMantisTypeID = mantisTypeID;
  DrawType(mantisTypeID);
}

void MantisUIRoot::DrawType(const std::string& mantisTypeID) {
  const auto* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
  if (!type) return;
  // A part drawn shows: some cells keep their parts clear until a mantis is drawn into them.
  auto set = [this](const std::string& mod, int n, const engine::Ref<engine::Image>& image) {
    if (!image) return;
    RunaHelper::UpdateSprite(PartPath(mod, n), image, true);
    // Only the alpha changes, so a tint set earlier by Paint stays on the image.
    image->color.a = 1;
  };
  for (const auto* id : {&type->AccessoryHead, &type->AccessoryBody, &type->AccessoryClaw}) {
    const auto* part = StaticDataInterface::MantisBodyParts.GetMantisPart(*id);
    if (!part) continue;
    switch (static_cast<MantisPartType>(part->Position)) {
      case MantisPartType::Head: set(part->Mod, 1, mTouImg); break;
      case MantisPartType::Claw:
        set(part->Mod, 7, mQianZhua1Img);
        set(part->Mod, 2, mQianZhua2Img);
        break;
      case MantisPartType::Body:
        // Set before ShowWings, which shows no wings without it and takes the wing pictures from
        // its Mod.
        mMantisBodyPartData = part;
        set(part->Mod, 5, mShenTiImg);
        set(part->Mod, 8, mTui1Img);
        set(part->Mod, 3, mTui2Img);
        ShowWings();
        break;
      default: break;
    }
  }
}

// The record decides only if the uid is kRecordModeUid and a record is present; in any other case
// the answer is looked up by mMantisUid.
void MantisUIRoot::ShowWings() {
  bool show = false;
  if (mMantisUid == kRecordModeUid && mMantisBaseInfo) show = mMantisBaseInfo->moltTimes != 0;
  else show = GameFunction::GetMantisIsShowWing(mMantisUid);
  CtrIsShowMantisWing(show && mMantisBodyPartData);
}

// Hiding ends after the two objects are switched off; the wing sprites are loaded only when they
// are to be seen.
void MantisUIRoot::CtrIsShowMantisWing(bool isShow) {
  Show(mChiBang1Img.get(), isShow);
  Show(mChiBang2Img.get(), isShow);
  if (!isShow || !mMantisBodyPartData) return;
  if (mChiBang1Img) RunaHelper::UpdateSprite(PartPath(mMantisBodyPartData->Mod, 6), mChiBang1Img, true);
  if (mChiBang2Img) RunaHelper::UpdateSprite(PartPath(mMantisBodyPartData->Mod, 4), mChiBang2Img, true);
}

void MantisUIRoot::SetShowOrHide(bool isShow) { gameObject()->SetActive(isShow); }

// Both groupings cover the same eight images and differ in mTui1Img and mTui2Img, which go with
// the claw for specimens and with the body for the collection. Entries can be null when an image
// is not linked, so callers test each one.
std::vector<engine::Image*> MantisUIRoot::Group(MantisPartType type, Grouping grouping) const {
  const bool specimen = grouping == Grouping::Specimen;
  switch (type) {
    case MantisPartType::Head: return {mTouImg.get()};
    case MantisPartType::Claw:
      if (specimen) return {mQianZhua1Img.get(), mQianZhua2Img.get(), mTui1Img.get(), mTui2Img.get()};
      return {mQianZhua1Img.get(), mQianZhua2Img.get()};
    case MantisPartType::Body:
      if (specimen) return {mShenTiImg.get(), mChiBang1Img.get(), mChiBang2Img.get()};
      return {mShenTiImg.get(), mChiBang1Img.get(), mChiBang2Img.get(), mTui1Img.get(), mTui2Img.get()};
    default: return {};
  }
}

void MantisUIRoot::Paint(MantisPartType type, Grouping grouping, bool lit) {
  // Entry 0 is the lit colour and entry 1 the unlit one. The whole colour is replaced, alpha
  // included, so this overrides the alpha DrawType set.
  const engine::Color c = mColor32s[lit ? 0 : 1];
  for (engine::Image* image : Group(type, grouping))
    if (image) image->color = c;
}

void MantisUIRoot::SetMantisLight(const std::string& mantisID) {
  const auto* type = StaticDataInterface::MantisType.GetMantisType(mantisID);
  if (!type) {
    Log::Error("不存在" + mantisID);
    return;
  }
  const auto& sampled = UserModel::Instance()->mSampleMantisTypeIDs;
  // One answer for the whole mantis: its type is either among the sampled ones or not, and all its
  // parts are painted alike.
  const bool lit = std::find(sampled.begin(), sampled.end(), mantisID) != sampled.end();
  for (const auto* id : {&type->AccessoryHead, &type->AccessoryClaw, &type->AccessoryBody}) {
    const auto* part = StaticDataInterface::MantisBodyParts.GetMantisPart(*id);
    if (!part) {
      Log::Error("不存在" + *id);
      continue;
    }
    // Painted by the part's Position. A part without a row has been logged and skipped, and its
    // images keep their colour.
    Paint(static_cast<MantisPartType>(part->Position), Grouping::Collection, lit);
  }
}

void MantisUIRoot::SetMantisSpecimentLightOrMark(const std::string& mantisID) {
  if (!StaticDataInterface::MantisType.GetMantisType(mantisID)) {
    Log::Error("不存在" + mantisID);
    return;
  }
  const auto& infos = UserModel::Instance()->mSpecimenInfos;
  // Null when no part of this type has been made, which leaves all three parts unlit.
  const std::vector<MantisPartType>* made = infos.Find(mantisID);
  for (MantisPartType t : {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body}) {
    // Each part is judged on its own. If only Head has been made, one image is lit and the other
    // seven are painted unlit.
    const bool lit = made && std::find(made->begin(), made->end(), t) != made->end();
    Paint(t, Grouping::Specimen, lit);
  }
}

void MantisUIRoot::SetMantisSpecimentOnePartLight(MantisPartType mantisPartType, bool isLight) {
  Paint(mantisPartType, Grouping::Specimen, isLight);
}

// Paints all three parts the same way from the caller's flag, with no lookup of user data.
void MantisUIRoot::SetHandBookSpecimentLightOrMark(bool isHave) {
  for (MantisPartType t : {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body})
    Paint(t, Grouping::Specimen, isHave);
}

engine::Image* MantisUIRoot::LightImage(MantisPartType type) const {
  switch (type) {
    case MantisPartType::Head: return mHeadLightImg.get();
    case MantisPartType::Claw: return mZhuaLightImg.get();
    case MantisPartType::Body: return mBodyLightImg.get();
    default: return nullptr;
  }
}

void MantisUIRoot::SetMantisSpecimentOnePartDoLight(MantisPartType mantisPartType) {
  // Types other than head, claw and body have no images, so they stop here.
  if (Group(mantisPartType, Grouping::Specimen).empty()) return;
  // Uses plain white at full alpha, not the lit entry of mColor32s.
  for (engine::Image* image : Group(mantisPartType, Grouping::Specimen))
    if (image) image->color = engine::Color{1, 1, 1, 1};
  engine::Image* light = LightImage(mantisPartType);
  if (!light) return;
  // Must be switched on before the fade, because the end of each run switches it off again.
  light->gameObject()->SetActive(true);
  engine::Ref<engine::Image> ref(light);
  // Fades to full alpha over 0.2 and then hides the light. The Ref is tested because the image may
  // be destroyed while the fade is still running.
  engine::tween::Fade(light, 1.f, 0.2f)->OnComplete([ref] {
    if (engine::Image* l = ref.get()) l->gameObject()->SetActive(false);
  });
}

}  // namespace game
