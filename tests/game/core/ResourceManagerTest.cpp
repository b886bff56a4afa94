// The asset loader: one fetch per asset, remembered failures, both load modes, sprites from
// atlases named after their folders, the list and label preloads, the tables' text source.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/RunaHelper.hpp"
#include "tests/game/core/AssetFixture.hpp"

namespace {
using engine::LogCapture;
using engine::LogType;
using engine::TextAsset;
using game::ResourceManager;

class ResourceManagerTest : public game::testing::AssetFixture {};

int ErrorsWith(const LogCapture& log, const std::string& fragment) {
  int n = 0;
  for (auto& e : log.entries())
    if (e.type == LogType::Error && e.text.find(fragment) != std::string::npos) ++n;
  return n;
}

// A path is completed with the root Assets/Game/ to form the cache key. The first request waits
// for a frame; the second finds the entry and calls back before LoadResourceAsync returns, with
// the fetch count unchanged.
TEST_F(ResourceManagerTest, AnAssetIsFetchedOnceAndThenAnsweredFromTheCacheAtOnce) {
  std::shared_ptr<TextAsset> first, second;
  ResourceManager::LoadResourceAsync<TextAsset>("Dialog/Shop/ShopDialog", [&](auto a) { first = a; });
  EXPECT_FALSE(first) << "the catalogue completes on a later frame";
  Step();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text, "shop");
  const int fetched = cat().fetchCount();
  ResourceManager::LoadResourceAsync<TextAsset>("Dialog/Shop/ShopDialog", [&](auto a) { second = a; });
  EXPECT_EQ(second, first) << "answered without waiting";
  EXPECT_EQ(cat().fetchCount(), fetched);
  const auto* item = ResourceManager::GetResourceItem("Assets/Game/Dialog/Shop/ShopDialog");
  ASSERT_TRUE(item);
  // The checksum is taken from the full key, not from the short path or the content.
  EXPECT_EQ(item->m_Crc, game::Crc32::GetCrc32("Assets/Game/Dialog/Shop/ShopDialog"));
  // Asked as another kind, the cached asset gives nothing.
  bool called = false;
  ResourceManager::LoadResourceAsync<engine::Sprite>("Dialog/Shop/ShopDialog", [&](auto s) {
    called = true;
    EXPECT_FALSE(s);
  });
  // Without this the check inside the callback would also pass if the callback never ran.
  EXPECT_TRUE(called);
}

TEST_F(ResourceManagerTest, TwoRequestsForOneUncachedAssetEachGetIt) {
  std::shared_ptr<TextAsset> a, b;
  ResourceManager::LoadResourceAsync<TextAsset>("Common/Data/A", [&](auto x) { a = x; });
  // Asked while the first request is still under way: it joins that fetch instead of starting its
  // own, and both forms end up with the same object.
  auto task = ResourceManager::LoadResourceAsync<TextAsset>("Common/Data/A");
  Step();
  ASSERT_TRUE(a);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), a);
  EXPECT_EQ(cat().fetchCount(), 1);
}

TEST_F(ResourceManagerTest, AFailedLoadIsRememberedAndNotTriedAgain) {
  LogCapture log;
  int calls = 0;
  ResourceManager::LoadResourceAsync<TextAsset>("Dialog/Nope/Missing", [&](auto x) {
    ++calls;
    EXPECT_FALSE(x);
  });
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ErrorsWith(log, "资源加载失败 key：Assets/Game/Dialog/Nope/Missing"), 1);
  log.Clear();
  ResourceManager::LoadResourceAsync<TextAsset>("Dialog/Nope/Missing", [&](auto x) {
    ++calls;
    EXPECT_FALSE(x);
  });
  EXPECT_EQ(calls, 2) << "a remembered failure answers at once";
  EXPECT_EQ(log.Count(LogType::Error), 0);
  // A failure is stored as an entry with a null m_Obj; that is how it differs from a key never
  // asked for, which has no entry.
  auto* item = ResourceManager::GetResourceItem("Assets/Game/Dialog/Nope/Missing");
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->m_Obj);
}

TEST_F(ResourceManagerTest, SynchronousSettingCompletesBeforeReturning) {
  // Catalogue mode with synchronous loading on: no Step is needed, for the callback form or the
  // task form.
  UseMode(1, true);
  std::shared_ptr<TextAsset> a;
  ResourceManager::LoadResourceAsync<TextAsset>("Common/Data/A", [&](auto x) { a = x; });
  EXPECT_TRUE(a);
  EXPECT_TRUE(ResourceManager::LoadResourceAsync<TextAsset>("Common/Data/B").IsCompleted());
}

