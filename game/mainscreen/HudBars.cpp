/*
 * Drives the main screen's bottom bar and its top bar of counters. Both register on the message
 * bus in Start, get their updates through MessageCallbackHandler and unregister in OnDestroy. In
 * the bottom bar, mCurUIName records the current page: button presses and close messages write it
 * directly, while an open message goes through OpenUI, which lights a button and slides pages
 * under mDialogRoot. The top bar keeps no counts of its own; a message makes it read them again
 * from the user model and the game rules.
 */
#include "game/mainscreen/HudBars.hpp"

#include <functional>
#include <memory>

#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

void AudioManagerClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
}

// Replaces the first "{0}" alone: "获得{0}金币" with 10000000 gives "获得10000000金币". A pattern without
// the mark comes back unchanged.
std::string FormatOne(const std::string& pattern, int64_t value) {
  std::string out = pattern;
  if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(value));
  return out;
}

}  // namespace

// ---- bottom bar ----

void DownWeight::Start() {
  auto& bus = MessageManager::Instance();
  bus.AddListener(Constant::MSG_NOTIFY_OPEN_DIALOG, this);
  bus.AddListener(Constant::MSG_NOTIFY_CLOSE_DIALOG, this);
  bus.AddListener(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE, this);
  RefreshLocks();
}

void DownWeight::OnDestroy() {
  MessageManager::Instance().RemoveListenerAll(this);
  // The sequence's final callback captures this, so the sequence must not outlive the object.
  if (mSeq) mSeq->Kill(false);
}

// Each overlay is active exactly while its unlock check is false. Without a user model the
// overlays keep their present state until the refresh message runs this again.
void DownWeight::RefreshLocks() {
  if (!UserModel::Instance()) return;
  SetActive(mUpEnvironmentalUnlockObj.get(), !GameFunction::IsUnlcokStrengthUp(false));
  SetActive(mMantisUnlockObj.get(), !GameFunction::IsUnlcokMantis(false));
  SetActive(mMantisHeroUnlockObj.get(), !GameFunction::IsUnlcokHeroMantis(false));
  SetActive(mMarketUnlockObj.get(), !GameFunction::IsUnlockMarket(false));
  SetActive(mBuildUnlockObj.get(), !GameFunction::IsUnlcokmBuild(false));
  SetActive(mStrengthenUnlockObj.get(), !GameFunction::IsUnlcokmStrengthen(false));
}

void DownWeight::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  if (route == Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE) {
    RefreshLocks();
  } else if (route == Constant::MSG_NOTIFY_CLOSE_DIALOG) {
    // Only the name changes here: no button is repainted and no page slides. The next OpenUI then
    // takes its direction from Room.
    mCurUIName = UIName::Room;
  } else if (route == Constant::MSG_NOTIFY_OPEN_DIALOG) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a
    // message with another payload is dropped.
    const auto* map = std::any_cast<ParamMap>(&msg);
    if (!map) return;
    auto it = map->find("UIName");
    if (it == map->end()) return;
    UIName name = UIName::None;
    // The page name may arrive as the enum or as a plain int; a value of any other type ends the
    // handling.
    if (const auto* n = std::any_cast<UIName>(&it->second)) name = *n;
    else if (const auto* i = std::any_cast<int>(&it->second)) name = static_cast<UIName>(*i);
    else return;
    // The path is optional. Left empty, it makes OpenUI slide the old page out with nothing in its
    // place.
    std::string path;
    if (auto p = map->find("uiPath"); p != map->end())
      if (const auto* s = std::any_cast<std::string>(&p->second)) path = *s;
    OpenUI(name, path);
  }
}

