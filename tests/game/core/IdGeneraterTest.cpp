/*
 * Freezes the engine's clock at chosen seconds, draws ids and unpacks them to check the bit
 * layout, the counter and the ordering. An id holds the process in its low 18 bits, the counter in
 * the next 16 and the second, cut to 30 bits, on top. The generator is called through static
 * functions and remembers its last second and counter between calls, so what one step issues
 * affects the next.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/EngineTest.hpp"
#include "game/core/IdGenerater.hpp"

namespace {
using game::IdGenerater;
using game::IdStruct;

class IdGeneraterTest : public engine::EngineTest {};

TEST_F(IdGeneraterTest, TheExampleIdOfNewYear2024) {
  clock().SetUnixMs(1704067200000);
  // 1704067200 & 0x3FFFFFFF is 630325376; shifted up by 34, with counter 1 at bit 18 and process
  // 0, that gives this number. Bit 29 of the second lands on the sign bit, hence the minus.
  EXPECT_EQ(IdGenerater::GenerateId(), -7617836570673676288);
}

TEST_F(IdGeneraterTest, CountersRunWithinASecondAndRestartInTheNext) {
  clock().SetUnixMs(1800000000000);
  const int64_t a = IdGenerater::GenerateId(), b = IdGenerater::GenerateId(), c = IdGenerater::GenerateId();
  EXPECT_EQ(IdStruct(a).Value, 1);
  EXPECT_EQ(IdStruct(b).Value, 2);
  EXPECT_EQ(IdStruct(c).Value, 3);
  EXPECT_EQ(IdStruct(a).Time, IdStruct(c).Time);
  EXPECT_EQ(IdStruct(a).Time, uint32_t(1800000000) & 0x3FFFFFFF);
  EXPECT_EQ(IdStruct(a).Process, 0);
  for (int64_t id : {a, b, c}) EXPECT_EQ(IdStruct(id).ToLong(), id);
  clock().AdvanceMs(1000);
  const int64_t d = IdGenerater::GenerateId();
  EXPECT_EQ(IdStruct(d).Value, 1);
  EXPECT_EQ(IdStruct(d).Time, IdStruct(a).Time + 1);
  EXPECT_EQ(IdStruct(d).ToString(), "process: 0, time: " + std::to_string(IdStruct(d).Time) + ", value: 1");
}

TEST_F(IdGeneraterTest, RunningOutOfCountersIsLoggedAndStillMakesIds) {
  clock().SetUnixMs(1900000000000);
  // These take counters 1 to 65534 of the frozen second, so the two calls made under the capture
  // are the ones that run out.
  for (int i = 0; i < 65534; ++i) IdGenerater::GenerateId();
  engine::LogCapture log;
  const int64_t at65535 = IdGenerater::GenerateId();
  IdGenerater::GenerateId();  // 65536: the counter field wraps to 0
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(log.Contains("id is not enough! value: 65535"));
  EXPECT_EQ(IdStruct(at65535).Value, 65535);

  clock().SetUnixMs(int64_t{2147483648} * 1000);
  log.Clear();
  IdGenerater::GenerateId();
  EXPECT_TRUE(log.Contains("time > int.MaxValue value: 2147483648"));
}

// (time, counter) as the id reads them, for ordering.
std::pair<uint32_t, uint16_t> Order(int64_t id) { return {IdStruct(id).Time, IdStruct(id).Value}; }

TEST_F(IdGeneraterTest, IdsKeepRisingWhenTheClockGoesBackAndAfterALoadedRecord) {
  // Drops the remembered second, which the test above moved to 2147483648, past the time set here.
  IdGenerater::ResetForTests();
  clock().SetUnixMs(1800000100000);
  const int64_t first = IdGenerater::GenerateId();
  clock().SetUnixMs(1800000000000);  // 100 s back
  const int64_t back = IdGenerater::GenerateId();
  EXPECT_GT(Order(back), Order(first));
  EXPECT_EQ(IdStruct(back).Time, IdStruct(first).Time);

  // A restart in the same second, with the record holding ids of that second.
  IdGenerater::ResetForTests();
  // The record's counter 40 makes the next id of that second 41.
  IdGenerater::ReserveAbove(IdStruct(0, IdStruct(back).Time, 40).ToLong());
  IdGenerater::ReserveAbove(first);  // lower than the one before: changes nothing
  const int64_t next = IdGenerater::GenerateId();
  EXPECT_EQ(IdStruct(next).Time, IdStruct(back).Time);
  EXPECT_EQ(IdStruct(next).Value, 41);

  // A full counter moves on to the next second instead of wrapping onto issued ids.
  IdGenerater::ResetForTests();
  IdGenerater::ReserveAbove(IdStruct(0, IdStruct(back).Time, 65535).ToLong());
  engine::LogCapture log;
  EXPECT_GT(Order(IdGenerater::GenerateId()), std::make_pair(IdStruct(back).Time, uint16_t{65535}));
}

TEST(InstanceIdStruct, PacksAndUnpacks) {
  const game::InstanceIdStruct s(5, 1024001);
  // 5 in the low 18 bits and 1024001 above them: 268435718149.
  EXPECT_EQ(s.ToLong(), 5 | (int64_t{1024001} << 18));
  const game::InstanceIdStruct back(s.ToLong());
  EXPECT_EQ(back.Process, 5);
  EXPECT_EQ(back.Value, 1024001u);
  EXPECT_EQ(back.ToString(), "process: 5, value: 1024001");
  EXPECT_EQ(IdGenerater::GetProcess(s.ToLong()), 5);
}

}  // namespace
