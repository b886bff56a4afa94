/*
 * Turns a tween's linear progress into eased progress and gives each curve a printable name. The
 * curves come from the tweeny library; the switch picks one by enum value, and the ends are
 * settled before any curve runs. Both functions keep no changing state, and both have to be kept
 * in step with the Ease enum.
 */
#include "engine/anim/Ease.hpp"

#include <tweeny/easing.h>

namespace engine {

float EaseValue(Ease ease, float t) {
  // The library's expo and elastic curves stop just short of the ends; pin them.
  if (t <= 0) return 0;
  // Anything past the end also lands here, so a late last frame with t = 1.03 still gives exactly
  // 1.
  if (t >= 1) return 1;
  using E = tweeny::easing;
  // Each curve runs from 0.f to 1.f, so the result is a fraction the caller can scale to its own
  // range. It can leave 0 to 1 on the back and elastic curves.
  switch (ease) {
    case Ease::Linear: return E::linear.run(t, 0.f, 1.f);
    case Ease::InSine: return E::sinusoidalIn.run(t, 0.f, 1.f);
    case Ease::OutSine: return E::sinusoidalOut.run(t, 0.f, 1.f);
    case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.f, 1.f);
    case Ease::InQuad: return E::quadraticIn.run(t, 0.f, 1.f);
    case Ease::OutQuad: return E::quadraticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.f, 1.f);
    case Ease::InCubic: return E::cubicIn.run(t, 0.f, 1.f);
    case Ease::OutCubic: return E::cubicOut.run(t, 0.f, 1.f);
    case Ease::InOutCubic: return E::cubicInOut.run(t, 0.f, 1.f);
    case Ease::InQuart: return E::quarticIn.run(t, 0.f, 1.f);
    case Ease::OutQuart: return E::quarticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuart: return E::quarticInOut.run(t, 0.f, 1.f);
    case Ease::InQuint: return E::quinticIn.run(t, 0.f, 1.f);
    case Ease::OutQuint: return E::quinticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuint: return E::quinticInOut.run(t, 0.f, 1.f);
    case Ease::InExpo: return E::exponentialIn.run(t, 0.f, 1.f);
    case Ease::OutExpo: return E::exponentialOut.run(t, 0.f, 1.f);
    case Ease::InOutExpo: return E::exponentialInOut.run(t, 0.f, 1.f);
    case Ease::InCirc: return E::circularIn.run(t, 0.f, 1.f);
    case Ease::OutCirc: return E::circularOut.run(t, 0.f, 1.f);
    case Ease::InOutCirc: return E::circularInOut.run(t, 0.f, 1.f);
    case Ease::InBack: return E::backIn.run(t, 0.f, 1.f);
    case Ease::OutBack: return E::backOut.run(t, 0.f, 1.f);
    case Ease::InOutBack: return E::backInOut.run(t, 0.f, 1.f);
    case Ease::InElastic: return E::elasticIn.run(t, 0.f, 1.f);
    case Ease::OutElastic: return E::elasticOut.run(t, 0.f, 1.f);
    case Ease::InOutElastic: return E::elasticInOut.run(t, 0.f, 1.f);
    case Ease::InBounce: return E::bounceIn.run(t, 0.f, 1.f);
    case Ease::OutBounce: return E::bounceOut.run(t, 0.f, 1.f);
    case Ease::InOutBounce: return E::bounceInOut.run(t, 0.f, 1.f);
  }
  // Reached only by a value outside the enum, such as one cast from an integer; it then behaves as
  // linear.
  return t;
}

const char* EaseName(Ease ease) {
  // Indexed by the enum's value, so the order has to match Ease: OutQuad is 5 and names[5] is its
  // name. An ease added to the enum without a name here would let the range check below pass an
  // index beyond the array.
  static const char* names[] = {"Linear",    "InSine",     "OutSine",     "InOutSine",  "InQuad",    "OutQuad",
                                "InOutQuad", "InCubic",    "OutCubic",    "InOutCubic", "InQuart",   "OutQuart",
                                "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint", "InExpo",    "OutExpo",
                                "InOutExpo", "InCirc",     "OutCirc",     "InOutCirc",  "InBack",    "OutBack",
                                "InOutBack", "InElastic",  "OutElastic",  "InOutElastic", "InBounce", "OutBounce",
                                "InOutBounce"};
  int i = static_cast<int>(ease);
  // Both results are string literals, so the caller may keep the pointer and must not free it.
  return i >= 0 && i < kEaseCount ? names[i] : "?";
}

}  // namespace engine
