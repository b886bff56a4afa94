// Tween shortcuts for the world's objects; each is a thin helper over ValueTween with the
// object as its target, so killing by target and the target's death work the same for all.
// The UI's shortcuts (anchored position, canvas group, image and text fades, fill amount)
// follow the same pattern on top of Tweens::To.
#pragma once
#include <vector>

#include "engine/anim/Tween.hpp"

namespace engine {

class AudioSource;
class Camera;
class Renderer;
class SpriteRenderer;
class Transform;

enum class RotateMode {
  Fast,           // the shortest way to the end angles
  FastBeyond360,  // straight to the given angles, whole turns included
};

namespace tween {

using Vec3Tween = std::shared_ptr<ValueTween<Vec3>>;
using FloatTween = std::shared_ptr<ValueTween<float>>;
using ColorTween = std::shared_ptr<ValueTween<Color>>;

Vec3Tween Move(Transform* t, Vec3 to, float duration);
FloatTween MoveX(Transform* t, float to, float duration);
FloatTween MoveY(Transform* t, float to, float duration);
Vec3Tween LocalMove(Transform* t, Vec3 to, float duration);
FloatTween LocalMoveX(Transform* t, float to, float duration);
FloatTween LocalMoveY(Transform* t, float to, float duration);
Vec3Tween Scale(Transform* t, Vec3 to, float duration);
Vec3Tween Scale(Transform* t, float to, float duration);
FloatTween ScaleX(Transform* t, float to, float duration);
FloatTween ScaleY(Transform* t, float to, float duration);
Vec3Tween Rotate(Transform* t, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
Vec3Tween LocalRotate(Transform* t, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
// Shakes the local position around where it starts and ends exactly there. Float strength
// leaves z alone. randomness: degrees of spread for each new direction.
TweenPtr ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
TweenPtr ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
// Through the points in straight lines at an even speed (world or local position).
TweenPtr Path(Transform* t, std::vector<Vec3> points, float duration, bool local = false);

FloatTween Fade(SpriteRenderer* r, float alpha, float duration);
ColorTween ColorTo(SpriteRenderer* r, Color to, float duration);
// A material parameter of the renderer's first material (or every material).
FloatTween MaterialFloat(Renderer* r, const std::string& name, float to, float duration, bool allMaterials = false);
FloatTween OrthoSize(Camera* c, float to, float duration);
FloatTween Fade(AudioSource* s, float volume, float duration);
FloatTween Pitch(AudioSource* s, float pitch, float duration);

namespace detail {
// Every shortcut's tween: the target's getter and setter as the tween's functions.
template <class T, class G, class S>
std::shared_ptr<ValueTween<T>> Make(Object* target, G get, S set, T end, float d) {
  return Tweens::To<T>(target, std::function<T()>(get), std::function<void(const T&)>(set), end, d);
}
}  // namespace detail

}  // namespace tween
}  // namespace engine
