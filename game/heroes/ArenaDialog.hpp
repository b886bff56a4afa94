// The one-by-one arena's entry: the next arena level with its opponent, fight power and rewards,
// the mantis the player sends (chosen in the owned-mantis list) and the start of the duel.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GoodsItem;
class MantisSpineRoot;
class MantisUIRoot;

void RegisterArenaTypes();

class OneByOneDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::OneByOneDialog;
  // Arena levels are numbered from 20001; the screen shows the level within the arena.
  static constexpr int kLevelBase = 20000;
  // A formation position above this index is an enemy (boss) id, below it a mantis type.
  static constexpr int kBossIndex = 1001;

  int mSelectLevelID = 0;
  bool mIsPassLevel = false;
  int64_t mMyMantisUID = 0;
  engine::Ref<engine::Text> mLevelName;
  engine::Ref<engine::Text> mBossName;
  engine::Ref<engine::Text> mBossFightPower;
  engine::Ref<engine::Text> mMyMantisFightPower;
  engine::Ref<MantisUIRoot> mEnemyMantisCtrl;
  engine::Ref<engine::Image> mBossIcon;
  engine::Ref<MantisSpineRoot> mMyMantisSpine;
  std::vector<engine::Ref<GoodsItem>> mGoodsItems;
  engine::Ref<engine::GameObject> mNoSelectRoot;
  engine::Ref<engine::GameObject> mSelectRoot;
  engine::Ref<engine::GameObject> mPassLevelRoot;
  engine::Ref<engine::GameObject> mMyOnWarRoot;
  engine::Ref<engine::GameObject> mGMObj;

  void Start() override;
  void InitUI();
  void ShowMyMantisInfo();
  void ButtonClick(const std::string& param);

 private:
  void SelectMantis();
  void StartFight();
  void GMSkip();
};

}  // namespace game
