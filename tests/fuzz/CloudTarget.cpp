// The cloud blob, Base64(gzip(Base64(envelope))) with the record's Base64 inside the envelope.
// Byte 0 picks the layer the rest stands for; the layers outside it are built valid so that
// the input reaches the inner ones. Every input ends in CloudSave::Unpack.
#include "engine/save/Base64.hpp"
#include "engine/save/Compression.hpp"
#include "game/core/GameSettings.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/model/UserModel.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

using game::CloudSave;

// Every layer nested too deep for a reader that recurses without a limit.
std::vector<std::string> fuzz::GeneratedSeeds() {
  std::vector<std::string> seeds;
  for (char layer = 0; layer < 5; ++layer) seeds.push_back(layer + Nested(kDeepNesting));
  seeds.push_back("\4{\"version\":1,\"record\":{\"mProps\":" + Nested(kDeepNesting) + "}}");
  return seeds;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  game::GameSettings::Replace(std::make_unique<game::GameSettings>());
  fuzz::ExportGeneratedSeeds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string in(fuzz::Text(data + 1, size - 1));
  std::string blob;
  switch (data[0] % 5) {
    case 0:  // the blob as downloaded
      blob = std::move(in);
      break;
    case 1:  // the gzip stream
      blob = engine::Base64Encode(in);
      break;
    case 2:  // the envelope's Base64 text
      blob = engine::Compress(in);
      break;
    case 3:  // the envelope's bytes
      blob = engine::Compress(engine::Base64Encode(in));
      break;
    default: {  // the record's bytes
      game::RemoteData remote;
      remote.mUserModel = engine::Base64Encode(in);
      blob = engine::Compress(engine::Base64Encode(engine::Serialize(remote)));
      break;
    }
  }
  (void)CloudSave::Unpack(blob);
  return 0;
}
