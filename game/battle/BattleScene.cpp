/*
 * Runs the battle screen: it builds the battlefield, moves the fight on step by step, and answers
 * taps and tutorial events. Start hooks the scene into the battle manager, then InitBattle lays
 * out the cells, starts the spawning and places the camera. Step lets the manager advance first
 * and then brings views, camera and HUD up to date from its state. The phase is shared through the
 * manager's mBattleState: StartFight moves it from BATTLE_START to COMMON, and EndCountdownLost
 * sets BATTLE_OVER.
 */
#include "game/battle/BattleScene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Renderer.hpp"
#include "game/battlefield/BattleSkillData.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticRestrictions.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/TransitionScene.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"

namespace game {

// ---- Set-up ----

void BattleScene::Start() {
  // Published before the rest of the set-up, so code called from here on can already reach the
  // scene through Instance.
  Instance = this;
  ResetView();

  mBattleManager = BattleManager::Instance();
  mBattleManager->mScene = this;
  mBattleManager->Init();
  // The HUD layer first: a hit can be printed from the first step on.
  if (engine::GameObject* canvas = mHudRootObject.get())
    if (BattleHud* hud = BattleHud::Create(canvas->transform(), mSupportTargetObject.get())) {
      mBattleHud = hud;
      mSupportSkillGroupObject = hud->mSupportSkillGroupObject;
    }

  InitBattle();

  const GameSettings* settings = GameSettings::Instance();
  const bool gm = settings && settings->GM_TOOL_ENBALE;
  SetActive(mGmSkipBattleObject, gm);
  SetActive(mGmDpsObject, gm);
  // Set only after InitBattle has returned; the two spawn coroutines it started may still be
  // running at that point.
  mIsInitFinish = true;
  if (AudioManager::Instance) AudioManager::Instance->PlayBgMusic(Sound("BattleBgm"), true, 0.5f);
}

void BattleScene::OnDestroy() {
  // Cleared only while it still points here, so another scene that has already taken over Instance
  // keeps its entry.
  if (Instance == this) Instance = nullptr;
  ReleaseView(BattleManager::Instance());
}

void BattleScene::InitBattle() {
  mBattleUnitList.clear();
  mSpawnedUids.clear();
  mPendingUids.clear();
  // Has to come before the chapter lookup, which reads chapterID through mCurBattleChapterData.
  ReadBattleData("BattleScene");
  const UserModel* user = UserModel::Instance();
  const auto* battleRow = StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID);
  // Grid layout and unit caps come from the user's current chapter, while the career limits and
  // the chapter name follow the battle's own chapterID. If this row is missing, the caps already
  // held in mCurBattleChapterData stay as they are.
  const auto* curRow = StaticDataInterface::Chapter.GetChapter(user ? user->mChapterID : 0);
  const std::string grids = curRow ? curRow->BattleGrids : std::string();

  if (auto* g = mPlayerBattlePositionGroupComponent.get()) {
    g->ChangeAllSprite(true);
    g->InitByBattleGrids(grids, true);
  }
  if (auto* g = mEnemyBattlePositionGroupComponent.get()) {
    g->ChangeAllSprite(false);
    g->InitByBattleGrids(grids, false);
  }
  mTargetCameraOrthographicSize = mBattleManager->GetCurCameraOrthographicSize();
  if (curRow) {
    mCurBattleChapterData->mantisWarCount = curRow->BattleMantisNum;
    mCurBattleChapterData->heroMantisWarCount = curRow->HeroMantisNum;
  }

  // Spawning starts only now, with the cells switched on and the caps written.
  StartCoroutine(PlayerUnitSpawn());
  StartCoroutine(EnemyUnitSpawn());

  // Position and target start out equal, so the opening view has no distance to travel.
  mBattleCameraPos = mBattleTargetCameraPos = {0, 0, -135};
  ApplyCameraPos();

  if (BattleConfigData* config = BattleConfigData::Instance)
    mPool.PreFill(*config, mBattleRootObject ? mBattleRootObject->transform() : nullptr);

