// Writes the seeds that do not ship with the game into tests/fuzz/seeds/: a new player's save
// file as the game writes it (alone, and beside a backup) and its cloud blob at every layer.
// Run it again when the record's format changes: make_fuzz_seeds <tests/fuzz/seeds>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Application.hpp"
#include "engine/save/Base64.hpp"
#include "engine/save/Compression.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

// The shared support code calls this function, so the program must define it to link; it has no
// generated seeds to add.
std::vector<std::string> fuzz::GeneratedSeeds() { return {}; }

namespace {
void Put(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement.
  std::ofstream(path, std::ios::binary) << bytes;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds <seed folder>\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  fuzz::QuietLogs();
  engine::HeadlessBackend backend;
  fuzz::LoadShippedTables();
  auto settings = std::make_unique<game::GameSettings>();
  settings->GAME_GUIDE_OFF = true;
  game::GameSettings::Replace(std::move(settings));
  // The process id keeps runs at the same time apart, and the removal clears leftovers from an
  // earlier process with the same id.
  const auto folder = std::filesystem::temp_directory_path() / ("mantis-seeds-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  engine::Application::SetPersistentDataPath(folder.string());
  game::UserModel::OnCloudRestoreFinished();

  game::UserModel* model = game::UserModel::Instance();
  model->Init();
  model->mDataIsChanged = true;
  model->SaveData();
  // Read before the second save, which puts a new file under the same name.
  const std::string first = *fuzz::ReadFile((folder / engine::SaveFile::kDefaultFileName).string());
  model->mDataIsChanged = true;
  model->SaveData();  // the first becomes the backup
  const std::string second = *fuzz::ReadFile((folder / engine::SaveFile::kDefaultFileName).string());

  // The leading byte is a selector for the fuzz target that reads the seed, not part of the save.
  Put(out / "save" / "new-player", '\0' + second);
  const size_t len = second.size();
  // The length goes low byte first, so 700 (0x2BC) is written as BC 02, and marks where the main
  // file ends and the backup begins. Two bytes can express at most 65535.
  Put(out / "save" / "with-backup", std::string{'\1', char(len & 0xff), char((len >> 8) & 0xff)} + second + first);

  const std::string blob = game::CloudSave::Pack(*model);
  // Undoes the outer Base64 and the gzip together, leaving the envelope still as Base64 text.
  const std::string envelope = engine::Decompress(blob);
  // The first bytes 0 to 4 match the cases of the cloud target's switch, which rebuilds the layers
  // outside the one given.
  Put(out / "cloud" / "blob", '\0' + blob);
  Put(out / "cloud" / "gzip", '\1' + engine::Base64Decode(blob));
  Put(out / "cloud" / "envelope-base64", '\2' + envelope);
  Put(out / "cloud" / "envelope", '\3' + engine::Base64Decode(envelope));
  Put(out / "cloud" / "record", '\4' + model->Serialize());

  game::UserModel::ResetForTests();
  // The save file is closed before its folder is deleted.
  engine::SaveFile::CloseDefault();
  std::filesystem::remove_all(folder);
  std::cout << "seeds written under " << out << "\n";
  return 0;
}
