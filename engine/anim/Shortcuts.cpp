/*
 * Builds tweens that drive transforms, sprites, materials, cameras and audio sources. Most
 * functions pass Make a getter and a setter that capture the object's raw pointer, and name the
 * same object as the tween's target. Shakes and paths need more than one start and end value, so
 * they use their own ValueTween<float> classes: Startup reads the start position and prepares a
 * list of points, and Apply turns the eased progress into a place along it. Apply therefore relies
 * on Startup having run.
 */
#include "engine/anim/Shortcuts.hpp"

#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/AudioSource.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Renderer.hpp"

namespace engine::tween {
using detail::Make;

namespace {

// Returns an end angle at most half a turn from the start, which may lie outside 0 to 360. From
// 350 to 10 the difference is -340, which becomes 20, so the result is 370 and the tween passes
// through 360 instead of turning back.
float Shortest(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d;
}

Vec3Tween RotateImpl(Transform* t, Vec3 to, float d, RotateMode mode, bool local) {
  auto tw = local ? Make<Vec3>(t, [t] { return t->localEulerAngles(); },
                               [t](const Vec3& v) { t->SetLocalEulerAngles(v); }, to, d)
                  : Make<Vec3>(t, [t] { return t->eulerAngles(); }, [t](const Vec3& v) { t->SetEulerAngles(v); },
                               to, d);
  // The hook needs the start angles, so it is left on the tween instead of being worked out here.
  // Without it the end is used as given: from 0 to 720 makes two turns, while Fast reduces that to
  // none.
  if (mode == RotateMode::Fast)
    tw->adjustEnd = [](const Vec3& s, const Vec3& e) {
      // Each axis is shortened on its own.
      return Vec3{Shortest(s.x, e.x), Shortest(s.y, e.y), Shortest(s.z, e.z)};
    };
  return tw;
}

// Moves the local position through random offsets around the place where it started. The offsets
// are drawn once in Startup, and the first and last are zero, so the shake begins and ends at the
// origin.
class ShakeTween : public ValueTween<float> {
 public:
  static TweenPtr Create(Transform* t, float d, Vec3 strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut, bool ignoreZ) {
    // The constructor is protected, so std::make_shared cannot reach it.
    auto s = std::shared_ptr<ShakeTween>(new ShakeTween(t, d));
    s->strength_ = strength;
    s->vibrato_ = vibrato;
    s->randomness_ = randomness;
    s->snapping_ = snapping;
    s->fadeOut_ = fadeOut;
    s->ignoreZ_ = ignoreZ;
    s->SetTarget(t);
    // Steps through the offsets at an even pace; the default ease would rush the first ones and
    // drag out the last.
    s->SetEase(Ease::Linear);
    s->Register();
    return s;
  }

 protected:
  // No getter or setter is passed, since Startup and Apply work on the transform themselves; the
  // value simply runs to 1.
  ShakeTween(Transform* t, float d) : ValueTween<float>(nullptr, nullptr, 1, d), t_(t) {}
  void Startup() override {
    origin_ = t_->localPosition();
    // vibrato is the number of steps per unit of duration: 10 over 0.5 gives n = 5, so 6 points
    // with the two zero ends. The minimum of 2 leaves at least one real offset in a very short
    // shake.
    int n = std::max(2, static_cast<int>(std::round(static_cast<float>(vibrato_) * duration_)));
    points_.assign(1, Vec3{});
    float angle = Random::Range(0.f, 360.f);
    for (int i = 1; i < n; ++i) {
      // With n = 5 the offsets shrink to 0.8, 0.6, 0.4 and 0.2 of the strength.
      float k = fadeOut_ ? 1.f - static_cast<float>(i) / static_cast<float>(n) : 1.f;
      // Each step turns roughly half a circle, give or take the randomness.
      angle += 180.f + Random::Range(-randomness_, randomness_);
      float a = angle * kDeg2Rad;
      Vec3 dir{std::cos(a), std::sin(a), ignoreZ_ ? 0.f : Random::Range(-1.f, 1.f)};
      points_.push_back(Vec3::Scale(dir, strength_) * k);
    }
    points_.push_back(Vec3{});
  }
  void Apply(float local, int, bool) override {
    float p = EasedProgress(local) * static_cast<float>(points_.size() - 1);
    // With 6 points, progress 0.5 gives p = 2.5, halfway between points 2 and 3. At progress 1 p
    // is 5, and the cap keeps i at 4 so that i + 1 is still the last point.
    size_t i = std::min(points_.size() - 2, static_cast<size_t>(p));
    float f = p - static_cast<float>(i);
    Vec3 off = points_[i] + (points_[i + 1] - points_[i]) * f;
    // Rounds the offset and not the position, so an origin with fractions is kept.
    if (snapping_) off = {std::round(off.x), std::round(off.y), std::round(off.z)};
    // Written from the stored origin, so anything else that moves the local position during the
    // shake is overwritten.
    t_->SetLocalPosition(origin_ + off);
  }

