// Templates: instantiation with references and bindings inside the tree, copies of live
// objects, and clear errors for malformed templates.
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "tests/engine/assets/TestTypes.hpp"

using namespace engine;
using testtypes::TestDialog;

namespace {

class TemplateTest : public EngineTest {
 protected:
  // Component types must be known before the fixture dialog is parsed. The canvas gives dialogs a
  // parent with a RectTransform, which the tap position in the first test depends on.
  void SetUp() override {
    EngineTest::SetUp();
    testtypes::RegisterTestTypes();
    AssetCatalogue::Instance().SetRoot(MANTIS_FIXTURES);
    canvas_ = GameObject::CreateWith<RectTransform>("Canvas");
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>();
  }
  GameObject* OpenDialog() {
    auto t = AssetCatalogue::Instance().Load<Template>("Dialog/Test/TestDialog");
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed load is recorded
    // here and null is returned. Callers have to assert on the result before using it.
    EXPECT_TRUE(t);
    return t ? t->Instantiate(canvas_->transform()) : nullptr;
  }
  GameObject* canvas_ = nullptr;
};

TEST_F(TemplateTest, InstantiatesTreeWithReferencesAndBindings) {
  GameObject* root = OpenDialog();
  ASSERT_TRUE(root);
  auto* dlg = root->GetComponent<TestDialog>();
  ASSERT_TRUE(dlg);
  EXPECT_TRUE(dlg->awakeSawFields) << "fields must be set before the controller wakes";
  EXPECT_TRUE(dlg->mHideLowerDialog);
  EXPECT_EQ(dlg->mKind, 2);
  // The controller's references are resolved to objects of this very instance, so they are
  // compared with what a path lookup from its root finds.
  EXPECT_EQ(dlg->mPanel.get(), root->transform()->Find("Panel")->gameObject());
  EXPECT_EQ(dlg->mCloseButton->gameObject(), root->transform()->Find("Panel/Close")->gameObject());
  EXPECT_EQ(dlg->mTitle->text, "<color=#7FF927>签到</color>");
  EXPECT_EQ(dlg->mTitle->alignment, TextAnchor::MiddleCenter);
  ASSERT_EQ(dlg->mIcons.size(), 2u);
  EXPECT_FALSE(dlg->mIcons[0]->gameObject()->activeSelf());
  EXPECT_TRUE(dlg->mIcons[0]->activeSprite()->placeholder) << "declared missing art loads as a placeholder";
  EXPECT_EQ(dlg->mIcons[0]->type, Image::Type::Filled);
  EXPECT_FLOAT_EQ(dlg->mIcons[0]->fillAmount(), 0.25f);
  ASSERT_TRUE(dlg->mSubDialog);
  // The sub-dialog reference holds a loaded template, not an object: nothing is created until
  // someone instantiates it.
  EXPECT_EQ(dlg->mSubDialog->path, "Dialog/Test/SubDialog.json");
  auto panelImage = dlg->mPanel->GetComponent<Image>();
  ASSERT_TRUE(panelImage->sprite);
  EXPECT_EQ(panelImage->sprite->width, 4);

  // The controller is found by its class name and is a TestBaseDialog.
  EXPECT_EQ(ComponentRegistry::GetComponentByName(root, "TestDialog"), dlg);
  // Asking for the base name finds the derived controller, because the registry knows its parent.
  // The relation runs one way only.
  EXPECT_EQ(ComponentRegistry::GetComponentByName(root, "TestBaseDialog"), dlg);
  EXPECT_TRUE(ComponentRegistry::IsA("TestDialog", "TestBaseDialog"));
  EXPECT_FALSE(ComponentRegistry::IsA("TestBaseDialog", "TestDialog"));

  // Panel is centred on the 1080x1920 canvas; the close button sits at (+350, +250).
  Step();
  // The canvas centre is (540, 960), and adding (350, 250) gives (890, 1210).
  backend().Tap({890, 1210});
  Step();
  EXPECT_EQ(dlg->clicks, (std::vector<std::string>{"Close"}));
  EXPECT_EQ(dlg->pings, 1);
  // One tap runs both bindings: ButtonClick with the text "Close", and Ping.
  EXPECT_EQ(dlg->mCloseButton->onClick.GetPersistentEventCount(), 2);
}

// The template stays cached; its pictures go once no instance shows them and the catalogue lets them go.
TEST_F(TemplateTest, ACachedTemplateDoesNotKeepItsPictures) {
  auto& cat = AssetCatalogue::Instance();
  // With no budget the catalogue keeps no picture for itself, so the instance on screen should be
  // the only owner. If the cached template also held one, the weak pointer below would not expire.
  cat.SetPictureBudget(0);
  GameObject* root = OpenDialog();
  ASSERT_TRUE(root);
  std::weak_ptr<Sprite> shown = root->transform()->Find("Panel")->gameObject()->GetComponent<Image>()->sprite;
  ASSERT_TRUE(shown.lock());
  DestroyImmediate(root);
  EXPECT_TRUE(shown.expired());

  const int fetched = cat.fetchCount();
  root = OpenDialog();
  ASSERT_TRUE(root);
  auto sprite = root->transform()->Find("Panel")->gameObject()->GetComponent<Image>()->sprite;
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->width, 4);
  // The rise is two and not three because the template itself still comes from the cache.
  EXPECT_EQ(cat.fetchCount(), fetched + 2) << "the panel's and the close button's pictures read again";
}

