// A check over the live interface as a player sees it: buttons a finger cannot reach, texts that do
// not fit or that something hides, figures drawn invisible or spilling over their neighbours, and
// texts that show a raw format code or a countdown below zero. It reads the screen-space canvases in
// the order they are drawn and answers with findings naming the object's path.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace screencheck {

enum class Kind { Unreachable, TextFit, TextCovered, Figure, RawCode, Countdown };
const char* KindName(Kind k);

struct Finding {
  Kind kind;
  std::string path;  // of the object at fault, from its root
  std::string what;
};

struct Options {
  // Only objects under it are checked (null: every canvas); what is drawn above still counts.
  engine::GameObject* scope = nullptr;
  // The roots of shown figures (a mantis, a hero, a goods icon).
  std::function<bool(const engine::GameObject*)> isFigure;
  // A shown text still in its source form (null: none are).
  std::function<bool(const std::string&)> isUntranslated;
};

std::vector<Finding> Check(const Options& options);
std::string PathOf(const engine::GameObject* go);
// Every drawn graphic in draw order with its box, alpha and text: what the check saw.
std::string Dump();

}  // namespace screencheck