 private:
  Transform* t_;
  Vec3 origin_, strength_;
  int vibrato_ = 10;
  float randomness_ = 90;
  bool snapping_ = false, fadeOut_ = true, ignoreZ_ = true;
  std::vector<Vec3> points_;
};

// Moves a transform along straight segments, measured by length, so a long segment gets a larger
// share of the progress than a short one.
class PathTween : public ValueTween<float> {
 public:
  static TweenPtr Create(Transform* t, std::vector<Vec3> pts, float d, bool local) {
    auto s = std::shared_ptr<PathTween>(new PathTween(t, std::move(pts), d, local));
    s->SetTarget(t);
    s->Register();
    return s;
  }

 protected:
  PathTween(Transform* t, std::vector<Vec3> pts, float d, bool local)
      : ValueTween<float>(nullptr, nullptr, 1, d), t_(t), given_(std::move(pts)), local_(local) {}
  void Startup() override {
    // The path starts where the object is when the tween starts, not where it was when the tween
    // was created. given_ stays unchanged, so the list can be built again from it.
    pts_.assign(1, local_ ? t_->localPosition() : t_->position());
    pts_.insert(pts_.end(), given_.begin(), given_.end());
    lengths_.assign(1, 0.f);
    // Running totals: from (0,0) through (3,0) to (3,4) they are 0, 3 and 7.
    for (size_t i = 1; i < pts_.size(); ++i) lengths_.push_back(lengths_.back() + Vec3::Distance(pts_[i - 1], pts_[i]));
  }
  void Apply(float local, int, bool) override {
    // In that example progress 0.5 wants 3.5, which falls in the second segment at f = 0.5 / 4,
    // giving (3, 0.5).
    float want = EasedProgress(local) * lengths_.back();
    // Kept when no segment matches: with an empty list of points the object stays at its start,
    // and progress above 1 stops at the last point.
    Vec3 p = pts_.back();
    for (size_t i = 1; i < pts_.size(); ++i)
      if (want <= lengths_[i]) {
        float seg = lengths_[i] - lengths_[i - 1];
        // Two equal points in a row make a segment of length zero; f = 1 avoids dividing by it.
        float f = seg > 0 ? (want - lengths_[i - 1]) / seg : 1.f;
        p = pts_[i - 1] + (pts_[i] - pts_[i - 1]) * f;
        break;
      }
    if (local_) t_->SetLocalPosition(p);
    else t_->SetPosition(p);
  }