TEST_F(ResourceManagerTest, ResourceFolderModeLoadsAtOnceUnderItsOwnRoot) {
  // In this mode loads complete at once even with the synchronous setting off. The root changes
  // too, so the same asset has another key than in catalogue mode.
  UseMode(0, false);
  EXPECT_EQ(ResourceManager::GameRootPath(), "Assets/Game/Resources/");
  std::shared_ptr<TextAsset> a;
  // The extension stays in the key, as the lookups below show.
  ResourceManager::LoadResourceAsync<TextAsset>("Common/Data/A.txt", [&](auto x) { a = x; });
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text, "a");
  EXPECT_TRUE(ResourceManager::GetResourceItem("Assets/Game/Resources/Common/Data/A.txt"));
  EXPECT_FALSE(ResourceManager::GetResourceItem("Assets/Game/Common/Data/A.txt"));
}

TEST_F(ResourceManagerTest, AtlasFileNamesComeFromTheFirstTwoFoldersLowerCased) {
  // The first two folders are joined with an underscore and lower-cased; deeper folders do not
  // count, and a path with fewer than two folders gives an empty name.
  const std::pair<const char*, const char*> cases[] = {
      {"Common/ImageRes/Icon_Gold.png", "common_imageres.spriteatlas"},
      {"Common/ImageRes/Sub/Icon_Leaf.png", "common_imageres.spriteatlas"},
      {"Dialog/ShopDialog/Bg.png", "dialog_shopdialog.spriteatlas"},
      {"Common/Icon.png", ""},
      {"Icon.png", ""},
  };
  for (auto& [path, atlas] : cases) EXPECT_EQ(ResourceManager::SpriteAtlasFileName(path), atlas) << path;
}

TEST_F(ResourceManagerTest, SpritesOfOneAtlasShareOneAtlasLoad) {
  std::shared_ptr<engine::Sprite> gold, leaf, frame;
  // Both requests start before the atlas has arrived, so the second has to wait on the first one's
  // load.
  ResourceManager::LoadSprite("Common/ImageRes/Icon_Gold.png", [&](auto s) { gold = s; });
  ResourceManager::LoadSprite("Common/ImageRes/Sub/Icon_Leaf.png", [&](auto s) { leaf = s; });
  Step();
  ASSERT_TRUE(gold);
  ASSERT_TRUE(leaf);
  // A sprite is looked up by file name without folders or extension.
  EXPECT_EQ(gold->name, "Icon_Gold");
  EXPECT_EQ(ResourceManager::Cache().mSpriteItemDic.size(), 1u);
  EXPECT_EQ(cat().fetchCount(), 1) << "one atlas fetch for both";
  // An atlas copy named "...(Clone)" is found under its plain name, from the map at once.
  ResourceManager::LoadSprite("Common/ImageRes/Frame.png", [&](auto s) { frame = s; });
  EXPECT_TRUE(frame);
  EXPECT_EQ(cat().fetchCount(), 1);
}