  // Path-grid markers (a developer view of the road grid; the group is authored hidden).
  mMapNodeObjectList.clear();
  if (mMapNodeObject && mMapNodeGroup) {
    const MapMsg& map = mBattleManager->mMapMsg;
    const float L = map.mRectLength;
    // The clamp matters because a negative row count cast to size_t would become a huge size.
    mMapNodeObjectList.resize(static_cast<size_t>(std::max(0, map.mRowNum)));
    for (int i = 0; i < map.mRowNum; ++i) {
      auto& row = mMapNodeObjectList[static_cast<size_t>(i)];
      row.reserve(static_cast<size_t>(std::max(0, map.mColNum)));
      for (int j = 0; j < map.mColNum; ++j) {
        engine::GameObject* node = mMapNodeObject->Instantiate(mMapNodeGroup->transform());
        engine::Vec3 p = node->transform()->localPosition();
        // Rows run along x and columns along y, centred on mCenterPoint. With 3 rows, a length of
        // 2 and a centre at 0, the markers get x = -2, 0 and 2. The template's own z is kept.
        p.x = L * float(i) + (map.mCenterPoint.x - L * float(map.mRowNum - 1) * 0.5f);
        p.y = L * float(j) + (map.mCenterPoint.y - float(map.mColNum - 1) * 0.5f * L);
        node->transform()->SetLocalPosition(p);
        row.emplace_back(node);
      }
    }
  }

  InitSpeedAndAutoFaces();

  // The lineup is filled in automatically only for users who have finished guide group 13; during
  // the tutorial, StartGuideEvent calls FastFormation instead.
  if (user && std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(), 13) !=
                  user->mFinishedGuideGroupList.end()) {
    if (mCurBattleChapterData->battleType == BattleType::Occupy) {
      // The reply may come after the scene has gone, so the callback tests this Ref before it
      // touches any member. A nonzero code leaves the current lineup alone.
      engine::Ref<engine::Component> self(this);
      ApiHelper::UpdateBattleWar({}, [self, this](int32_t code) {
        if (!self || code != 0) return;
        mBattleManager->ClearAllPlayer();
        // Their views go at the next step; they no longer hold the mantises they showed.
        mSpawnedUids.clear();
        FastFormation();
      });
    } else {
      FastFormation();
    }
  }

  ShowCareerLimits(BarredCareers());
  (void)battleRow;
  if (TransitionScene* mask = TransitionScene::Instance) mask->DoMaskOut(nullptr);
}

// Turns the restriction text of the battle's chapter into numbers: "101;203" becomes 101 and 203.
// A missing row or an empty text gives an empty list, meaning nothing is barred.
std::vector<int32_t> BattleScene::BarredCareers() const {
  std::vector<int32_t> out;
  const auto* row = mCurBattleChapterData ? StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID)
                                          : nullptr;
  const auto* limits = row ? StaticDataInterface::Restrictions.GetRestrictions(row->Restrictions) : nullptr;
  if (limits && !limits->DisableCareerTendency.empty()) out = Utils::ParseIntStrings(limits->DisableCareerTendency, ';');
  return out;
}

