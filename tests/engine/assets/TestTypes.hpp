// Component and record types the asset tests author in their fixtures.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTypes.hpp"
#include "engine/ui/Widgets.hpp"

namespace testtypes {
using namespace engine;

struct TestBaseDialog : Component {
  bool mHideLowerDialog = false;
};

// Only members registered below can be set from a template. The others, from clicks to
// awakeSawFields, record what happened at run time so that tests can read it.
struct TestDialog : TestBaseDialog {
  Ref<Button> mCloseButton;
  Ref<GameObject> mPanel;
  Ref<Text> mTitle;
  std::vector<Ref<Image>> mIcons;
  std::shared_ptr<Template> mSubDialog;
  int mKind = 0;

  std::vector<std::string> clicks;
  int pings = 0;
  Vec2 lastMove;
  bool awakeSawFields = false;
  // True only if all three references were filled in before waking; a dialog authored without one
  // of them reports false.
  void Awake() override { awakeSawFields = mCloseButton && mTitle && mPanel; }
  void ButtonClick(const std::string& s) { clicks.push_back(s); }
  void Ping() { ++pings; }
  void OnMove(Vec2 v) { lastMove = v; }
};

struct TestBullet : Record {
  // Read leaves this untouched when the key is absent, so the initial value doubles as the
  // authored default.
  float mSpeed = 15;
  void Read(const RecordReader& r) override { r.Get("mSpeed", mSpeed); }
};
struct TestSplitBullet : TestBullet {
  int mParts = 2;
  void Read(const RecordReader& r) override {
    // The base part is read first; without this call mSpeed would stay at 15 whatever the data
    // says.
    TestBullet::Read(r);
    r.Get("mParts", mParts);
  }
};
struct TestSkill : Record {
  std::string mName;
  float mDamage = 1;
  std::vector<int> mTargets;
  std::shared_ptr<TestBullet> mBullet;
  std::vector<std::shared_ptr<TestBullet>> mChildren;
  std::string mEffect;
  void Read(const RecordReader& r) override {
    r.Get("mName", mName);
    r.Get("mDamage", mDamage);
    r.Get("mTargets", mTargets);
    r.GetRecord("mBullet", mBullet);
    r.GetRecords("mChildren", mChildren);
    mEffect = r.GetAssetPath("mEffect");
  }
};

// Fixtures call this before every test, so it has to tolerate being run repeatedly in one process.
inline void RegisterTestTypes() {
  RegisterUiComponents();
  ComponentRegistry::Register<TestBaseDialog>("TestBaseDialog").Field("mHideLowerDialog", &TestBaseDialog::mHideLowerDialog);
  // The second name declares the parent. Through it a TestDialog accepts mHideLowerDialog,
  // registered only on the base, and is found under the base name.
  ComponentRegistry::Register<TestDialog>("TestDialog", "TestBaseDialog")
      .Field("mCloseButton", &TestDialog::mCloseButton)
      .Field("mPanel", &TestDialog::mPanel)
      .Field("mTitle", &TestDialog::mTitle)
      .Field("mIcons", &TestDialog::mIcons)
      .Field("mSubDialog", &TestDialog::mSubDialog)
      .Field("mKind", &TestDialog::mKind)
      .Method("ButtonClick", &TestDialog::ButtonClick)
      .Method("Ping", &TestDialog::Ping)
      .Method("OnMove", &TestDialog::OnMove);
  RecordRegistry::Register<TestBullet>("TestBullet");
  // The parent name again matters: it is what lets a split bullet count as a TestBullet in IsA.
  RecordRegistry::Register<TestSplitBullet>("TestSplitBullet", "TestBullet");
  RecordRegistry::Register<TestSkill>("TestSkill");
}

}  // namespace testtypes
