// The animated mantis of the larger screens: one shared skeleton dressed with the attachments
// of a type's head, claw and body models (wings for a mantis that has molted), kept alive by a
// random idle animation, and playing the eating and other named animations screens ask for.
// A dialog base only for its scheduler; it is never opened as a dialog.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/Object.hpp"
#include "game/core/TemplatePaths.hpp"
#include "game/staticdata/StaticMantisBodyParts.hpp"
#include "game/ui/BaseDialog.hpp"

namespace game {

struct MantisBaseInfo;

// Parsed skeleton data by asset path, shared by every figure of the run; null on a missing
// or malformed file (reported once).
std::shared_ptr<engine::SkeletonData> LoadSkeletonData(const std::string& path);
// The path LoadSkeletonData read the data from ("" for data it did not load), so a copied figure keeps it.
std::string SkeletonDataPath(const engine::SkeletonData* data);

class MantisSpineRoot : public BaseDialog {
 public:
  enum class MantisIdleType { None = 0, daiji = 1, daiji2 = 2, daiji3 = 3 };
  static std::string IdleName(MantisIdleType t);

  std::vector<MantisIdleType> mMantisIdleTypes{MantisIdleType::daiji, MantisIdleType::daiji2, MantisIdleType::daiji3};
  // Found on the figure's object (added there when the template has none).
  engine::Ref<engine::SkeletonGraphic> mMantisSpine;
  bool mIsPlayIdle = false;
  int64_t mSchedulerUid = -1;
  const Static_MantisBodyParts_t* mBodyPartData = nullptr;
  std::shared_ptr<MantisBaseInfo> mMantisInfo;
  // The shared mantis skeleton.
  std::string mSkeletonDataPath{TemplatePaths::MantisSkeleton};

  void Awake() override;

  void SetMantis(const std::string& mantisTypeID, std::shared_ptr<MantisBaseInfo> myMantisInfo);
  void PlayEatAnim(std::function<void()> callBack);
  void PlayBeEatAnim();
  void PlayAnim(const std::string& name, std::function<void()> callBack);
  void CancleIdle();
  void SetEmptyAnim();
  void SetSpeed(float speed);
  void SetShowOrHide(bool isShow);
  void SetOpposite(float flip);
  void SetColor(engine::Color color);

  engine::Skeleton* skeleton() const;
  engine::AnimationState* state() const;

 private:
  void EnsureSpine();
  void Dress(const std::string& family, int count, const std::string& mod);
  void DressOne(const std::string& slot, const std::string& mod);
  void PlayRandomIdle();
  void RandomMantisIdle();
};

}  // namespace game
