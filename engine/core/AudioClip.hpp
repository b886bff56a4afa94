// A loaded sound shared by audio sources and the asset catalogue; the samples are the
// audio device's business (null for the recording device).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  std::string path;
  float length = 0;  // seconds
  int frequency = 44100;
  int channels = 2;
  std::shared_ptr<std::vector<uint8_t>> data;
};

}  // namespace engine
