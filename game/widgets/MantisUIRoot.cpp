#include "game/widgets/MantisUIRoot.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void MantisUIRoot::SetMantiParts(const std::string& mantisTypeID, std::shared_ptr<MantisBaseInfo> mantisBaseInfo) {
  mMantisBaseInfo = std::move(mantisBaseInfo);
  mMantisUid = kRecordModeUid;
  mMantisTypeID = mantisTypeID;
}

void MantisUIRoot::SetMantisSpecimentParts(const std::string& mantisTypeID, int64_t mantisUid) {
  mMantisUid = mantisUid;
  mMantisTypeID = mantisTypeID;
}

void MantisUIRoot::SetShowOrHide(bool isShow) { gameObject()->SetActive(isShow); }

// The colourings and the flash come with the figure's part images.
void MantisUIRoot::SetMantisLight(const std::string&) {}
void MantisUIRoot::SetMantisSpecimentLightOrMark(const std::string&) {}
void MantisUIRoot::SetMantisSpecimentOnePartLight(MantisPartType, bool) {}
void MantisUIRoot::SetHandBookSpecimentLightOrMark(bool) {}
void MantisUIRoot::SetMantisSpecimentOnePartDoLight(MantisPartType) {}
void MantisUIRoot::CtrIsShowMantisWing(bool) {}

}  // namespace game
