// The cloud blob's layers, the restore rule of start-up, the failed download, and the uploads.
#include <cstdio>
#include <fstream>

#include "engine/core/Time.hpp"
#include "engine/save/Base64.hpp"
#include "engine/save/Compression.hpp"
#include "game/core/Constant.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "tests/game/platform/PlatformFixture.hpp"

namespace game::testing {
namespace {

using Result = CloudSave::RestoreResult;

class CloudSaveTest : public PlatformTest {
 protected:
  // The tables are set before Load so that they are there when it runs. The tests that build
  // records depend on this set-up.
  void SetUp() override {
    PlatformTest::SetUp();
    SetStandardTables();
    Load();
  }
  void TearDown() override {
    // The time scale is global and one test doubles it. Resetting it here also covers a test that
    // stops early at a failed assertion.
    engine::Time::SetTimeScale(1);
    PlatformTest::TearDown();
  }

  // A player record with a save stamp and a chapter that tells records apart.
  std::unique_ptr<UserModel> Record(int64_t stamp, int32_t chapter) {
    auto u = UserModel::Load();
    u->mSaveDataTimestamp = stamp;
    u->mChapterID = chapter;
    return u;
  }
  // Writes under the key that LocalChapter reads back, so a test sees the effect of a restore in
  // storage and not in a model held in memory.
  void StoreLocal(int64_t stamp, int32_t chapter) {
    PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, Record(stamp, chapter)->Encode());
  }
  // The local record's chapter, or -1 when there is none.
  int32_t LocalChapter() {
    auto stored = PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA);
    if (!stored) return -1;
    return UserModel::Decode(*stored)->mChapterID;
  }
  std::string Blob(int64_t stamp, int32_t chapter) { return CloudSave::Pack(*Record(stamp, chapter)); }
  // The envelope's Base64 (the blob without its compression layers).
  static std::string Envelope(const std::string& blob) { return engine::Decompress(blob); }

  // Real time for a request in flight to arrive, without advancing the game.
  static void Quiet() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

  // Logs in as `uid` and runs the start-up download.
  void RunDownload(const std::string& uid) {
    device().mUserID = uid;
    UserModel::ResetForTests();
    auto handle = engine::StartCoroutine(sdk, sdk->ExecRequestGameData());
    ASSERT_TRUE(StepUntil([] { return UserModel::IsCloudRestoreFinished(); }));
  }
};

TEST_F(CloudSaveTest, RestoreReplacesOnlyAMissingUnreadableOrStrictlyOlderRecord) {
  struct Case {
    const char* name;
    std::optional<int64_t> localStamp;  // none: no local record
    int64_t remoteStamp;
    // The chapter tells which record survived: the cloud blobs carry 2 and the local record 1, so
    // the return value and the stored data are checked independently.
    Result result;
    int32_t chapterAfter;  // remote 2, local 1
  };
  // The comparison is strict: at 100 against 100 the local record stays, while 101 against 100
  // restores the cloud one. Replacing on a tie would discard local data for a record that is no
  // newer.
  const std::vector<Case> cases = {
      {"no local", std::nullopt, 100, Result::Restored, 2},
      {"equal stamps", 100, 100, Result::KeptLocal, 1},
      {"remote 1 ms newer", 100, 101, Result::Restored, 2},
      {"remote older", 101, 100, Result::KeptLocal, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts without a record, because a restore in the row before may have written one.
    PlayerPrefsEx::DeleteKey(Constant::KEY_USER_SAVE_DATA);
    if (c.localStamp) StoreLocal(*c.localStamp, 1);
    EXPECT_EQ(CloudSave::Restore(Blob(c.remoteStamp, 2)), c.result);
    EXPECT_EQ(LocalChapter(), c.chapterAfter);
  }
}

TEST_F(CloudSaveTest, AnUndecodableLocalRecordCountsAsNoneAndIsKeptAside) {
  // Well-formed JSON that does not decode as a player record. It must not block the restore, even
  // though the cloud stamp of 5 is very low.
  PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, engine::SaveJson{{"version", 999}});
  EXPECT_EQ(CloudSave::Restore(Blob(5, 2)), Result::Restored);
  EXPECT_EQ(LocalChapter(), 2);
}

