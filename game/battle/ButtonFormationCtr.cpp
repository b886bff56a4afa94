/*
 * Shows a reminder on the formation button when the placed line-up falls short of the strongest
 * one the player could field. Start hides the marker and schedules one delayed Check, which builds
 * the best normal and hero line-ups from the owned units and compares them with UserModel's placed
 * units. The refresh message only hides the marker again. FormationScene separately handles the
 * buttons that reset the grid or write out its formation.
 */
#include "game/battle/ButtonFormationCtr.hpp"

#include <algorithm>

#include "engine/ui/Widgets.hpp"
#include "game/battle/BattleHelpers.hpp"
#include "game/battle/BattlePositionGroupComponent.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "game/core/Constant.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

void ButtonFormationCtr::Start() {
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE, this);
  // Read before the check is scheduled, since both line-up builders filter by this list.
  mRestrictionTypes = lineup::BarredCareers();
  widgets::SetActive(mRemainObj, false);
  engine::Ref<ButtonFormationCtr> self(this);
  StartSchedulerOnce(
      [self] {
        if (ButtonFormationCtr* c = self.get()) widgets::SetActive(c->mRemainObj, c->Check());
      },
      kCheckDelay);
}

// Withdraws the registration made in Start before the base class tears the dialog down.
void ButtonFormationCtr::OnDestroy() {
  MessageManager::Instance().RemoveListenerAll(this);
  BaseDialog::OnDestroy();
}

void ButtonFormationCtr::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE) widgets::SetActive(mRemainObj, false);
}

bool ButtonFormationCtr::Check() { return NormalCheck() || HeroCheck(); }

// Takes units from the highest fight power down until the limit, skipping barred careers and
// repeated names. With a limit of 3 and A 900, A 800, B 700, C 600, the result is A 900, B, C. It
// can be shorter than the limit.
std::vector<int64_t> ButtonFormationCtr::BestNormalLineup() {
  const UserModel* user = UserModel::Instance();
  mMyMantisInfo.clear();
  for (const auto& [uid, m] : user->mMyMantisInfos)
    if (m) mMyMantisInfo.push_back(m);
  std::stable_sort(mMyMantisInfo.begin(), mMyMantisInfo.end(), [](const auto& a, const auto& b) {
    return a->GetRealData()->fightPower > b->GetRealData()->fightPower;
  });
  const int limit = GameFunction::GetNormalBattleSelfOnWarNumber();
  std::vector<int64_t> best;
  std::vector<std::string> names;
  for (const auto& m : mMyMantisInfo) {
    if (static_cast<int>(best.size()) >= limit) break;
    const auto* type = StaticDataInterface::MantisType.GetMantisType(m->ID);
    // Normal careers are listed with an offset of 100 and heroes with 200, so career 3 is looked
    // up as 103 here and as 203 in BestHeroLineup.
    if (!type || battle_helpers::Contains(mRestrictionTypes, type->CareerTendency + 100)) continue;
    if (std::find(names.begin(), names.end(), type->Name) != names.end()) continue;
    names.push_back(type->Name);
    best.push_back(m->uid);
  }
  return best;
}

// Works like the normal line-up, but the same hero type may appear more than once.
std::vector<int64_t> ButtonFormationCtr::BestHeroLineup() {
  const UserModel* user = UserModel::Instance();
  mMyHeroMantisInfo.clear();
  for (const auto& [uid, h] : user->mMyHeroMantisInfos)
    if (h) mMyHeroMantisInfo.push_back(h);
  std::stable_sort(mMyHeroMantisInfo.begin(), mMyHeroMantisInfo.end(), [](const auto& a, const auto& b) {
    return a->GetRealData()->fightPower > b->GetRealData()->fightPower;
  });
  const int limit = GameFunction::GetHeroBattleSelfOnWarNumber();
  std::vector<int64_t> best;
  for (const auto& h : mMyHeroMantisInfo) {
    if (static_cast<int>(best.size()) >= limit) break;
    if (battle_helpers::Contains(mRestrictionTypes, h->GetRealData()->career + 200)) continue;
    best.push_back(h->uid);
  }
  return best;
}

// True when a placed normal unit is not among the best, or when fewer places are filled than the
// best line-up has. Heroes count as filled places: with a best of five, four normal units and one
// hero are enough.
bool ButtonFormationCtr::NormalCheck() {
  const UserModel* user = UserModel::Instance();
  const auto best = BestNormalLineup();
  size_t count = 0;
  for (const auto& e : user->mBattleMantisPostions) {
    if (!e) continue;
    const bool normal = user->mMyMantisInfos.Contains(e->uid);
    if (normal && !battle_helpers::Contains(best, e->uid)) return true;
    if (normal || user->mMyHeroMantisInfos.Contains(e->uid)) ++count;
  }
  return count < best.size();
}

// Stays false while heroes are locked. With no usable hero both counts are 0, so no reminder is
// raised.
bool ButtonFormationCtr::HeroCheck() {
  if (!GameFunction::IsUnlcokHeroMantis(false)) return false;
  const UserModel* user = UserModel::Instance();
  const auto best = BestHeroLineup();
  size_t count = 0;
  for (const auto& e : user->mBattleMantisPostions) {
    if (!e || !user->mMyHeroMantisInfos.Contains(e->uid)) continue;
    if (!battle_helpers::Contains(best, e->uid)) return true;
    ++count;
  }
  return count < best.size();
}

void FormationScene::OnClick(const std::string& name) {
  BattlePositionGroupComponent* grid = mBattlePositionGroupComponent.get();
  if (name == "Reset") {
    if (grid) grid->ResetAllEditText();
  } else if (name == "Create") {
    if (engine::InputField* out = mInputField.get(); out && grid) out->SetText(grid->GetFormationMsg());
  }
}

}  // namespace game
