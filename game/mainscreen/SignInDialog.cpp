/*
 * Turns the player's sign-in counter and claimed flag into a run of day cells and one large
 * reward, and sends the claim when today's cell is tapped. SignInDays folds the running day into
 * the 14 table days; SignInDialog::Init picks the week and hands each cell its table day. A cell
 * then compares that day with the folded current day to decide between claimed, claimable and
 * merely informative. Update compares the user model with the values last built and calls Init
 * again when they differ, so a change in the model redraws the week without a call from the cells.
 */
#include "game/mainscreen/SignInDialog.hpp"

#include <optional>
#include <string_view>

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/mainscreen/SignInShared.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

// The counter stands one ahead once today is claimed: index 4 with the flag set gives 3, index 4
// without it gives 4.
int SignInDays::CurSignDay(const UserModel& user) {
  return user.mIsSignIn ? user.mSignInDayIndex - 1 : user.mSignInDayIndex;
}

// Past day 14 the remainder is moved into 8..14: day 15 leaves 1 and becomes 8, day 22 leaves 8
// and stays 8, and day 28 leaves 0, which counts as 14.
int SignInDays::ShownDay(int c) {
  if (c <= 14) return c;
  int r = c % 14;
  if (r == 0) r = 14;
  return r <= 7 ? r + 7 : r;
}

// ---------------------------------------------------------------- day cell

void SignInItem::Init(int Index) {
  // A day without a table row returns before any member changes, so the cell keeps its earlier day
  // and look.
  const Static_SignIn_t* row = StaticDataInterface::SignIn.GetSignInData(Index);
  if (!row) return;
  _Data = row;
  _ItemIndex = Index;
  const bool isMantis = row->GoodsType == static_cast<int>(GoodsType::Mantis);
  if (MantisUIRoot* figure = spineRoot.get()) {
    figure->SetShowOrHide(isMantis);
    if (isMantis) figure->SetMantiParts(row->GoodsID, nullptr);
  }
  activity::SetActive(_ItemIcon, !isMantis);
  if (!isMantis) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(row->GoodsID);
    // A prop ID the table lacks still shows the row's own count, but the icon is left as it was.
    const int64_t amount = prop ? activity::ShownPropAmount(*prop, row->GoodsCount) : row->GoodsCount;
    if (prop) RunaHelper::UpdateSprite(_ItemIconPath + prop->Icon + ".png", _ItemIcon, false);
    if (engine::Text* t = _ItemCount.get()) t->text = GameFunction::GetScienceNumber(amount);
  } else if (engine::Text* t = _ItemCount.get()) {
    t->text.clear();
  }
  // The day picture repeats weekly: days 1 and 8 use number 1, days 7 and 14 use number 0.
  RunaHelper::UpdateSprite(_ItemIndexPath + std::to_string(Index % 7) + ".png", _ItemIndexIcon, false);
  SetState();
}

// Valid only after SetState has filled mCurSignDay; both sides are table days. On running day 17,
// unclaimed, the current day is 10, so cells 8 and 9 count as claimed and 10 is today's.
bool SignInItem::IsClaimed() const {
  const UserModel* user = UserModel::Instance();
  if (!user || _ItemIndex <= 0) return false;
  return _ItemIndex < mCurSignDay || (_ItemIndex == mCurSignDay && user->mIsSignIn);
}

bool SignInItem::IsToday() const {
  const UserModel* user = UserModel::Instance();
  return user && _ItemIndex > 0 && _ItemIndex == mCurSignDay && !user->mIsSignIn;
}

void SignInItem::SetState() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  // This must come before the two checks below, which compare the cell's day with it.
  mCurSignDay = SignInDays::ShownDay(SignInDays::CurSignDay(*user));
  const bool claimed = IsClaimed();
  activity::SetActive(_ItemChoose, claimed);
  if (engine::Image* bg = _ItemBG.get()) bg->color = claimed ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
  activity::SetActive(_LightFrame, IsToday());
}

void SignInItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  SetState();  // the day may have turned since the cell was drawn
  if (_ItemIndex > 0 && _ItemIndex == mCurSignDay && !user->mIsSignIn) {
    engine::Ref<SignInItem> self(this);
    // The reply may arrive after the cell is gone, hence the weak reference. A non-zero code
    // leaves the cell unclaimed, so it can be tapped again.
    ApiHelper::SignIn([self](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      GameFunction::OpenRewardDialog(goods, nullptr);
      if (self) self->SetState();
    });
    return;
  }
  // Every cell that can't be claimed now, past or future, describes its goods instead.
  if (!_Data) return;
  GoodsInfo info;
  info.type = static_cast<GoodsType>(_Data->GoodsType);
  info.ID = _Data->GoodsID;
  info.count = _Data->GoodsCount;
  GameFunction::OpenGoodsMsgDialog(info);
}

// ---------------------------------------------------------------- dialog

void SignInDialog::Update() {
  // The flag is compared as well as the day because claiming can leave the running day unchanged:
  // index 4 unclaimed and index 5 claimed both give 4.
  const UserModel* user = UserModel::Instance();
  if (user && (SignInDays::CurSignDay(*user) != mBuiltDay || user->mIsSignIn != mBuiltSigned)) Init();
}

