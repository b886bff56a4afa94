// Texts composed of translated parts that are shown as they are.
#pragma once
#include <string_view>

namespace game {

// Notes a text composed of translated parts (an unlock description, a banner with a task's
// description) as shown, so that the display's own lookup of it in the translation table is no miss.
void NoteShownText(std::string_view text);

}  // namespace game
