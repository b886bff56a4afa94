/*
 * Builds the chart's mesh from a radius, a side count and one ratio per corner. SetRadarChart
 * sizes the rectangle and fills up the ratio list, SetRatioList then overwrites its entries, and
 * both mark the mesh dirty so that OnPopulateMesh draws it anew. Corners is the shared source of
 * the outline for the mesh and for m_VertexList, while GetCrossPoint finds the outer corners of
 * the outline band.
 */
#include "game/widgets/RadarChart.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.hpp"

namespace game {

namespace {

// A vector too short to have a direction gives zero, so coinciding corners cause no division by
// zero.
engine::Vec2 Unit(engine::Vec2 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  if (len <= 0.00001f) return {0, 0};
  return {v.x / len, v.y / len};
}

}  // namespace

// The limited value is written back to the field, hence no const: 0 becomes 3 and 70000 becomes
// 65000.
int RadarChart::SideCount() {
  m_SideCount = m_SideCount < 4 ? 3 : std::min(m_SideCount, 65000);
  return m_SideCount;
}

std::shared_ptr<engine::Sprite> RadarChart::mainTexture() const {
  if (m_Sprite) return m_Sprite;
  // No texture draws plain, as the toolkit's white texture would.
  return material ? material->mainTexture : nullptr;
}

// Mesh coordinates are relative to the pivot. With radius 100, a pivot of (0.5, 0.5) gives (0, 0)
// and a pivot of (0, 0) gives (100, 100).
engine::Vec3 RadarChart::Centre() const {
  engine::Vec2 pivot{0.5f, 0.5f};
  if (engine::RectTransform* rt = rectTransform()) pivot = rt->pivot();
  return {2 * m_Radius * (0.5f - pivot.x), 2 * m_Radius * (0.5f - pivot.y), 0};
}

std::vector<engine::Vec3> RadarChart::Corners() {
  const int n = SideCount();
  const float step = 2 * std::numbers::pi_v<float> / float(n);
  const engine::Vec3 c = Centre();
  std::vector<engine::Vec3> out;
  out.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    float dist = m_Radius;
    // A ratio of 0 counts as not set and leaves the corner at full radius, as does a missing
    // entry. With radius 100 and a first ratio of 0.5, corner 0 lies 50 to the right of the
    // centre.
    if (size_t(i) < m_RatioList.size() && m_RatioList[size_t(i)] != 0) dist = m_Radius * m_RatioList[size_t(i)];
    const float a = float(i) * step;
    out.push_back({c.x + std::cos(a) * dist, c.y + std::sin(a) * dist, 0});
  }
  return out;
}

// Call this before SetRatioList, which fills only slots that already exist. Missing ratios start
// at 1; surplus ones are kept when the side count has shrunk.
void RadarChart::SetRadarChart() {
  if (engine::RectTransform* rt = rectTransform()) rt->SetSizeDelta({2 * m_Radius, 2 * m_Radius});
  while (int(m_RatioList.size()) < SideCount()) m_RatioList.push_back(1.f);
  SetVerticesDirty();
}

void RadarChart::SetRatioList(const std::vector<float>& ratioList) {
  for (size_t i = 0; i < ratioList.size() && i < m_RatioList.size(); ++i) m_RatioList[i] = ratioList[i];
  SetVerticesDirty();
  // The corners are refreshed before the event, so that listeners find m_VertexList matching the
  // new ratios without waiting for the mesh.
  m_VertexList = Corners();
  OnRatioValueChanged.Invoke();
}

std::optional<engine::Vec3> RadarChart::GetCrossPoint(engine::Vec3 pos1, engine::Vec2 dir1, engine::Vec3 pos2,
                                                       engine::Vec2 dir2) {
  const float e = ERROR_RANGE;
  auto slope = [e](engine::Vec2 d) {
    // A vertical direction also yields 0 here, to avoid dividing by a tiny x, so the vertical
    // cases must be handled before the slopes are compared.
    return std::abs(d.x) <= e || std::abs(d.y) <= e ? 0.f : d.y / d.x;
  };
  const bool vertical1 = std::abs(dir1.x) <= e, vertical2 = std::abs(dir2.x) <= e;
  const float k1 = slope(dir1), k2 = slope(dir2);
  const float b1 = pos1.y - pos1.x * k1;
  if (vertical2 && !vertical1) return engine::Vec3{pos2.x, k1 * pos2.x + b1, 0};
  const float b2 = pos2.y - pos2.x * k2;
  if (vertical1) return engine::Vec3{pos1.x, b2 + pos1.x * k2, 0};
  // Parallel (also nearly so, where the point would fly off): no meeting point.
  if (std::abs(k1 - k2) <= 1e-5f * std::max(1.f, std::max(std::abs(k1), std::abs(k2)))) return std::nullopt;
  // Both lines are y = kx + b. For y = x and y = -x + 2 this gives x = (2 - 0) / (1 + 1) = 1, and
  // then y = 1.
  const float x = (b2 - b1) / (k1 - k2);
  return engine::Vec3{x, b1 + k1 * x, 0};
}