void BattleScene::ShowCareerLimits(const std::vector<int32_t>& barred) {
  // Hidden first, so each early return below leaves the panel off.
  if (engine::Text* t = mTextFormation.get()) t->gameObject()->SetActive(false);
  const auto* row = mCurBattleChapterData ? StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID)
                                          : nullptr;
  const auto* limits = row ? StaticDataInterface::Restrictions.GetRestrictions(row->Restrictions) : nullptr;
  if (!limits || limits->DisableCareerTendency.empty()) return;
  if (engine::Text* t = mTextFormation.get()) t->gameObject()->SetActive(true);
  std::vector<int32_t> normal, hero;
  // The hundreds tell the two groups apart and the rest is the career number for the icon. The
  // list 101, 103, 202 gives normal {1, 3} and hero {2}; values outside both ranges are not shown.
  for (int32_t v : barred) {
    if (v >= 101 && v <= 103) normal.push_back(v - 100);
    else if (v >= 201 && v <= 203) hero.push_back(v - 200);
  }
  SetActive(mNormalObj, !normal.empty());
  SetActive(mHeroObj, !hero.empty());
  auto paint = [](const std::vector<engine::Ref<engine::Image>>& images, const std::vector<int32_t>& careers) {
    // Walks the images, not the careers: spare images are hidden, and careers beyond the number of
    // images get no icon. With three images and {1, 3}, the first two show and the third goes off.
    for (size_t k = 0; k < images.size(); ++k) {
      engine::Image* image = images[k].get();
      if (!image) continue;
      image->gameObject()->SetActive(k < careers.size());
      if (k < careers.size())
        image->sprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>(widgets::CareerIconPath(careers[k]));
    }
  };
  paint(mNormalLimitImgs, normal);
  paint(mHeroLimitImgs, hero);
}

void BattleScene::InitSpeedAndAutoFaces() {
  // While the feature is locked only the lock picture changes, and the three speed faces keep
  // their present state. The exact float comparison works for the rates that the "Speed" button
  // sets, which are 1, 2 and 3.
  if (GameFunction::IsUnlockBattleAccelerate(false)) {
    const float rate = mBattleManager->mBattleTimeRate;
    SetActive(mBattleSpeedObject1, rate == 1);
    SetActive(mBattleSpeedObject2, rate == 2);
    SetActive(mBattleSpeedObject3, rate == 3);
    SetActive(mImageSpeedLock, false);
  } else {
    SetActive(mImageSpeedLock, true);
  }
  if (GameFunction::IsUnlockBattleAuto(false)) {
    SetActive(mBattleAutoOpenObject, mBattleManager->mIsAutoFight);
    SetActive(mImageAutoLock, false);
  } else {
    SetActive(mImageAutoLock, true);
    SetActive(mBattleAutoOpenObject, false);
  }
}

// ---- Per frame ----

void BattleScene::Step(float t) {
  // A freeze holds the whole battle, including camera and HUD. The step that brings the time down
  // to 0 still returns: with 0.05 left and steps of 0.03, two steps are swallowed and the third
  // one runs.
  if (mStaticTime > 0) {
    mStaticTime = std::max(0.f, mStaticTime - t);
    return;
  }
  // The manager goes first so that the views, counters and boss bars below show the state of this
  // step and not of the last one.
  mBattleManager->BattleUpdate(t);
  StepViews(t);
  UpdateCameraMove(t);
  UpdateCameraZoom(t);
  UpdateHud();
  UpdateBossData(t);
  // Ace buttons, then (with a support unit) the support buttons.
  if (BattleHud* hud = mBattleHud.get()) hud->BattleUpdate(t);
  // The support unit's view is updated here, and its health bar is made transparent after that
  // update in every step, so a change of alpha during the update does not stay visible.
  if (auto support = mBattleManager->mBattlePlayerSupportUnitData.lock()) {
    if (auto view = support->BattleBaseObjectUnit()) {
      view->BattleUpdate(t);
      if (auto* unit = dynamic_cast<BattleBaseObjectUnit*>(view.get()))
        if (BattleUnitConfig* config = unit->mBattleUnitConfig.get())
          if (engine::CanvasGroup* g = config->mHpBarObjectCanvasGroup.get()) g->alpha = 0;
    }
  }
}

