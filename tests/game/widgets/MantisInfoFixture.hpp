// Owned mantises with chosen fight power, quality and aptitude (their derived values cached
// directly, so sorts and read-outs are exact), the feature gates the panel and the list read,
// a talent table, the confirm popup, and the tips as they are shown.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MyMantisDialog.hpp"
#include "tests/game/widgets/FigureFixture.hpp"

namespace game::testing {

class MantisInfoTest : public FigureTest {
 protected:
  void SetTables() override {
    FigureTest::SetTables();
    Set(StaticDataInterface::Unlock,
        {{{"Key", "QuickBatchSale"}, {"Type", "1"}, {"Parameter", quickSellChapter}},
         {{"Key", "ToadUnlock"}, {"Type", "1"}, {"Parameter", "0"}},
         {{"Key", "TalentTree"}, {"Type", "1"}, {"Parameter", "99999"}, {"Description", "通关后开启天赋树"}}});
    Set(StaticDataInterface::Talent,
        // T1 names a shipped icon (the hero screens show it as a skill too); the others name none.
        {{{"ID", "T1"}, {"Name", "锋刃"}, {"Icon", "talent_t201"}, {"Describe", "攻击提高"}},
         {{"ID", "T2"}, {"Name", "坚甲"}, {"Describe", "生命提高"}},
         {{"ID", "T3"}, {"Name", "疾风"}, {"Describe", "移速提高"}},
         {{"ID", "T4"}, {"Name", "吸血"}, {"Describe", "吸取生命"}},
         {{"ID", "T5"}, {"Name", "反击"}, {"Describe", "受击反击"}}});
    Set(StaticDataInterface::Quality,
        {{{"Quality", "107"}, {"LastAptitudeMax", "40"}, {"QualityAptitude", "10"}},
         {{"Quality", "105"}, {"LastAptitudeMax", "60"}, {"QualityAptitude", "20"}},
         {{"Quality", "103"}, {"LastAptitudeMax", "80"}, {"QualityAptitude", "30"}},
         {{"Quality", "101"}, {"LastAptitudeMax", "100"}, {"QualityAptitude", "40"}}});
  }

  void SetUp() override {
    FigureTest::SetUp();
    pop = Shipped("Dialog/Common/PopComponent.json")->GetComponent<PopComponent>();
    previousSink = engine::Log::SetSink([this](engine::LogType type, const std::string& text) {
      if (text.rfind("[tip] ", 0) == 0) tips.push_back(text.substr(6));
      else if (type == engine::LogType::Error) errors.push_back(text);
    });
  }
  void TearDown() override {
    engine::Log::SetSink(previousSink);
    FigureTest::TearDown();
  }

  // An owned mantis whose derived values are the given ones.
  std::shared_ptr<MyMantisInfo> Own(const std::string& type, float power, int quality = 105, float aptitude = 10,
                                    MantisPlace place = MantisPlace::Breed, const std::string& name = "") {
    const int64_t uid = user->AddMyMantis(Mantis(type, 0), place);
    auto info = *user->mMyMantisInfos.Find(uid);
    auto p = std::make_shared<MantisProperty>();
    p->name = name.empty() ? type : name;
    p->quality = quality;
    p->fightPower = power;
    p->finialZiZhi = aptitude;
    p->ziZhiScore = 2;
    p->career = 1;
    p->attributes[AttributeType::MaxHp] = power * 3;
    p->attributes[AttributeType::AttackSpeed] = 1.5f;
    p->attributes[AttributeType::Attack] = power / 2;
    p->attributes[AttributeType::MoveSpeed] = 120;
    derived.emplace_back(info, p);
    // The first mantis of a type drops every cached value: put them all back.
    for (auto& [mantis, values] : derived) mantis->mantisProperty = values;
    return info;
  }

  template <class D>
  D* Open(std::string_view path, std::shared_ptr<ParamMap> params = nullptr) {
    DialogManager::CreateDialog(std::string(path), std::move(params), nullptr);
    Step(3);
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path)));
  }
  MyMantisDialog* OpenList(std::shared_ptr<ParamMap> params = nullptr) {
    return Open<MyMantisDialog>(Constant::MyMantisDialog, std::move(params));
  }
  bool IsOpen(std::string_view path) { return DialogManager::Instance->FindDialog(std::string(path)) != nullptr; }

  static std::vector<float> Powers(const MyMantisDialog* d) {
    std::vector<float> out;
    for (const auto& m : d->mMantisInfos) out.push_back(m->GetRealData()->fightPower);
    return out;
  }
  // The cell that shows list index i.
  static MantisWidget* CellAt(const MyMantisDialog* d, int i) {
    return d->mMantisWidgets[static_cast<size_t>(i) % d->mMantisWidgets.size()].get();
  }
  static bool ShowsMantis(const MantisWidget* w) { return !w->mHideObj->activeSelf() && w->mUID != -1; }
  // Presses the confirm popup's button ("ok" or "cancel"); false when no popup is up.
  bool Confirm(const std::string& button) {
    if (!pop->rootNode || !pop->rootNode->activeSelf()) return false;
    pop->ButtonEvent(button);
    return true;
  }
  bool PopupUp() const { return pop->rootNode && pop->rootNode->activeSelf(); }
  std::string LastTip() const { return tips.empty() ? std::string() : tips.back(); }

  const char* quickSellChapter = "0";  // the quick-sell feature opens after chapter 0
  PopComponent* pop = nullptr;
  std::vector<std::string> tips, errors;
  std::vector<std::pair<std::shared_ptr<MyMantisInfo>, std::shared_ptr<MantisProperty>>> derived;
  engine::Log::Sink previousSink;
};

}  // namespace game::testing
