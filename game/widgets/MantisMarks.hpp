// The marks every mantis card shows alike: the special-unit mark of the type's kind, the star
// badge of a mantis below its type's quality, and a card's four attributes and talent icons.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/save/OrderedMap.hpp"
#include "game/model/AttributeType.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct TalentInfo;
class SkillItemUI;

namespace widgets {

// What the mark does for a kind other than 0, 1, 2 and 10.
enum class OtherKindMark { Keep, Hide, Show };

std::string SpecialMarkPath(int specialUnits);
// The career icon of a mantis or hero mantis career.
std::string CareerIconPath(int career);
// Kind 0 hides the mark; 1, 2 and 10 show it with that kind's picture; any other kind leaves it
// as it was, hides it or shows its picture, as others says. True when the mark was shown.
bool ShowSpecialMark(const engine::Ref<engine::Image>& mark, int specialUnits, OtherKindMark others,
                     bool nativeSize = true);

// The text shows the negated star quality; its parent, the badge, shows only below 0.
void ShowStarBadge(const engine::Ref<engine::Text>& star, int starQuality);
void HideStarBadge(const engine::Ref<engine::Text>& star);

// A card's attribute texts in the cards' order (MaxHp, AttackSpeed, Attack, MoveSpeed), each
// value cut to a whole number in the short number format.
void ShowCardAttributes(const std::vector<engine::Ref<engine::Text>>& texts,
                        const std::function<float(AttributeType)>& value);
// A card's talent icons: the talents in map order, clickable, one an icon; icons beyond the
// talents hidden, talents beyond the icons not shown; the no-talent object when there are none.
void ShowCardTalents(const std::vector<engine::Ref<SkillItemUI>>& items, const engine::Ref<engine::GameObject>& none,
                     const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>& talents);

}  // namespace widgets
}  // namespace game