TEST_F(ResourceManagerTest, BadSpritePathsAndMissingSpritesGiveNothing) {
  LogCapture log;
  // Counts callbacks over the whole test: 1 for the bad path, 3 after the two tries, 4 after the
  // placeholder.
  int calls = 0;
  // With only one folder there is no atlas name, so this is refused at once, without a Step.
  ResourceManager::LoadSprite("Common/Icon_Gold.png", [&](auto s) {
    ++calls;
    EXPECT_FALSE(s);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ErrorsWith(log, "无效图片路径：Common/Icon_Gold.png"), 1);

  // The first round loads the atlas and misses; the second finds the remembered miss and still
  // calls back with null.
  for (int i = 0; i < 2; ++i) {
    ResourceManager::LoadSprite("Common/ImageRes/NoSuch.png", [&](auto s) {
      ++calls;
      EXPECT_FALSE(s);
    });
    Step();
  }
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(ErrorsWith(log, "图集中未加载到图片：Common/ImageRes/NoSuch.png"), 1) << "logged once, then cached";

  // A folder with no atlas at all: an empty map is kept, every sprite of it is missing.
  ResourceManager::LoadSprite("Nothing/Here/A.png", [&](auto s) { EXPECT_FALSE(s); });
  Step();
  // Answered from the empty map, so the atlas error is not logged a second time.
  ResourceManager::LoadSprite("Nothing/Here/B.png", [&](auto s) { EXPECT_FALSE(s); });
  EXPECT_EQ(ErrorsWith(log, "图集加载失败：SpriteAtlas/nothing_here.spriteatlas"), 1);

  // A folder declared missing: each of its sprites is a placeholder, and nothing is logged.
  log.Clear();
  ResourceManager::LoadSprite("Later/Art/Any.png", [&](auto s) {
    ++calls;
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->placeholder);
  });
  Step();
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ResourceManagerTest, UpdateSpriteLeavesADestroyedTargetAloneAndReportsAFailedLoad) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Icon");
  auto* image = go->AddComponent<engine::Image>();
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->SetSizeDelta({7, 9});

  // Failed load: the callback hears null, the image keeps its size and gets no sprite.
  int calls = 0;
  // calls works as a sum of marks: 1 for the failed load, 10 for a sprite, 100 for a callback that
  // must not come, so 11 at the end proves all three.
  game::RunaHelper::UpdateSprite("Common/ImageRes/NoSuch.png", image, true, [&](auto s) {
    ++calls;
    EXPECT_FALSE(s);
  });
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(image->overrideSprite);
  EXPECT_EQ(rt->sizeDelta().x, 7);

  // Loaded: set and sized to the sprite.
  game::RunaHelper::UpdateSprite("Common/ImageRes/Icon_Gold.png", image, true, [&](auto s) { calls += s ? 10 : 0; });
  // No Step is needed: the failed load above already brought in the atlas of Common/ImageRes.
  EXPECT_EQ(calls, 11);
  EXPECT_TRUE(image->overrideSprite);
  EXPECT_EQ(rt->sizeDelta().x, 100);

  // Destroyed while its atlas loads: nothing set, no callback.
  auto* other = engine::GameObject::CreateWith<engine::RectTransform>("Other");
  auto* otherImage = other->AddComponent<engine::Image>();
  auto* rendererGo = engine::GameObject::Create("World");
  auto* renderer = rendererGo->AddComponent<engine::SpriteRenderer>();
  // The atlas of Dialog/Shop has not been loaded yet, so this request is still pending when its
  // image is destroyed.
  game::RunaHelper::UpdateSprite("Dialog/Shop/Bg.png", otherImage, true, [&](auto) { calls += 100; });
  game::RunaHelper::UpdateSprite("Common/ImageRes/Sub/Icon_Leaf.png", renderer);
  engine::Destroy(other);
  Step();
  EXPECT_EQ(calls, 11);
  EXPECT_TRUE(renderer->sprite) << "a live renderer still gets its sprite";
}

TEST_F(ResourceManagerTest, FromCacheOnlyAnswersWhatWasPreloaded) {
  LogCapture log;
  // Starts no load: an uncached asset gives null and an error, even though the catalogue has it.
  EXPECT_FALSE(ResourceManager::LoadResourceFromCache<TextAsset>("Common/Data/A.txt"));
  EXPECT_EQ(ErrorsWith(log, "资源加载失败，请确保资源已加载至缓存：Common/Data/A.txt"), 1);

  bool empty = false;
  ResourceManager::PreloadLoadResourceAsync<TextAsset>({}, [&](auto m) { empty = m.empty(); });
  EXPECT_TRUE(empty) << "an empty list calls back at once";

  std::vector<float> progress;
  std::map<std::string, std::shared_ptr<TextAsset>> got;
  int callbacks = 0;
  // The failed name still counts: it gets a null entry in the map and its own step of progress, so
  // the progress still reaches 1.
  ResourceManager::PreloadLoadResourceAsync<TextAsset>(
      {"Common/Data/A.txt", "Common/Data/Gone.txt", "Common/Data/B.txt"},
      [&](auto m) {
        ++callbacks;
        got = m;
      },
      [&](float p) { progress.push_back(p); });
  EXPECT_EQ(callbacks, 0) << "waits for its loads";
  Step();
  EXPECT_EQ(callbacks, 1);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_FALSE(got["Common/Data/Gone.txt"]);
  EXPECT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress.back(), 1.f);
  auto b = ResourceManager::LoadResourceFromCache<TextAsset>("Common/Data/B.txt");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->text, "b");
}

class LabelRunner : public engine::Behaviour {};

