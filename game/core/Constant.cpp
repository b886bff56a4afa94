/*
 * Builds the table behind All by including the name list again under macros that make entries
 * instead of constants.
 */
#include "game/core/Constant.hpp"

namespace game {
namespace {
using G = Constant::Group;
// Values are read from the constants themselves, so the table cannot drift from them; dialog lines
// drop their folder.
constexpr Constant::Entry kEntries[] = {
#define NAMED(group, field) {G::group, #field, Constant::field},
#define TEXT(group, field, value) {G::group, #field, Constant::field},
#define DIALOG(folder, field) {G::Dialog, #field, Constant::field},
#define DIALOG_FILE(folder, field, file) {G::Dialog, #field, Constant::field},
#include "game/core/ConstantList.inc"
#undef NAMED
#undef TEXT
#undef DIALOG
#undef DIALOG_FILE
};
}  // namespace

std::span<const Constant::Entry> Constant::All() { return kEntries; }

}  // namespace game
