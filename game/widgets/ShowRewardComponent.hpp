// The reward feedback on the interface canvas: icons of the four flying currencies burst out
// and fly to their counters (Fly), or a prop's amount floats up from the screen point of a
// world position (Slip). Each copy belongs to the effect that made it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/routine/Routine.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/model/ModelEnums.hpp"

namespace engine {
class Image;
}

namespace game {

class ShowRewardComponent : public CustomBehaviour {
 public:
  static constexpr const char* kGetGoldSound = "Sound/GetGold.mp3";
  static inline ShowRewardComponent* Instance = nullptr;

  engine::Ref<engine::Image> mGoldImage;
  engine::Ref<engine::Image> mDiamondImage;
  engine::Ref<engine::Image> mExpImage;
  engine::Ref<engine::Image> mLeafImage;
  engine::Ref<engine::GameObject> mGoldDefaultEndPosition;
  engine::Ref<engine::GameObject> mDiamondDefaultEndPosition;
  engine::Ref<engine::GameObject> mExpDefaultEndPosition;
  engine::Ref<engine::GameObject> mLeafDefaultEndPosition;
  engine::Ref<engine::GameObject> mRewardNumberPrefab;
  // Rising amounts, oldest first.
  std::vector<engine::Ref<engine::GameObject>> mRewardNumberPrefabObjects;
  // Running tweens, stopped when the component goes.
  std::vector<engine::TweenPtr> mEventList;

  void ShowRewardEffect(const std::string& propID, int64_t count, ShowRewardEffectType effectType,
                        engine::Vec3 worldPosition);
  void ShowGoldGet(int64_t count);
  void ShowLeafGet(int64_t count);
  void ShowExpGet(int64_t count);
  void ShowDiamondGet(int64_t count);
  void ShowRewardPropNumber(const std::string& propId, int64_t count, engine::Vec3 worldPosition);
  void ShowRewardPropNumber(const std::string& propId, int64_t count) { ShowRewardPropNumber(propId, count, {}); }
  static int32_t GetShowCount(int64_t count);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowGetGoldTrain(engine::Vec3 worldPoint, float offsetRate, int32_t iconCount);
  engine::GameObject* CreateOne(engine::GameObject* obj, engine::Vec3 start, float offsetRate, bool anim);
  void OneGoldMoveToEndPoint(engine::GameObject* copy, engine::Vec3 end, float delayTime, float index);
  void ShowGet(engine::GameObject* obj, engine::Vec3 end, int32_t iconCount);
  engine::Routine CreateOne(engine::Ref<engine::GameObject> obj, int32_t index, engine::Vec3 start, engine::Vec3 end);
  void TweenAddToAutoMananger(const engine::TweenPtr& tween);
  void SetOffPosition();
  void RemoveTween(const engine::Tween* tween);
  static void PlayGetGoldSound();
};

}  // namespace game
