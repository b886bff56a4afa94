// The save file as found on disk: byte 0's low bit says whether a backup file is there too (the
// next two bytes then give the length of the main file's share). The store loads with its
// recovery, every key is read as every kind, then the player record goes through the model's
// decode and its start-up repair.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Application.hpp"
#include "engine/save/SaveError.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/UserModel.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

using game::UserModel;

namespace {

engine::HeadlessBackend* gBackend = nullptr;
std::filesystem::path gFolder;

void Write(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// A store and a record nested too deep for a reader that recurses without a limit.
std::vector<std::string> fuzz::GeneratedSeeds() {
  const std::string entry = "{\"format\":1,\"entries\":{\"KEY_USER_SAVE_DATA_MANTIS\":{\"t\":\"object\",\"v\":";
  return {'\0' + Nested(kDeepNesting), '\0' + entry + Nested(kDeepNesting) + "}}}",
          '\0' + entry + "{\"version\":1,\"record\":{\"mProps\":" + Nested(kDeepNesting) + "}}}}}"};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  gBackend = new engine::HeadlessBackend();  // kept for the whole run
  fuzz::LoadShippedTables();
  game::GameSettings::Replace(std::make_unique<game::GameSettings>());
  gFolder = std::filesystem::temp_directory_path() / ("mantis-fuzz-save-" + std::to_string(::getpid()));
  engine::Application::SetPersistentDataPath(gFolder.string());
  UserModel::OnCloudRestoreFinished();
  fuzz::ExportGeneratedSeeds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  engine::SaveFile::CloseDefault();
  std::filesystem::remove_all(gFolder);
  std::filesystem::create_directories(gFolder);
  const std::filesystem::path file = gFolder / engine::SaveFile::kDefaultFileName;
  std::string_view rest = fuzz::Text(data + 1, size - 1);
  if ((data[0] & 1) && rest.size() >= 2) {
    const size_t mainLen = (uint8_t(rest[0]) | size_t(uint8_t(rest[1])) << 8) % (rest.size() - 1);
    rest.remove_prefix(2);
    Write(file, rest.substr(0, mainLen));
    Write(file.string() + ".bak", rest.substr(mainLen));
  } else {
    Write(file, rest);
  }

  engine::SaveFile& store = engine::SaveFile::Default();
  for (const std::string& key : store.Keys()) {
    (void)store.KindOf(key);
    (void)store.GetString(key);
    (void)store.GetInt(key);
    (void)store.GetFloat(key);
    try {
      (void)store.GetObject<engine::SaveJson>(key);
      (void)store.GetObject<std::string>(key);
    } catch (const engine::SaveError&) {
    }
  }

  // The direct read of the record's text must give the tree decode's record, and none where the
  // tree refuses.
  const std::string recordKey(game::Constant::KEY_USER_SAVE_DATA);
  std::unique_ptr<UserModel> direct;
  if (auto raw = store.RawText(recordKey)) direct = UserModel::TryReadText(*raw);
  std::optional<engine::SaveJson> stored;
  try {
    stored = store.GetObject<engine::SaveJson>(recordKey);
  } catch (const engine::SaveError&) {
  }
  if (!stored) {
    if (direct) std::abort();
    return 0;
  }
  std::unique_ptr<UserModel> model;
  try {
    model = UserModel::Decode(*stored);
  } catch (const std::exception&) {  // the model's own load gives up on the record the same way
    if (direct) std::abort();
    return 0;
  }
  if (direct && direct->Serialize() != model->Serialize()) std::abort();
  UserModel::Instance(std::move(model));
  UserModel::Instance()->CheckSafeData();
  UserModel::Instance(nullptr);
  return 0;
}
