// Dialog templates: the rest of the input as template JSON through Template::Parse with the
// shipped asset catalogue; when byte 0's low bit is set, a parsed template is also
// instantiated under a canvas in a headless engine and destroyed again.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

void RegisterEveryComponentType();  // generated from the libraries that declare component types

namespace {
engine::HeadlessBackend* gBackend = nullptr;
engine::GameObject* gCanvas = nullptr;
}

std::vector<std::string> fuzz::GeneratedSeeds() {
  std::vector<std::string> seeds;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(AssetRoot() + "/Dialog"))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files)
    if (auto text = ReadFile(f.string())) {
      seeds.push_back('\0' + *text);
      seeds.push_back('\1' + *text);
    }
  // An object tree nested far deeper than any dialog, and values of the wrong kinds.
  std::string deep;
  for (size_t i = 0; i < kDeepNesting / 4; ++i) deep += "{\"children\":[";
  deep += "{}";
  for (size_t i = 0; i < kDeepNesting / 4; ++i) deep += "]}";
  seeds.push_back('\1' + deep);
  seeds.push_back('\1' + Nested(kDeepNesting));
  for (const char* value : {"-9223372036854775809", "1e400", "[]", "{}", "null", "true"}) {
    const std::string v = value;
    seeds.push_back("\1{\"name\":" + v + "}");
    seeds.push_back("\1{\"active\":" + v + ",\"children\":" + v + ",\"components\":" + v + "}");
    seeds.push_back("\1{\"transform\":{\"$type\":" + v + "},\"components\":[{\"$type\":" + v + "}]}");
  }
  return seeds;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  gBackend = new engine::HeadlessBackend();  // kept for the whole run
  RegisterEveryComponentType();
  fuzz::LoadShippedTables();
  engine::AssetCatalogue::Instance().SetRoot(fuzz::AssetRoot());
  engine::Screen::SetResolution(1080, 1920);
  gCanvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  gCanvas->AddComponent<engine::Canvas>();
  gCanvas->AddComponent<engine::CanvasScaler>();
  fuzz::ExportGeneratedSeeds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const nlohmann::json root = nlohmann::json::parse(fuzz::Text(data + 1, size - 1), nullptr, false);
  if (root.is_discarded()) return 0;
  std::string error;
  auto tpl = engine::Template::Parse(root, "Dialog/Fuzz/Fuzz.json", &engine::AssetCatalogue::Instance(), error);
  if (tpl && (data[0] & 1)) {
    engine::GameObject* go = tpl->Instantiate(gCanvas->transform());
    if (go) engine::DestroyImmediate(go);
  }
  return 0;
}
