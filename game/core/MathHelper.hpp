// Angle, vector and comparison helpers of the battle and tutorial code (angles in degrees).
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
}

namespace game {

enum class JudgeType : int32_t { GT = 1, LT = 2, E = 3, GTE = 4, LTE = 5, NE = 6 };
enum class OperatorType : int32_t { Increase = 1, Reduce = 2, Multiply = 3, Divide = 4, Equal = 5, Modulo = 6 };

// Distance in x and y; z ignored.
inline float PlanarDistance(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

class MathHelper {
 public:
  // Counter-clockwise angle in [0, 360) from up (0, 1) to (x, y); z ignored.
  static float GetRotationByDirection(engine::Vec3 direction);
  static float FixAngle(float angle);
  // (sin r, 0, cos r): forward turned about y.
  static engine::Vec3 GetDirectionByRotation(float rotation);
  static void SetRotation(engine::GameObject* gameObject, float angel);
  static float GetRotation(engine::GameObject* gameObject);
  static void Fix2DRotation(engine::GameObject* gameObject);
  static engine::Vec3 ConvertFlatVectorXZ(engine::Vec3 v) { return {v.x, 0, v.z}; }
  static engine::Vec3 ConvertFlatVectorXY(engine::Vec3 v) { return {v.x, v.y, 0}; }
  static float Vector3DistanceXZ(engine::Vec3 point1, engine::Vec3 point2);
  static bool IsJudgeTrue(float left, float right, JudgeType judgeType);
  static float GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType);
  // min below min, max above max, else num (a NaN passes through).
  static float CompareNumber(float min, float max, float num) { return Clamp(min, max, num); }
  static int CompareNumber(int min, int max, int num) { return Clamp(min, max, num); }
  static int64_t CompareNumber(int64_t min, int64_t max, int64_t num) { return Clamp(min, max, num); }
  // x and y exactly equal; z not compared.
  static bool IsVectorEqual(engine::Vec3 v1, engine::Vec3 v2) { return v1.x == v2.x && v1.y == v2.y; }
  // v cut toward zero to a whole number of type T: NaN gives 0, and a value past T's range its
  // bound (a plain conversion of such a value is undefined).
  template <class T>
  static T TruncToWhole(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
  }

 private:
  template <class T>
  static T Clamp(T min, T max, T num) {
    if (num < min) return min;
    if (num > max) return max;
    return num;
  }
};

}  // namespace game
