#include "engine/save/SaveJson.hpp"

#include "engine/core/Log.hpp"

namespace engine {

SaveJson ParseSaveJson(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) throw SaveError("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  try {
    return SaveJson::parse(text.begin(), text.end());
  } catch (const SaveJson::exception& e) {
    throw SaveError(std::string("not valid JSON: ") + e.what());
  }
}

std::string DumpSaveJson(const SaveJson& j) {
  try {
    return j.dump();
  } catch (const SaveJson::type_error& e) {
    if (e.id != 316) throw SaveError(e.what());
    Log::Warning("SaveFile: a text holds invalid UTF-8; writing U+FFFD in its place");
    return j.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
  }
}

}  // namespace engine
