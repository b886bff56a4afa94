/*
 * Converts points between screen pixels, the camera's 0 to 1 viewport and world units, and picks
 * the main camera from the runner's list. Screen-to-world and its reverse both pass through
 * viewport space, so they share pixelRect for pixels and orthographicSize with aspect for world
 * units. Cameras are in that list only between OnEnable and OnDisable.
 */
#include "engine/world/Camera.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/World.hpp"

namespace engine {

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : WorldRunner::Get().cameras.Snapshot()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    // Kept as the fallback while the search for the tag goes on; the earliest registered enabled
    // camera wins.
    if (!first) first = c;
  }
  return first;
}

void Camera::OnEnable() { WorldRunner::Get().cameras.Add(this); }
void Camera::OnDisable() { WorldRunner::Get().cameras.Remove(this); }

Rect Camera::pixelRect() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.f;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 c = transform()->position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // With size 5, aspect 2 and the camera at x 0, viewport x 0.75 gives (1.5 - 1) * 10 = 5.
  return {c.x + (v.x * 2 - 1) * halfW, c.y + (v.y * 2 - 1) * halfH, c.z + v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  Vec3 c = transform()->position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // A view with no extent would divide by zero, so every point maps to the viewport's centre.
  if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, w.z - c.z};
  return {((w.x - c.x) / halfW + 1) / 2, ((w.y - c.y) / halfH + 1) / 2, w.z - c.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  Rect p = pixelRect();
  if (p.width <= 0 || p.height <= 0) return {0, 0, s.z};
  return {(s.x - p.x) / p.width, (s.y - p.y) / p.height, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vec3 Camera::WorldToScreenPoint(Vec3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

}  // namespace engine
