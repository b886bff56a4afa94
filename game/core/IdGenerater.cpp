#include "game/core/IdGenerater.hpp"

#include "game/core/Log.hpp"
#include "game/core/TimeHelper.hpp"

namespace game {

IdStruct::IdStruct(int64_t id) {
  const auto u = static_cast<uint64_t>(id);
  Process = static_cast<int32_t>(u & 0x3FFFF);
  Value = static_cast<uint16_t>(u >> 18);
  Time = static_cast<uint32_t>(u >> 34);
}

int64_t IdStruct::ToLong() const {
  const uint64_t v = static_cast<uint64_t>(static_cast<int64_t>(Process)) | (uint64_t{Value} << 18) |
                     (uint64_t{Time} << 34);
  return static_cast<int64_t>(v);
}

std::string IdStruct::ToString() const {
  return "process: " + std::to_string(Process) + ", time: " + std::to_string(Time) +
         ", value: " + std::to_string(Value);
}

InstanceIdStruct::InstanceIdStruct(int64_t id) {
  const auto u = static_cast<uint64_t>(id);
  Process = static_cast<int32_t>(u & 0x3FFFF);
  Value = u >> 18;
}

int64_t InstanceIdStruct::ToLong() const {
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<int64_t>(Process)) | (Value << 18));
}

std::string InstanceIdStruct::ToString() const {
  return "process: " + std::to_string(Process) + ", value: " + std::to_string(Value);
}

namespace {
constexpr uint32_t kTimeMask = 0x3FFFFFFF;  // the 30 bits an id keeps of the seconds
constexpr uint32_t kMaxValue = 0xFFFF;
}  // namespace

int64_t IdGenerater::GenerateId() {
  const int64_t now = TimeHelper::ClientNowSeconds();
  const uint32_t time = static_cast<uint32_t>(static_cast<uint64_t>(now) & kTimeMask);
  // Ids key owned mantises, heroes and train events, so one must never come twice: when the
  // clock stands still or goes back, keep the last second and count on from its counter.
  if (!issued || time > lastTime) {
    lastTime = time;
    value = 0;
  }
  issued = true;
  ++value;
  if (value > 65534) Log::Error("id is not enough! value: " + std::to_string(value));
  if (value > kMaxValue) {
    // The counter field is full: borrow the next second rather than wrap onto issued ids.
    lastTime = (lastTime + 1) & kTimeMask;
    value = 1;
  }
  if (now >= 2147483648LL) Log::Error("time > int.MaxValue value: " + std::to_string(now));
  return IdStruct(process, lastTime, static_cast<uint16_t>(value)).ToLong();
}

void IdGenerater::ReserveAbove(int64_t id) {
  const IdStruct s(id);
  if (issued && (s.Time < lastTime || (s.Time == lastTime && s.Value <= value))) return;
  issued = true;
  lastTime = s.Time;
  value = s.Value;
}

void IdGenerater::ResetForTests() {
  issued = false;
  lastTime = 0;
  value = 0;
}

int64_t IdGenerater::GenerateInstanceId() {
  ++MaxConfigSceneId;
  return static_cast<int64_t>(uint64_t{static_cast<uint32_t>(process)} | (MaxConfigSceneId << 18));
}

}  // namespace game