TEST_F(CloudSaveTest, BadBlobsCountAsNoCloudSaveAndLeaveTheLocalRecord) {
  StoreLocal(100, 1);
  const std::string good = Blob(200, 2);
  // Both layers of this envelope are sound and just the record inside is bad, so the rejection has
  // to come from validating the record.
  const std::string envelopeOfBadRecord =
      engine::Base64Encode(engine::Serialize(RemoteData{engine::Base64Encode("{\"version\":1}"), ""}));
  // The cap leaves 100 bytes above the good blob's envelope. The "oversized" row exceeds it by one
  // character as it arrives, while the "expands past the cap" row is small when compressed and
  // reaches limit + 100 once unpacked. Both the incoming and the unpacked size therefore need
  // checking.
  const size_t limit = Envelope(good).size() + 100;  // the decompressed layer is the largest
  GameSettings::Instance()->CLOUD_SAVE_MAX_BYTES = static_cast<int32_t>(limit);
  struct Case {
    const char* name;
    std::string blob;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"not base64", "%%%%"},
      {"base64 of garbage", engine::Base64Encode("garbage")},
      {"gzip of garbage", engine::Compress("garbage")},
      {"record that does not validate", engine::Compress(envelopeOfBadRecord)},
      {"oversized", std::string(limit + 1, 'A')},
      {"expands past the cap", engine::Compress(std::string(limit + 100, 'A'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CloudSave::Restore(c.blob), Result::NoCloudSave);
    EXPECT_EQ(LocalChapter(), 1);
  }
  // The good blob is restored under the same cap, so the refusals above were due to the blobs and
  // not to a cap set too low.
  EXPECT_EQ(CloudSave::Restore(good), Result::Restored);
}

// A blob carrying the given record text as it stands.
std::string BlobOfRecordText(const std::string& record) {
  return engine::Compress(engine::Base64Encode(engine::Serialize(RemoteData{engine::Base64Encode(record), ""})));
}

TEST_F(CloudSaveTest, ARecordThatCannotBeRealProgressCountsAsNoCloudSave) {
  StoreLocal(100, 1);
  // Takes a valid record stamped 200, newer than the local 100, and applies one change. Unchanged
  // it would be restored, so a refusal can be put down to that change.
  auto with = [this](const std::function<void(engine::SaveJson&)>& change) {
    engine::SaveJson envelope = Record(200, 2)->Encode();
    change(envelope["record"]);
    return BlobOfRecordText(envelope.dump());
  };
  // Alters an existing entry and also appends one, so the count is in the record whether or not
  // the player already had the prop.
  auto setProp = [](engine::SaveJson& record, const std::string& id, int64_t count) {
    for (auto& pair : record["mProps"])
      if (pair[0] == id) pair[1] = count;
    record["mProps"].push_back(engine::SaveJson::array({id, count}));
  };
  const int64_t now = GameTimestampNow();
  engine::SaveJson mantises = engine::SaveJson::array();
  // The loop includes the upper bound, which gives one entry more than the maximum allowed.
  for (size_t i = 0; i <= CloudSave::MaxCollectionEntries(); ++i)
    mantises.push_back(engine::SaveJson::array({static_cast<int64_t>(i), engine::SaveJson::object()}));
  struct Case {
    const char* name;
    std::string blob;
    Result result;
  };
  const std::vector<Case> cases = {
      {"stamped at the end of time",
       BlobOfRecordText(R"({"record":{"mSaveDataTimestamp":9223372036854775807}})"), Result::NoCloudSave},
      {"stamped an hour ahead", with([&](auto& r) { r["mSaveDataTimestamp"] = now + 3600'000; }), Result::NoCloudSave},
      {"negative gold", with([&](auto& r) { setProp(r, "Gold", -1'000'000'000'000); }), Result::NoCloudSave},
      {"diamond at the lowest", with([&](auto& r) { setProp(r, "Diamond", INT64_MIN); }), Result::NoCloudSave},
      {"negative food", with([](auto& r) { r["mFoodCount"] = -1; }), Result::NoCloudSave},
      {"more mantises than any player owns", with([&](auto& r) { r["mMyMantisInfos"] = mantises; }),
       Result::NoCloudSave},
      // No Chapter table here: the chapter is not checked.
      {"chapter beyond an absent table", with([](auto& r) { r["mChapterID"] = INT32_MAX; }), Result::Restored},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CloudSave::Restore(c.blob), c.result);
    // The accepted row comes last and carries chapter INT32_MAX. Until then the local record must
    // still be the one with chapter 1.
    EXPECT_EQ(LocalChapter(), c.result == Result::Restored ? INT32_MAX : 1);
  }
  // The last row replaced the local record, so it is stored again before the tolerance check.
  StoreLocal(100, 1);
  // A device clock a minute behind the one that stamped the record is within the tolerance.
  EXPECT_EQ(CloudSave::Restore(with([&](auto& r) { r["mSaveDataTimestamp"] = now + 60'000; })), Result::Restored);
}

TEST_F(CloudSaveTest, ProgressBeyondTheTablesCountsAsNoCloudSave) {
  // The table ends at chapter 3, and chapter 4 is still accepted, one step past the end. INT32_MAX
  // is refused here although it passed when there was no table.
  Set(StaticDataInterface::Chapter, {{{"LevelId", "1"}, {"ChapterType", "0"}},
                                     {{"LevelId", "2"}, {"ChapterType", "0"}},
                                     {{"LevelId", "3"}, {"ChapterType", "0"}}});
  Load();
  for (const auto& [chapter, result] : {std::pair{INT32_MAX, Result::NoCloudSave}, std::pair{4, Result::Restored}}) {
    // Stored again for each value, because a successful restore overwrites it.
    StoreLocal(100, 1);
    EXPECT_EQ(CloudSave::Restore(Blob(200, chapter)), result) << chapter;
  }
}

// Envelope strips the compression, leaving plain Base64. Such a blob is still read, with a logged
// notice that nothing had to be decompressed.
TEST_F(CloudSaveTest, AnUncompressedEnvelopeIsRestoredAfterTheWarning) {
  engine::LogCapture log;
  EXPECT_EQ(CloudSave::Restore(Envelope(Blob(100, 2))), Result::Restored);
  EXPECT_TRUE(log.Contains("不需要解压缩"));
  EXPECT_EQ(LocalChapter(), 2);
}

// Pins the format to something outside the game's own code: a matching mistake in packing and
// unpacking would pass a round trip but fail here. It needs a shell with base64 and gzip.
TEST_F(CloudSaveTest, TheBlobDecodesWithTheStandardTools) {
  const std::string blob = Blob(1234, 2);
  const std::string path = dir.path().string() + "/blob.txt";
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before the pipeline reads it.
  std::ofstream(path) << blob;
  const std::string command = "base64 -d '" + path + "' | gzip -d | base64 -d";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  // Reads in chunks until fread gives 0, since the output may be longer than the buffer.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  ASSERT_EQ(::pclose(pipe), 0);
  const auto envelope = engine::SaveJson::parse(out);
  ASSERT_TRUE(envelope.is_object());
  EXPECT_EQ(envelope["mLastLoginTime"], "");
  // The record has its own Base64 layer inside the envelope, so one more decode is needed after
  // the pipeline has removed the outer layers.
  const auto record = UserModel::Deserialize(engine::Base64Decode(envelope["mUserModel"].get<std::string>()));
  EXPECT_EQ(record->mSaveDataTimestamp, 1234);
  EXPECT_EQ(record->mChapterID, 2);
}

TEST_F(CloudSaveTest, StartUpDownloadRestoresANewerCloudRecordAndStoresTheUserId) {
  StoreLocal(100, 1);
  server.SetBlob("U1", Blob(200, 2));
  RunDownload("U1");
  EXPECT_EQ(LocalChapter(), 2);
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_USER_ID), "U1");
  EXPECT_FALSE(RemoteDataManager::sUploadsSuspended);
}

TEST_F(CloudSaveTest, WithoutAUserIdNothingIsRequested) {
  PlayerPrefsEx::SetString(Constant::KEY_LAST_LOGIN_USER_ID, "old");
  engine::LogCapture log;
  RunDownload("");
  EXPECT_EQ(server.RequestCount("/user/requestGameData"), 0u);
  // The default "x" tells the two cases apart: an empty result means that the key was written as
  // empty, whereas a missing key would give "x".
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_USER_ID, "x"), "");
  EXPECT_TRUE(log.Contains("当前是否有远程存档：False"));
}

// After a failed download the game cannot know what the cloud holds, and an upload could overwrite
// a newer save. Here the cloud has stamp 200 against the local 100, and it must come through
// untouched.
TEST_F(CloudSaveTest, AFailedDownloadKeepsTheLocalRecordAndSuspendsUploadsForTheRun) {
  StoreLocal(100, 1);
  const std::string cloud = Blob(200, 2);
  server.SetBlob("U1", cloud);
  server.SetFault("/user/requestGameData", LocalGameServer::Fault::Http500);
  RunDownload("U1");
  EXPECT_EQ(LocalChapter(), 1);
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_USER_ID), "U1");
  EXPECT_TRUE(RemoteDataManager::sUploadsSuspended);

  auto* remote = root->AddComponent<RemoteDataManager>();
  UserModel::OnCloudRestoreFinished();
  remote->Init();
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA);
  // Gives a wrongly sent upload time to arrive before the count and the stored blob are checked.
  Settle();
  EXPECT_EQ(server.RequestCount("/user/updateGameData"), 0u);
  EXPECT_EQ(server.Blob("U1"), cloud);

  // A later download that works lifts the suspension.
  server.ClearFaults();
  RunDownload("U1");
  EXPECT_FALSE(RemoteDataManager::sUploadsSuspended);
}

