/*
 * Shows a finished battle's result and passes it on to the server action of its battle type. Init
 * reads the opener's parameters into the fields, picks the figure and fills the reward slots;
 * everything later depends on those fields. A claim click reaches CommonRewardBtnClick directly or
 * through a rewarded video, and that method chooses the end action by battle type. The reply
 * callbacks capture copied values instead of the dialog, because they destroy all dialogs before
 * opening the next one and loading the main scene.
 */
#include "game/battle/ChapterEndDialog.hpp"

#include <any>
#include <functional>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisUIRoot.hpp"

namespace game {

namespace {

// Compared with the Type column of a Props row, not with a prop's ID.
constexpr int32_t kStatuePieceType = 300;

// A parameter of one of the integral types the openers box; a missing or foreign value leaves
// the field as it was.
template <typename T>
void ReadInt(const std::any& value, T& out) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the types
  // can be tried in turn. A BattleType boxed as int32_t fails the first test and is converted by
  // the second; an int64_t stored into a 32-bit field is narrowed.
  if (const auto* v = std::any_cast<T>(&value)) out = *v;
  else if (const auto* i = std::any_cast<int32_t>(&value)) out = static_cast<T>(*i);
  else if (const auto* l = std::any_cast<int64_t>(&value)) out = static_cast<T>(*l);
}

void OpenDialog(std::string_view path, std::shared_ptr<ParamMap> parameters = nullptr) {
  // A null map is replaced by an empty one, so CreateDialog is handed a map in either case.
  DialogManager::CreateDialog(std::string(path), parameters ? std::move(parameters) : std::make_shared<ParamMap>(), nullptr);
}

std::shared_ptr<ParamMap> Flag(const char* key, bool value) {
  auto map = std::make_shared<ParamMap>();
  (*map)[key] = value;
  return map;
}

std::string BattleSound(const char* name) { return std::string("Sound/") + name + ".mp3"; }

}  // namespace

// Serves both the report that the video button was shown and the claim itself, so the two use the
// same position. Level and the types not listed share the default.
const std::string& ChapterEndDialog::AdPositionOf(BattleType type) {
  switch (type) {
    case BattleType::Occupy: return DataConstant::AdPosition_Occupy_MultGet;
    case BattleType::OneByOne: return DataConstant::AdPosition_OneByOne_MultGet;
    default: return DataConstant::AdPosition_MultGet_ChapterReward;
  }
}

void ChapterEndDialog::Init() {
  // Stays 0 when "mantisUid" is missing; the look-ups below then decide whether a figure is found.
  int64_t uid = 0;
  {
    const std::any win = GetParameter("isWin");
    if (const auto* b = std::any_cast<bool>(&win)) mIsWin = *b;
  }
  ReadInt(GetParameter("mantisUid"), uid);
  ReadInt(GetParameter("chapterID"), mChapterID);
  ReadInt(GetParameter("battleType"), mBattleType);
  ReadInt(GetParameter("dungeonID"), mDungeonID);

  // Both figures are hidden first, so whatever state the template left them in, one of the two at
  // most ends up visible.
  if (MantisUIRoot* figure = mMantisUiRoot.get()) figure->gameObject()->SetActive(false);
  if (MantisHeroUIRoot* hero = mMantisHeroUIRoot.get()) hero->gameObject()->SetActive(false);
  const UserModel* user = UserModel::Instance();
  const auto* mantis = user ? user->mMyMantisInfos.Find(uid) : nullptr;
  if (mantis && *mantis) {
    if (MantisUIRoot* figure = mMantisUiRoot.get()) figure->gameObject()->SetActive(true);
    if (const auto* row = StaticDataInterface::MantisType.GetMantisType((*mantis)->ID)) {
      if (mNameTxt) mNameTxt->text = TranslateText(std::string(row->Name));
      if (MantisUIRoot* figure = mMantisUiRoot.get()) figure->SetMantiParts((*mantis)->ID, *mantis);
    }
  } else {
    // A uid that is not a normal mantis is taken for a hero. If it is no hero either, the hero
    // root is still shown, but its name and figure stay as the template has them.
    if (MantisHeroUIRoot* hero = mMantisHeroUIRoot.get()) hero->gameObject()->SetActive(true);
    const auto* heroInfo = user ? user->mMyHeroMantisInfos.Find(uid) : nullptr;
    if (heroInfo && *heroInfo) {
      if (const auto* row = StaticDataInterface::MantisHero.GetMantisHero((*heroInfo)->ID))
        if (mNameTxt) mNameTxt->text = TranslateText(std::string(row->Name));
      if (MantisHeroUIRoot* hero = mMantisHeroUIRoot.get()) hero->InitMantisHero((*heroInfo)->ID);
    }
  }

  if (mWinObj) mWinObj->SetActive(mIsWin);
  if (mLoseObj) mLoseObj->SetActive(!mIsWin);
  if (mIsWin) {
    SetLableSkeletong("shengli", "shengli2");
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(BattleSound("BattleWin"), true, 1);
    if (mAdsObj)
      mAdsObj->SetActive(GameFunction::IsUnlockFunction("LevelThriceReward", false) && GameFunction::AdsIsOpen());
  } else {
    if (mToEnvironmentalObj) mToEnvironmentalObj->SetActive(GameFunction::IsUnlockFunction("LevelUpUnlock", false));
    SetLableSkeletong("shibai", "shibai2");
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(BattleSound("BattleLose"), true, 1);
    // A defeat ends here: no reward slot is filled or hidden, and no video button is reported.
    return;
  }

  const ApiHelper::GoodsList goods = GameFunction::GetEndChapterReward(mChapterID);
  // Slots beyond the goods are hidden, and goods beyond the slots are not shown. With 3 goods and
  // 5 slots, slots 0 to 2 are filled and 3 and 4 switched off.
  for (size_t i = 0; i < mRewardItems.size(); ++i) {
    GoodsItem* item = mRewardItems[i].get();
    if (!item) continue;
    item->gameObject()->SetActive(i < goods.size());
    if (i < goods.size()) item->Init(goods[i], true);
  }
  if (mBattleType == BattleType::Level || mBattleType == BattleType::Occupy || mBattleType == BattleType::OneByOne)
    DataAnalyticsManager::OnRewardVideoButtonShow(AdPositionOf(mBattleType));
}

