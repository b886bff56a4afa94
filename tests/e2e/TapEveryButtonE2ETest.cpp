// Every button of every dialog the contact sheet opens, tapped once where the player sees it, on a
// freshly opened screen: each answers (a dialog opens or closes, a tip shows, the screen, the scene
// or the record changes) or is declared below with why it does nothing, and no tap logs an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "tests/e2e/ScreenHarness.hpp"

namespace game::testing {
namespace {

// Buttons that answer nothing a player can see, by their screen and path (a prefix), with the reason.
const std::map<std::string, std::string> kSilent = {
    {"Dialog/AdVideo/AdVideoDialog|Root/Video", "the video itself; it plays on until its close button"},
    {"Dialog/AutoBreedEggDialog/AutoBreedEggDialog|Content/Slot", "an empty warehouse slot: no egg to open"},
    {"Dialog/ChapterEndDialog/ChapterEndDialog|Panel/Win/Claim",
     "shown without a fight, the end action has nothing to pay; after a fight it pays and returns to the ground"},
    {"Dialog/ChapterMantisDialog/ChapterMantisDialog|Bg/Tabs/Tab0", "the tab already shown"},
    {"Dialog/ChapterMantisDialog/ChapterMantisDialog|NormalList/Viewport/Content/MantisCell", "a list cell past the owned mantises"},
    {"Dialog/ChapterMapDialog/ChapterMapDialog|MainTab", "the tab already shown"},
    {"Dialog/CocoonBreakDialog/CocoonBreakDialog|Content/Bg/Mother", "shown without an egg: no parent to show"},
    {"Dialog/CocoonBreakDialog/CocoonBreakDialog|Content/Bg/Father", "shown without an egg: no parent to show"},
    {"Dialog/EnvironmentalUP/EnvironmentalUPDialog|Panel/Tabs/Tab0", "the tab already shown"},
    {"Dialog/FacilityConstructionDialog/FacilityConstructionDialog|Content/Scroll/Viewport/Content/BuildCell #0",
     "the building already shown"},
    {"Dialog/MantisHandbook/MantisHandbookDialog|Panel/Tab107", "the tab already shown"},
    {"Dialog/MantisHeroAppointDialog/MantisHeroAppointDialog|Panel/Scroll/Viewport/Content/HeroCell",
     "a list cell past the owned heroes"},
    {"Dialog/MantisSpecimenDialog/MantisSpecimenDialog|Panel/Tab107", "the tab already shown"},
    {"Dialog/MyMantis/MyMantisDialog|PosInAll", "the filter already chosen"},
    {"Dialog/MyMantis/MyMantisDialog|AttrTabs/Attr0", "the tab already shown"},
    {"Dialog/MyMantis/MyMantisDialog|Scroll/Viewport/Content/MantisCell #0", "the mantis chosen when the list opens"},
    {"Dialog/SanYuanGuiDongDialog/SanYuanGuiDongDialog|Panel/Board/Bowls/", "the bowls take a pick only during a round"},
    {"Dialog/SettingDialog/SettingDialog|Panel/Rows/Buttons/YinSi", "opens the privacy page in the browser, outside the game"},
    {"Dialog/SettingDialog/SettingDialog|Panel/Rows/Buttons/XieYi", "opens the user agreement in the browser, outside the game"},
    {"Dialog/SettingDialog/SettingDialog|Panel/Rows/Buttons/GroupChat", "opens the messenger's group, outside the game"},
    {"Dialog/SupportiveSkillDialog/SupportiveSkillDialog|Panel/Msg", "its help button only plays the click sound"},
    {"Dialog/EventDialog/ThrowMantisTalentDialog|Panel/Talent0", "the talent already chosen"},
    {"Dialog/SevenChallenge/SevenDayTaskDialog|Panel/Tabs/Tab1", "the day already shown"},
    {"Dialog/TalentEnhancementDialog/TalentRefreshDialog|Panel/Prepare/Lock",
     "with the temple energy held and no talent chosen yet there is nothing to lock"},
    {"Dialog/ThreeDayDialog/ThreeDayDialog|Panel/Tab1", "the day already shown"},
    {"Dialog/ThreeDayDialog/ThreeDayDialog|Panel/Pack1/Showcase/Detail", "the pack's detail mark only plays the click sound"},
};

bool Declared(const std::string& key) {
  for (const auto& [prefix, why] : kSilent)
    if (key.rfind(prefix, 0) == 0) return true;
  return false;
}

class TapEveryButtonE2ETest : public ScreenHarness {
 protected:
  static std::string PathOf(const engine::Transform* t, const engine::Transform* root) {
    std::string path;
    for (; t && t != root; t = t->parent()) path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
  }
  // A button's place below the dialog by child indices: cells of a list share their names.
  static std::vector<int> PlaceOf(const engine::Transform* t, const engine::Transform* root) {
    std::vector<int> place;
    for (; t && t != root && t->parent(); t = t->parent())
      for (int i = 0; i < t->parent()->childCount(); ++i)
        if (t->parent()->GetChild(i) == t) place.insert(place.begin(), i);
    return place;
  }
  static engine::Transform* At(engine::Transform* root, const std::vector<int>& place) {
    for (int i : place) {
      if (!root || i >= root->childCount()) return nullptr;
      root = root->GetChild(i);
    }
    return root;
  }
  static std::string Numbered(const std::string& path, const std::vector<int>& place) {
    return path + " #" + std::to_string(place.empty() ? 0 : place.back());
  }
  // Every dialog open, as objects: a dialog closed and opened again in its place is an answer.
  static std::vector<const BaseDialog*> Dialogs() {
    std::vector<const BaseDialog*> out;
    if (DialogManager::Instance)
      for (const auto& [path, d] : DialogManager::Instance->createdDialogs)
        if (d) out.push_back(d.get());
    return out;
  }
  // What the screen shows: its shown objects, texts and pictures.
  static std::string Look(const engine::Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) return {};
    std::string out = t->gameObject()->name + "(";
    if (auto* text = t->gameObject()->GetComponent<engine::Text>()) out += text->text;
    if (auto* image = t->gameObject()->GetComponent<engine::Image>())
      if (image->activeSprite()) out += "#" + image->activeSprite()->path;
    for (int i = 0; i < t->childCount(); ++i) out += Look(t->GetChild(i));
    return out + ")";
  }
  // The record's fields, those holding a map one level down ("mProps/Gold"): the clock moves some
  // entries of a map while a tap changes others.
  static nlohmann::json Record() {
    nlohmann::json j = nlohmann::json::parse(UserModel::Instance()->Serialize(), nullptr, false);
    nlohmann::json flat = nlohmann::json::object();
    if (!j.is_object()) return flat;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!it.value().is_object()) {
        flat[it.key()] = it.value();
        continue;
      }
      for (auto sub = it.value().begin(); sub != it.value().end(); ++sub) flat[it.key() + "/" + sub.key()] = sub.value();
    }
    return flat;
  }
  static bool PopShown() {
    auto* pop = PopComponent::GetInstance();
    return pop && pop->rootNode && pop->rootNode->activeInHierarchy();
  }
  // Every dialog and the confirm popup closed.
  void Clear() {
    if (PopShown()) PopComponent::GetInstance()->ButtonEvent("cancel");
    CloseDialogs();
  }
  static engine::Vec2 CentreOf(engine::RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // Whether a tap at the button's centre meets the button (or a part of it) first.
  static bool Reachable(engine::Button* b) {
    auto* rt = dynamic_cast<engine::RectTransform*>(b->transform());
    if (!rt) return false;
    const auto hits = engine::EventSystem::current().RaycastAll(CentreOf(rt));
    if (hits.empty() || !hits.front().gameObject) return false;
    for (engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
      if (t == b->transform()) return true;
    return false;
  }

  // Taps each button of the screen once, the screen opened afresh whenever a tap took it away.
  void TapAll(const std::string& screen) {
    const std::string path = screen + std::string(Constant::TemplateExtension);
    BaseDialog* dialog = DialogManager::Instance->FindDialog(path);
    if (!dialog) return;  // a scene or a shown moment, not a dialog
    std::vector<std::pair<std::string, std::vector<int>>> buttons;
    for (engine::Button* b : dialog->gameObject()->GetComponentsInChildren<engine::Button>())
      if (b->gameObject()->activeInHierarchy() && b->IsInteractable())
        buttons.emplace_back(PathOf(b->transform(), dialog->transform()), PlaceOf(b->transform(), dialog->transform()));
    bool fresh = true;
    for (const auto& [button, place] : buttons) {
      const bool shared = std::count_if(buttons.begin(), buttons.end(), [&](const auto& o) { return o.first == button; }) > 1;
      const std::string key = screen + "|" + (shared ? Numbered(button, place) : button);
      if (!fresh) {
        Clear();
        if (!InScene(Constant::MainScene)) ReloadMainScene();
        if (!OpenDialog(screen, ParamsOf(screen))) {
          ADD_FAILURE() << screen << " did not open again";
          return;
        }
      }
      dialog = DialogManager::Instance->FindDialog(path);
      engine::Transform* t = dialog ? At(dialog->transform(), place) : nullptr;
      auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
      if (!b || !b->gameObject()->activeInHierarchy() || !b->IsInteractable()) {
        fresh = false;
        continue;  // shown only in another state of the screen
      }
      ++buttonsSeen;
      if (!Reachable(b)) {
        std::string hits;
        for (const auto& hit : engine::EventSystem::current().RaycastAll(CentreOf(dynamic_cast<engine::RectTransform*>(t))))
          if (hit.gameObject) hits += PathOf(hit.gameObject->transform(), nullptr) + ",";
        unreachable.push_back(key + " under " + hits);
        fresh = true;
        continue;
      }
      const std::vector<const BaseDialog*> before = Dialogs();
      // A screen that changes by itself (a countdown, a fade) cannot show an answer by its look, nor
      // the record's fields that the clock moves.
      const std::string settled = Look(dialog->transform());
      const nlohmann::json recordSettled = Record();
      backend->Step(70);
      const std::string look = Look(dialog->transform());
      const bool steady = look == settled;
      const nlohmann::json record0 = Record();
      std::set<std::string> moving;
      for (auto it = record0.begin(); it != record0.end(); ++it)
        if (!recordSettled.contains(it.key()) || recordSettled[it.key()] != it.value()) moving.insert(it.key());
      const std::vector<std::string> tipsBefore = ShownTips();
      const size_t tipObjectsBefore = TipComponent::GetInstance() ? TipComponent::GetInstance()->mTipPrefabObjects.size() : 0;
      engine::LogCapture log;
      backend->Tap(CentreOf(dynamic_cast<engine::RectTransform*>(t)));
      backend->Step(20);
      for (const auto& e : log.entries())
        if (e.type == engine::LogType::Error || e.text.find("Exception") != std::string::npos)
          errors.push_back(key + ": " + e.text);
      const bool scene = !InScene(Constant::MainScene);
      const bool dialogs = Dialogs() != before || PopShown();
      BaseDialog* still = DialogManager::Instance ? DialogManager::Instance->FindDialog(path) : nullptr;
      const bool looks = steady && still && Look(still->transform()) != look;
      // A tip rises for it (its text may already be on the screen from an earlier tap).
      bool tip = false;
      const std::vector<std::string> tipsAfter = ShownTips();
      for (const auto& shown : tipsAfter)
        tip = tip || std::count(tipsAfter.begin(), tipsAfter.end(), shown) > std::count(tipsBefore.begin(), tipsBefore.end(), shown);
      if (auto* tips = TipComponent::GetInstance()) tip = tip || tips->mTipPrefabObjects.size() > tipObjectsBefore;
      bool record = false;
      const nlohmann::json record1 = Record();
      for (auto it = record1.begin(); it != record1.end(); ++it)
        if (!moving.count(it.key()) && (!record0.contains(it.key()) || record0[it.key()] != it.value())) record = true;
      const bool answered = scene || dialogs || looks || tip || record;
      if (answered) ++answeredCount;
      if (!answered && !Declared(key)) silent.push_back(key);
      fresh = !(scene || dialogs || looks || record);
    }
    if (PopShown()) PopComponent::GetInstance()->ButtonEvent("cancel");
  }

  int buttonsSeen = 0, answeredCount = 0;
  std::vector<std::string> silent, unreachable, errors;
};

TEST_F(TapEveryButtonE2ETest, EveryButtonOfEveryDialogAnswers) {
  VisitMainSceneDialogs([this](const std::string& screen) { TapAll(screen); });
  std::printf("buttons %d, answered %d, silent %zu, unreachable %zu, errors %zu\n", buttonsSeen, answeredCount,
              silent.size(), unreachable.size(), errors.size());
  EXPECT_GT(buttonsSeen, 100);
  for (const auto& k : silent) std::printf("silent: %s\n", k.c_str());
  EXPECT_TRUE(silent.empty()) << silent.size() << " buttons answer nothing (listed above)";
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  // Buttons a tap cannot reach are the screen check's findings; they are listed for the record.
  if (!unreachable.empty()) std::printf("not reachable: %s\n", ::testing::PrintToString(unreachable).c_str());
}

}  // namespace
}  // namespace game::testing
