/*
 * Runs the main-screen HUD from Start until OnDestroy. Start subscribes to the message bus,
 * prepares the GM buttons and sets up repeating schedulers that poll the warehouse counter, the
 * delayed dialogs and the half-price flag. Tree-hole counts, feature buttons, the scene switch and
 * egg flights are instead refreshed when a message arrives. Button presses are looked up by name
 * in a fixed table of dialog paths. Egg flights are tween sequences collected in mSeqs, which
 * OnDestroy must kill because they animate objects placed under this dialog.
 */
#include "game/mainscreen/MainDialog.hpp"

#include <utility>

#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

// A missing settings object counts as GM tools off, so both the buttons and the GM breeding action
// stay disabled without one.
bool GmOn() {
  const GameSettings* s = GameSettings::Instance();
  return s && s->GM_TOOL_ENBALE;
}

void OpenDelayDialog() {
  if (RunningManager::Instance) RunningManager::Instance->OpenDelayDialog();
}

// The button table: name -> dialog path; dialogs this build does not ship yet answer with a tip.
struct ButtonTarget {
  // Compared as a whole and case-sensitively with the string given to ButtonClick, so "shop"
  // matches but "Shop" does not.
  std::string_view name;
  std::string_view path;
};
// Scanned from the top, and the first matching name wins. Adding a plain dialog button needs only
// a new row here; a button that passes parameters also needs a case in ButtonClick.
constexpr ButtonTarget kButtons[] = {
    {"Achievement", Constant::AchievementDialog},
    {"SevenChallenge", Constant::SevenDayTaskDialog},
    {"SignIn", Constant::SignInDialog},
    {"BattlePassGod", Constant::BattlePassDialog},
    {"shop", Constant::ShopDialog},
    {"ThreeDay", Constant::ThreeDayDialog},
    {"Vip", Constant::NewPrivacyDialog},
    {"OneSell", Constant::QuickSellDialog},
    {"ClimbingTowerDialog", Constant::ClimbingTowerDialog},
    {"BossDungeon", Constant::BossDungeonDialog},
    {"DayDungeon", Constant::DayDungeonDialog},
    {"ChapteMantis", Constant::ChapterMantisDialog},
    {"TalentCanteen", Constant::MantisSpecimenDialog},
    {"Handbook", Constant::MantisHandbookDialog},
    {"TempleEnergy", Constant::HeroMantisTempleEnergyDialog},
    {"DivineGiftPack", Constant::DivineGiftPackDialog},
    {"FacilityConstruction", Constant::FacilityConstructionDialog},
    {"Population", Constant::PopulationDialog},
    {"GeneticModification", Constant::GeneticModificationDialog},
    {"SupportSkill", Constant::SupportiveSkillDialog},
    {"OneByOne", Constant::OneByOneDialog},
};

}  // namespace

void MainDialog::Start() {
  auto& bus = MessageManager::Instance();
  for (std::string_view route :
       {Constant::MSG_UPDATE_REFRESH_MANTISCOUNT, Constant::MSG_NOTIFY_REFRESH_CHAPTER, CommonEventType::COMMON_DIALOG_CHANGED,
        Constant::MSG_REFRESH_SCENE_UI, Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX,
        Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE})
    bus.AddListener(route, this);
  InitGMTool();
  if (RunningManager* running = RunningManager::Instance) {
    // The flag is copied before it is cleared below. A dialog started later in the same run then
    // reads false and does not send the first-login gift push again.
    mIsFirstEntry = running->FitstEntryGame;
    if (running->FitstEntryGame) {
      GameFunction::NotifyGiftPush(GiftPushType::First_Day_Login);
      running->FitstEntryGame = false;
    }
  }
  if (DialogManager::IsDialogExist(std::string(Constant::BattleMantisMsgDialog)))
    DialogManager::DestroyDialog(std::string(Constant::BattleMantisMsgDialog));
  StartGame();
  SetInTreeMantisPos();
  UpdateInTreeMantis();
  // Called once directly and then polled each second, because none of the messages handled by this
  // dialog refreshes the flag.
  UpdateAdsHalfFlag();
  StartScheduler([this] { UpdateAdsHalfFlag(); }, 1.f, -1);
  if (AudioManager::Instance) AudioManager::Instance->PlayBgMusic("Sound/MainBgm.mp3", true, 0.5f);
}

// The bus was given a raw pointer to this dialog, so the listeners have to go before the object
// does. Instance is cleared only if it still points here; otherwise a newer dialog that took it
// over in Awake would lose its registration.
void MainDialog::OnDestroy() {
  MessageManager::Instance().RemoveListenerAll(this);
  for (auto& seq : mSeqs)
    if (seq) seq->Kill(false);
  mSeqs.clear();
  if (Instance == this) Instance = nullptr;
}

