// A tutorial driver with all its views on a 1080x1920 canvas, over a small Guide table and a
// fresh player, and helpers to author steps on a screen.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiTypes.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/mainscreen/GuideManager.hpp"
#include "game/mainscreen/GuideViews.hpp"
#include "tests/game/model/ModelFixture.hpp"

namespace game::testing {

// Records clicks that reach it.
struct ClickCounter : engine::Component, engine::IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

// Builds the views in code and wires them by hand, so a test can start steps either through
// driver->AddGuide or through a GuideCtrl that offers its list each frame. Test code sets the
// player's cursor and finished groups directly on user.
class GuideTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    engine::RegisterUiComponents();
    // The size matches the canvas root rectangles below and the centre used by At; changing one
    // without the others would make taps miss their targets.
    engine::Screen::SetResolution(1080, 1920);
    // The rows must be set before Load, which reads them. SetTables is virtual, so a derived
    // fixture can supply its own table at this point.
    SetTables();
    Load();
    // A new model replaces the shared instance, so cursor and finished groups from an earlier test
    // do not carry over. The instance owns it and user merely points to it.
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    // Chosen to sit on the table's limits: equal to the RequireStage of 1001, which is not yet
    // enough for "Stage", and one past the SkipStageID of 1000, so "Skip" is marked finished
    // instead of shown.
    user->mChapterID = 1001;
    InstallGuideSeam();

    canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    // Screen is created before the driver's root, which makes it the earlier sibling. The driver's
    // masks therefore lie over the targets placed on it.
    screen = Rect("Screen", canvasObject->transform(), {}, {1080, 1920});
    BuildDriver();
  }
  void TearDown() override {
    // The seam is global and would otherwise outlast this test's driver, so it is reset before the
    // base class takes the rest down.
    GuideSeam::Reset();
    ModelTest::TearDown();
  }

  // Group 1: three steps; group 2: one step that may open mid-group at step 2; group 3 needs group 1.
  virtual void SetTables() {
    // Groups 4 to 6 have one step each. "MarksOther" marks group 7 as finished when it shows,
    // although group 7 has no rows here. Adding a row to a group moves its end: group 1 finishes
    // after A3 because no index 4 follows.
    Set(StaticDataInterface::Guide,
        {{{"GuideID", "A1"}, {"ID", "1"}, {"Index", "1"}, {"Tip", "第一步"}, {"Remark", "a1"}},
         {{"GuideID", "A2"}, {"ID", "1"}, {"Index", "2"}, {"Tip", "第二步"}},
         {{"GuideID", "A3"}, {"ID", "1"}, {"Index", "3"}},
         {{"GuideID", "B1"}, {"ID", "2"}, {"Index", "1"}},
         {{"GuideID", "B2"}, {"ID", "2"}, {"Index", "2"}, {"IsBegin", "TRUE"}},
         {{"GuideID", "C1"}, {"ID", "3"}, {"Index", "1"}, {"RequireGuideGroupID", "1"}},
         {{"GuideID", "Stage"}, {"ID", "4"}, {"Index", "1"}, {"RequireStage", "1001"}},
         {{"GuideID", "Skip"}, {"ID", "5"}, {"Index", "1"}, {"SkipStageID", "1000"}},
         {{"GuideID", "MarksOther"}, {"ID", "6"}, {"Index", "1"}, {"SkipGuideGroupID", "7"}}});
  }

  static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vec2 pos,
                                     engine::Vec2 size) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  // The image takes part in hit tests unless the caller clears raycastTarget, so purely visual
  // pictures have to switch it off.
  static engine::Image* ImageAt(const std::string& name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size) {
    return Rect(name, parent, pos, size)->gameObject()->AddComponent<engine::Image>();
  }
  // Screen point of a canvas offset from the screen's centre.
  static engine::Vec2 At(engine::Vec2 offset) { return engine::Vec2{540, 960} + offset; }

  // A cut-out: frame image, with the screen-covering backdrop (and its touch filter) as its child.
  GuidanceCut* BuildCut(const std::string& name, engine::Transform* parent) {
    auto* root = Rect(name, parent, {}, {1080, 1920});
    auto* cut = root->gameObject()->AddComponent<GuidanceCut>();
    auto* frame = ImageAt(name + "Frame", root, {}, {1500, 1500});
    // The frame is invisible and must not catch touches itself; the backdrop beneath it in the
    // tree decides, through its filter, what gets through.
    frame->raycastTarget = false;
    frame->color = engine::Color{1, 1, 1, 0};
    auto* bgRt = Rect(name + "Bg", frame->transform(), {}, {1080, 1920});
    bgRt->gameObject()->AddComponent<GuideCutoutGraphic>();
    bgRt->gameObject()->AddComponent<GuidanceEventPenetrate>();
    cut->mMaskImage = frame;
    cut->mBg = bgRt->gameObject();
    // Switched off once everything is wired; the driver turns on the cut-out that the step's shape
    // asks for.
    root->gameObject()->SetActive(false);
    return cut;
  }

  // The order of creation is the stacking order, since later siblings lie on top: the cut-outs are
  // lowest, then hand, tip and dialogue, then the two operation masks. Moving a block changes
  // which view receives a tap.
  void BuildDriver() {
    auto* root = Rect("GuideManager", canvasObject->transform(), {}, {1080, 1920});
    driverObject = root->gameObject();
    driver = driverObject->AddComponent<GuideManager>();
    driver->mCircleCtrl = BuildCut("Circle", root);
    driver->mRectCtrl = BuildCut("Rect", root);

    auto* handRoot = Rect("Hand", root, {}, {100, 100});
    hand = handRoot->gameObject()->AddComponent<GuideHand>();
    auto* handImage = ImageAt("HandImage", handRoot, {}, {80, 80});
    // The hand is drawn over the target, so its picture must let taps through or the step could
    // not be finished by tapping where it points.
    handImage->raycastTarget = false;
    hand->mHandObject = handImage->gameObject();
    auto* trail = Rect("Trail", root, {}, {40, 10});
    hand->mDrawTarget = trail->gameObject();
    handRoot->gameObject()->SetActive(false);
    driver->mGuideHand = hand;

    auto* tipRt = Rect("Tip", root, {}, {600, 120});
    tip = tipRt->gameObject()->AddComponent<TipCtrl>();
    // The tip fades out after a step instead of vanishing at once, and this group carries its
    // opacity.
    tip->mBg = tipRt->gameObject()->AddComponent<engine::CanvasGroup>();
    tip->mText = Rect("TipText", tipRt, {}, {560, 100})->gameObject()->AddComponent<engine::Text>();
    tip->mText->raycastTarget = false;
    tipRt->gameObject()->SetActive(false);
    driver->mTipCtrl = tip;

    auto* boxRt = Rect("Dialogue", root, {}, {1080, 1920});
    dialogue = boxRt->gameObject()->AddComponent<GuideDialogue>();
    dialogue->mMask = boxRt->gameObject()->AddComponent<engine::Image>();
    auto* boxRoot = Rect("DialogueBox", boxRt, {}, {900, 300});
    dialogue->mRootAnimator = boxRoot->gameObject();
    dialogue->mText = Rect("DialogueText", boxRoot, {}, {860, 260})->gameObject()->AddComponent<engine::Text>();
    dialogue->mText->raycastTarget = false;
    boxRt->gameObject()->SetActive(false);
    driver->mDialogueGuideCtrl = dialogue;

    auto* op = ImageAt("OperationMask", root, {}, {1080, 1920});
    // Fully transparent, but still a raycast target, so while active it blocks touches without
    // being seen. It covers a step's mDelayTime and also serves steps that end on a tap anywhere.
    op->color = engine::Color{0, 0, 0, 0};
    op->gameObject()->SetActive(false);
    driver->mOperationMask = op->gameObject();
    // A separate mask for mMaskTouchDelayTime, the lock that starts when a step is already
    // showing. Keeping the two apart lets either be switched off without lifting the other.
    auto* delay = ImageAt("DelayOperationMask", root, {}, {1080, 1920});
    delay->color = engine::Color{0, 0, 0, 0};
    delay->gameObject()->SetActive(false);
    driver->mDelayOperationMask = delay->gameObject();

    auto* softRt = Rect("Soft", root, {}, {100, 100});
    soft = softRt->gameObject()->AddComponent<GuideUnforceNode>();
    auto* softHandRt = Rect("SoftHand", softRt, {}, {100, 100});
    // The soft hint has a hand of its own, so hiding it when a forced step starts does not touch
    // the hand that step uses.
    auto* softHand = softHandRt->gameObject()->AddComponent<GuideHand>();
    auto* softImage = ImageAt("SoftHandImage", softHandRt, {}, {80, 80});
    softImage->raycastTarget = false;
    softHand->mHandObject = softImage->gameObject();
    soft->mHand = softHand;
    softRt->gameObject()->SetActive(false);
    driver->mGuideUnforceNode = soft;
  }

  // A screen's step list; its checks run every frame.
  GuideCtrl* AddCtrl(const std::string& name = "Steps") {
    return Rect(name, screen, {}, {10, 10})->gameObject()->AddComponent<GuideCtrl>();
  }
  // The id must match a GuideID in the table, or the driver refuses the step. Targets, commands
  // and delays are left for the test to fill in.
  static std::shared_ptr<GuideItem> MakeStep(const std::string& id, GuideType type = GuideType::Click) {
    auto item = std::make_shared<GuideItem>();
    item->mGuideID = id;
    item->mGuideType = type;
    return item;
  }
  // A button-like target on the screen, 200 x 80 at the given offset.
  engine::Image* Target(const std::string& name, engine::Vec2 pos = {0, 300}) {
    auto* img = ImageAt(name, screen, pos, {200, 80});
    // Counters are kept by name, so two targets with the same name would leave just the later one
    // reachable here.
    counters[name] = img->gameObject()->AddComponent<ClickCounter>();
    return img;
  }

  UserModel* user = nullptr;
  engine::GameObject* canvasObject = nullptr;
  engine::RectTransform* screen = nullptr;
  engine::GameObject* driverObject = nullptr;
  GuideManager* driver = nullptr;
  GuideHand* hand = nullptr;
  TipCtrl* tip = nullptr;
  GuideDialogue* dialogue = nullptr;
  GuideUnforceNode* soft = nullptr;
  std::map<std::string, ClickCounter*> counters;
};

}  // namespace game::testing
