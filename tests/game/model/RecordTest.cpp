/*
 * Checks how a player record becomes save text and comes back: the defaults of a fresh record, a
 * lossless round trip, agreement between the direct text path and the tree path, older records,
 * and a record that will not decode. Populate fills a UserModel with hard values, and the tests
 * compare Serialize() output, so a lost, rounded or reordered entry shows up as different bytes.
 * Tests that need table rows call SetStandardTables and then Load before they build a model. The
 * current player and the id generator are process-wide, so tests that depend on their starting
 * state replace or reset them first.
 */
#include <bit>
#include <cmath>
#include <limits>

#include "ModelFixture.hpp"
#include "game/core/IdGenerater.hpp"
#include "game/core/TimeHelper.hpp"
#include "game/core/Constant.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/model/RecordVersion.hpp"
#include "tests/engine/save/FileText.hpp"

namespace game::testing {
namespace {

template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

// Builds a mantis with hard values in its own fields, for use both in the owned map and nested
// inside eggs and rewards. mantisProperty stays unset, because the round trip expects it to be
// absent after loading.
std::shared_ptr<MyMantisInfo> Mantis(int64_t uid, const std::string& id, float hunger) {
  auto m = Make<MyMantisInfo>();
  m->uid = uid;
  m->ID = id;
  m->hunger = hunger;
  // 0.1 has no exact binary form, so text with too few digits would read back as a different
  // float.
  m->extraZiZhi = 0.1f;
  // T2 goes in before T1 on purpose: the round trip expects T2 first, which a map sorted by key
  // would break.
  m->talentInfos["T2"] = std::make_shared<TalentInfo>(TalentInfo{"T2", 3});
  m->talentInfos["T1"] = std::make_shared<TalentInfo>(TalentInfo{"T1", 1});
  m->moltTimes = 2;
  m->starQuality = -1;
  m->isLock = true;
  // Needs more than 32 bits, so a narrowing anywhere on the way would change it.
  m->yuhuaTotal = 1234567890123;
  m->index = 7;
  m->place = MantisPlace::TreeHole;
  return m;
}

// A record with every list and map holding entries, insertion orders that differ from key
// order, negative uids, awkward floats, and both a null and an empty text.
void Populate(UserModel& u) {
  u.mLastReflashTime = 1767225600123;
  // A null text here and an empty one on the next line: the two must stay distinct through the
  // save, and the round trip checks both.
  u.mSaveDataDes.reset();
  u.mMainTaskID = "";
  u.mAppVersion = "1.2.3";
  u.mFinishedGuideGroupList = {3, 1, 2};
  u.mDayDatas["KEY_SIGN_IN"] = true;
  u.mDayDatas["KEY_A"] = true;
  u.mFirstMantisQualitys = {107, 105};
  u.mProps["Gold"] = -5;
  // 9223372036854775807 has more digits than a double can hold, so a number passing through
  // floating point would not come back equal.
  u.mProps["Diamond"] = std::numeric_limits<int64_t>::max();
  u.mSampleMantisTypeIDs = {"M2", "M1"};
  u.mSampleMantisTypeShows = {"M1"};
  u.mSampleMantisTypeRewards = {"M1"};
  u.mMainTaskStatus = TaskStatus::Received;
  u.mAllChallengeTaskInfos["c2"] = std::make_shared<TaskInfo>(TaskInfo{"c2", 4, TaskStatus::Completed});
  u.mAllChallengeTaskInfos["c1"] = std::make_shared<TaskInfo>(TaskInfo{"c1", 0, TaskStatus::Pending});
  u.mChallengeTaskRoundRewards["r1"] = true;
  u.mBattleMantisPostions.push_back(std::make_shared<MantisWarPositionInfo>(MantisWarPositionInfo{1, -2, -99}));
  // A null entry inside a list. It must keep its slot: the loaded list has size 2 with null at
  // index 1, not size 1.
  u.mBattleMantisPostions.push_back(nullptr);
  auto egg = Make<MantisEggInfo>();
  egg->mantisInfo1 = Mantis(-3, "M1", 1.f);
  egg->mantisInfo2 = Mantis(4, "M2", 2.f);
  egg->slotIndex = 2;
  egg->downTime = 30;
  egg->openPrice = 99;
  egg->childMantisInfo = Make<MantisBaseInfo>();
  egg->childMantisInfo->ID = "M2";
  // Key 2 is inserted before key 0, and slot 0 holds an egg left at its defaults, so a filled and
  // an untouched egg are both written.
  u.mMantisEggInfos[2] = egg;
  u.mMantisEggInfos[0] = Make<MantisEggInfo>();
  u.mDoubleEggZiZhiProbability = 0.1f;
  // The smallest positive float, about 1.4e-45. A reader that flushes such values to zero would
  // lose it.
  u.mDoubleEggFormulProbability = std::numeric_limits<float>::denorm_min();
  // Close to the lower end of int64 and used as a map key too, so keys as well as values must keep
  // their sign and all their digits.
  u.mMyMantisInfos[-9000000000000000000] = Mantis(-9000000000000000000, "M1", 79.99f);
  u.mMyMantisInfos[5] = Mantis(5, "M2", 1e-7f);
  u.mStrengthInfos[StrengthType::Wings] = 3;
  u.mStrengthInfos[StrengthType::Hp] = 1;
  u.mStrengthPageGroups[StrengthPageGroupType::Pet] = false;
  u.mAdsBoxStatus = AdsBoxStatus::Appear;
  auto train = Make<TrainEventInfo>();
  train->eventUID = -1;
  train->selectRewardCount = 1.5f;
  // Negative zero equals 0.f in a comparison, so the round trip looks at its sign bit instead.
  train->cancleRewardCount = -0.f;
  train->talentInfo = std::make_shared<TalentInfo>(TalentInfo{"T1", 2});
  u.mTrainEventInfos[-1] = train;
  u.mIsExecTrainEventGuide = true;
  u.mAchievementInfos["a"] = std::make_shared<TaskInfo>(TaskInfo{"a", 1, TaskStatus::Pending});
  auto hero = Make<MyHeroMantisInfo>();
  hero->uid = -77;
  hero->ID = "H1";
  hero->level = 3;
  hero->star = 2;
  hero->mWearMantisUid = 5;
  hero->talentInfos["T1"] = std::make_shared<TalentInfo>(TalentInfo{"T1", 1});
  u.mMyHeroMantisInfos[-77] = hero;
  u.mSpecimenInfos["M1"] = {MantisPartType::Claw, MantisPartType::Head};
  u.mSpecimentSlotInfos[3] = std::make_shared<SpecimenSlotInfo>(SpecimenSlotInfo{3, SpecimenSlotStatue::Lock, "", 0});
  u.mSpecimentSlotInfos[1] = std::make_shared<SpecimenSlotInfo>(SpecimenSlotInfo{1, SpecimenSlotStatue::Use, "M1", 60});
  u.mDrawCardHeroMantisTimes[103] = 2;
  u.mDrawCardHeroMantisTimes[101] = 1;
  u.mRedLandIDs = {10003, 10001};
  // The same egg object also sits under key 2 of mMantisEggInfos, so the encoder reaches one
  // shared object by two paths.
  u.mWareHouseEggInfos.push_back(egg);
  u.mSwallowProgress = 0.3f;
  u.mWearSupportSkillIDs = {"S1"};
  u.mTalentSystimeStatus = TaskStatus::Completed;
  u.mPurchaseGoodsInfos["p"] = std::make_shared<PurchaseShopInfo>(PurchaseShopInfo{"p", 2, 10});
  u.mShopFirtstBuyGoodsIDs = {"p"};
  u.mVipDayGifts = {"v"};
  u.mThreeDayGiftInfos["g"] = std::make_shared<ThreeDayGiftInfo>(ThreeDayGiftInfo{"g", 2, true});
  u.mThreeDayGiftDownTime = 42;
  auto push = Make<GiftPushInfo>();
  push->giftID = "push";
  push->pushTimes = 1;
  auto goods = Make<GoodsInfo>();
  goods->type = GoodsType::Mantis;
  goods->ID = "M1";
  goods->count = -3;
  goods->mantisInfo = Mantis(8, "M1", 3.f);
  push->rewardInfos = {goods, nullptr};
  u.mGiftPushInfos["push"] = push;
  u.mBattlePassRewardInfos[4] = std::make_shared<BattlePassRewardInfo>(BattlePassRewardInfo{4, true, false});
  u.mPopulationLevelTaskInfos["pt"] = std::make_shared<TaskInfo>(TaskInfo{"pt", 2, TaskStatus::Pending});
  u.mMantisBuildInfos[2] = std::make_shared<MantisBuildInfo>(MantisBuildInfo{2, 1});
  u.mMantisBuildInfos[1] = std::make_shared<MantisBuildInfo>(MantisBuildInfo{1, 3});
  u.mDayGungeonInfos[11] = std::make_shared<DayDungeonChallengeInfo>(DayDungeonChallengeInfo{11, 1, 2, 3, 4});
  u.mOnWarHeroMantis = {-77};
  auto totem = Make<HeroMantisTotemInfo>();
  totem->totemId = 7;
  totem->goodsCount = 12.25f;
  // Set here although it is not part of the save: the round trip expects the loaded totem to have
  // no property.
  totem->totemProperty = std::make_shared<TotemInfoProperty>(TotemInfoProperty{5, 0.5f});
  u.mHeroMantisTotemInfos[7] = totem;
  auto sample = Make<SampleMantisInfo>();
  sample->ID = "M1";
  sample->extraZiZhi = 3.3f;
  u.mSampleMantisInfos["M1"] = sample;
  u.mHeroMantisTempleIsSignIn = true;
  u.mDataIsChanged = true;
}

TEST_F(ModelTest, FreshRecordHasItsDefaults) {
  DataModel d;
  EXPECT_EQ(d.mAppVersion, std::optional<std::string>("0.0.0"));
  EXPECT_EQ(d.mSignInDayIndex, 1);
  EXPECT_EQ(d.mMainTaskStatus, TaskStatus::Pending);
  EXPECT_EQ(d.mAdsBoxStatus, AdsBoxStatus::Hide);
  EXPECT_EQ(d.mPopulationLevel, 1);
  EXPECT_EQ(d.mHeroMantisTempleLevel, 1);
  EXPECT_FALSE(d.mSaveDataDes);
  EXPECT_FALSE(d.mMainTaskID);
  EXPECT_TRUE(d.mMyMantisInfos.empty() && d.mProps.empty() && d.mWareHouseEggInfos.empty());
  EXPECT_EQ(d.mChapterID, 0);
  EXPECT_EQ(d.mTalentSystimeStatus, TaskStatus::None);

  // The saved form holds the 110 members in declaration order, then mDataIsChanged.
  UserModel u;
  // Encode wraps the members in an envelope: "version" beside "record". Loading reads the same two
  // keys.
  const engine::SaveJson env = u.Encode();
  EXPECT_EQ(env.at("version").get<int>(), kUserRecordVersion);
  const auto& record = env.at("record");
  // 110 members plus mDataIsChanged make 111. The size is asserted because the order checks below
  // step back two entries from the end.
  ASSERT_EQ(record.size(), 111u);
  EXPECT_EQ(record.begin().key(), "mLastReflashTime");
  EXPECT_EQ(std::prev(record.end(), 2).key(), "mHeroMantisTempleIsSignIn");
  EXPECT_EQ(std::prev(record.end()).key(), "mDataIsChanged");
  // A run-time flag, which must stay out of the save.
  EXPECT_FALSE(record.contains("mIsLoadFinish"));
  // A goods id never granted reads as 0.
  EXPECT_EQ(u.GetPropCount("Nothing"), 0);
}

TEST_F(ModelTest, FullRecordRoundTripsMemberByMember) {
  SetStandardTables();
  Load();
  UserModel u;
  Populate(u);
  // A derived cache filled before the save must not come back.
  UserModel::Instance(std::make_unique<UserModel>());
  // The test stops here if no data is built, since the later check that mantisProperty is absent
  // would then prove nothing.
  ASSERT_TRUE(u.mMyMantisInfos.Find(5)->get()->GetRealData());

  const std::string bytes = u.Serialize();
  auto back = UserModel::Deserialize(bytes);
  // Equal bytes show that nothing changed between the two writes, but a member that the encoder
  // leaves out would be missing from both. The checks on single fields further down cover that
  // side.
  EXPECT_EQ(back->Serialize(), bytes);
  // Member by member against the encoder's own view.
  const auto a = u.Encode().at("record"), b = back->Encode().at("record");
  // The byte comparison only tells that something differs; this loop names the member.
  for (auto it = a.begin(); it != a.end(); ++it) EXPECT_EQ(b.at(it.key()), it.value()) << it.key();

  EXPECT_FALSE(back->mSaveDataDes);
  EXPECT_EQ(back->mMainTaskID, std::optional<std::string>(""));
  std::vector<int64_t> uids;
  for (const auto& [uid, m] : back->mMyMantisInfos) uids.push_back(uid);
  EXPECT_EQ(uids, (std::vector<int64_t>{-9000000000000000000, 5}));
  const auto& m5 = *back->mMyMantisInfos.at(5);
  // Comparing bits demands the very same float, where a tolerance would hide a lost last digit.
  EXPECT_EQ(std::bit_cast<uint32_t>(m5.hunger), std::bit_cast<uint32_t>(1e-7f));
  EXPECT_EQ(m5.place, MantisPlace::TreeHole);
  EXPECT_EQ(m5.talentInfos.begin()->first, "T2");
  EXPECT_FALSE(m5.mantisProperty);
  EXPECT_EQ(std::bit_cast<uint32_t>(back->mDoubleEggFormulProbability),
            std::bit_cast<uint32_t>(std::numeric_limits<float>::denorm_min()));
  EXPECT_TRUE(std::signbit(back->mTrainEventInfos.at(-1)->cancleRewardCount));
  // Wings was inserted before Hp, and below it build 2 before build 1, so the first entry shows
  // that insertion order survives.
  EXPECT_EQ(back->mStrengthInfos.begin()->first, StrengthType::Wings);
  EXPECT_EQ(back->mMantisBuildInfos.begin()->first, 2);
  EXPECT_EQ(back->mSpecimenInfos.at("M1"), (std::vector<MantisPartType>{MantisPartType::Claw, MantisPartType::Head}));
  EXPECT_EQ(back->mBattleMantisPostions.size(), 2u);
  EXPECT_FALSE(back->mBattleMantisPostions[1]);
  EXPECT_EQ(back->mMantisEggInfos.at(2)->mantisInfo1->uid, -3);
  EXPECT_EQ(back->mGiftPushInfos.at("push")->rewardInfos[0]->mantisInfo->ID, "M1");
  EXPECT_FALSE(back->mHeroMantisTotemInfos.at(7)->totemProperty);
  EXPECT_EQ(back->mProps.at("Diamond"), std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(back->mDataIsChanged);
}

// The record written straight into its text has the bytes of its tree, full or fresh; a text that is not
// UTF-8 is left to the tree, which replaces it.
TEST_F(ModelTest, DirectWriteGivesTheTreesBytes) {
  SetStandardTables();
  Load();
  UserModel full;
  Populate(full);
  UserModel fresh;
  UserModel broken;
  Populate(broken);
  // 0xC3 opens a two-byte UTF-8 sequence, and no second byte follows. The text is therefore
  // invalid and takes the tree path.
  broken.mAppVersion = "1.\xC3";
  for (const UserModel* u : {&full, &fresh, &broken}) EXPECT_EQ(u->Serialize(), u->SerializeThroughTree());
  // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, standing where the lone byte
  // was.
  EXPECT_NE(broken.Serialize().find("1.\xEF\xBF\xBD"), std::string::npos);
}

// The direct read of the text gives the record the tree decode gives, or leaves the text to it.
TEST_F(ModelTest, DirectReadGivesTheTreesRecord) {
  SetStandardTables();
  Load();
  UserModel u;
  Populate(u);
  const std::string bytes = u.Serialize();
  // An empty result means that the direct reader leaves the text to the tree. For a text the game
  // wrote itself that is not accepted, hence the assert.
  auto direct = UserModel::TryReadText(bytes);
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->Serialize(), UserModel::Decode(engine::ParseSaveJson(bytes))->Serialize());

  // Texts on which two readers could disagree: keys in another order, unknown members, repeated
  // keys, versions out of range, a missing or mistyped record, and text after the end. With
  // mChapterID given as 1003 and then 1004, for example, both readers must settle on the same one.
  const std::string texts[] = {
      R"({"record":{"mChapterID":1003,"mUnknown":[{"a":1}],"mDataIsChanged":false},"version":1,"later":{}})",
      R"({"version":1,"record":{"mChapterID":1003,"mChapterID":1004}})",
      R"({"version":1,"record":{"mChapterID":1003},"record":{"mTowerID":2}})",
      R"({"version":1,"version":1,"record":{}})",
      R"({"version":1,"record":{"mDataIsChanged":true,"mDataIsChanged":false}})",
      R"({"version":999,"record":{"mChapterID":1003}})",
      R"({"version":0,"record":{}})", R"({"version":1})", R"({"version":1,"record":[]})",
      R"({"version":1,"record":{"mChapterID":"x"}})", R"({"version":1,"record":{}} x)"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // Stays null when the tree decode throws SaveError. Another exception type is not caught and
    // fails the test.
    std::unique_ptr<UserModel> tree;
    try {
      tree = UserModel::Decode(engine::ParseSaveJson(text));
    } catch (const engine::SaveError&) {
    }
    auto read = UserModel::TryReadText(text);
    // Declining is a valid answer for the direct reader. What fails is accepting a text the tree
    // refuses, or reading a different record from it.
    if (!read) continue;
    ASSERT_TRUE(tree) << "read directly where the tree refuses";
    EXPECT_EQ(read->Serialize(), tree->Serialize());
  }
  // An older build's plain record is read directly.
  EXPECT_TRUE(UserModel::TryReadText(texts[0]));
}

TEST_F(ModelTest, OlderRecordLoadsWithDefaultsAndIgnoresUnknownMembers) {
  // Maps are stored as lists of [key, value] pairs, which keeps their order and allows integer
  // keys: [["Gold",7]] loads as a count of 7 for Gold.
  const auto env = engine::ParseSaveJson(
      R"({"version":1,"record":{"mChapterID":1003,"mProps":[["Gold",7]],"mFromTheFuture":[1,2],
          "mMyMantisInfos":[[12,{"uid":12,"ID":"M1","place":1}]]}})");
  auto u = UserModel::Decode(env);
  EXPECT_EQ(u->mChapterID, 1003);
  EXPECT_EQ(u->GetPropCount("Gold"), 7);
  EXPECT_EQ(u->mSignInDayIndex, 1);
  EXPECT_EQ(u->mAppVersion, std::optional<std::string>("0.0.0"));
  // The stored mantis has only uid, ID and place, so missing members of nested objects take their
  // defaults as well.
  EXPECT_EQ(u->mMyMantisInfos.at(12)->hunger, 0.f);
  EXPECT_TRUE(u->mAchievementInfos.empty());