// The click sound plays even when the feature is locked. Each unlock check returns before
// mCurUIName is touched, so a refused press leaves the current page as it was. An unknown param
// does nothing more than sound.
void DownWeight::ButtonClick(const std::string& param) {
  AudioManagerClick();
  auto withCallBack = [this] {
    auto params = std::make_shared<ParamMap>();
    (*params)["callBack"] = std::function<void()>([this] { SetNormal(); });
    return params;
  };
  if (param == "UpLv") {
    if (!GameFunction::IsUnlcokmStrengthen(true)) return;
    DialogManager::CreateDialogOrTip(Constant::GeneticModificationDialog);
  } else if (param == "Mantis") {
    if (!GameFunction::IsUnlcokMantis(true)) return;
    mCurUIName = UIName::MyMantis;
    DialogManager::CreateDialogOrTip(Constant::MyMantisDialog, withCallBack());
  } else if (param == "MantisHero") {
    if (!GameFunction::IsUnlcokHeroMantis(false)) {
      DialogManager::CreateDialogOrTip(Constant::UnlockHeroMantisTipDialog);
      return;
    }
    auto& bus = MessageManager::Instance();
    bus.EmitMessage(Constant::MSG_REFRESH_SCENE_UI, true);
    // HeadWidget answers this route by hiding the parent of its _Gold_DiamondCountTxt label.
    bus.EmitMessage(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD);
    mCurUIName = UIName::Sample;
    // With no manager or scene the camera move is skipped, though the messages are already sent
    // and the name is set.
    BreedManager* manager = BreedManager::Instance();
    if (BreedScene* scene = manager ? manager->mScene.get() : nullptr) scene->mCamera.ChangeCameraToHole();
  } else if (param == "Chapter") {
    mCurUIName = UIName::Chapter;
    DialogManager::CreateDialogOrTip(Constant::ChapterMapDialog, withCallBack());
  } else if (param == "Market") {
    if (!GameFunction::IsUnlockMarket(false)) {
      DialogManager::CreateDialogOrTip(Constant::UnlockOneByOneDialog);
      return;
    }
    DialogManager::CreateDialogOrTip(Constant::MarketDialog);
    mCurUIName = UIName::Achievement;
  } else if (param == "Build") {
    if (!GameFunction::IsUnlcokmBuild(true)) return;
    DialogManager::CreateDialogOrTip(Constant::FacilityConstructionDialog, withCallBack());
  }
}

// Buttons are indexed by enum value minus one, so value 3 uses slot 2. It resets the button of
// whatever page mCurUIName names when it is called, not when the callback was made.
void DownWeight::SetNormal() {
  const int i = static_cast<int>(mCurUIName) - 1;
  if (i < 0 || i >= static_cast<int>(mDownImgs.size()) || i >= static_cast<int>(mDownNormalSprites.size())) return;
  if (engine::Image* img = mDownImgs[static_cast<size_t>(i)].get()) img->sprite = mDownNormalSprites[static_cast<size_t>(i)];
}

// Lights one button and returns the others to normal; an index outside the list, such as -1,
// leaves none lit. A slot with no sprite in the chosen list keeps its present one.
void DownWeight::RefreshBtn(int index) {
  for (size_t i = 0; i < mDownImgs.size(); ++i) {
    engine::Image* img = mDownImgs[i].get();
    if (!img) continue;
    const auto& list = static_cast<int>(i) == index ? mDownLightSprites : mDownNormalSprites;
    if (i < list.size()) img->sprite = list[i];
  }
}

void DownWeight::OpenUI(UIName uiname, const std::string& uiPath) {
  // A non-null mSeq doubles as the busy flag: requests during a slide are dropped, not queued.
  if (uiname == mCurUIName || mSeq) return;
  RefreshBtn(static_cast<int>(uiname) - 1);
  engine::Transform* root = mDialogRoot.get();
  // Must be read before the new page is instantiated under the same root, so that child 0 cannot
  // be the new page.
  engine::GameObject* oldPage = root && root->childCount() > 0 ? root->GetChild(0)->gameObject() : nullptr;
  // Has to be computed before mCurUIName is overwritten. Going to a higher enum value gives 1:
  // with pages 1000 wide, the new one starts at x = 1000 and moves to 0 while the old one moves to
  // -1000. Going lower mirrors this.
  const float dir = static_cast<int>(mCurUIName) < static_cast<int>(uiname) ? 1.f : -1.f;
  mCurUIName = uiname;
  engine::GameObject* newPage = nullptr;
  if (!uiPath.empty() && root)
    if (auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>(uiPath)) newPage = tpl->Instantiate(root);
  auto width = [](engine::GameObject* go) {
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    return rt ? rt->rect().width : 0.f;
  };
  // Room starts at 0, already in place, so only the outgoing page visibly moves.
  if (newPage)
    newPage->transform()->SetLocalPosition({uiname == UIName::Room ? 0.f : width(newPage) * dir, 0, 0});
  // Returning before mSeq is created keeps the busy flag clear; the button and mCurUIName have
  // changed by now.
  if (!oldPage && !newPage) return;
  mSeq = engine::Tweens::Sequence();
  if (oldPage) {
    mSeq->Append(engine::tween::LocalMoveX(oldPage->transform(), -width(oldPage) * dir, 0.35f)->SetEase(engine::Ease::OutCubic));
    // Join runs this move alongside the old page's; Append would start it 0.35 s later.
    if (newPage) mSeq->Join(engine::tween::LocalMoveX(newPage->transform(), 0, 0.35f)->SetEase(engine::Ease::OutCubic));
  } else {
    mSeq->Append(engine::tween::LocalMoveX(newPage->transform(), 0, 0.35f)->SetEase(engine::Ease::OutSine));
  }
  engine::Ref<engine::GameObject> oldRef(oldPage);
  // Clearing mSeq here is what lets OpenUI accept the next request.
  mSeq->AppendCallback([this, oldRef] {
    if (oldRef) engine::Destroy(oldRef.get());
    mSeq.reset();
  });
}

