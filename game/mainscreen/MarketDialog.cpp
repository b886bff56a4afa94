/*
 * Picks a looping animation for each of eight figures and opens a screen for each button press,
 * both from the unlock checks in GameFunction. Start asks every check once, when the dialog
 * starts, while ButtonClick asks again at the press, so a click follows the current unlock state
 * even if the figure still plays its earlier look. Buttons are told apart by a string parameter,
 * first by explicit branches and then by the kEntries table. RegisterMarketTypes ties the member
 * names and the click handler to the component registry.
 */
#include "game/mainscreen/MarketDialog.hpp"

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

// The entry's lock look: open or locked.
void PlayLoop(const MarketDialog* d, const char* field, const engine::Ref<engine::SkeletonGraphic>& ref, bool open) {
  // An unset figure ends only this call, so the remaining figures still get their animation.
  engine::SkeletonGraphic* s = engine::NeededRef(d, field, ref);
  if (!s) return;
  const char* name = open ? "jiesuo" : "weijiesuo";
  // A skeleton without the wanted animation is reported under its field name and the dialog
  // carries on.
  if (!PlaySkeleton(s, name, true)) engine::WarnUnsetReference(d, field, std::string("has no animation ") + name);
}

// Activities behind a gate that tips its unlock condition when closed.
struct GatedEntry {
  // Compared exactly, case included: "catchMantis" finds its entry, "CatchMantis" does not.
  std::string_view name;
  bool (*gate)(bool isShow);
  std::string_view path;
};
// Each gate here is also the one Start uses for the matching figure. Change both together, or the
// figure shows one state and the click acts on another.
constexpr GatedEntry kEntries[] = {
    {"SanXianGuiDong", &GameFunction::IsUnlockSanXianGuiDong, Constant::SanYuanGuiDongDialog},
    {"Specimen", &GameFunction::IsUnlcokSpecimen, Constant::MantisSpecimenDialog},
    {"YuHua", &GameFunction::IsUnlockCave, Constant::TalentCanteenDialog},
    {"catchMantis", &GameFunction::IsUnlcokCatch, Constant::CatchTipDialog},
    {"DayDungeon", &GameFunction::IsUnlcokDayDungeon, Constant::DayDungeonDialog},
    {"TowerDungeon", &GameFunction::IsUnlcokTowerDungeon, Constant::ClimbingTowerDialog},
    {"BossDungeon", &GameFunction::IsUnlcokBossDungeon, Constant::BossDungeonDialog},
};

}  // namespace

void MarketDialog::Start() {
  PlayLoop(this, "mSanXianGuidong", mSanXianGuidong, GameFunction::IsUnlockSanXianGuiDong(false));
  PlayLoop(this, "mSpecimen", mSpecimen, GameFunction::IsUnlcokSpecimen(false));
  PlayLoop(this, "mOneByOne", mOneByOne, GameFunction::IsUnlcokOneByOne(false));
  PlayLoop(this, "mCatchMantis", mCatchMantis, GameFunction::IsUnlcokCatch(false));
  PlayLoop(this, "mDayDungeon", mDayDungeon, GameFunction::IsUnlcokDayDungeon(false));
  PlayLoop(this, "mTowerDungeon", mTowerDungeon, GameFunction::IsUnlcokTowerDungeon(false));
  PlayLoop(this, "mBossDungeon", mBossDungeon, GameFunction::IsUnlcokBossDungeon(false));
  PlayLoop(this, "mYuHua", mYuHua, GameFunction::IsUnlockCave(false));
}

void MarketDialog::ButtonClick(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  if (parameter == "close") {
    DialogManager::DestroyDialog(this);
    return;
  }
  // The talent screen has no gate of its own here.
  if (parameter == "Talent") {
    DialogManager::CreateDialogOrTip(Constant::TalentCultivationDialog);
    return;
  }
  // Kept out of the table because a closed gate opens a dialog here instead of a tip, which is
  // also why the gate is asked with false.
  if (parameter == "oneByOne") {
    DialogManager::CreateDialogOrTip(GameFunction::IsUnlcokOneByOne(false) ? Constant::OneByOneDialog
                                                                           : Constant::UnlockOneByOneDialog);
    return;
  }
  for (const auto& e : kEntries) {
    if (e.name != parameter) continue;
    // Asked with true, so a closed gate tells the player itself and nothing more is needed here. A
    // parameter that matches no entry has no effect beyond the click sound.
    if (e.gate(true)) DialogManager::CreateDialogOrTip(e.path);
    return;
  }
}

void RegisterMarketTypes() {
  RegisterBattlefieldTypes();  // the figures its templates carry
  engine::ComponentRegistry::Register<MarketDialog>("MarketDialog", "BaseDialog")
      .Field("mSanXianGuidong", &MarketDialog::mSanXianGuidong)
      .Field("mSpecimen", &MarketDialog::mSpecimen)
      .Field("mOneByOne", &MarketDialog::mOneByOne)
      .Field("mCatchMantis", &MarketDialog::mCatchMantis)
      .Field("mDayDungeon", &MarketDialog::mDayDungeon)
      .Field("mTowerDungeon", &MarketDialog::mTowerDungeon)
      .Field("mBossDungeon", &MarketDialog::mBossDungeon)
      .Field("mYuHua", &MarketDialog::mYuHua)
      .Method("ButtonClick", &MarketDialog::ButtonClick);
}

}  // namespace game
