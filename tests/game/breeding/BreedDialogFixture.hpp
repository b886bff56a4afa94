// The breeding dialogs over their shipped templates: eggs in nests and in the warehouse with
// their parents, the tables the hatch, the skip, the warehouse slots and the helper read, the
// rewarded videos answered at once, and the tutorial commands and routes the dialogs send.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/breeding/BreedDialogs.hpp"
#include "game/collection/NewGetMantisDialog.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisEgg.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/model/ScriptedVideos.hpp"
#include "tests/game/widgets/MantisInfoFixture.hpp"

namespace game::testing {

// Stands in for the tutorial while a dialog runs. A command is appended and nothing else happens,
// so a test can check both the order and the repeats of what was sent.
class GuideRecorder : public GuideSeam {
 public:
  void TriggerCommand(GuideCommand com) override { triggered.push_back(com); }
  std::vector<GuideCommand> triggered;
};

// Listens to one route for as long as the object lives. The payload is dropped and the route name
// is kept once per message, so the size of the list is the number of sends. The destructor has to
// unregister, because the message manager is a singleton that was given a raw pointer to this
// object.
class RouteRecorder : public IMessageHandler {
 public:
  explicit RouteRecorder(std::string_view route) { MessageManager::Instance().AddListener(route, this); }
  ~RouteRecorder() override { MessageManager::Instance().RemoveListenerAll(this); }
  void MessageCallbackHandler(const std::string& route, const std::any&) override { heard.push_back(route); }
  std::vector<std::string> heard;
};

class BreedDialogTest : public MantisInfoTest {
 protected:
  void SetTables() override {
    MantisInfoTest::SetTables();
    Set(StaticDataInterface::ManTisEgg, {{{"Egg", "107"}, {"EggTime", "60"}, {"Mod", "1"}},
                                         {{"Egg", "105"}, {"EggTime", "240"}, {"Mod", "3"}}});
    Set(StaticDataInterface::Configs, {{{"Key", "FreeSkipTime"}, {"Value", "60"}},
                                       {{"Key", "HelperSingleTime"}, {"Value", "600;1200"}},
                                       {{"Key", "HelperMaxTime"}, {"Value", "3600"}}});
    Set(StaticDataInterface::Quality,
        {{{"Quality", "107"}, {"LastAptitudeMax", "40"}, {"QualityAptitude", "10"}, {"QualityAppraise", "0.3;0.6;1"}},
         {{"Quality", "105"}, {"LastAptitudeMax", "60"}, {"QualityAptitude", "20"}, {"QualityAppraise", "0.3;0.6;1"}},
         {{"Quality", "103"}, {"LastAptitudeMax", "80"}, {"QualityAptitude", "30"}, {"QualityAppraise", "0.3;0.6;1"}},
         {{"Quality", "101"}, {"LastAptitudeMax", "100"}, {"QualityAptitude", "40"}, {"QualityAppraise", "0.3;0.6;1"}}});
    Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BreedSlotNumber", "10"}}});
    // Warehouse slots 1 to 3 open before chapter 1001, 4 to 7 later; slot 8 has no row.
    std::vector<Cells> unlock = {{{"Key", "QuickSale"}, {"Type", "1"}, {"Parameter", "0"}},
                                 {{"Key", "BreedAssistantUnlock"}, {"Type", "1"}, {"Parameter", "1000"}}};
    for (int i = 1; i <= 7; ++i)
      unlock.push_back({{"Key", "AutoBreedSlot_" + std::to_string(i)}, {"Type", "1"},
                        {"Parameter", i <= 3 ? "1000" : "1002"}});
    Set(StaticDataInterface::Unlock, unlock);
    Set(StaticDataInterface::Chapter, {{{"LevelId", "1001"}, {"Name", "第一章"}}, {{"LevelId", "1002"}, {"Name", "第二章"}}});
  }