  // Not a record at all.
  EXPECT_THROW(UserModel::Decode(engine::ParseSaveJson(R"({"version":1})")), engine::SaveError);
  EXPECT_THROW(UserModel::Decode(engine::ParseSaveJson(R"({"version":0,"record":{}})")), engine::SaveError);
  EXPECT_THROW(UserModel::Decode(engine::ParseSaveJson(R"({"record":{"mChapterID":"x"}})")), engine::SaveError);
}

TEST_F(ModelTest, UndecodableRecordIsKeptAsideAndANewPlayerStarts) {
  SetStandardTables();
  Load();
  const auto bad = engine::ParseSaveJson(R"({"version":1,"record":{"mChapterID":"not a number"}})");
  // Puts well-formed JSON with a mistyped member into the store, so the file itself reads
  // correctly and only the decoding of the record fails.
  PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, bad);

  // The file that holds it is set aside whole, like a damaged one; its backup held no player.
  UserModel* u = UserModel::Instance();
  EXPECT_EQ(u->mChapterID, 1001);  // the new player's start level
  const auto& aside = engine::SaveFile::Default().loadReport().movedAside;
  ASSERT_EQ(aside.size(), 1u);
  // Opens the file that was set aside as a store of its own, to show that the bad record is still
  // whole inside it.
  EXPECT_EQ(engine::SaveFile(aside[0]).GetObject<engine::SaveJson>(std::string(Constant::KEY_USER_SAVE_DATA)), bad);
  EXPECT_FALSE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA));
  // Keeps the bytes from before the save, for comparison after it.
  const std::string kept = engine::testing::ReadFileText(aside[0]);

  // Later saves write the record's own key and never touch what was set aside.
  GameSettings::Instance()->GAME_GUIDE_OFF = true;
  // The guide is switched off first because the model saves nothing for a player who is still
  // before the first tutorial.
  u->SaveData();
  EXPECT_EQ(PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA)->at("record").at("mChapterID"),
            1001);
  EXPECT_EQ(engine::testing::ReadFileText(aside[0]), kept);
}