TEST_F(CloudSaveTest, UploadsEveryThreeHundredScaledSecondsAndOnTheRoute) {
  device().mUserID = "U9";
  auto* remote = root->AddComponent<RemoteDataManager>();
  remote->Init();
  backend().SetFrameSeconds(0.25f);
  engine::Time::SetTimeScale(2);  // 0.5 s of game time per frame
  // 598 frames of 0.5 s make 299 s, one second short of the interval. The two frames below
  // complete the 300 s.
  Step(598);                      // 299 s
  Quiet();
  EXPECT_EQ(server.RequestCount("/user/updateGameData"), 0u);
  Step(2);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("/user/updateGameData") == 1; }));
  const auto uploaded = CloudSave::Unpack(*server.Blob("U9"));
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(uploaded->mAppVersion, engine::Application::version());

  // The route uploads at once and leaves the timer's schedule alone.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("/user/updateGameData") == 2; }));
  // 580 frames are 290 s, so the timer is not yet due, counted from its first upload. Had the
  // message restarted or advanced the schedule, the counts here would differ.
  Step(580);
  Quiet();
  EXPECT_EQ(server.RequestCount("/user/updateGameData"), 2u);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("/user/updateGameData") == 3; }));

  // Nothing over the download's cap: it could never come back.
  GameSettings::Instance()->CLOUD_SAVE_MAX_BYTES = 64;
  engine::LogCapture log;
  // The log is checked without stepping a frame, so the size is compared while the message is
  // being handled.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA);
  EXPECT_TRUE(log.Contains("存档过大，不上传"));
  // 8 << 20 is 8,388,608 bytes, ample for this record, so the next two refusals cannot be caused
  // by the cap.
  GameSettings::Instance()->CLOUD_SAVE_MAX_BYTES = 8 << 20;

  // Nothing while the save is being deleted, nor without a user id.
  AddRunningManager()->IsDeleteSaveData = true;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA);
  RunningManager::Instance->IsDeleteSaveData = false;
  device().mUserID.clear();
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA);
  Settle();
  // The count stays at 3, which covers all three refused messages: over the cap, during deletion
  // and without a user id.
  EXPECT_EQ(server.RequestCount("/user/updateGameData"), 3u);
}

TEST_F(CloudSaveTest, TheBlobAndRecordReachTheLogOnlyWithTheDebugSwitch) {
  engine::LogCapture log;
  const std::string blob = Blob(1, 2);
  EXPECT_TRUE(log.Contains("开始序列化remoteData"));
  EXPECT_FALSE(log.Contains(blob));
  GameSettings::Instance()->NET_DEBUG_LOG = true;
  // Cleared so that a match below can come from the second packing alone, made after the switch
  // was turned on.
  log.Clear();
  const std::string again = Blob(1, 2);
  EXPECT_TRUE(log.Contains(again));
}

}  // namespace
}  // namespace game::testing