  // The base set-up comes first because it provides the player that the last line writes to. The
  // two seams are installed anew for each test, and the fixture keeps its own shared pointers to
  // them so a test can still script and inspect them while a dialog uses them.
  void SetUp() override {
    MantisInfoTest::SetUp();
    RegisterBreedDialogTypes();
    RegisterCollectionTypes();
    videos = std::make_shared<ScriptedVideos>();
    RewardedVideoSeam::Install(videos);
    guide = std::make_shared<GuideRecorder>();
    GuideSeam::Install(guide);
    user->mSampleMantisTypeShows = {"M1", "M2", "M3", "M4"};
  }

  // A parent as the egg keeps it.
  static std::shared_ptr<MyMantisInfo> Parent(const std::string& type, float extra) {
    // Just the id and the extra value are filled in; the other fields keep their defaults.
    auto p = std::make_shared<MyMantisInfo>();
    p->ID = type;
    p->extraZiZhi = extra;
    return p;
  }
  // An egg laid by two M1 parents that hatches a child of the type.
  std::shared_ptr<MantisEggInfo> Egg(int32_t slot, int32_t downTime, int64_t price = 300,
                                     const std::string& child = "M1", int32_t quality = 107) {
    // Builds the egg without handing it to the player model; the caller decides whether it goes
    // into a nest or the warehouse. The parents carry extra values of 2 and 3, an average of 2.5,
    // and the child carries 4, so the child is above both.
    auto egg = std::make_shared<MantisEggInfo>();
    egg->mantisInfo1 = Parent("M1", 2);
    egg->mantisInfo2 = Parent("M1", 3);
    egg->slotIndex = slot;
    egg->quality = quality;
    egg->downTime = downTime;
    egg->openPrice = price;
    auto c = std::make_shared<MantisBaseInfo>();
    c->ID = child;
    c->extraZiZhi = 4;
    egg->childMantisInfo = c;
    return egg;
  }
  // Puts the egg into the player's nest map under its slot, replacing one already there. The
  // returned pointer shares the object with the map, so a test can change the egg afterwards and
  // the model sees the change.
  std::shared_ptr<MantisEggInfo> NestEgg(int32_t slot, int32_t downTime, int64_t price = 300,
                                         const std::string& child = "M1") {
    auto egg = Egg(slot, downTime, price, child);
    user->mMantisEggInfos[slot] = egg;
    return egg;
  }

  // Passes the egg to the dialog through its named parameters. An error recorded while the dialog
  // opens fails the test, even when the dialog itself comes up.
  CocoonBreakDialog* OpenEgg(EggSourceType source, const std::shared_ptr<MantisEggInfo>& egg, int32_t index,
                             std::function<void(int32_t)> callBack = nullptr) {
    auto p = std::make_shared<ParamMap>();
    (*p)["eggSourceType"] = source;
    (*p)["eggInfo"] = egg;
    (*p)["slotIndex"] = index;
    // Without a callback the key is left out altogether, so the dialog meets a missing parameter
    // and not an empty function.
    if (callBack) (*p)["callBack"] = callBack;
    // Errors recorded before this call are not blamed on the dialog; the loop below reports from
    // this index on.
    const size_t before = errors.size();
    auto* d = Open<CocoonBreakDialog>(Constant::CocoonBreakDialog, p);
    for (size_t i = before; i < errors.size(); ++i) ADD_FAILURE() << errors[i];
    return d;
  }
  // The cast yields null when the dialog found under the path is of another type, so a test should
  // check the result before using it.
  template <class D>
  D* Find(std::string_view path) {
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path)));
  }
  // Asks for activity in the hierarchy, so an active object under an inactive parent counts as
  // hidden. An unset reference counts as hidden too.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) { return c && c->gameObject()->activeInHierarchy(); }
  // A missing label reads as an empty string, the same as a label with no text.
  static std::string Words(const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); }
  // Takes a colour as 0xRRGGBB. The casts keep the low 8 bits of each shift: 0xFF8040 gives red
  // 255, green 128 and blue 64.
  static engine::Color Hex(uint32_t rgb) {
    return engine::Color::FromRgba8(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                    static_cast<uint8_t>(rgb));
  }
  int64_t Gold() const { return user->GetPropCount("Gold"); }

  std::shared_ptr<ScriptedVideos> videos;
  std::shared_ptr<GuideRecorder> guide;
};

}  // namespace game::testing
