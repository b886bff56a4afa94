// 64-bit uids of owned things: process (bits 0-17) | per-second counter (18-33) | device
// seconds (34-63, wrapping, so ids of 2021..2038 are negative).
#pragma once
#include <cstdint>
#include <string>

namespace game {

struct IdStruct {
  uint32_t Time = 0;
  uint16_t Value = 0;
  int32_t Process = 0;

  IdStruct(int32_t process, uint32_t time, uint16_t value) : Time(time), Value(value), Process(process) {}
  explicit IdStruct(int64_t id);
  int64_t ToLong() const;
  std::string ToString() const;
};

struct InstanceIdStruct {
  uint64_t Value = 0;
  int32_t Process = 0;

  explicit InstanceIdStruct(int64_t id);
  InstanceIdStruct(int32_t process, uint64_t value) : Value(value), Process(process) {}
  int64_t ToLong() const;
  std::string ToString() const;
};

class IdGenerater {
 public:
  // Each id's time and counter (as IdStruct reads them) lie above those of every id issued
  // before in this run and every id passed to ReserveAbove.
  static int64_t GenerateId();
  // Makes later ids start above this one (the ids of a loaded record).
  static void ReserveAbove(int64_t id);
  static void ResetForTests();
  static int64_t GenerateInstanceId();
  static int64_t GenerateProcessSceneId() { return static_cast<int64_t>(static_cast<uint32_t>(process)); }
  static int GetProcess(int64_t v) { return static_cast<int>(v & 0x3FFFF); }
  static int Process() { return process; }
  static void SetProcess(int p) { process = p; }

 private:
  static inline int32_t process = 0;
  static inline uint32_t value = 0;
  static inline uint64_t MaxConfigSceneId = 1024000;
  static inline uint32_t lastTime = 0;
  static inline bool issued = false;
};

}  // namespace game
