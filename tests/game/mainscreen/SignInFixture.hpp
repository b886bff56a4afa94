// Shared by the activity dialog suites: the widget fixture with the activity dialogs' types, the
// shipped reward and goods dialogs, an opener by template path and the tips read back.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/mainscreen/BattlePassDialog.hpp"
#include "game/mainscreen/SevenDayTaskDialog.hpp"
#include "game/mainscreen/SignInDialog.hpp"
#include "game/mainscreen/ThreeBowlDialog.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/TipComponent.hpp"
#include "tests/game/widgets/FigureFixture.hpp"

namespace game::testing {

class ActivityTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    RegisterSignInTypes();
    RegisterSevenDayTypes();
    RegisterThreeBowlTypes();
    RegisterBattlePassTypes();
    previousSink = engine::Log::SetSink([this](engine::LogType type, const std::string& text) {
      if (text.rfind("[tip] ", 0) == 0) logged.push_back(text.substr(6));
      else if (type == engine::LogType::Error) errors.push_back(text);
    });
  }
  void TearDown() override {
    engine::Log::SetSink(previousSink);
    FigureTest::TearDown();
  }

  // Rows added to a table the base fixture already sets.
  template <class Table>
  void Append(const Table& table, const std::vector<Cells>& rows) {
    std::string lines = MakeTable<typename Table::RowType>(rows);
    for (int i = 0; i < 3; ++i) lines = lines.substr(lines.find('\n') + 1);  // the header lines
    texts["CSV/" + std::string(table.Name())] += lines;
  }

  template <class D>
  D* Open(std::string_view path, int steps = 3) {
    DialogManager::CreateDialog(std::string(path), std::make_shared<ParamMap>(), nullptr);
    Step(steps);
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path)));
  }
  static bool IsOpen(std::string_view path) { return DialogManager::IsDialogExist(std::string(path)); }
  static void CloseAll() {
    DialogManager::DestroyAllDialog();
  }

  // Every tip shown so far, oldest first (the rising tips and those logged without a tip layer).
  std::vector<std::string> Tips() const {
    std::vector<std::string> out = logged;
    if (auto* tips = TipComponent::GetInstance())
      for (const auto& tip : tips->mTipPrefabObjects)
        if (engine::GameObject* go = tip.get())
          if (engine::Transform* t = go->transform()->Find("TextTip"))
            if (auto* label = t->GetComponent<engine::Text>()) out.push_back(label->text);
    return out;
  }
  std::string LastTip() const {
    auto tips = Tips();
    return tips.empty() ? std::string() : tips.back();
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
  template <class C>
  static bool Active(const engine::Ref<C>& c) { return c && c->gameObject()->activeInHierarchy(); }

  std::vector<std::string> logged, errors;
  engine::Log::Sink previousSink;
};

}  // namespace game::testing