void MainDialog::InitGMTool() {
  const bool on = GmOn();
  // With GM on, the buttons are active but fully transparent; with GM off, they are inactive as
  // well. A button that is not set is skipped.
  for (engine::CanvasGroup* group : {mGMPassLevelButton.get(), mGMPropsListButton.get(), mGmBossButton.get()}) {
    if (!group) continue;
    group->gameObject()->SetActive(on);
    group->alpha = 0;
  }
}

// The unlock states are applied at once, while the first delayed dialog and the gold collection
// wait half a second. The repeating task then keeps offering delayed dialogs and updating the
// warehouse counter.
void MainDialog::StartGame() {
  StartSchedulerOnce(
      [] {
        OpenDelayDialog();
        if (UserModel::Instance()) ApiHelper::ReceiveMantisFllGold();
      },
      0.5f);
  // The warehouse is polled because no message branch in this class calls UpdateWareHouse. The
  // callback captures this, unlike the one-shot above, which uses only global objects.
  StartScheduler(
      [this] {
        UpdateWareHouse();
        OpenDelayDialog();
      },
      1.f, -1);
  UpdateUnlockFunction();
}

// Without a user the count is 0 and the full mark is hidden. The limit itself counts as full: with
// auto-breeding open and 3 slots unlocked, 3 eggs show the mark and 2 do not.
void MainDialog::UpdateWareHouse() {
  const UserModel* user = UserModel::Instance();
  const int64_t count = user ? static_cast<int64_t>(user->mWareHouseEggInfos.size()) : 0;
  // Full only once auto-breeding is open, as the ground's cave badge: before, no slot is unlocked
  // and an empty warehouse would read as full.
  SetActive(mBreedWareIsMaxObj.get(),
            user && GameFunction::IsUnlockAutoBreed(false) && count >= GameFunction::GetUnlockAutoBreedCount());
  if (engine::Text* txt = mAutoBreedEggCountTxt.get()) {
    txt->text = std::to_string(count);
    // The text's parent is the badge, so an empty warehouse hides the whole badge instead of
    // showing a zero.
    if (engine::Transform* badge = txt->transform()->parent()) badge->gameObject()->SetActive(count > 0);
  }
}

// Runs from StartGame and again on each chapter refresh message, since the buttons are not polled.
// Without a user it returns early and leaves every button as it was.
void MainDialog::UpdateUnlockFunction() {
  if (!UserModel::Instance()) return;
  SetActive(mSiginButton.get(), GameFunction::IsUnlockSign(false));
  SetActive(mOnhookButton.get(), GameFunction::IsUnlockOnHook(false));
  SetActive(mDailyTaskButton.get(), GameFunction::IsUnlockDailyTask(false));
  SetActive(mAchievemnetObj.get(), GameFunction::IsUnlockAchievement(false));
  SetActive(mQuickSellObj.get(), GameFunction::IsUnlockQuickSell());
  SetActive(mVipObj.get(), GameFunction::IsUnlockVip());
  SetActive(mShopObj.get(), GameFunction::IsUnlockShop());
  SetActive(mThreeDayObj.get(), GameFunction::IsUnlockThreeDay());
}

// Places the counter over the tree hole by converting the anchor's world position to screen
// coordinates and then to a point on the plane of the holder's parent. It is called from Start
// only, so the result matches the camera as it stands at that moment.
void MainDialog::SetInTreeMantisPos() {
  engine::Text* txt = mMantisInTreeTxt.get();
  // The anchor defaults to the ground's tree hole.
  if (!mMantisInTreeWorldTran)
    if (BreedManager* manager = BreedManager::Instance())
      if (BreedScene* scene = manager->mScene.get())
        if (scene->mCamera.mBreedHoleComponent) mMantisInTreeWorldTran = scene->mCamera.mBreedHoleComponent->transform();
  engine::Transform* anchor = mMantisInTreeWorldTran.get();
  engine::Camera* cam = engine::Camera::main();
  if (!txt || !anchor || !cam) return;
  // The text's parent is what moves, and that parent's own parent supplies the rectangle for the
  // conversion. Both must be RectTransforms, or the counter stays where the template put it.
  auto* holder = dynamic_cast<engine::RectTransform*>(txt->transform()->parent());
  auto* area = holder ? dynamic_cast<engine::RectTransform*>(holder->parent()) : nullptr;
  if (!holder || !area) return;
  const engine::Vec3 screen = cam->WorldToScreenPoint(anchor->position());
  engine::Vec3 world;
  if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*area, {screen.x, screen.y}, world))
    holder->SetPosition(world);
}

