// Localisation members: the translation rule, the language path rule, a language switch, and
// skeleton members that keep their figure without a usable path.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/ui/Translation.hpp"
#include "game/ui/UiHooks.hpp"
#include "tests/game/ui/UiTestBase.hpp"

using namespace game;

namespace {

// Checks how texts, resource paths and skeletons react to the current language. Tests supply the
// translations and the language hook themselves, then add a member component to an object that
// already has its text or skeleton, because some members act as soon as they are added.
// ChangeLanguage only broadcasts the message; each listening member then looks up its current
// content again. The skeleton tests use a path that can't be loaded and expect the old figure to
// remain.
class TranslationTest : public uitest::UiTest {
 protected:
  void ChangeLanguage() { MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_LANGUAGE); }
};

TEST(TranslationRule, OnlyTextsWithAChineseCharacterAreLookedUp) {
  struct Case {
    const char* text;
    bool chinese;
  };
  // One Chinese character among others is enough. The edge cases are 龥 (U+9FA5), which counts, and
  // 〇 (U+3007), which lies before the main ideograph block and does not.
  for (auto c : {Case{"金币", true}, Case{"123", false}, Case{"abc", false}, Case{"", false}, Case{"Lv.3级x", true},
                 Case{"〇", false}, Case{"龥", true}, Case{"ｶ", false}})
    EXPECT_EQ(HasChineseCharacter(c.text), c.chinese) << c.text;
}

TEST_F(TranslationTest, LanguagePathRule) {
  struct Case {
    bool english;
    const char* path;
    const char* expected;
  };
  // The prefix Assets/Game/ is cut off in either language, and English puts TranslationImage/EN/
  // in its place. A path without that prefix comes back unchanged, even in English.
  for (auto c : {Case{true, "Assets/Game/Common/ImageRes/logo.png", "TranslationImage/EN/Common/ImageRes/logo.png"},
                 Case{false, "Assets/Game/Common/ImageRes/logo.png", "Common/ImageRes/logo.png"},
                 Case{true, "Common/ImageRes/logo.png", "Common/ImageRes/logo.png"}}) {
    UiHooks::isEnglish = [&] { return c.english; };
    EXPECT_EQ(GetLanguageResPath(c.path), c.expected) << c.path;
  }
}

TEST_F(TranslationTest, TextIsTranslatedWhenWiredAndOnEveryLanguageChange) {
  Translate("开始游戏", "開始遊戲");
  Translate("设置", "設置");
  Translate("Lv.3级", "Lv.3級");
  auto* go = engine::GameObject::Create("Label", canvas->transform());
  auto* text = go->AddComponent<engine::Text>();
  text->text = "开始游戏";
  auto* member = go->AddComponent<OnComponentTranslationText>();
  // Adding the member translates the text at once, with no frame in between, so the text must be
  // set beforehand.
  EXPECT_EQ(text->text, "開始遊戲");
  EXPECT_EQ(text->font, "Arial");  // no font path: the font stays

  // Each text is replaced from outside before the message, so the member must read what is shown
  // now, not what it first saw. "Level 3" has no Chinese character and stays.
  for (auto [shown, expected] : {std::pair{"设置", "設置"}, {"Lv.3级", "Lv.3級"}, {"Level 3", "Level 3"}}) {
    text->text = shown;
    ChangeLanguage();
    EXPECT_EQ(text->text, expected);
  }

  // Once destroyed, the member must no longer answer the message, so the new text stays
  // untranslated.
  engine::DestroyImmediate(member);
  text->text = "设置";
  ChangeLanguage();
  EXPECT_EQ(text->text, "设置");
}

TEST_F(TranslationTest, RichTextMemberWiresWhenItStarts) {
  Translate("确定", "確定");
  auto* go = engine::GameObject::Create("Label", canvas->transform());
  auto* text = go->AddComponent<engine::Text>();
  text->text = "确定";
  go->AddComponent<OnComponentTranslationTextMeshPro>();
  // Unlike the plain text member, this one does nothing until the first frame, so a text set
  // between adding and starting would still be translated.
  EXPECT_EQ(text->text, "确定");
  Step();
  EXPECT_EQ(text->text, "確定");
}

TEST_F(TranslationTest, SkeletonMembersKeepTheirFigureWithoutAUsablePath) {
  auto data = engine::SkeletonData::Parse(R"({"animations": [{"name": "daiji", "duration": 1, "loop": true}]})");
  ASSERT_TRUE(data);
  auto* go = engine::GameObject::Create("Figure", canvas->transform());
  auto* sk = go->AddComponent<engine::SkeletonGraphic>();
  sk->skeletonDataAsset = data;
  sk->startingAnimation = "daiji";
  sk->Initialize(true);
  auto* member = go->AddComponent<OnComponentTranslationSpine>();  // empty path: nothing happens
  EXPECT_EQ(sk->skeletonDataAsset, data);

  engine::LogCapture log;
  member->SetPath("Assets/Game/Common/Spine/none.json");
  member->UpdateSkeleton();
  // Gives the load a few frames to finish and fail before the figure is checked.
  Step(3);
  EXPECT_EQ(sk->skeletonDataAsset, data);  // the failed load keeps what it had
  EXPECT_EQ(sk->startingAnimation, "daiji");

  // The same rule for the world-space skeleton component, which has its own member type.
  auto* world = engine::GameObject::Create("World", canvas->transform())->AddComponent<engine::SkeletonAnimation>();
  world->skeletonDataAsset = data;
  world->Initialize(true);
  auto* wm = world->gameObject()->AddComponent<OnComponentTranslationAnimation>();
  wm->SetPath("Assets/Game/Common/Spine/none.json");
  wm->UpdateSkeleton();
  Step(3);
  EXPECT_EQ(world->skeletonDataAsset, data);
}

TEST_F(TranslationTest, LoadedTextReplacesOnlyArialOrMissingFonts) {
  auto* go = engine::GameObject::Create("Label", canvas->transform());
  auto* member = go->AddComponent<OnComponentLoadedText>();
  // Without a text component there is no font to replace.
  EXPECT_FALSE(member->IsReplace());
  auto* go2 = engine::GameObject::Create("Label2", canvas->transform());
  auto* text = go2->AddComponent<engine::Text>();
  auto* m2 = go2->AddComponent<OnComponentLoadedText>();
  // A new text component has the font Arial, which counts as replaceable, as does the empty name
  // below.
  EXPECT_TRUE(m2->IsReplace());
  text->font = "";
  EXPECT_TRUE(m2->IsReplace());
  text->font = "wqy-microhei";
  EXPECT_FALSE(m2->IsReplace());
}

}  // namespace
