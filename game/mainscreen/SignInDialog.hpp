// The daily sign-in: a week of day cells out of the two-week table (the second week repeats once
// the first is done), the week's final reward in large, and today's claim.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/staticdata/StaticSignIn.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MantisSpineRoot;
class MantisUIRoot;
class UserModel;

// The day arithmetic the dialog shows.
struct SignInDays {
  // The running day of today's cell: the day claimed today, else the day to claim.
  static int CurSignDay(const UserModel& user);
  // The day a running day is shown as: itself up to 14, then the second week over and over.
  static int ShownDay(int c);
};

class SignInItem : public engine::Component {
 public:
  engine::Ref<engine::Image> _ItemBG;
  engine::Ref<engine::GameObject> _ItemChoose;
  engine::Ref<engine::GameObject> _LightFrame;
  engine::Ref<engine::Image> _ItemIcon;
  engine::Ref<engine::Image> _ItemIndexIcon;
  engine::Ref<engine::Text> _ItemCount;
  engine::Ref<MantisUIRoot> spineRoot;
  int _ItemIndex = 0;
  const Static_SignIn_t* _Data = nullptr;
  std::string _ItemIconPath = "Common/ImageRes/Props/";
  std::string _ItemIndexPath = "Dialog/SignIn/Res/txt_qiandao_tian";
  int mCurSignDay = 0;

  SignInItem() { receivesFrameCalls_ = false; }
  void Init(int Index);
  void SetState();
  void ButtonClick();

  // What SetState shows, for the owner and the tests.
  bool IsClaimed() const;
  bool IsToday() const;
};

class SignInDialog : public BaseDialog {
 public:
  std::vector<engine::Ref<SignInItem>> _SignInItems;
  int _LoopRound = 1;
  int _AWeekTime = 7;
  engine::Ref<MantisSpineRoot> _RewardSpineRoot;
  engine::Ref<engine::Image> _RewardIcon;
  engine::Ref<engine::Text> _SignInMantiName;
  engine::Ref<engine::Image> _MantiQulity;
  engine::Ref<engine::Image> _MantiKind;
  engine::Ref<engine::GameObject> _MantisTip;
  engine::Ref<engine::GameObject> _PropTip;
  std::string _MantisShenYiPath = "Common/ImageRes/MantisQuality/";
  std::string _PropPath = "Dialog/SignIn/Res/img_qiandao_";
  // The row shown in large (none before Init or when the table lacks it).
  const Static_SignIn_t* mRewardRow = nullptr;
  // The player's sign-in day and flag the cells were last built for.
  int mBuiltDay = -1;
  bool mBuiltSigned = false;

  void Start() override { Init(); }
  // A day that changes while the dialog is open (midnight, a day reset) shows at once.
  void Update() override;
  void Init();
  void ShowReward(const Static_SignIn_t* row);
  void ButtonClick();
};

void RegisterSignInTypes();

}  // namespace game
