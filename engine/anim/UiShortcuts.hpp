// Tween shortcuts for the UI: anchored position, size, canvas-group, image and text fades and
// an image's fill amount. Each is a thin helper over Tweens::To with the element as its target.
// (Scale on a RectTransform is the transform's own Scale shortcut.)
#pragma once
#include "engine/anim/Shortcuts.hpp"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace tween {

using Vec2Tween = std::shared_ptr<ValueTween<Vec2>>;

Vec2Tween AnchorPos(RectTransform* rt, Vec2 to, float duration);
FloatTween AnchorPosX(RectTransform* rt, float to, float duration);
FloatTween AnchorPosY(RectTransform* rt, float to, float duration);
Vec2Tween SizeDelta(RectTransform* rt, Vec2 to, float duration);
FloatTween Fade(CanvasGroup* g, float alpha, float duration);
// Any graphic's colour alpha: images and texts alike.
FloatTween Fade(Graphic* g, float alpha, float duration);
ColorTween ColorTo(Graphic* g, Color to, float duration);
FloatTween FillAmount(Image* image, float to, float duration);

}  // namespace tween
}  // namespace engine