// The ribbon plays anim1 once; the label plays anim1 once and then loops anim2, started from the
// entry's Complete callback.
void ChapterEndDialog::SetLableSkeletong(const std::string& anim1, const std::string& anim2) {
  if (engine::SkeletonGraphic* ribbon = mCaiDaiSkeletonG.get())
    if (auto* state = ribbon->animationState()) state->SetAnimation(0, anim1, false);
  engine::SkeletonGraphic* label = mLabelSkeletonG.get();
  auto* state = label ? label->animationState() : nullptr;
  if (!state) return;
  // The callback may fire after the label is destroyed, so it holds a Ref and checks it instead of
  // keeping the raw pointer.
  engine::Ref<engine::SkeletonGraphic> self(label);
  if (auto entry = state->SetAnimation(0, anim1, false))
    entry->Complete = [self, anim2](engine::TrackEntry&) {
      if (engine::SkeletonGraphic* l = self.get())
        if (auto* s = l->animationState()) s->SetAnimation(0, anim2, true);
    };
}

// Index 1 is the plain claim; any other index has to go through the video first and is then passed
// on unchanged.
void ChapterEndDialog::GetRewardButtonClick(int32_t index) {
  UiHooks::PlayDefaultClickSound();
  if (index == 1) return CommonRewardBtnClick(1);
  // The claim of a watched video still runs if the dialog went meanwhile; it holds no dialog state.
  engine::Ref<ChapterEndDialog> self(this);
  // The callback reads the battle type and ids from the dialog through CommonRewardBtnClick, so it
  // acts only while the Ref still resolves.
  GameFunction::ShowRewardAd(AdPositionOf(mBattleType), [self, index] {
    if (ChapterEndDialog* d = self.get()) d->CommonRewardBtnClick(index);
  });
}

void ChapterEndDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "CocoonBreak") {
    CloseAllAndLoadMainScene();
  } else if (param == "EnvironmentalUp") {
    auto map = std::make_shared<ParamMap>();
    (*map)["page"] = GameFunction::IsUnlcokStrengthPage(2, false) ? 2 : 1;
    // Queued on RunningManager rather than opened now, because the next call destroys the open
    // dialogs.
    if (RunningManager::Instance) RunningManager::Instance->AddDelayDialog(std::string(Constant::EnvironmentalUPDialog), map, 0);
    CloseAllAndLoadMainScene();
  }
}

// Static, so reply callbacks can call it without a dialog instance.
void ChapterEndDialog::CloseAllAndLoadMainScene() {
  DialogManager::DestroyAllDialog();
  SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
}

// True when the next row belongs to another chapter: if row 10 has Chapter 1 and row 11 has
// Chapter 2, winning 10 slides on. The last row has no successor and gives false.
bool ChapterEndDialog::JudgeIsAutoSlide() const {
  const auto* cur = StaticDataInterface::Chapter.GetChapter(mChapterID);
  const auto* next = StaticDataInterface::Chapter.GetChapter(mChapterID + 1);
  return cur && next && cur->Chapter != next->Chapter;
}