// Shows occupied over available places: two mantises in a tree hole with five slots read "2/5".
void MainDialog::UpdateInTreeMantis() {
  engine::Text* txt = mMantisInTreeTxt.get();
  if (!txt || !UserModel::Instance()) return;
  txt->text = std::to_string(GameFunction::GetInTreeMantis().size()) + "/" +
              std::to_string(GameFunction::GetTreeHoleSlotNumber());
}

void MainDialog::UpdateAdsHalfFlag() {
  if (UserModel::Instance()) SetActive(mAdsHalfFlag.get(), GameFunction::IsUnlockAdsHalfPrice());
}

void MainDialog::CtrSceneUI(bool isHeroMantis) {
  SetActive(mNormalMantisSceneObj.get(), !isHeroMantis);
  SetActive(mHeroManitsSceneObj.get(), isHeroMantis);
}

// The click sound plays before the lookup, so a name that is not in the table still clicks but
// opens nothing.
void MainDialog::ButtonClick(const std::string& name) {
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
  for (const auto& b : kButtons) {
    if (b.name != name) continue;
    std::shared_ptr<ParamMap> params;
    // The only entry that carries parameters; every other dialog is opened with a null map.
    if (name == "DivineGiftPack") params = std::make_shared<ParamMap>(ParamMap{{"PayShopID", std::string("DivineGiftPack1")}});
    DialogManager::CreateDialogOrTip(b.path, std::move(params));
    return;
  }
}

void MainDialog::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  if (route == Constant::MSG_UPDATE_REFRESH_MANTISCOUNT) {
    UpdateInTreeMantis();
  } else if (route == Constant::MSG_NOTIFY_REFRESH_CHAPTER) {
    UpdateUnlockFunction();
  } else if (route == Constant::MSG_REFRESH_SCENE_UI) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a
    // message with another payload type is ignored. The egg branch below relies on the same
    // behaviour and also rejects a null egg.
    if (const bool* hero = std::any_cast<bool>(&msg)) CtrSceneUI(*hero);
  } else if (route == Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX) {
    MantisCountIsMax();
  } else if (route == Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE) {
    if (const auto* egg = std::any_cast<std::shared_ptr<MantisEggInfo>>(&msg))
      if (*egg) PlayEggFlyWareHorse(*egg);
  }
}

// Chooses the reply by the breed-slot strengthening level. While that level is below its maximum,
// the sell dialog opens; at the maximum, a tip asks the player to release some mantises and a
// message requests the sell guide.
void MainDialog::MantisCountIsMax() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  // A missing entry means the upgrade was never recorded and is treated as level 0.
  const int32_t level = user->mStrengthInfos.Contains(StrengthType::BreedSlot)
                            ? user->mStrengthInfos.at(StrengthType::BreedSlot)
                            : 0;
  if (level < StaticDataInterface::StrengthenLevel.GetMAxLevel(static_cast<int>(StrengthType::BreedSlot))) {
    DialogManager::CreateDialog(std::string(Constant::SellMantisTipDialog), nullptr, nullptr);
    return;
  }
  DialogManager::AddTipDialog("螳螂太多了,请先放生一些吧");
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
}

engine::GameObject* MainDialog::EggPoint(int index) {
  // Nest points default to the ground's own nests.
  if (mEggPoints.size() <= 1) {
    BreedManager* manager = BreedManager::Instance();
    // With just the warehouse point set, nest 0 lands at index 1, nest 1 at index 2, and so on. A
    // null nest still gets an entry, because skipping it would shift every later nest to the wrong
    // index.
    if (BreedScene* scene = manager ? manager->mScene.get() : nullptr)
      for (const auto& nest : scene->mBreedNestComponentList)
        mEggPoints.emplace_back(nest ? nest->gameObject() : nullptr);
  }
  if (index < 0 || index >= static_cast<int>(mEggPoints.size())) return nullptr;
  return mEggPoints[static_cast<size_t>(index)].get();
}

// Converts a point to this dialog's local space, so that nests in the world and UI targets share
// one coordinate system for the flight. The point must not be null. Depth is dropped on the way in
// and out, which keeps the egg in the dialog's plane.
engine::Vec3 MainDialog::ToLocal(engine::GameObject* point) const {
  engine::Vec3 screen = point->transform()->position();
  // World objects go through the camera; overlay UI is already in screen units.
  if (!dynamic_cast<engine::RectTransform*>(point->transform()))
    if (engine::Camera* cam = engine::Camera::main()) screen = cam->WorldToScreenPoint(screen);
  engine::Vec3 local = transform()->InverseTransformPoint({screen.x, screen.y, 0});
  local.z = 0;
  return local;
}

