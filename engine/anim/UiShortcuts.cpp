/*
 * Builds tweens for UI elements from pairs of small functions, a getter and a setter, that capture
 * the element's raw pointer. Make gets the same element as target, and since a tween is killed
 * when its target is destroyed, the pointers are not used after that. The getter is read in
 * Startup, once the delay has passed, so a tween starts from where the element is then, not where
 * it was at the call.
 */
#include "engine/anim/UiShortcuts.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::tween {
using detail::Make;

Vec2Tween AnchorPos(RectTransform* rt, Vec2 to, float d) {
  return Make<Vec2>(rt, [rt] { return rt->anchoredPosition(); }, [rt](const Vec2& v) { rt->SetAnchoredPosition(v); },
                    to, d);
}
FloatTween AnchorPosX(RectTransform* rt, float to, float d) {
  // The setter reads y afresh on each call, so an AnchorPosY tween can run on the same element
  // without either undoing the other.
  return Make<float>(rt, [rt] { return rt->anchoredPosition().x; },
                     [rt](const float& x) { rt->SetAnchoredPosition({x, rt->anchoredPosition().y}); }, to, d);
}
FloatTween AnchorPosY(RectTransform* rt, float to, float d) {
  return Make<float>(rt, [rt] { return rt->anchoredPosition().y; },
                     [rt](const float& y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); }, to, d);
}
Vec2Tween SizeDelta(RectTransform* rt, Vec2 to, float d) {
  return Make<Vec2>(rt, [rt] { return rt->sizeDelta(); }, [rt](const Vec2& v) { rt->SetSizeDelta(v); }, to, d);
}
FloatTween Fade(CanvasGroup* g, float alpha, float d) {
  return Make<float>(g, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, alpha, d);
}
FloatTween Fade(Graphic* g, float alpha, float d) {
  return Make<float>(g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, d);
}
ColorTween ColorTo(Graphic* g, Color to, float d) {
  return Make<Color>(g, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, to, d);
}
FloatTween FillAmount(Image* image, float to, float d) {
  return Make<float>(image, [image] { return image->fillAmount(); }, [image](const float& v) { image->SetFillAmount(v); },
                     to, d);
}

}  // namespace engine::tween