void SignInDialog::Init() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  const int week = _LoopRound * _AWeekTime;
  const int c = SignInDays::CurSignDay(*user);
  // Recorded before the cells are built so that Update stops asking for a rebuild, even if table
  // rows turn out to be missing.
  mBuiltDay = c;
  mBuiltSigned = user->mIsSignIn;
  // The first week until day 7 is claimed, then the second week for good.
  const int first = c > week ? week + 1 : 1;
  // The large reward is the last day of the week shown: day 7 when first is 1, day 14 when first
  // is 8.
  ShowReward(StaticDataInterface::SignIn.GetSignInData(first + week - 1));
  for (size_t i = 0; i < _SignInItems.size(); ++i)
    if (SignInItem* item = _SignInItems[i].get()) item->Init(first + static_cast<int>(i));
}

void SignInDialog::ShowReward(const Static_SignIn_t* row) {
  if (!row) return;
  // Kept before the goods type is examined, so it names the row even when neither branch below
  // draws it.
  mRewardRow = row;
  if (row->GoodsType == static_cast<int>(GoodsType::Mantis)) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(row->GoodsID);
    if (!type) return;
    if (engine::Text* name = _SignInMantiName.get()) {
      name->text = TranslateText(type->Name);
      // The name's parent is switched as a group, so whatever sits beside the name appears and
      // disappears with it; the prop branch hides the same parent.
      if (engine::Transform* group = name->transform()->parent()) group->gameObject()->SetActive(true);
    }
    RunaHelper::UpdateSprite(_MantisShenYiPath + "txt_tongyong_pinzhi" + std::to_string(type->Quality) + ".png",
                             _MantiQulity, false);
    if (MantisSpineRoot* figure = _RewardSpineRoot.get()) {
      figure->SetShowOrHide(true);
      figure->SetMantis(type->Id, nullptr);
    }
    activity::SetActive(_RewardIcon, false);
    widgets::ShowSpecialMark(_MantiKind, type->SpecialUnits, widgets::OtherKindMark::Show, false);
    activity::SetActive(_MantisTip, true);
    activity::SetActive(_PropTip, false);
    return;
  }
  if (row->GoodsType != static_cast<int>(GoodsType::Props)) return;
  const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(row->GoodsID);
  if (!prop) return;
  activity::SetActive(_RewardIcon, true);
  // The large picture is chosen by the prop's type number, unlike the day cells, which use the
  // prop's own icon.
  RunaHelper::UpdateSprite(_PropPath + std::to_string(prop->Type) + ".png", _RewardIcon, false);
  if (engine::Text* name = _SignInMantiName.get())
    if (engine::Transform* group = name->transform()->parent()) group->gameObject()->SetActive(false);
  activity::SetActive(_PropTip, true);
  activity::SetActive(_MantisTip, false);
  if (MantisSpineRoot* figure = _RewardSpineRoot.get()) figure->SetShowOrHide(false);
}

namespace activity {

int64_t ShownPropAmount(const Static_Prop_t& prop, int64_t count) {
  std::optional<GameFunction::GoodsList> list;
  std::string_view currency;
  if (prop.Type == static_cast<int>(PropType::TimeGold)) {
    list = GameFunction::GetGoldNotEnoughReward(prop.Parameter, false);
    currency = Constant::Gold_ID;
  } else if (prop.Type == static_cast<int>(PropType::TimeDiamond)) {
    list = GameFunction::GetDiamondNotEnoughReward(prop.Parameter, false);
    currency = Constant::Diamond_ID;
  } else {
    return count;
  }
  // Only entries of the matching currency are added up, then multiplied by the number of props: a
  // payout of 500 with count 3 shows 1500. Without a payout list the amount is 0.
  int64_t sum = 0;
  if (list)
    for (const auto& g : *list)
      if (g && g->ID == currency) sum += g->count;
  return sum * count;
}

}  // namespace activity

void SignInDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void RegisterSignInTypes() {
  using engine::ComponentRegistry;
  // Repeated calls return here, so each type is registered once however many callers ask for it.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterWidgetTypes();
  ComponentRegistry::Register<SignInItem>("SignInItem")
      .Field("_ItemBG", &SignInItem::_ItemBG)
      .Field("_ItemChoose", &SignInItem::_ItemChoose)
      .Field("_LightFrame", &SignInItem::_LightFrame)
      .Field("_ItemIcon", &SignInItem::_ItemIcon)
      .Field("_ItemIndexIcon", &SignInItem::_ItemIndexIcon)
      .Field("_ItemCount", &SignInItem::_ItemCount)
      .Field("spineRoot", &SignInItem::spineRoot)
      .Method("ButtonClick", &SignInItem::ButtonClick);
  using D = SignInDialog;
  ComponentRegistry::Register<D>("SignInDialog", "BaseDialog")
      .Field("_SignInItems", &D::_SignInItems)
      .Field("_RewardSpineRoot", &D::_RewardSpineRoot)
      .Field("_RewardIcon", &D::_RewardIcon)
      .Field("_SignInMantiName", &D::_SignInMantiName)
      .Field("_MantiQulity", &D::_MantiQulity)
      .Field("_MantiKind", &D::_MantiKind)
      .Field("_MantisTip", &D::_MantisTip)
      .Field("_PropTip", &D::_PropTip)
      .Method("ButtonClick", &D::ButtonClick);
}

}  // namespace game
