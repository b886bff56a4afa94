// The asset catalogue over a fixture root: paths with and without extension, the run-long
// cache with remembered failures, asynchronous and label loads, sprites, atlases, data assets.
#include <gtest/gtest.h>

#include <array>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "tests/engine/assets/TestTypes.hpp"

using namespace engine;

namespace {

class CatalogueTest : public EngineTest {
 protected:
  // Types are registered before any load, because a template naming an unregistered component type
  // fails. The catalogue is a single shared instance, yet some tests expect a fetch count of
  // exactly 1, so each test relies on starting with an empty cache and a count of zero.
  void SetUp() override {
    EngineTest::SetUp();
    testtypes::RegisterTestTypes();
    cat().SetRoot(MANTIS_FIXTURES);
  }
  AssetCatalogue& cat() { return AssetCatalogue::Instance(); }
};

TEST_F(CatalogueTest, PathWithOrWithoutExtensionIsOneCachedAsset) {
  auto a = cat().Load<Template>("Dialog/Test/TestDialog");
  ASSERT_TRUE(a);
  int fetched = cat().fetchCount();
  // The asset kind supplies the missing extension and the "Assets/Game/" prefix is dropped, so all
  // three spellings reach one cache entry. The equality compares pointers, not contents.
  EXPECT_EQ(cat().Load<Template>("Dialog/Test/TestDialog.json"), a);
  EXPECT_EQ(cat().Load<Template>("Assets/Game/Dialog/Test/TestDialog.json"), a);
  EXPECT_EQ(cat().fetchCount(), fetched) << "a cached asset is never fetched again";
  EXPECT_EQ(a->name, "TestDialog");
  // Another kind asked of the same path gets nothing.
  EXPECT_FALSE(cat().Load<Sprite>("Dialog/Test/TestDialog.json"));
}

TEST_F(CatalogueTest, FailuresAreReportedOnceAndRemembered) {
  struct Case {
    const char* path;
    const char* fragment;
  };
  const Case cases[] = {
      {"Dialog/Missing/Nope", "Template not found: Dialog/Missing/Nope.json"},
      {"Dialog/Bad/NotJson", "not valid JSON"},
      {"Dialog/Bad/UnknownType", "unknown component type \"NoSuchComponent\""},
      {"../outside/file.json", "not inside the asset root"},
      {"/etc/passwd", "not inside the asset root"},
  };
  for (auto& c : cases) {
    // A new capture for each case means the single error allowed below covers the first load, the
    // repeat and the asynchronous request together. The two later requests must fail silently,
    // from memory.
    LogCapture log;
    EXPECT_FALSE(cat().Load<Template>(c.path)) << c.path;
    int fetched = cat().fetchCount();
    EXPECT_FALSE(cat().Load<Template>(c.path));
    auto t = cat().LoadAsync<Template>(c.path);
    EXPECT_TRUE(t.IsCompleted()) << "a remembered failure answers at once";
    EXPECT_FALSE(t.Result());
    EXPECT_EQ(cat().fetchCount(), fetched) << c.path;
    ASSERT_EQ(log.Count(LogType::Error), 1) << c.path;
    EXPECT_NE(log.entries()[0].text.find(c.fragment), std::string::npos) << log.entries()[0].text;
  }
}

TEST_F(CatalogueTest, AsynchronousLoadsCompleteOnALaterFrame) {
  auto first = cat().LoadAsync<TextAsset>("Text/hello");
  // The second request uses another spelling while the first is still waiting. Both must join one
  // fetch, which is why the count ends at 1 and the two results are the same pointer.
  auto second = cat().LoadAsync<TextAsset>("Text/hello.txt");
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_TRUE(cat().IsLoading("Text/hello"));
  Step();
  ASSERT_TRUE(first.IsCompleted());
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(first.Result()->text, "hello 你好\n");
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(cat().fetchCount(), 1);
  // Cached: at once.
  EXPECT_TRUE(cat().LoadAsync<TextAsset>("Text/hello").IsCompleted());

  // Completion on request, per call or for the whole catalogue.
  auto now = cat().LoadAsync<Sprite>("Common/ImageRes/dot", true);
  EXPECT_TRUE(now.IsCompleted());
  // From here on even a plain LoadAsync finishes without a Step. The star picture has not been
  // loaded before in this test, so its completion cannot come from the cache.
  cat().SetSynchronous(true);
  EXPECT_TRUE(cat().LoadAsync<Sprite>("Common/ImageRes/Icons/star.png").IsCompleted());
}

TEST_F(CatalogueTest, PendingLoadCompletesWhenForcedSynchronously) {
  auto pending = cat().LoadAsync<TextAsset>("Text/hello");
  auto forced = cat().LoadAsync<TextAsset>("Text/hello", true);
  EXPECT_TRUE(forced.IsCompleted());
  EXPECT_TRUE(pending.IsCompleted()) << "the waiting request completes with the forced one";
  // This is the frame on which the queued request would normally have been served; the count of 1
  // shows that it does not fetch the text a second time.
  Step();
  EXPECT_EQ(cat().fetchCount(), 1);
}

TEST_F(CatalogueTest, LabelLoadUnitesLabelsAndReportsProgress) {
  std::vector<float> progress;
  auto load = cat().LoadLabels({"preload", "battle"}, [&](float p) { progress.push_back(p); });
  EXPECT_EQ(load->total(), 4);
  EXPECT_FALSE(load->done());
  Step();
  ASSERT_TRUE(load->done());
  EXPECT_TRUE(load->task().IsCompleted());
  // Progress is reported after each of the four assets, in quarters. Quarters are exact in
  // floating point, so the whole list can be compared with plain equality.
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
  // Results keep a fixed order, so they are picked by index here: template, sprite, data asset,
  // text.
  auto& r = load->results();
  EXPECT_TRUE(std::dynamic_pointer_cast<Template>(r[0].second));
  EXPECT_TRUE(std::dynamic_pointer_cast<Sprite>(r[1].second));
  EXPECT_TRUE(std::dynamic_pointer_cast<DataAsset>(r[2].second));
  EXPECT_TRUE(std::dynamic_pointer_cast<TextAsset>(r[3].second));
  // Afterwards every labelled asset is answered from the cache.
  EXPECT_TRUE(cat().IsCached("Dialog/Test/TestDialog"));

  // A label that matches nothing is finished at once with full progress, so a caller waiting on it
  // does not hang.
  auto none = cat().LoadLabels({"no such label"});
  EXPECT_TRUE(none->done());
  EXPECT_EQ(none->progress(), 1.f);
}

TEST_F(CatalogueTest, SpritesDecodeAndAtlasesAreNamedByTheirFirstTwoFolders) {
  auto dot = cat().Load<Sprite>("Common/ImageRes/dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->width, 4);
  EXPECT_EQ(dot->height, 2);
  // Four by two pixels at four bytes each make 32 bytes. The first pixel is opaque red and the
  // last opaque blue, which pins the byte order to red, green, blue, alpha.
  ASSERT_EQ(dot->pixels.size(), 4u * 2u * 4u);
  EXPECT_EQ((std::vector<uint8_t>(dot->pixels.begin(), dot->pixels.begin() + 4)), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ((std::vector<uint8_t>(dot->pixels.end() - 4, dot->pixels.end())), (std::vector<uint8_t>{0, 0, 255, 255}));
  // Nine-slice borders come from the borders manifest; a picture it does not name has none.
  EXPECT_EQ((std::array<float, 4>{dot->borderLeft, dot->borderBottom, dot->borderRight, dot->borderTop}),
            (std::array<float, 4>{1, 0, 2, 1}));
  auto star = cat().Load<Sprite>("Common/ImageRes/Icons/star.png");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->borderLeft + star->borderBottom + star->borderRight + star->borderTop, 0.f);

  EXPECT_EQ(AssetCatalogue::AtlasNameFor("Common/ImageRes/Icons/star.png"), "common_imageres");
  // A name needs two folders, which are lower-cased and joined with an underscore. A picture with
  // only one folder above it belongs to no atlas and gets an empty name, while deeper folders such
  // as Icons fold into the same atlas.
  EXPECT_EQ(AssetCatalogue::AtlasNameFor("Common/dot.png"), "");
  auto atlas = cat().LoadSpriteAtlas("common_imageres");
  ASSERT_TRUE(atlas);
  // Atlas entries are keyed by bare file name, without folder or extension.
  EXPECT_TRUE(atlas->spritePaths.count("dot"));
  EXPECT_TRUE(atlas->spritePaths.count("star"));
  auto todo = cat().GetSprite(*atlas, "todo");
  ASSERT_TRUE(todo);
  // A placeholder is a valid pointer, so a null check does not tell it from real art; the flag
  // does.
  EXPECT_TRUE(todo->placeholder);
  EXPECT_EQ(cat().LoadSpriteAtlas("common_imageres"), atlas);

  EXPECT_TRUE(cat().Load<Sprite>("Common/Later/anything.png")->placeholder) << "a declared missing folder";
  auto later = cat().LoadSpriteAtlas("common_later");
  ASSERT_TRUE(later) << "a declared missing folder has an atlas, with no files in it";
  EXPECT_TRUE(later->spritePaths.empty());
  // Capturing starts after the declared gaps above, so the two errors are exactly the undeclared
  // picture and the unknown atlas. Those two give null, not a placeholder.
  LogCapture log;
  EXPECT_FALSE(cat().Load<Sprite>("Common/ImageRes/nope.png"));
  EXPECT_FALSE(cat().LoadSpriteAtlas("nothing_here"));
  EXPECT_EQ(log.Count(LogType::Error), 2);
}

// dot is 32 bytes decoded, star 16. A budget of 40 keeps one of them at a time (a trim goes down to 30).
TEST_F(CatalogueTest, PicturesBeyondTheBudgetAreLetGoUnlessShownOrPreloaded) {
  cat().SetPictureBudget(40);
  auto dot = cat().Load<Sprite>("Common/ImageRes/dot.png");
  ASSERT_TRUE(dot);
  // Only a weak pointer is kept, so the cache alone holds star alive. Together the pictures take
  // 32 + 16 = 48 bytes, over 40, and dropping dot leaves 16, under the trim level of 30.
  std::weak_ptr<Sprite> starSeen = cat().Load<Sprite>("Common/ImageRes/Icons/star.png");
  EXPECT_EQ(cat().keptPictureBytes(), 16u) << "the older picture is let go";
  EXPECT_TRUE(starSeen.lock()) << "the newer one stays in the cache";

  // Let go but still shown: handed out again, not read again.
  int fetched = cat().fetchCount();
  // The test still holds dot, so the catalogue can hand out the same object without a fetch.
  // Counting it again brings the total back to 48, and now star is the older one.
  EXPECT_EQ(cat().Load<Sprite>("Common/ImageRes/dot.png"), dot);
  EXPECT_EQ(cat().fetchCount(), fetched);
  EXPECT_TRUE(starSeen.expired()) << "taking dot back let star go, and nothing held it";
  EXPECT_FALSE(cat().IsCached("Common/ImageRes/Icons/star.png"));
  // Let go and no longer shown: read again, asynchronously too.
  auto star = cat().LoadAsync<Sprite>("Common/ImageRes/Icons/star.png", true);
  ASSERT_TRUE(star.Result());
  EXPECT_EQ(cat().fetchCount(), fetched + 1);

  // Pictures of a label load stay whatever the budget.
  cat().SetPictureBudget(0);
  // Dropping dot here, and the load object below, leaves the catalogue as the only possible
  // holder. The unchanged fetch count then proves that it keeps preloaded pictures itself, and the
  // zero at the end that they are not charged to the budget.
  dot.reset();
  auto load = cat().LoadLabels({"preload"});
  Step();
  ASSERT_TRUE(load->done());
  load.reset();
  fetched = cat().fetchCount();
  EXPECT_TRUE(cat().Load<Sprite>("Common/ImageRes/dot.png"));
  EXPECT_EQ(cat().fetchCount(), fetched);
  EXPECT_EQ(cat().keptPictureBytes(), 0u);
}

TEST_F(CatalogueTest, DataAssetsReadPolymorphicRecordsKeepingDefaults) {
  auto a = cat().Load<DataAsset>("Data/Skill_1");
  ASSERT_TRUE(a);
  auto skill = a->As<testtypes::TestSkill>();
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->mName, "火球");
  EXPECT_FLOAT_EQ(skill->mDamage, 12.5f);
  EXPECT_EQ(skill->mTargets, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(skill->mBullet);
  EXPECT_FLOAT_EQ(skill->mBullet->mSpeed, 20);
  ASSERT_EQ(skill->mChildren.size(), 2u);
  EXPECT_FLOAT_EQ(skill->mChildren[0]->mSpeed, 15) << "absent fields keep the constructor's default";
  // The list is declared with the base type; the record's "$type" decides which class is built, so
  // the derived one is found by a cast.
  auto split = std::dynamic_pointer_cast<testtypes::TestSplitBullet>(skill->mChildren[1]);
  ASSERT_TRUE(split);
  EXPECT_EQ(split->mParts, 3);
  // This field stays a path in text form; reading the record does not turn it into an asset.
  EXPECT_EQ(skill->mEffect, "Common/Battle/Prefab/Boom");
  EXPECT_TRUE(RecordRegistry::IsA("TestSplitBullet", "TestBullet"));

  std::string error;
  EXPECT_FALSE(DataAsset::Parse(json::parse(R"({"$type":"TestSkill","mBullet":{"$type":"Laser"}})"), "x", nullptr, error));
  EXPECT_NE(error.find("unknown record type \"Laser\""), std::string::npos) << error;
  // A value of the wrong kind fails the whole record and names the field. It does not fall back to
  // the default as an absent field does.
  EXPECT_FALSE(DataAsset::Parse(json::parse(R"({"$type":"TestSkill","mDamage":"lots"})"), "x", nullptr, error));
  EXPECT_NE(error.find("mDamage"), std::string::npos) << error;
}

}  // namespace