void ChapterEndDialog::ChapterWinFollowUp(const ApiHelper::GoodsList& granted) {
  // Points into granted, so it is valid only during this call; the ID is copied into the map
  // below.
  const std::shared_ptr<GoodsInfo>* statue = nullptr;
  for (const auto& g : granted) {
    if (!g || g->type != GoodsType::Props) continue;
    const auto* prop = StaticDataInterface::Props.GetProps(g->ID);
    if (prop && prop->Type == kStatuePieceType) {
      statue = &g;
      break;
    }
  }
  RunningManager* running = RunningManager::Instance;
  const UserModel* user = UserModel::Instance();
  // Taken from the user model, not from the dialog, which a static method cannot reach.
  const int32_t current = user ? user->mChapterID : 0;
  const bool newQuality = StaticDataInterface::Chapter.IsNewUnlockQuailty(current);
  if (newQuality && running)
    running->mNewUnlockQualityType = static_cast<QualityType>(StaticDataInterface::Chapter.GetNewUnlockQuality(current));
  if (!running) return;
  // One dialog at most is queued, and the statue piece goes first. mNewUnlockQualityType has
  // already been set by then, even if the statue takes the dialog.
  if (statue) {
    auto map = std::make_shared<ParamMap>();
    (*map)["propID"] = (*statue)->ID;
    running->AddDelayDialog(std::string(Constant::ObtainStatueDialog), map, 0);
  } else if (newQuality) {
    running->AddDelayDialog(std::string(Constant::MantisHandbookDialog), Flag("isSpecail", true), 0);
  }
}

void ChapterEndDialog::CommonRewardBtnClick(int32_t index) {
  // Copied now, because the reply arrives later and must not depend on this dialog still existing.
  const bool isWin = mIsWin;
  const int32_t chapterID = mChapterID, dungeonID = mDungeonID;
  const bool autoSlide = isWin && JudgeIsAutoSlide();
  switch (mBattleType) {
    case BattleType::Level:
      return ApiHelper::EndBattle(isWin, index, [isWin, autoSlide](int32_t code, const ApiHelper::GoodsList& goods) {
        // A nonzero code leaves the result dialog open, so the claim can be pressed again.
        if (code != 0) return;
        if (isWin) ChapterWinFollowUp(goods);
        DialogManager::DestroyAllDialog();
        OpenDialog(Constant::ChapterMapDialog, autoSlide ? Flag("PassLevel", true) : nullptr);
        SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
      });
    case BattleType::Occupy:
      return ApiHelper::EndOccupyLand(chapterID, isWin, index, [](int32_t code, const ApiHelper::GoodsList&) {
        if (code != 0) return;
        DialogManager::DestroyAllDialog();
        OpenDialog(Constant::ChapterMapDialog, Flag("IsLand", true));
        SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
      });
    case BattleType::OneByOne:
      return ApiHelper::EndOneByOne(chapterID, isWin, index, [](int32_t code, const ApiHelper::GoodsList&) {
        if (code != 0) return;
        DialogManager::DestroyAllDialog();
        OpenDialog(Constant::MarketDialog);
        OpenDialog(Constant::OneByOneDialog);
        SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
      });
    case BattleType::ClimbingTower:
      return ApiHelper::EndTower(dungeonID, isWin, index, [isWin](int32_t code, const ApiHelper::GoodsList&) {
        if (code != 0) return;
        CloseAllAndLoadMainScene();
        OpenDialog(Constant::ClimbingTowerDialog, Flag("PlayAnim", isWin));
      });
    case BattleType::BossDungeon: {
      // Every damage stage reached pays, whether the boss fell or the timer ran out.
      const int32_t stage = BattleManager::Instance()->GetCurDamageState();
      return ApiHelper::EndBossDungeon(dungeonID, stage, [isWin](int32_t code, const ApiHelper::GoodsList&) {
        if (code != 0) return;
        CloseAllAndLoadMainScene();
        OpenDialog(Constant::BossDungeonDialog, Flag("PlayAnim", isWin));
      });
    }
    case BattleType::DayDungeonLevel:
      return ApiHelper::EndDayDungeon(dungeonID, isWin, index, [](int32_t code, const ApiHelper::GoodsList&) {
        if (code != 0) return;
        CloseAllAndLoadMainScene();
        OpenDialog(Constant::DayDungeonDialog, Flag("PlayAnim", true));
      });
    default: return;
  }
}

}  // namespace game
