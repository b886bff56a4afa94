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

int64_t IdGenerater::GenerateId() {
  const int64_t now = TimeHelper::ClientNowSeconds();
  if (now != lastTime) {
    value = 0;
    lastTime = now;
  }
  ++value;
  if (value > 65534) Log::Error("id is not enough! value: " + std::to_string(value));
  if (now >= 2147483648LL) Log::Error("time > int.MaxValue value: " + std::to_string(now));
  const uint64_t id = uint64_t{static_cast<uint32_t>(process)} | (uint64_t{value & 0xFFFF} << 18) |
                      (static_cast<uint64_t>(now) << 34);
  return static_cast<int64_t>(id);
}

int64_t IdGenerater::GenerateInstanceId() {
  ++MaxConfigSceneId;
  return static_cast<int64_t>(uint64_t{static_cast<uint32_t>(process)} | (MaxConfigSceneId << 18));
}

}  // namespace game