void BattleScene::UpdateHud() {
  // Written every step; the text setter skips equal values so a still number costs nothing.
  SetText(mTextPlayerNum, std::to_string(mBattleManager->GetNotDeadBattlePlayerNum()));
  SetText(mTextEnemyNum, std::to_string(mBattleManager->GetNotDeadBattleEnemyNum()));
  if (mTextChapterName)
    if (const auto* row = StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID))
      SetText(mTextChapterName, TranslateText(row->Name));
  if (mTextPlayerFightNum) {
    // Without a scarecrow record the support power is 0; asking would log an error every frame.
    const UserModel* user = UserModel::Instance();
    const bool scarecrow = user && user->mMantisBuildInfos.Contains(Constant::SupportID);
    const float fight =
        mBattleManager->GetPlayerMantisFightNum() + (scarecrow ? GameFunction::GetSupportSkillFightPower() : 0.f);
    // The cast drops the fraction before formatting, so 1234.9 is passed on as 1234.
    SetText(mTextPlayerFightNum, GameFunction::GetScienceNumber(static_cast<int64_t>(fight)));
  }
}

void BattleScene::UpdateBossData(float t) {
  // The manager's reference is weak: once the boss is gone the panel simply keeps its last values.
  auto boss = mBattleManager->mBossData.lock();
  if (!boss) return;
  const float cur = boss->GetCurHp();
  const float max = boss->GetMaxHp();
  if (mBattleManager->IsDamageMode()) {
    // The countdown runs with the fight only: time spent arranging the lineup before "Fight"
    // must not use up the 120 s.
    if (mBattleManager->mBattleState == BattleState::COMMON && !mBattleManager->IsMaxDamageState() &&
        mBattleManager->mBossTimer != 0)
      mBattleManager->mBossTimer -= t;
    // The timer is held at 0, and the condition above stops counting there. mIsGameOver makes the
    // loss happen a single time, although this branch is entered again in every later step.
    if (mBattleManager->mBossTimer <= 0) {
      mBattleManager->mBossTimer = 0;
      if (!mBattleManager->mIsGameOver) EndCountdownLost();
    }
    const int64_t maxDamage = mBattleManager->GetMaxDamageNum();
    const int64_t curDamage = mBattleManager->GetCurDamageNum();
    // Damage mode fills the bar upwards: 250 of 1000 gives 0.25, and damage past the maximum stays
    // at 1. A maximum of 0 counts as full, which also avoids the division.
    const float fill = maxDamage > 0 ? std::min(1.f, float(curDamage) / float(maxDamage)) : 1.f;
    SetFill(mImageBossHpValue1, fill);
    SetFill(mImageBossHpValue2, fill);
    SetText(mTextBossHp, std::to_string(curDamage) + "/" + std::to_string(maxDamage));
    SetActive(mObjectTimeNum, true);
    engine::SkeletonGraphic* box = engine::NeededRef(this, "mSkeletonMecanimBox", mSkeletonMecanimBox);
    if (box) box->gameObject()->SetActive(true);
    SetText(mTextTimeNum, Utils::GetTimeMS(static_cast<int64_t>(mBattleManager->mBossTimer)));
    const int32_t stage = mBattleManager->GetCurDamageState();
    SetText(mTextDamageState, "x" + std::to_string(stage));
    // mBossState remembers the last stage shown. Without this comparison the box animation would
    // restart in every step and never play through.
    if (stage != mBattleManager->mBossState) {
      mBattleManager->mBossState = stage;
      // An animation can be set only on a valid skeleton, so it is initialized on demand and
      // tested again afterwards.
      if (box && !box->valid()) box->Initialize();
      if (box && box->valid()) box->animationState()->SetAnimation(0, "huode", false);
    }
  } else {
    SetActive(mObjectTimeNum, false);
    if (engine::SkeletonGraphic* box = mSkeletonMecanimBox.get()) box->gameObject()->SetActive(false);
    // The second bar jumps to the real health at once, while the first follows
    // mCurPaintBossHpValue, which trails behind. The test keeps a maximum of 0 out of the
    // division.
    if (max > 0) {
      SetFill(mImageBossHpValue1, mCurPaintBossHpValue / max);
      SetFill(mImageBossHpValue2, cur / max);
    }
  }
  // A factor of 0 is skipped below because the step size is divided by it.
  const float factor = mBattleManager->mTimeScale * mBattleManager->mBattleTimeRate;
  if (mCurPaintBossHpValue != cur && factor != 0) {
    // With a maximum of 1000, a needed time of 0.5, t = 0.02 and factor 1, the painted value moves
    // by 40 per step. A remaining gap of 40 or less is closed exactly, so the value neither
    // overshoots nor swings around its goal.
    const float step = max / mChangeHpValueNeedTime * t / factor;
    if (std::fabs(cur - mCurPaintBossHpValue) <= step) mCurPaintBossHpValue = cur;
    else mCurPaintBossHpValue += cur > mCurPaintBossHpValue ? step : -step;
  }
}

