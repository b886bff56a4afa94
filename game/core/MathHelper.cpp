/*
 * Computes plane angles, turns scene objects about one axis, and compares or combines numbers by
 * an enum value. Of the angle helpers only GetRotationByDirection normalizes its result through
 * FixAngle; SetRotation passes on the angle it is given. The setters read the Euler angles,
 * replace one and write the set back, and a null object is ignored.
 */
#include "game/core/MathHelper.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace game {

float MathHelper::GetRotationByDirection(engine::Vec3 direction) {
  const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  float angle = 0;
  if (len >= 1e-15f) {
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp(direction.y / len, -1.f, 1.f);
    angle = std::acos(cosine) * 57.29578f;
  }
  // acos covers only 0 to 180, so the sign of x picks the side: (1, 0) gives 90, becomes -90 and
  // ends as 270, while (-1, 0) stays 90.
  if (direction.x > 0) angle = -angle;
  return FixAngle(angle);
}

float MathHelper::FixAngle(float angle) {
  // Far below zero, adding 360 no longer changes a float: reduce first so the loop ends.
  if (angle < -16777216.f) angle = std::fmod(angle, 360.f);
  while (angle < 0) angle += 360.f;
  // A tiny negative such as -1e-9 becomes exactly 360 after the addition, and fmod turns that into
  // 0.
  return std::fmod(angle, 360.f);
}

// Works in the xz plane, 90 giving about (1, 0, 0), so it does not invert GetRotationByDirection,
// which measures in xy.
engine::Vec3 MathHelper::GetDirectionByRotation(float rotation) {
  const float r = rotation * engine::kDeg2Rad;
  return {std::sin(r), 0, std::cos(r)};
}

void MathHelper::SetRotation(engine::GameObject* gameObject, float angel) {
  if (!gameObject) return;
  auto* t = gameObject->transform();
  engine::Vec3 e = t->eulerAngles();
  t->SetEulerAngles({e.x, angel, e.z});
}

float MathHelper::GetRotation(engine::GameObject* gameObject) {
  return gameObject ? gameObject->transform()->eulerAngles().y : 0.f;
}

void MathHelper::Fix2DRotation(engine::GameObject* gameObject) {
  if (!gameObject) return;
  auto* t = gameObject->transform();
  engine::Vec3 e = t->eulerAngles();
  t->SetEulerAngles({90.f, e.y, e.z});
}

float MathHelper::Vector3DistanceXZ(engine::Vec3 point1, engine::Vec3 point2) {
  const float dx = point1.x - point2.x, dz = point1.z - point2.z;
  return std::sqrt(dx * dx + dz * dz);
}

bool MathHelper::IsJudgeTrue(float left, float right, JudgeType judgeType) {
  switch (judgeType) {
    case JudgeType::GT: return left > right;
    case JudgeType::LT: return left < right;
    case JudgeType::E: return left == right;
    case JudgeType::GTE: return left >= right;
    case JudgeType::LTE: return left <= right;
    case JudgeType::NE: return left != right;
  }
  // Reached only by a value outside the enum, which counts as false.
  return false;
}

float MathHelper::GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType) {
  switch (operatorType) {
    case OperatorType::Increase: return oldValue + operatorValue;
    case OperatorType::Reduce: return oldValue - operatorValue;
    case OperatorType::Multiply: return oldValue * operatorValue;
    case OperatorType::Divide: return oldValue / operatorValue;
    case OperatorType::Equal: return operatorValue;
    case OperatorType::Modulo: return std::fmod(oldValue, operatorValue);
  }
  return oldValue;
}

}  // namespace game