// The egg must not be null; the message handler checks that before calling. An egg in slot 2
// starts from point 3, because point 0 is the warehouse. Both ends are resolved before anything is
// instantiated, so a refused flight leaves no stray object behind.
bool MainDialog::PlayEggFlyWareHorse(const std::shared_ptr<MantisEggInfo>& eggInfo) {
  engine::GameObject* target = EggPoint(0);
  engine::GameObject* start = EggPoint(eggInfo->slotIndex + 1);
  if (!target || !start || !mFlyEggObj) {
    engine::Log::Error("MainDialog: no egg point for slot " + std::to_string(eggInfo->slotIndex));
    return false;
  }
  const engine::Vec3 to = ToLocal(target);
  const engine::Vec3 from = ToLocal(start);
  engine::GameObject* egg = engine::Instantiate(mFlyEggObj.get(), transform());
  egg->SetActive(true);
  engine::Transform* t = egg->transform();
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition(from);
  auto* widget = egg->GetComponent<FlyEggWidget>();
  if (widget) widget->InitEgg(eggInfo);
  // The callbacks run later and test this reference, since the egg may have been destroyed by
  // then.
  engine::Ref<engine::GameObject> eggRef(egg);
  // Timeline: for 0.2 s the egg grows to 1.3 and rises 50 units, then its animation starts and it
  // waits 0.3 s. From 0.5 s to 1.35 s it flies to the warehouse while shrinking back to 1, and is
  // then destroyed. Each Join runs alongside the Append before it.
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::tween::Scale(t, 1.3f, 0.2f));
  seq->Join(engine::tween::LocalMoveY(t, from.y + 50.f, 0.2f));
  seq->AppendCallback([eggRef] {
    if (eggRef)
      if (auto* w = eggRef->GetComponent<FlyEggWidget>()) w->PlayAnim();
  });
  seq->AppendInterval(0.3f);
  seq->Append(engine::tween::LocalMove(t, to, 0.85f));
  seq->Join(engine::tween::Scale(t, 1.f, 0.85f));
  seq->AppendCallback([eggRef] {
    if (eggRef) engine::Destroy(eggRef.get());
  });
  mSeqs.push_back(seq);
  return true;
}

void MainDialog::ReceiveMantisFllGold() {
  if (UserModel::Instance()) ApiHelper::ReceiveMantisFllGold();
}

void MainDialog::GMButtonBreed() {
  BreedManager* manager = BreedManager::Instance();
  if (!manager || !GmOn()) return;
  // Every nest busy: laying would store an egg under slot -1.
  const int slot = manager->GetFreeEggSlotIndex();
  if (slot < 0) {
    DialogManager::AddTipDialog("没有空闲的巢穴");
    return;
  }
  const auto first = manager->GetRandomMantisExceptSelect(nullptr);
  // Passing the first pick as the excluded one keeps the same mantis from being drawn as both
  // parents.
  const auto second = manager->GetRandomMantisExceptSelect(first.get());
  manager->CreateEgg(first.get(), second.get(), slot);
}

void MainDialog::GMButtonPropsList() {
  DialogManager::CreateDialogOrTip(Constant::GMPropsListDialog);
}

void MainDialog::GMButtonPassLevel() {
  UserModel* user = UserModel::Instance();
  if (!user) return;
  // The battle is ended as a win only from inside the start reply, and only if that succeeded. Any
  // non-zero code stops the chain silently, with no tip and no refresh.
  ApiHelper::StartBattle(user->mChapterID, [](int32_t code, const std::shared_ptr<BattleChapterData>&) {
    if (code != 0) return;
    ApiHelper::EndBattle(true, 1, [](int32_t endCode, const ApiHelper::GoodsList&) {
      if (endCode != 0) return;
      // The user is fetched again because the reply may come after the outer call has returned.
      // The lookup expects mChapterID to have moved on already: after clearing chapter 4 it reads
      // 5, and row 4 supplies the name. A missing row leaves the name empty.
      const UserModel* u = UserModel::Instance();
      const auto* row = u ? StaticDataInterface::Chapter.GetChapter(u->mChapterID - 1) : nullptr;
      DialogManager::AddTipDialog("通关" + (row ? row->Name : std::string()) + ",仅GM有效");
      auto& bus = MessageManager::Instance();
      bus.EmitMessage(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE);
      bus.EmitMessage(Constant::MSG_NOTIFY_REFRESH_STATUE);
    });
  });
}

}  // namespace game