std::shared_ptr<ParamMap> BattleScene::ResultParameters(bool isWin) const {
  return BattleManagerBase::ChapterEndParameters(isWin, mCurBattleChapterData.get());
}

void BattleScene::EndCountdownLost() {
  // State and flag are set before the message and the dialog go out, so whatever reacts to them
  // already finds the battle over. The flag also keeps UpdateBossData from calling this again.
  mBattleManager->mBattleState = BattleState::BATTLE_OVER;
  mBattleManager->mIsGameOver = true;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
  for (auto& view : mBattleUnitList) view->SetIsFighting(false);
  DialogManager::CreateDialogOrTip(Constant::ChapterEndDialog, ResultParameters(false));
}

void BattleScene::ShowBossData() {
  auto boss = mBattleManager->mBossData.lock();
  if (!boss) return;
  SetText(mTextBossName, TranslateText(boss->mUnitName));
  // The picture is chosen by the boss's mUnitMod, so each boss model needs a matching
  // xuetiao_head_ image.
  if (engine::Image* head = mImageBossHead.get())
    head->sprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>("Scene/BattleScene/Image/xuetiao_head_" +
                                                                           boss->mUnitMod + ".png");
  // Both bars start full; from the next step on UpdateBossData writes the real values.
  SetFill(mImageBossHpValue1, 1);
  SetFill(mImageBossHpValue2, 1);
  SetActive(mBossDataObject, true);
}

void BattleScene::HideBossData() { SetActive(mBossDataObject, false); }

// ---- Buttons ----

void BattleScene::OpenFormation() {
  ChangeCameraToFormationPos();
  DialogManager::CreateDialogOrTip(Constant::ChapterMantisDialog);
}

