#include "game/start/MainScene.hpp"

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constant.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color Hex(uint32_t rgb, float a = 1.f) {
  return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f, a};
}

engine::RectTransform* Rect(engine::GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size) {
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, Color color) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return go;
}

// A panel showing a picture of the asset folder; sliced pictures stretch by their borders.
engine::GameObject* Picture(const std::string& name, engine::Transform* parent, const std::string& path, bool sliced) {
  auto* go = Panel(name, parent, Hex(0xFFFFFF));
  auto* image = go->GetComponent<engine::Image>();
  image->sprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>(path);
  if (sliced) image->type = engine::Image::Type::Sliced;
  return go;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                    Color color, engine::TextAnchor alignment) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  t->raycastTarget = false;
  return t;
}

}  // namespace

void MainSceneCurrencyBar::Start() {
  MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
  Refresh();
}

void MainSceneCurrencyBar::OnDestroy() {
  MessageManager::Instance().RemoveListenerAll(this);
  if (Instance == this) Instance = nullptr;
}

void MainSceneCurrencyBar::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_UPDATE_PROPS) Refresh();
}

void MainSceneCurrencyBar::Refresh() {
  const UserModel* model = UserModel::IsCloudRestoreFinished() ? UserModel::Instance() : nullptr;
  for (size_t i = 0; i < mPropIds.size() && i < mCountTexts.size(); ++i) {
    if (!mCountTexts[i]) continue;
    const int64_t count = model ? model->GetPropCount(mPropIds[i]) : 0;
    mCountTexts[i]->text = GameFunction::GetScienceNumber(count);
  }
}

void BuildMainScene(engine::Scene&) {
  RegisterBreedTypes();
  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("MainCanvas");
  root->AddComponent<engine::Canvas>()->sortingOrder = 0;
  root->AddComponent<engine::CanvasScaler>();

  // The breeding ground, from its template; the scene component links the ground's model.
  if (auto ground = engine::AssetCatalogue::Instance().Load<engine::Template>(
          "Scene/MainScene/BreedScene" + std::string(Constant::TemplateExtension)))
    ground->Instantiate(nullptr);
  else
    engine::Log::Error("MainScene: the breeding ground's template did not load");

  // The top bar: one slot per currency, its name above its count.
  auto* bar = Picture("HeadBar", root->transform(), "Common/ImageRes/UI/bar_head.png", true);
  Rect(bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 190});
  auto* widget = bar->AddComponent<MainSceneCurrencyBar>();
  const std::vector<std::pair<std::string, uint32_t>> shown = {
      {std::string(Constant::Gold_ID), 0xF2C14E},
      {std::string(Constant::Leaf_ID), 0x8FD16A},
      {std::string(Constant::Exp_ID), 0x7FC8F8},
      {std::string(Constant::Diamond_God), 0xE58FF2}};
  const float slotWidth = 1080.f / float(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto& [id, rgb] = shown[i];
    auto* slot = Picture("Slot_" + id, bar->transform(), "Common/ImageRes/UI/slot_dark.png", true);
    Rect(slot, {0, 0}, {0, 1}, {0, 0.5f}, {slotWidth * float(i) + 12.f, -10.f}, {slotWidth - 24.f, -60.f});
    const auto* row = StaticDataInterface::Props.GetProps(id);
    if (row && !row->Icon.empty())
      Rect(Picture("Icon", slot->transform(), "Common/ImageRes/Props/" + row->Icon + ".png", false), {0, 0.5f}, {0, 0.5f},
           {0, 0.5f}, {6, 0}, {84, 84});
    auto* name = Label("Name", slot->transform(), TranslateText(row ? row->Name : id), 30, Hex(rgb),
                       engine::TextAnchor::MiddleCenter);
    Rect(name->gameObject(), {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-80, 0});
    auto* count = Label("Count", slot->transform(), "0", 42, Hex(0xFFFFFF), engine::TextAnchor::MiddleCenter);
    Rect(count->gameObject(), {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {40, 0}, {-80, 0});
    widget->mPropIds.push_back(id);
    widget->mCountTexts.emplace_back(count);
  }
}

}  // namespace game