void RadarChart::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  m_TempVertexList.clear();
  const std::vector<engine::Vec3> corners = Corners();
  const int n = int(corners.size());
  const engine::Vec3 c = Centre();
  engine::Rect uv{0, 0, 0, 0};
  if (m_Sprite) uv = m_Sprite->outerUV;
  const float r2 = 2 * m_Radius;
  // Maps the square of side 2 * radius onto the sprite's rectangle, with the centre at its middle.
  // A zero radius sends every point to that middle.
  auto uvOf = [&](engine::Vec3 p) {
    const float dx = p.x - c.x, dy = p.y - c.y;
    return engine::Vec2{(uv.xMin() + uv.xMax()) / 2 + (r2 != 0 ? uv.width / r2 * dx : 0),
                        (uv.yMin() + uv.yMax()) / 2 + (r2 != 0 ? uv.height / r2 * dy : 0)};
  };
  const engine::Color32 col = engine::Color32::From(color);
  // Vertex order matters for the indices below: the centre is 0, the corners are 1 to n, and the
  // outline pairs start at n + 1, even when the inner fill is off.
  vh.AddVert(c, col, uvOf(c));
  for (const engine::Vec3& p : corners) {
    vh.AddVert(p, col, uvOf(p));
    m_TempVertexList.push_back(p);
  }
  // The last triangle wraps to corner 1: for n = 3 they are (0, 1, 2), (0, 2, 3) and (0, 3, 1).
  if (m_ShowInner)
    for (int i = 0; i < n; ++i) vh.AddTriangle(0, i + 1, i + 2 > n ? 1 : i + 2);
  if (!m_ShowOutline) return;
  const float w = m_OutlineData.width;
  const engine::Color32 oc = engine::Color32::From(m_OutlineData.color);
  const int base = n + 1;
  for (int i = 0; i < n; ++i) {
    const engine::Vec3 P = corners[size_t(i)], A = corners[size_t((i + n - 1) % n)], B = corners[size_t((i + 1) % n)];
    // Both directions point at P. Since the corners run counter-clockwise, (y, -x) of d1 points
    // outwards; d2 runs against that order, so its normal takes the opposite sign.
    const engine::Vec2 d1 = Unit({P.x - A.x, P.y - A.y}), d2 = Unit({P.x - B.x, P.y - B.y});
    const engine::Vec3 p1{A.x + d1.y * w, A.y - d1.x * w, 0};
    const engine::Vec3 p2{B.x - d2.y * w, B.y + d2.x * w, 0};
    // A straight corner: the corner pushed out by the band width along its edge's normal.
    const engine::Vec3 Q = GetCrossPoint(p1, d1, p2, d2).value_or(engine::Vec3{P.x + d1.y * w, P.y - d1.x * w, 0});
    vh.AddVert(P, oc, {0, 0});
    vh.AddVert(Q, oc, {0, 0});
  }
  for (int i = 0; i < n; ++i) {
    // Each corner owns two vertices, inner then outer, and the modulo closes the band. For n = 3
    // the base is 4, so the last segment joins 8 and 9 to 4 and 5.
    const int pi = base + 2 * i, qi = pi + 1;
    const int pn = base + 2 * ((i + 1) % n), qn = pn + 1;
    vh.AddTriangle(pi, qi, qn);
    vh.AddTriangle(pi, pn, qn);
  }
}

void RadarChartCtrl::Start() {
  RadarChart* chart = radarChart.get();
  if (!chart) return;
  chart->SetRadarChart();
  // Only as many values are used as the chart has slots: with three sides, 0.5, 0.4 and 0.3.
  chart->SetRatioList({0.5f, 0.4f, 0.3f, 0.5f, 0.7f, 1.f});
}

}  // namespace game