TEST_F(TemplateTest, CopyOfLiveObjectRemapsReferencesIntoTheCopy) {
  GameObject* original = OpenDialog();
  ASSERT_TRUE(original);
  auto* od = original->GetComponent<TestDialog>();
  od->mTitle->text = "changed at run time";
  GameObject* outside = GameObject::Create("Outside");
  od->mPanel = outside;  // a reference out of the copied tree stays as it is

  // The copy is made from the object as it is now, so it takes the changed title and not the text
  // of the template.
  GameObject* copy = Instantiate(original, canvas_->transform());
  ASSERT_TRUE(copy);
  auto* cd = copy->GetComponent<TestDialog>();
  ASSERT_TRUE(cd);
  EXPECT_NE(cd, od);
  // References that point inside the original are redirected to the matching objects of the copy.
  // Without that the copy's button would still act on the original dialog.
  EXPECT_TRUE(cd->mCloseButton->transform()->IsChildOf(copy->transform()));
  EXPECT_EQ(cd->mTitle->text, "changed at run time");
  EXPECT_EQ(cd->mPanel.get(), outside);
  EXPECT_EQ(cd->mIcons[0]->gameObject(), copy->transform()->Find("Panel/Icon")->gameObject());
  EXPECT_FALSE(cd->mIcons[0]->gameObject()->activeSelf());
  // Assets are shared between the original and the copy, not duplicated.
  EXPECT_EQ(cd->mSubDialog, od->mSubDialog);
  auto* crt = dynamic_cast<RectTransform*>(copy->transform()->Find("Panel/Close"));
  ASSERT_TRUE(crt);
  EXPECT_EQ(crt->sizeDelta(), (Vec2{80, 80}));

  // The copy's button calls the copy's controller, and survives the original.
  DestroyImmediate(original);
  EXPECT_TRUE(cd->mCloseButton);
  cd->mCloseButton->Press();
  EXPECT_EQ(cd->clicks, (std::vector<std::string>{"Close"}));
}

