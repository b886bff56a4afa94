// A headless engine with the dialog framework's types registered, a 1080x1920 canvas, and the
// shipped overlay templates instantiated on demand.
#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/ui/UiTypes.hpp"
#include "tests/game/ui/ShippedTemplates.hpp"

namespace uitest {

class UiTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    game::RegisterUiTypes();
    game::UiHooks::Reset();
    game::UiHooks::playDefaultClickSound = [this] { ++clicks; };
    engine::Screen::SetResolution(1080, 1920);
    canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
  }
  void TearDown() override {
    game::UiHooks::Reset();
    game::StaticDataInterface::TranslationText.DeInit();
    engine::EngineTest::TearDown();
  }

  // A shipped template (assets/), instantiated under the canvas whatever the catalogue's root.
  engine::GameObject* Shipped(const std::string& path) {
    return game::testing::InstantiateShipped(path, canvas->transform());
  }

  static void Translate(const std::string& zh, const std::string& tw) {
    // Rows point at their table's storage: the texts are kept there.
    auto& table = game::StaticDataInterface::TranslationText;
    game::Static_TranslationText_t row;
    row.ZH = table.Keep().Keep(zh);
    row.TW = table.Keep().Keep(tw);
    table.mDatas.Add(row.ZH, row);
  }

  void RunFor(float seconds) { backend().RunFor(seconds); }

  engine::GameObject* canvas = nullptr;
  int clicks = 0;
};

}  // namespace uitest