void BattleScene::OnClick(const std::string& name) {
  // Dialog answers can arrive after the scene has been destroyed, so the "Fight" callbacks keep
  // this Ref and test it before using the scene.
  engine::Ref<engine::Component> self(this);
  if (name == "Exit") {
    DialogManager::AddPopDialog(
        "是否退出战斗？",
        [] {
          MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
          // Open dialogs are destroyed before the main scene is loaded. The lambda captures
          // nothing from this scene, so it needs no test like the ones under "Fight".
          DialogManager::DestroyAllDialog();
          SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
        },
        nullptr);
  } else if (name == "Formation") {
    OpenFormation();
  } else if (name == "Fight") {
    const UserModel* user = UserModel::Instance();
    const int32_t fielded = user ? static_cast<int32_t>(user->mBattleMantisPostions.size()) : 0;
    // The question appears only when there is both a free place and a unit allowed to take it.
    // With a cap of 5 and 3 fielded, the fight starts at once if the barred careers leave nobody
    // to add. Declining opens the lineup instead of starting.
    if (fielded < mCurBattleChapterData->mantisWarCount) {
      const auto barred = BarredCareers();
      const bool more =
          !GameFunction::GetCanOnBattleNormalMantis(barred, mCurBattleChapterData->mantisWarCount,
                                                    GameFunction::GetOnWarHeroCount())
               .empty() ||
          !GameFunction::GetCanOnBattleHeroMantis(barred, mCurBattleChapterData->heroMantisWarCount).empty();
      if (more) {
        DialogManager::AddPopDialog(
            "还有可以上阵的螳螂，是否继续开战?",
            [self, this] {
              if (self) StartFight();
            },
            [self, this] {
              if (self) OpenFormation();
            });
        return;
      }
    }
    StartFight();
  } else if (name == "Speed") {
    // Sent before the unlock check, so a tap on the locked button is reported as well; "Auto"
    // below does the same.
    GameFunction::NotifyGiftPush(GiftPushType::Click_Battle_Scale);
    if (!GameFunction::IsUnlockBattleAccelerate(true)) return;
    // A reference into the manager, so the new rate takes effect directly. The cycle is 1, 2, 3, 1
    // with the battle pass reward and 1, 2, 1 without it.
    float& rate = mBattleManager->mBattleTimeRate;
    if (rate == 1) rate = 2;
    else if (rate == 2) rate = GameFunction::IsBuyBattlePassReward() ? 3.f : 1.f;
    else rate = 1;
    SetActive(mBattleSpeedObject1, rate == 1);
    SetActive(mBattleSpeedObject2, rate == 2);
    SetActive(mBattleSpeedObject3, rate == 3);
  } else if (name == "Auto") {
    GameFunction::NotifyGiftPush(GiftPushType::Click_Auto_Battle);
    if (!GameFunction::IsUnlockBattleAuto(true)) return;
    mBattleManager->mIsAutoFight = !mBattleManager->mIsAutoFight;
    SetActive(mBattleAutoOpenObject, mBattleManager->mIsAutoFight);
  } else if (name == "Skip") {
    // The setting is checked again here, so a click named "Skip" does nothing without the
    // developer tools, even if it does not come from the hidden button.
    const GameSettings* settings = GameSettings::Instance();
    if (settings && settings->GM_TOOL_ENBALE)
      DialogManager::CreateDialogOrTip(Constant::ChapterEndDialog, ResultParameters(true));
  } else if (name == "Dps") {
    auto parameters = std::make_shared<ParamMap>();
    (*parameters)["IsDps"] = true;
    DialogManager::CreateDialogOrTip(Constant::NewListDialog, parameters);
  } else if (name == "Reset") {
    ReloadBattle();
  } else if (name == "Test") {
    LogRandomRoad();
  }
}

void BattleScene::StartFight() {
  // Makes a second tap, or a late answer to the lineup question, harmless: once the state has left
  // BATTLE_START, nothing below runs again.
  if (mBattleManager->mBattleState != BattleState::BATTLE_START) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(Sound("BattleStart"), true, 1);
  // The ace buttons are bound to the objects in the manager's list at this moment, so the lineup
  // has to be complete by now.
  if (BattleHud* hud = mBattleHud.get()) hud->BindAceButtons(mBattleManager->mBattleObjectList);
  RaiseBattleStart();
  // Career marks and the fighting flag of the views are independent.
  mBattleManager->SetAllUnitTypePaint(false);
  SetActive(mPositionRoot, false);
  SetActive(mPrewarObject, false);
  SetActive(mFightNumObject, false);
  SetActive(mBattleSpeedBaseObject, true);
  SetActive(mBattleAutoObject, true);
  if (BattleHud* hud = mBattleHud.get()) hud->InitSupportButtons();
  SetActive(mSupportSkillGroupObject, true);
  if (mBattleManager->mIsHaveBoss) ShowBossData();
  // The support unit gets its trigger and full scale only when the support skill is unlocked; the
  // lock also covers a unit that no longer exists.
  if (auto support = mBattleManager->mBattlePlayerSupportUnitData.lock();
      support && GameFunction::IsUnlcokSupportSkill(false))
    if (auto view = support->BattleBaseObjectUnit()) {
      view->SetCommonTrigger("Chi1");
      if (engine::GameObject* obj = view->GetObj()) obj->transform()->SetLocalScale({1, 1, 1});
    }
  const engine::Vec3 banner = FightBannerPlace();
  CreateEffectUnit("FightStart", 0, 1, &banner);
  GuideSeam::Get().TriggerCommand(GuideCommand::SupportSkill);
  // Comes last, after the HUD and the boss panel are ready. From here on the boss countdown in
  // UpdateBossData runs, and the check at the top turns further calls away.
  mBattleManager->mBattleState = BattleState::COMMON;
}

