/*
 * Shared drawing rules for mantis cards, kept free of state: the callers pass in the card's image
 * and text references with the values to show. Each show function sets visibility as well as
 * content, so a reused card loses what its previous mantis left.
 */
#include "game/widgets/MantisMarks.hpp"

#include <cstdint>

#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game::widgets {

namespace {
// The badge is the parent of the text; a text without a parent is left as it is.
void SetBadgeActive(const engine::Ref<engine::Text>& star, bool on) {
  if (engine::Text* t = star.get())
    if (engine::Transform* parent = t->transform()->parent()) parent->gameObject()->SetActive(on);
}
}  // namespace

std::string SpecialMarkPath(int specialUnits) {
  return "Common/ImageRes/MantisQuality/img_liebiao_" + std::to_string(specialUnits) + ".png";
}

std::string CareerIconPath(int career) {
  return "Common/ImageRes/MantisCareer/img_liebiao_zhanshi" + std::to_string(career) + ".png";
}

// The result tells what this call decided, not what is on screen: kind 5 with Keep returns false
// before touching the mark, which may still be visible. With Show, kind 5 loads its own picture.
bool ShowSpecialMark(const engine::Ref<engine::Image>& mark, int specialUnits, OtherKindMark others, bool nativeSize) {
  bool shown = false;
  if (specialUnits == 1 || specialUnits == 2 || specialUnits == 10) shown = true;
  else if (specialUnits != 0 && others == OtherKindMark::Keep) return false;
  else shown = specialUnits != 0 && others == OtherKindMark::Show;
  SetActive(mark, shown);
  if (shown && mark) RunaHelper::UpdateSprite(SpecialMarkPath(specialUnits), mark, nativeSize);
  return shown;
}

// Quality -2 shows a badge reading "2"; 0 or above hides it.
void ShowStarBadge(const engine::Ref<engine::Text>& star, int starQuality) {
  SetText(star, std::to_string(-starQuality));
  SetBadgeActive(star, starQuality < 0);
}

void HideStarBadge(const engine::Ref<engine::Text>& star) { SetBadgeActive(star, false); }

void ShowCardAttributes(const std::vector<engine::Ref<engine::Text>>& texts,
                        const std::function<float(AttributeType)>& value) {
  const AttributeType codes[] = {AttributeType::MaxHp, AttributeType::AttackSpeed, AttributeType::Attack,
                                 AttributeType::MoveSpeed};
  // The limit of 4 guards the codes array; a card with fewer texts shows the first attributes
  // only.
  for (size_t i = 0; i < texts.size() && i < 4; ++i)
    SetText(texts[i], GameFunction::GetScienceNumber(static_cast<int64_t>(value(codes[i]))));
}

void ShowCardTalents(const std::vector<engine::Ref<SkillItemUI>>& items, const engine::Ref<engine::GameObject>& none,
                     const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>& talents) {
  SetActive(none, talents.size() == 0);
  size_t slot = 0;
  for (const auto& [id, talent] : talents) {
    if (slot >= items.size()) break;
    if (SkillItemUI* item = items[slot].get()) {
      item->gameObject()->SetActive(true);
      item->Init(id, talent ? talent->level : 0, true);
    }
    // The slot advances even past a null item, so that item's talent is left out rather than moved
    // along.
    ++slot;
  }
  // Goes on where the talents ended: with 5 icons and 3 talents, slots 3 and 4 are hidden.
  for (; slot < items.size(); ++slot) SetActive(items[slot], false);
}

}  // namespace game::widgets