// ---- top bar ----

void HeadWidget::Start() {
  auto& bus = MessageManager::Instance();
  for (std::string_view route : {Constant::MSG_UPDATE_PROPS, Constant::MSG_UPDATE_REFRESH_MANTISCOUNT,
                                 Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD, Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD,
                                 Constant::NOTIFY_POPULATION_UP_LEVEL})
    bus.AddListener(route, this);
  RefreshBreedCount();
  RefreshProps();
}

void HeadWidget::OnDestroy() {
  MessageManager::Instance().RemoveListenerAll(this);
  // Cleared only if it still points here, so another widget that has taken the slot keeps it.
  if (Instance == this) Instance = nullptr;
}

void HeadWidget::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_UPDATE_PROPS) {
    RefreshProps();
  } else if (route == Constant::MSG_UPDATE_REFRESH_MANTISCOUNT || route == Constant::NOTIFY_POPULATION_UP_LEVEL) {
    RefreshBreedCount();
  } else if (route == Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD || route == Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD) {
    // Neither shows the group again: it stays hidden until the scene loads anew.
    if (engine::Text* t = _Gold_DiamondCountTxt.get())
      if (engine::Transform* group = t->transform()->parent()) group->gameObject()->SetActive(false);
  }
}

void HeadWidget::RefreshProps() {
  // Until the cloud restore finishes the user is null and the labels show a count of 0, whereas
  // RefreshBreedCount leaves its label untouched in that state.
  const UserModel* user = UserModel::IsCloudRestoreFinished() ? UserModel::Instance() : nullptr;
  auto fill = [user](engine::Text* t, std::string_view prop) {
    if (t) t->text = GameFunction::GetScienceNumber(user ? user->GetPropCount(std::string(prop)) : 0);
  };
  fill(_GoldCountTxt.get(), Constant::Gold_ID);
  fill(_LeafCountTxt.get(), Constant::Leaf_ID);
  fill(_ExpCountTxt.get(), Constant::Exp_ID);
  fill(_DiamondCountTxt.get(), Constant::Diamond_God);
  fill(_Gold_DiamondCountTxt.get(), Constant::Diamond_God);
}

void HeadWidget::RefreshBreedCount() {
  engine::Text* t = _BreedCountTxt.get();
  if (!t || !UserModel::IsCloudRestoreFinished() || !UserModel::Instance()) return;
  t->text = std::to_string(GameFunction::GetInBreedMantis().size()) + "/" +
            std::to_string(GameFunction::GetBreedSlotNumber());
}

// Diamond_God feeds two labels, but this returns _DiamondCountTxt alone. An unknown id gives null,
// and so can an unset label, so callers must check.
engine::Text* HeadWidget::CountText(const std::string& propId) const {
  if (propId == Constant::Gold_ID) return _GoldCountTxt.get();
  if (propId == Constant::Leaf_ID) return _LeafCountTxt.get();
  if (propId == Constant::Exp_ID) return _ExpCountTxt.get();
  if (propId == Constant::Diamond_God) return _DiamondCountTxt.get();
  return nullptr;
}

void HeadWidget::ButtonClick(const std::string& parameter) {
  AudioManagerClick();
  if (parameter == "setting") DialogManager::CreateDialogOrTip(Constant::SettingDialog);
}

void HeadWidget::GMButtonClick(const std::string& param) {
  const GameSettings* s = GameSettings::Instance();
  // Both the settings switch and a user model are required before anything is granted.
  if (!s || !s->GM_TOOL_ENBALE || !UserModel::Instance()) return;
  struct Grant {
    std::string_view param, prop;
    int64_t amount;
    std::string_view text;
  };
  static constexpr Grant kGrants[] = {
      {"addGold", Constant::Gold_ID, 10000000, "获得{0}金币"},
      {"addDiamond", Constant::Diamond_God, 50000, "获得{0}金树叶"},
      {"addDiamondGod", Constant::Diamond_God, 50000, "获得{0}金树叶"},
      {"addLeaf", Constant::Leaf_ID, 500000000, "获得{0}树叶"},
      {"addExp", Constant::Exp_ID, 50000, "获得{0}经验"},
  };
  // A param that matches no entry grants nothing, and the tip then shows just this prefix.
  std::string tip = "仅GM版本开启,";
  for (const auto& g : kGrants) {
    if (g.param != param) continue;
    ApiHelper::UpdateProps(std::string(g.prop), g.amount, ShowRewardEffectType::Fly);
    if (g.prop == Constant::Gold_ID) RefreshProps();
    tip += FormatOne(std::string(g.text), g.amount);
    break;
  }
  DialogManager::AddTipDialog(tip);
}

}  // namespace game
