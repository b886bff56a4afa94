#include "game/mainscreen/MarketDialog.hpp"

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/Registry.hpp"
#include "game/model/GameFunction.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

void PlayLoop(engine::SkeletonGraphic* s, bool open) {
  if (!s) return;
  if (!s->valid()) s->Initialize();
  const char* name = open ? "jiesuo" : "weijiesuo";
  if (s->skeleton() && s->skeleton()->data().FindAnimation(name)) s->animationState()->SetAnimation(0, name, true);
}

// Activities behind a gate that tips its unlock condition when closed.
struct GatedEntry {
  std::string_view name;
  bool (*gate)(bool isShow);
  std::string_view path;
};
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
  PlayLoop(mSanXianGuidong.get(), GameFunction::IsUnlockSanXianGuiDong(false));
  PlayLoop(mSpecimen.get(), GameFunction::IsUnlcokSpecimen(false));
  PlayLoop(mOneByOne.get(), GameFunction::IsUnlcokOneByOne(false));
  PlayLoop(mCatchMantis.get(), GameFunction::IsUnlcokCatch(false));
  PlayLoop(mDayDungeon.get(), GameFunction::IsUnlcokDayDungeon(false));
  PlayLoop(mTowerDungeon.get(), GameFunction::IsUnlcokTowerDungeon(false));
  PlayLoop(mBossDungeon.get(), GameFunction::IsUnlcokBossDungeon(false));
  PlayLoop(mYuHua.get(), GameFunction::IsUnlockCave(false));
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
  if (parameter == "oneByOne") {
    DialogManager::CreateDialogOrTip(GameFunction::IsUnlcokOneByOne(false) ? Constant::OneByOneDialog
                                                                           : Constant::UnlockOneByOneDialog);
    return;
  }
  for (const auto& e : kEntries) {
    if (e.name != parameter) continue;
    if (e.gate(true)) DialogManager::CreateDialogOrTip(e.path);
    return;
  }
}

void RegisterMarketTypes() {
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