TEST_F(ModelTest, IdsOfALoadedRecordAreNeverIssuedAgain) {
  SetStandardTables();
  Load();
  auto u = UserModel::Load();
  // Saved by a run whose clock was 100 s ahead of this one.
  const IdStruct ahead(0, static_cast<uint32_t>(TimeHelper::ClientNowSeconds() + 100) & 0x3FFFFFFF, 9);
  auto mantis = std::make_shared<MyMantisInfo>();
  mantis->ID = "M1";
  // Packs the parts into one id: the low 30 bits of a time in seconds, and the value 9 within that
  // second.
  mantis->uid = ahead.ToLong();
  u->mMyMantisInfos[mantis->uid] = mantis;
  PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, u->Encode());

  IdGenerater::ResetForTests();  // a new process
  // Loading has to move the generator past the ids found in the record. Otherwise it would start
  // from the present clock, reach the same second 100 s later and could issue the same id again.
  auto loaded = UserModel::Load();
  const IdStruct next(IdGenerater::GenerateId());
  // The time stays at the saved id's second although the clock is behind it, and the value goes on
  // from 9 to 10.
  EXPECT_EQ(next.Time, ahead.Time);
  EXPECT_EQ(next.Value, 10);
}

#ifndef NDEBUG
// Built only without NDEBUG, since the exception is expected of debug builds. ResetForTests brings
// back the state before the cloud restore; once the restore is reported finished, the same call
// must succeed.
TEST_F(ModelTest, ReadingThePlayerBeforeTheCloudRestoreFailsLoudly) {
  UserModel::ResetForTests();
  EXPECT_THROW(UserModel::Instance(), std::logic_error);
  UserModel::OnCloudRestoreFinished();
  EXPECT_NO_THROW(UserModel::Instance());
}
#endif

}  // namespace
}  // namespace game::testing
