// Opening a dialog: instantiate a 200-object dialog template (rect transforms, images, texts,
// buttons bound to the controller, controller references). A dialog must open within a frame
// on a phone, so aim under 0.2 ms per instantiation here.
#include <nlohmann/json.hpp>
#include <benchmark/benchmark.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Template.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiTypes.hpp"
#include "engine/ui/Widgets.hpp"

using namespace engine;

namespace {

// The controller on the dialog's root. Its fields are filled from paths in the JSON, and each
// button's onClick names ButtonClick and passes its cell's path as the argument.
struct BenchDialog : Component {
  std::vector<Ref<Button>> mButtons;
  Ref<Text> mTitle;
  int clicks = 0;
  void ButtonClick(const std::string&) { ++clicks; }
};

// Root + 10 rows of 19 objects (a background, a title, three cells of an icon, a count and a
// labelled button, a divider) + a decoration group of 9: 200 objects.
json DialogJson() {
  json rows = json::array();
  // Filled while the rows are built and attached to the root's BenchDialog component at the end,
  // when all 30 button paths are known.
  json buttons = json::array();
  for (int r = 0; r < 10; ++r) {
    json cells = json::array();
    for (int c = 0; c < 3; ++c) {
      std::string cell = "Cell" + std::to_string(c);
      // Paths start below the dialog's root, so the root's own name is left out: row 2, cell 1
      // gives Row2/Cell1, and its button is Row2/Cell1/Button. A renamed object needs the same
      // change here.
      std::string path = "Row" + std::to_string(r) + "/" + cell;
      buttons.push_back(path + "/Button");
      // In these nested braces a list of name and value pairs becomes a JSON object, and one more
      // pair of braces around it makes an array. That is why a single component or child still has
      // the extra level. The three cells sit at x = -200, 0 and 200.
      cells.push_back({{"name", cell},
                       {"transform", {{"$type", "RectTransform"}, {"anchoredPosition", {c * 200 - 200, 0}}, {"sizeDelta", {180, 120}}}},
                       {"components", {{{"$type", "Image"}, {"color", "#FFFFFFCC"}}}},
                       {"children",
                        {{{"name", "Icon"},
                          {"transform", {{"$type", "RectTransform"}, {"sizeDelta", {80, 80}}}},
                          {"components", {{{"$type", "Image"}, {"type", "Filled"}, {"fillAmount", 0.5}}}}},
                         {{"name", "Count"},
                          {"transform", {{"$type", "RectTransform"}, {"anchoredPosition", {0, -40}}}},
                          {"components", {{{"$type", "Text"}, {"text", "<color=#7FF927>x10</color>"}, {"fontSize", 24}}}}},
                         {{"name", "Button"},
                          {"transform", {{"$type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                          {"components",
                           {{{"$type", "Image"}, {"color", "#00000000"}},
                            {{"$type", "Button"},
                             {"onClick", {{{"component", "BenchDialog"}, {"method", "ButtonClick"}, {"arg", path}}}}}}},
                          {"children",
                           {{{"name", "Label"},
                             {"transform", {{"$type", "RectTransform"}}},
                             {"components", {{{"$type", "Text"}, {"text", "领取"}}}}}}}}}}});
    }
    // Row: itself, a background, a title, 3 cells of 5 objects, and a divider = 18.
    rows.push_back({{"name", "Row" + std::to_string(r)},
                    {"transform", {{"$type", "RectTransform"}, {"anchoredPosition", {0, 700 - r * 130}}, {"sizeDelta", {640, 120}}}},
                    {"children",
                     json::array({{{"name", "Bg"}, {"transform", {{"$type", "RectTransform"}}}, {"components", {{{"$type", "Image"}}}}},
                                  {{"name", "Title"}, {"transform", {{"$type", "RectTransform"}}}, {"components", {{{"$type", "Text"}, {"text", "奖励"}}}}},
                                  cells[0], cells[1], cells[2],
                                  {{"name", "Divider"}, {"transform", {{"$type", "RectTransform"}}}, {"components", {{{"$type", "Image"}}}}}})}});
  }
  json decor = json::array();
  for (int d = 0; d < 8; ++d)
    decor.push_back({{"name", "Sparkle" + std::to_string(d)}, {"transform", {{"$type", "RectTransform"}}}, {"components", {{{"$type", "Image"}}}}});
  // The group goes into the same array as the ten rows, so it becomes the root's last child.
  rows.push_back({{"name", "Decor"}, {"transform", {{"$type", "RectTransform"}}}, {"components", {{{"$type", "CanvasGroup"}}}}, {"children", decor}});
  return {{"name", "BenchDialog"},
          {"transform", {{"$type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
          {"components",
           {{{"$type", "BenchDialog"}, {"mButtons", buttons}, {"mTitle", "Row0/Title"}}, {{"$type", "Image"}, {"color", "#00000099"}}}},
          {"children", rows}};
}

// Times Instantiate() alone: registration, parsing and the canvas come before the loop, and
// destroying each dialog is kept off the clock.
void BM_InstantiateDialogTemplate(benchmark::State& state) {
  HeadlessBackend backend;
  RegisterUiComponents();
  // These strings are the ones DialogJson() writes for the component, its two fields and its
  // method, so the two places have to change together.
  ComponentRegistry::Register<BenchDialog>("BenchDialog")
      .Field("mButtons", &BenchDialog::mButtons)
      .Field("mTitle", &BenchDialog::mTitle)
      .Method("ButtonClick", &BenchDialog::ButtonClick);
  std::string error;
  // The JSON is built in memory and parsed once; every iteration then instantiates the same parsed
  // template.
  auto t = Template::Parse(DialogJson(), "Dialog/Bench/BenchDialog.json", &AssetCatalogue::Instance(), error);
  // SkipWithError() only marks the run as failed and does not leave the function, so the return is
  // needed before t is used.
  if (!t) {
    state.SkipWithError(error.c_str());
    return;
  }
  GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  for (auto _ : state) {
    GameObject* dialog = t->Instantiate(canvas->transform());
    benchmark::DoNotOptimize(dialog);
    // Each dialog is destroyed before the next is made, so the canvas does not fill up over the
    // run and later iterations start from the same scene as the first.
    state.PauseTiming();
    DestroyImmediate(dialog);
    state.ResumeTiming();
  }
  // Shown beside the time, so a change to DialogJson() that alters the size of the dialog is
  // noticed.
  state.counters["objects"] = t->objectCount();
}
// The fixed count keeps the library from choosing one by measured time, which leaves out the
// paused destruction. Results are in microseconds, so the 0.2 ms aim reads as 200.
BENCHMARK(BM_InstantiateDialogTemplate)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