TEST_F(TemplateTest, MalformedTemplatesFailWithAClearError) {
  struct Case {
    const char* json;
    const char* fragment;
  };
  // Builds 1000 nested objects around an empty one. The text is well-formed JSON, so it is the
  // template's own depth limit that has to reject it. It must be complete before the table below
  // takes its c_str(), since later appends could leave that pointer dangling.
  std::string deep;
  for (int i = 0; i < 1000; ++i) deep += R"({"name":"N","children":[)";
  deep += "{}";
  for (int i = 0; i < 1000; ++i) deep += "]}";
  const Case cases[] = {
      {R"({"name":3})", "\"name\" must be a text"},
      {R"({"name":"A","children":[{"name":["x"]}]})", "\"name\" must be a text"},
      {deep.c_str(), "nest deeper than"},
      {R"({"name":"A","components":[{"$type":"Nope"}]})", "unknown component type \"Nope\""},
      {R"({"name":"A","components":[{"$type":"Image","colour":"#fff"}]})", "Image has no field \"colour\""},
      {R"({"name":"A","components":[{"$type":"TestDialog","mTitle":"Panel/Nope"}]})", "no object \"Panel/Nope\""},
      {R"({"name":"A","components":[{"$type":"TestDialog","mTitle":""}]})", "object \"\" has no Text"},
      {R"({"name":"A","components":[{"$type":"TestDialog"},{"$type":"Button","onClick":[{"component":"TestDialog","method":"Shut"}]}]})",
       "has no bindable method \"Shut\""},
      {R"({"name":"A","components":[{"$type":"TestDialog"},{"$type":"Button","onClick":[{"component":"TestDialog","method":"ButtonClick","arg":3}]}]})",
       "takes text"},
      {R"({"name":"A","components":[{"$type":"TestDialog"},{"$type":"Button","onClick":[{"component":"TestDialog","method":"OnMove","dynamic":true}]}]})",
       "but the event passes no argument"},
      {R"({"name":"A","components":[{"$type":"Button","onClick":[{"component":"TestDialog","method":"Ping"}]}]})",
       "has no TestDialog"},
      {R"({"name":"A","components":[{"$type":"Image","fillAmount":"full"}]})", "bad value"},
      {R"({"name":"A","components":[{"$type":"Image","type":"Stretched"}]})", "bad value"},
      {R"({"name":"A","childs":[]})", "unknown key \"childs\""},
      {R"({"name":"A","transform":{"$type":"Image"}})", "unknown transform type \"Image\""},
      {R"({"name":"A","components":[{"$type":"Image","sprite":"../outside.png"}]})", ""},
  };
  for (auto& c : cases) {
    std::string error;
    LogCapture log;
    // No case is instantiated: field names, references and bindings are all checked while parsing,
    // so a bad template is refused before any object exists.
    auto t = Template::Parse(json::parse(c.json), "Case.json", &AssetCatalogue::Instance(), error);
    // An empty fragment marks a case that must parse.
    if (*c.fragment == 0) {
      // An unsafe sprite path is refused and reported, and the template survives with a placeholder.
      ASSERT_TRUE(t) << error;
      EXPECT_EQ(t->problems().size(), 1u) << c.json;
      continue;
    }
    EXPECT_FALSE(t) << c.json;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << "got: " << error;
  }
}

TEST_F(TemplateTest, DynamicBindingPassesTheEventArgument) {
  std::string error;
  // A dynamic binding forwards the event's own argument in place of an authored one. The scroll
  // event carries a Vec2, which fits OnMove; the same method bound to a button's click is refused
  // in the table above because that event carries nothing.
  auto t = Template::Parse(json::parse(R"({"name":"S","transform":{"$type":"RectTransform"},
      "components":[{"$type":"TestDialog"},{"$type":"ScrollRect","onValueChanged":[
        {"component":"TestDialog","method":"OnMove","dynamic":true}]}]})"),
                           "S.json", &AssetCatalogue::Instance(), error);
  ASSERT_TRUE(t) << error;
  GameObject* go = t->Instantiate();
  go->GetComponent<ScrollRect>()->onValueChanged.Invoke({0.25f, 0.75f});
  EXPECT_EQ(go->GetComponent<TestDialog>()->lastMove, (Vec2{0.25f, 0.75f}));
}

}  // namespace

namespace {
TEST_F(TemplateTest, InactiveRootWakesWhenFirstActivated) {
  std::string error;
  // All three references name the same child P, and the type of each field picks what it gets: the
  // object, its Text or its Button. Awake tests all three, so leaving one out would make the final
  // check fail.
  auto t = Template::Parse(json::parse(R"({"active":false,"transform":{"$type":"RectTransform"},
      "components":[{"$type":"TestDialog","mPanel":"P","mTitle":"P","mCloseButton":"P"},{"$type":"Text"}],
      "children":[{"name":"P","transform":{"$type":"RectTransform"},"components":[{"$type":"Text"},{"$type":"Button"}]}]})"),
                           "Dialog/Tip/TipItem.json", &AssetCatalogue::Instance(), error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->name, "TipItem") << "an unnamed root takes the file's name";
  GameObject* go = t->Instantiate(canvas_->transform());
  EXPECT_EQ(go->name, "TipItem");
  auto* d = go->GetComponent<TestDialog>();
  EXPECT_FALSE(go->activeSelf());
  // Instantiating under an inactive root sets the fields but holds Awake back until the first
  // activation.
  EXPECT_FALSE(d->awoken());
  go->SetActive(true);
  EXPECT_TRUE(d->awakeSawFields);
}
}  // namespace