 private:
  Transform* t_;
  std::vector<Vec3> given_, pts_;
  std::vector<float> lengths_;
  bool local_;
};

}  // namespace

Vec3Tween Move(Transform* t, Vec3 to, float d) {
  return Make<Vec3>(t, [t] { return t->position(); }, [t](const Vec3& v) { t->SetPosition(v); }, to, d);
}
// Reads the whole position again at each update and replaces only x, so a MoveY on the same object
// can run beside it. The other single-axis functions work the same way.
FloatTween MoveX(Transform* t, float to, float d) {
  return Make<float>(t, [t] { return t->position().x; },
                     [t](const float& v) { Vec3 p = t->position(); p.x = v; t->SetPosition(p); }, to, d);
}
FloatTween MoveY(Transform* t, float to, float d) {
  return Make<float>(t, [t] { return t->position().y; },
                     [t](const float& v) { Vec3 p = t->position(); p.y = v; t->SetPosition(p); }, to, d);
}
Vec3Tween LocalMove(Transform* t, Vec3 to, float d) {
  return Make<Vec3>(t, [t] { return t->localPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); }, to, d);
}
FloatTween LocalMoveX(Transform* t, float to, float d) {
  return Make<float>(t, [t] { return t->localPosition().x; },
                     [t](const float& v) { Vec3 p = t->localPosition(); p.x = v; t->SetLocalPosition(p); }, to, d);
}
FloatTween LocalMoveY(Transform* t, float to, float d) {
  return Make<float>(t, [t] { return t->localPosition().y; },
                     [t](const float& v) { Vec3 p = t->localPosition(); p.y = v; t->SetLocalPosition(p); }, to, d);
}
Vec3Tween Scale(Transform* t, Vec3 to, float d) {
  return Make<Vec3>(t, [t] { return t->localScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, to, d);
}
Vec3Tween Scale(Transform* t, float to, float d) { return Scale(t, Vec3{to, to, to}, d); }
FloatTween ScaleX(Transform* t, float to, float d) {
  return Make<float>(t, [t] { return t->localScale().x; },
                     [t](const float& v) { Vec3 s = t->localScale(); s.x = v; t->SetLocalScale(s); }, to, d);
}
FloatTween ScaleY(Transform* t, float to, float d) {
  return Make<float>(t, [t] { return t->localScale().y; },
                     [t](const float& v) { Vec3 s = t->localScale(); s.y = v; t->SetLocalScale(s); }, to, d);
}
Vec3Tween Rotate(Transform* t, Vec3 to, float d, RotateMode m) { return RotateImpl(t, to, d, m, false); }
Vec3Tween LocalRotate(Transform* t, Vec3 to, float d, RotateMode m) { return RotateImpl(t, to, d, m, true); }

// Strength in z is zero and the z direction is switched off, so the shake stays in the plane.
TweenPtr ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
  return ShakeTween::Create(t, d, {strength, strength, 0}, vibrato, randomness, snapping, fadeOut, true);
}
// Here z is shaken too, by a random share of strength.z.
TweenPtr ShakePosition(Transform* t, float d, Vec3 strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
  return ShakeTween::Create(t, d, strength, vibrato, randomness, snapping, fadeOut, false);
}
TweenPtr Path(Transform* t, std::vector<Vec3> points, float d, bool local) {
  return PathTween::Create(t, std::move(points), d, local);
}

FloatTween Fade(SpriteRenderer* r, float a, float d) {
  return Make<float>(r, [r] { return r->color.a; }, [r](const float& v) { r->color.a = v; }, a, d);
}
// Writes alpha as well, so running it together with Fade on the same sprite makes the two
// overwrite each other.
ColorTween ColorTo(SpriteRenderer* r, Color to, float d) {
  return Make<Color>(r, [r] { return r->color; }, [r](const Color& v) { r->color = v; }, to, d);
}
// The start value comes from the first material even when all are driven, so the others take on
// its value at the first update. The name is captured by copy because the tween outlives the
// caller's string. With no first material the start is 0.
FloatTween MaterialFloat(Renderer* r, const std::string& name, float to, float d, bool all) {
  return Make<float>(
      r, [r, name] { return r->material() ? r->material()->GetFloat(name) : 0.f; },
      [r, name, all](const float& v) {
        if (all) for (auto* m : r->materials()) m->SetFloat(name, v);
        else if (auto* m = r->material()) m->SetFloat(name, v);
      },
      to, d);
}
FloatTween OrthoSize(Camera* c, float to, float d) {
  return Make<float>(c, [c] { return c->orthographicSize; }, [c](const float& v) { c->orthographicSize = v; }, to, d);
}
FloatTween Fade(AudioSource* s, float volume, float d) {
  return Make<float>(s, [s] { return s->volume(); }, [s](const float& v) { s->SetVolume(v); }, volume, d);
}
FloatTween Pitch(AudioSource* s, float pitch, float d) {
  return Make<float>(s, [s] { return s->pitch(); }, [s](const float& v) { s->SetPitch(v); }, pitch, d);
}

}  // namespace engine::tween