TEST_F(ResourceManagerTest, LabelPreloadReportsProgressAndCachesEveryAddress) {
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<LabelRunner>();
  std::vector<float> progress;
  bool done = false;
  // The label stands for three addresses, one of which fails to load; progress is the number done
  // divided by the total, and the values are compared exactly.
  runner->StartCoroutine(ResourceManager::LoadResourcesByLabels(
      {"preload"}, [&](float p) { progress.push_back(p); }, [&] { done = true; }));
  EXPECT_FALSE(done);
  backend().StepUntil([&] { return done; }, 10);
  ASSERT_TRUE(done);
  EXPECT_EQ(progress, (std::vector<float>{1.f / 3, 2.f / 3, 1.f}));
  EXPECT_TRUE(ResourceManager::LoadResourceFromCache<TextAsset>("Common/Data/A.txt"));
  auto* gone = ResourceManager::GetResourceItem("Assets/Game/Common/Data/Gone.txt");
  ASSERT_TRUE(gone) << "a failed preload is remembered too";
  EXPECT_FALSE(gone->m_Obj);
}

TEST_F(ResourceManagerTest, ResourceFolderPreloadSpreadsItsLoadsOverFrames) {
  UseMode(0, false);
  // Builds a list of [name, flag] pairs, 90 flagged 1 and one flagged 0. The last is left out, so
  // the progress callback runs 90 times.
  std::string list = R"({"mResourcesList": [)";
  for (int i = 0; i < 90; ++i) {
    Write("Pre/P" + std::to_string(i) + ".txt", "x");
    list += (i ? "," : "") + std::string(R"([")") + "Pre/P" + std::to_string(i) + R"(.txt", 1])";
  }
  list += R"(, ["Pre/Skipped.txt", 0]]})";
  Write("ResourcesSettingsObject.json", list);

  auto* runner = engine::GameObject::Create("Runner")->AddComponent<LabelRunner>();
  std::vector<int64_t> frameOf;
  bool done = false;
  runner->StartCoroutine(ResourceManager::LoadResourcesByLabels(
      {}, [&](float) {
        frameOf.push_back(engine::Time::frameCount());
        // The 20th name took a whole second: a pause follows it at once.
        if (frameOf.size() == 20) clock().AdvanceMs(1000);
      },
      [&] { done = true; }));
  backend().StepUntil([&] { return done; }, 100);
  ASSERT_TRUE(done);
  ASSERT_EQ(frameOf.size(), 90u);
  std::vector<size_t> pausesAfter;  // 1-based index of the name after which a frame passed
  // At i = 4 this compares the fifth name with the fourth, so 4 is recorded when the frame changed
  // after the fourth.
  for (size_t i = 1; i < frameOf.size(); ++i)
    if (frameOf[i] != frameOf[i - 1]) pausesAfter.push_back(i);
  ASSERT_GE(pausesAfter.size(), 7u);
  // A pause comes after the 4th name and then after each third one up to the 19th. The slow 20th
  // adds its own, ahead of the one due after 22. Later pauses are not compared.
  EXPECT_EQ((std::vector<size_t>(pausesAfter.begin(), pausesAfter.begin() + 7)), (std::vector<size_t>{4, 7, 10, 13, 16, 19, 20}));
  // The preload drops the extension: the list says Pre/P5.txt, the key ends in Pre/P5.
  EXPECT_TRUE(ResourceManager::GetResourceItem("Assets/Game/Resources/Pre/P5"));
  EXPECT_FALSE(ResourceManager::GetResourceItem("Assets/Game/Resources/Pre/Skipped"));
}

TEST_F(ResourceManagerTest, TablesReadTheirTextsFromTheBuiltInFolder) {
  Write("CSV/Config.txt", "a|b");
  LogCapture log;
  // The caller gives neither root nor extension; CSV/Config finds CSV/Config.txt.
  EXPECT_EQ(ResourceManager::LoadResourceEditText("CSV/Config"), "a|b");
  EXPECT_EQ(ResourceManager::LoadResourceEditText("CSV/Nope"), "");
  EXPECT_EQ(ErrorsWith(log, "资源加载失败 key：CSV/Nope"), 1);
  auto source = ResourceManager::TableTextSource();
  EXPECT_EQ(source("CSV/Config"), std::optional<std::string>("a|b"));
  // The direct call turns a failed read into an empty text; the source returns no value, so a
  // caller can tell a missing table from an empty one.
  EXPECT_FALSE(source("CSV/Nope"));
}

}  // namespace
