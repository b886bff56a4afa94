// A filled regular polygon whose corners are pulled towards the centre by per-axis ratios,
// with an optional outline band; and the small driver that sets one up with fixed ratios.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Event.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Graphic.hpp"

namespace game {

class RadarChart : public engine::MeshGraphic {
 public:
  struct OutlineData {
    float width = 5;
    engine::Color color{1, 0, 0, 1};
  };
  static constexpr float ERROR_RANGE = 0.001f;

  std::shared_ptr<engine::Sprite> m_Sprite;
  float m_Radius = 100;
  int m_SideCount = 3;
  bool m_ShowInner = true;
  bool m_ShowOutline = false;
  OutlineData m_OutlineData;
  std::vector<float> m_RatioList;
  std::vector<engine::Vec3> m_TempVertexList;
  std::vector<engine::Vec3> m_VertexList;
  engine::Event<> OnRatioValueChanged;

  int SideCount();
  void SetSideCount(int n) { m_SideCount = n; SideCount(); }
  const std::shared_ptr<engine::Sprite>& Sprite() const { return m_Sprite; }
  std::shared_ptr<engine::Sprite> mainTexture() const override;

  void SetRadarChart();
  void SetRatioList(const std::vector<float>& ratioList);
  const std::vector<float>& GetRatioList() const { return m_RatioList; }
  static engine::Vec2 GetNormal(engine::Vec2 dir) { return {dir.y, -dir.x}; }
  // The meeting point of two lines, each a point and a direction; none for two parallel
  // lines that are not vertical.
  static std::optional<engine::Vec3> GetCrossPoint(engine::Vec3 pos1, engine::Vec2 dir1, engine::Vec3 pos2,
                                                   engine::Vec2 dir2);

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  std::vector<engine::Vec3> Corners();
  engine::Vec3 Centre() const;
};

class RadarChartCtrl : public engine::Component {
 public:
  engine::Ref<RadarChart> radarChart;

  RadarChartCtrl() { receivesFrameCalls_ = false; }
  void Start() override;
};

}  // namespace game
