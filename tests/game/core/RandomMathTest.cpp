/*
 * Checks the weighted picks, the random ranges and the angle and comparison helpers. A weighted
 * pick has two halves, a draw from 0 to the sum of the weights and a walk that turns the draw into
 * an index, so the walk can be tested for every draw without chance. Tests on real random numbers
 * check bounds and reachable values instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/MathHelper.hpp"
#include "game/core/RandomHelper.hpp"

namespace {
using game::MathHelper;
using game::RandomHelper;

// The index chosen for every draw 0..sum, in order.
std::vector<int> WalkAll(const std::vector<int>& weights, bool itemForm) {
  int sum = 0;
  for (int w : weights) sum += w;
  std::vector<int> out;
  // The sum itself is a possible draw, so there are sum + 1 of them, and no weights at all still
  // give the draw 0.
  for (int r = 0; r <= sum; ++r)
    out.push_back(itemForm ? RandomHelper::ItemByWeightsIndexForDraw(weights, r)
                           : RandomHelper::WeightsIndexForDraw(weights, r));
  return out;
}

TEST(RandomHelperWalk, WeightedIndexSkipsZerosAndGivesTheFirstWeightTheDrawZero) {
  EXPECT_EQ(WalkAll({0, 0, 7}, false), std::vector<int>(8, 2));
  // The running totals are 3, 3 and 5: draws 0 to 3 reach the first, 4 and 5 the last. The first
  // weight thus gets four draws of six, not three of five.
  EXPECT_EQ(WalkAll({3, 0, 2}, false), (std::vector<int>{0, 0, 0, 0, 2, 2}));
  EXPECT_EQ(WalkAll({}, false), (std::vector<int>{0}));
  EXPECT_EQ(WalkAll({0, 0}, false), (std::vector<int>{0}));
}

TEST(RandomHelperWalk, WeightedItemDoesNotSkipALeadingZero) {
  // Draw 0 is already met by the leading weight 0, so index 0 can come up here; with nothing to
  // choose from the answer is -1, not 0.
  EXPECT_EQ(WalkAll({0, 5}, true), (std::vector<int>{0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(WalkAll({}, true), (std::vector<int>{-1}));
}

class RandomHelperTest : public engine::EngineTest {};

TEST_F(RandomHelperTest, DrawsCoverZeroToTheSumInclusive) {
  std::map<int64_t, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[RandomHelper::DrawUpToSum({3, 0, 2})];
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.begin()->first, 0);
  EXPECT_EQ(seen.rbegin()->first, 5);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(RandomHelper::RandomWeightsIndex({0, 0, 7}), 2);
  int ones = 0;
  for (int i = 0; i < 600; ++i) ones += RandomHelper::RandomWeightsIndex({3, 0, 2}) == 1;
  EXPECT_EQ(ones, 0);
}

TEST_F(RandomHelperTest, PicksAndShuffles) {
  const std::vector<std::string> ab = {"a", "b"};
  // Three weights for two items do not match, which gives the default value.
  EXPECT_EQ(RandomHelper::RandomItemByWeights(ab, {0, 5, 1}), "");
  EXPECT_EQ(RandomHelper::RandomItem(std::vector<int>{}, 0, -1), 0);
  for (int i = 0; i < 50; ++i) {
    const int pick = RandomHelper::RandomItem(std::vector<int>{4, 5, 6}, 0, -1);
    ASSERT_TRUE(pick >= 4 && pick <= 6);
    // Equal bounds give that bound; otherwise the int form leaves out the upper one, while the
    // float form may return it.
    ASSERT_EQ(RandomHelper::RandomRange(5, 5), 5);
    const int r = RandomHelper::RandomRange(0, 3);
    ASSERT_TRUE(r >= 0 && r < 3);
    const float f = RandomHelper::RandomRange(1.f, 2.f);
    ASSERT_TRUE(f >= 1.f && f <= 2.f);
  }
  EXPECT_TRUE(RandomHelper::RandomSortList(std::vector<int>{}).empty());
  EXPECT_EQ(RandomHelper::RandomSortList(std::vector<int>{9}), std::vector<int>{9});
  std::vector<int> input = {1, 2, 3, 4, 5, 6};
  auto shuffled = RandomHelper::RandomSortList(input);
  // Sorting the shuffled copy shows that nothing was lost or doubled.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, input);
}

TEST(MathHelper, Angles) {
  struct Case {
    float in, out;
  };
  // Results lie in [0, 360), so -360 gives 0. At -1e12 neighbouring floats are 65536 apart, and
  // adding 360 over and over would change nothing; a remainder is needed.
  for (auto c : {Case{-30, 330}, Case{720, 0}, Case{359.5f, 359.5f}, Case{-360, 0}, Case{-1e12f, std::fmod(-1e12f, 360.f) + 360}})
    EXPECT_FLOAT_EQ(MathHelper::FixAngle(c.in), c.out) << c.in;
  const float fixedHuge = MathHelper::FixAngle(-1e12f);
  EXPECT_TRUE(fixedHuge >= 0 && fixedHuge < 360);

  struct Dir {
    engine::Vec3 d;
    float deg;
  };
  // Measured in the XY plane from up, counter-clockwise, so left is 90. A direction with no x or y
  // gives 0.
  for (auto c : {Dir{{0, 1, 0}, 0}, Dir{{-1, 0, 0}, 90}, Dir{{0, -1, 0}, 180}, Dir{{1, 0, 0}, 270}, Dir{{0, 0, 5}, 0},
                 Dir{{1, 1, 0}, 315}})
    EXPECT_NEAR(MathHelper::GetRotationByDirection(c.d), c.deg, 1e-3) << c.d.x << "," << c.d.y;
  // This one works in the XZ plane, where 90 is +x, so the two are not inverses.
  const auto fwd = MathHelper::GetDirectionByRotation(90);
  EXPECT_NEAR(fwd.x, 1, 1e-6);
  EXPECT_NEAR(fwd.z, 0, 1e-6);
}

TEST(MathHelper, ComparisonsAndSteps) {
  EXPECT_EQ(MathHelper::CompareNumber(0, 10, 11), 10);
  EXPECT_EQ(MathHelper::CompareNumber(0, 10, -1), 0);
  EXPECT_EQ(MathHelper::CompareNumber(10, 0, 5), 10);  // min > max: min below min, else max
  EXPECT_EQ(MathHelper::CompareNumber(10, 0, 12), 0);
  // NaN fails both comparisons and comes back unchanged.
  EXPECT_TRUE(std::isnan(MathHelper::CompareNumber(0.f, 1.f, NAN)));
  EXPECT_EQ(MathHelper::CompareNumber(int64_t{0}, int64_t{5}, int64_t{9}), 5);
  EXPECT_TRUE(MathHelper::IsVectorEqual({1, 2, 3}, {1, 2, 4}));
  EXPECT_FALSE(MathHelper::IsVectorEqual({1, 2, 3}, {1, 2.5f, 3}));
  EXPECT_TRUE(MathHelper::IsJudgeTrue(1, 1, game::JudgeType::E));
  EXPECT_FALSE(MathHelper::IsJudgeTrue(1, 1, static_cast<game::JudgeType>(0)));
  EXPECT_TRUE(MathHelper::IsJudgeTrue(2, 1, game::JudgeType::GT));
  EXPECT_FLOAT_EQ(MathHelper::GetOperatorResult(-7, 3, game::OperatorType::Modulo), -1);
  // Equal gives the second operand, an unknown operator the first; Modulo keeps the sign of the
  // dividend.
  EXPECT_FLOAT_EQ(MathHelper::GetOperatorResult(7, 3, game::OperatorType::Equal), 3);
  EXPECT_FLOAT_EQ(MathHelper::GetOperatorResult(7, 3, static_cast<game::OperatorType>(9)), 7);
  // The height difference of 7 is ignored: 3 and 4 give 5.
  EXPECT_FLOAT_EQ(MathHelper::Vector3DistanceXZ({0, 5, 0}, {3, -2, 4}), 5);
  EXPECT_EQ(MathHelper::ConvertFlatVectorXZ({1, 2, 3}), (engine::Vec3{1, 0, 3}));
}

class MathHelperObjects : public engine::EngineTest {};

TEST_F(MathHelperObjects, RotationsKeepTheOtherAngles) {
  auto* go = engine::GameObject::Create("unit");
  go->transform()->SetEulerAngles({10, 20, 30});
  // Changes y alone; Fix2DRotation below sets x to 90 and leaves y.
  MathHelper::SetRotation(go, 45);
  EXPECT_NEAR(MathHelper::GetRotation(go), 45, 1e-4);
  auto e = go->transform()->eulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-4);
  EXPECT_NEAR(e.z, 30, 1e-4);
  MathHelper::Fix2DRotation(go);
  e = go->transform()->eulerAngles();
  EXPECT_NEAR(e.x, 90, 1e-4);
  EXPECT_NEAR(e.y, 45, 1e-4);
}

}  // namespace
