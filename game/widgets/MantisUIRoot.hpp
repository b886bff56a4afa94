// The flat, layered mantis figure that list rows, reward icons and information panels hold:
// eight part images picked by the type's head, claw and body models, wings only for a mantis
// that has molted, and lit or dark colouring of its part groups for the collection screens.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/staticdata/StaticMantisBodyParts.hpp"

namespace engine {
class Image;
}

namespace game {

struct MantisBaseInfo;

class MantisUIRoot : public engine::Component {
 public:
  // Record mode (a record or a bare type) keeps this uid.
  static constexpr int64_t kRecordModeUid = -10;

  // Element 0 lit, element 1 dark.
  std::array<engine::Color, 2> mColor32s{engine::Color{1, 1, 1, 1}, engine::Color{0.35f, 0.35f, 0.35f, 1}};
  engine::Ref<engine::Image> mHeadLightImg;
  engine::Ref<engine::Image> mBodyLightImg;
  engine::Ref<engine::Image> mZhuaLightImg;
  engine::Ref<engine::Image> mTui1Img;
  engine::Ref<engine::Image> mTui2Img;
  engine::Ref<engine::Image> mQianZhua1Img;
  engine::Ref<engine::Image> mQianZhua2Img;
  engine::Ref<engine::Image> mChiBang1Img;
  engine::Ref<engine::Image> mChiBang2Img;
  engine::Ref<engine::Image> mShenTiImg;
  engine::Ref<engine::Image> mTouImg;
  std::string mPath = "Common/ImageRes/MantisMinParts/";
  const Static_MantisBodyParts_t* mMantisBodyPartData = nullptr;
  int64_t mMantisUid = -1;
  std::shared_ptr<MantisBaseInfo> mMantisBaseInfo;
  // The type last asked for by either drawing operation.
  std::string mMantisTypeID;

  MantisUIRoot() { receivesFrameCalls_ = false; }

  void SetMantiParts(const std::string& mantisTypeID, std::shared_ptr<MantisBaseInfo> mantisBaseInfo);
  void SetMantisSpecimentParts(const std::string& mantisTypeID, int64_t mantisUid);
  void SetShowOrHide(bool isShow);
  void SetMantisLight(const std::string& mantisID);
  void SetMantisSpecimentLightOrMark(const std::string& mantisID);
  void SetMantisSpecimentOnePartLight(MantisPartType mantisPartType, bool isLight);
  void SetHandBookSpecimentLightOrMark(bool isHave);
  void SetMantisSpecimentOnePartDoLight(MantisPartType mantisPartType);
  void CtrIsShowMantisWing(bool isShow);
  void SetMantisPartsLigth(bool /*isShowLight*/) {}
  bool IsContiansOne(const std::string& /*mantisID*/) const { return false; }

  // mPath + "TL_" + model + "_" + n + ".png".
  std::string PartPath(const std::string& mod, int n) const;

 private:
  enum class Grouping { Specimen, Collection };
  void DrawType(const std::string& mantisTypeID);
  void ShowWings();
  std::vector<engine::Image*> Group(MantisPartType type, Grouping grouping) const;
  void Paint(MantisPartType type, Grouping grouping, bool lit);
  engine::Image* LightImage(MantisPartType type) const;
};

}  // namespace game