// ---- Tutorial ----

void BattleScene::StartGuideEvent(const std::string& guideID) {
  if (guideID == "GuideBattleMoveStart") {
    FastFormation();
  } else if (guideID == "GuideWaitBattleMove") {
    SetActive(mGuideMoveLineObject, true);
    mBattleManager->mIsGuideBattleMove = true;
  } else if (guideID == "FirstBattleGuide") {
    SetActive(mBattleExitObject, false);
  } else if (guideID == "SupportSkill") {
    // The cooldown is cleared before the pause, so the skill at position 1 is ready while the
    // fight stands still. The halt lasts until EndGuideEvent receives "FinishSupportSkill", so
    // that event must follow.
    if (auto support = mBattleManager->mBattlePlayerSupportUnitData.lock())
      if (auto skill = support->GetSupportSkillByPos(1)) skill->mCooldownTime = 0;
    Pause();
  } else if (guideID == "NeedSupportSkill") {
    mBattleManager->mIsGuideNeedSupportSkill = true;
    if (BattleHud* hud = mBattleHud.get()) {
      hud->StepFirstSupportButton(0);
      hud->SetFirstSupportTip(true);
    }
  }
}

void BattleScene::EndGuideEvent(const std::string& guideID) {
  // The drag hint ends with its own step, before the next one points at the fight button.
  if (guideID == "GuideWaitBattleMove" || guideID == "GuideFinishBattleMove") {
    SetActive(mGuideMoveLineObject, false);
  } else if (guideID == "FinishSupportSkill") {
    if (BattleHud* hud = mBattleHud.get()) hud->SetFirstSupportTip(false);
    Resume();
  }
}

// ---- Camera ----

void BattleScene::ChangeCameraToFormationPos() {
  // Only the target is changed; mBattleCameraPos is left alone, and Step calls UpdateCameraMove in
  // each step that is not frozen.
  mBattleTargetCameraPos = {0, mBattleManager->GetCurMovePos(), 0};
}

void BattleScene::UpdateMapPaint() {
  const MapMsg& map = mBattleManager->mMapMsg;
  for (size_t i = 0; i < mMapNodeObjectList.size(); ++i)
    for (size_t j = 0; j < mMapNodeObjectList[i].size(); ++j) {
      engine::GameObject* node = mMapNodeObjectList[i][j].get();
      // The markers were laid out for the map as it was in InitBattle, so indexes beyond the
      // present node list are skipped, as are markers that no longer exist.
      if (!node || int(i) >= map.mMapNodeList.Rows() || int(j) >= map.mMapNodeList.Cols()) continue;
      const Mapnode& n = map.mMapNodeList[int(i)][j];
      // Nodes whose sign is 3 are turned by 45 degrees to stand out; the others are set back to 0,
      // so the method can be repeated after the map changes.
      node->transform()->SetLocalEulerAngles({0, 0, static_cast<int>(n._mapsign) == 3 ? 45.f : 0.f});
    }
}

// ---- Scene port ----

std::vector<BattlePositionComponent*> BattleScene::FormationCells(bool playerGroup) const {
  auto* g = (playerGroup ? mPlayerBattlePositionGroupComponent : mEnemyBattlePositionGroupComponent).get();
  return g ? g->Cells() : std::vector<BattlePositionComponent*>{};
}

bool BattleScene::GetFormationCellWorldPos(bool playerGroup, int px, int py, engine::Vec3& out) {
  auto* g = (playerGroup ? mPlayerBattlePositionGroupComponent : mEnemyBattlePositionGroupComponent).get();
  BattlePositionComponent* cell = g ? g->GetComByBasePos(float(px), float(py), 0) : nullptr;
  // A missing group or an unknown place returns false and leaves out untouched. Cells switched off
  // by the layout still count as found, since GetComByBasePos does not look at their active state.
  if (!cell) return false;
  out = cell->GetWorldPos();
  return true;
}

}  // namespace game
