// The collection book, its entry detail, the statue popups and the new-species notice.
#include <gtest/gtest.h>

#include "game/widgets/GoodsItem.hpp"

#include "engine/core/Log.hpp"

#include "game/collection/StatueCtr.hpp"
#include "tests/game/collection/CollectionFixture.hpp"

namespace game::testing {
namespace {

// The key's spelling is the one these tests open the book with, so it has to stay as it is. False
// gives the plain book, while true asks for the unlock layer over the newly opened quality.
std::shared_ptr<ParamMap> Special(bool on) { return std::make_shared<ParamMap>(ParamMap{{"isSpecail", on}}); }
std::shared_ptr<ParamMap> Entry(const std::string& id) {
  return std::make_shared<ParamMap>(ParamMap{{"MantisHandbookInfo", id}});
}

using BookTest = CollectionTest;

// Gives null when no tab carries that quality. The pointer is borrowed from the book, so it should
// not be used once the book has closed.
QulityTab* TabOf(MantisHandbookDialog* book, int quality) {
  for (auto& t : book->_QulityTabs)
    if (t && t->_Qulity == quality) return t.get();
  return nullptr;
}

// The book keeps spare entries hidden instead of dropping them, so the raw list can hold more than
// the player sees. Filtering on the active flag and on bound data leaves the ids on screen, in
// list order.
std::vector<std::string> ShownEntries(MantisHandbookDialog* book) {
  std::vector<std::string> ids;
  for (auto& item : book->_MantisLists)
    if (item && item->gameObject()->activeSelf() && item->_Data) ids.push_back(item->_Data->Id);
  return ids;
}

// The fixture starts the player in chapter 1, whose row unlocks 107 alone. That is why a single
// tab is open here and the entries are the three 107 types in table order.
TEST_F(BookTest, NewPlayerSeesOnlyQ107UnlockedAndALockedTabTipsItsChapter) {
  auto* book = Open<MantisHandbookDialog>(Special(false));
  ASSERT_NE(book, nullptr);
  EXPECT_FALSE(Active(book->mUnlockStarObj));
  EXPECT_FALSE(Active(book->lockAnimation));
  EXPECT_EQ(ShownEntries(book), (std::vector<std::string>{"Mantis1", "MT10702", "MT10703"}));
  for (auto& tab : book->_QulityTabs) {
    EXPECT_EQ(tab->_IsChoose, tab->_Qulity == 107) << tab->_Qulity;
    EXPECT_EQ(Active(tab->mLockObj), tab->_Qulity != 107) << tab->_Qulity;
  }
  // Q106 unlocks in chapter 3, so the tip names the chapter before it. No chapter unlocks Q101:
  // the chapter lookup falls back to the last main chapter, which the tip then names.
  TabOf(book, 106)->ButtonClick();
  EXPECT_EQ(LastTip(), "通过1-2解锁");
  TabOf(book, 101)->ButtonClick();
  EXPECT_EQ(LastTip(), "通过1-4解锁");
  // A tap on a locked tab must leave the selection and the list as they were; the tip is its only
  // effect.
  EXPECT_TRUE(TabOf(book, 107)->_IsChoose);
  EXPECT_EQ(ShownEntries(book).size(), 3u);
}

TEST_F(BookTest, StarGradeInTheUnlockListShowsItsBadge) {
  // Chapter 4's row adds two values at once, "105;99". The 105 shows up as an unlocked tab, and
  // with 99 in the list the star badge appears and reads "1".
  user->mChapterID = 4;  // unlock list 107, 106, 105, 99
  auto* book = Open<MantisHandbookDialog>(Special(false));
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(Active(book->mUnlockStarObj));
  EXPECT_EQ(TextOf(book->mUnlockStarTxt), "1");
  EXPECT_FALSE(Active(TabOf(book, 105)->mLockObj));
}

// Qualities 107 and 106 have three types each in the fixture, so going from one to the other and
// back can be served by the same three entries. A list longer than three would mean that entries
// are being created again on each switch.
TEST_F(BookTest, SwitchingTabsReusesEntriesAndHidesTheSpareOnes) {
  user->mChapterID = 3;
  auto* book = Open<MantisHandbookDialog>(Special(false));
  ASSERT_NE(book, nullptr);
  TabOf(book, 106)->ButtonClick();
  EXPECT_EQ(ShownEntries(book), (std::vector<std::string>{"MT10601", "MT10602", "MT10603"}));
  TabOf(book, 107)->ButtonClick();
  EXPECT_TRUE(TabOf(book, 107)->_IsChoose);
  EXPECT_FALSE(TabOf(book, 106)->_IsChoose);
  EXPECT_EQ(book->_MantisLists.size(), 3u);
  // Q105 is locked here: the tap only tips.
  TabOf(book, 105)->ButtonClick();
  EXPECT_EQ(ShownEntries(book).size(), 3u);
}

TEST_F(BookTest, UnclaimedRewardLightsTheRedDotAndTheClaimClearsItThroughTheRoute) {
  // Collecting comes before opening, so the book already finds an unclaimed reward when it builds
  // its tabs and entries.
  Collect("MT10702");
  auto* book = Open<MantisHandbookDialog>(Special(false));
  ASSERT_NE(book, nullptr);
  MantisHandbookItem* item = nullptr;
  for (auto& i : book->_MantisLists)
    if (i->_Data && i->_Data->Id == "MT10702") item = i.get();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(Active(TabOf(book, 107)->RewardSign));
  EXPECT_TRUE(Active(item->mRewardGetObj));
  EXPECT_TRUE(Active(item->mHaveFinishedObj));

  // The entry is opened by tapping the book's own item, not by Open, so the book stays alive
  // underneath and its red dots can be checked after the claim.
  item->ButtonClick();
  Step(3);
  auto* entry = Find<MantisHandbookInfoDialog>();
  ASSERT_NE(entry, nullptr);
  // The type's row lists two rewards, "Gold;Exp" with "200;30", so the first two slots are
  // claimable and the third stays dark.
  EXPECT_TRUE(Active(entry->CanReward[0]));
  EXPECT_TRUE(Active(entry->CanReward[1]));
  EXPECT_FALSE(Active(entry->CanReward[2]));
  // One click settles more than the first slot: the 30 Exp asserted next is the second reward in
  // the row, and the first slot's mask comes on as well. The book's tab and item lose their signs
  // without being reopened.
  entry->ButtonClick("GetReward");
  EXPECT_EQ(user->mProps["Exp"], 30);
  EXPECT_FALSE(Active(TabOf(book, 107)->RewardSign));
  EXPECT_FALSE(Active(item->mRewardGetObj));
  EXPECT_TRUE(Active(entry->_GoodsCompleteMask[0]));
  EXPECT_FALSE(Active(entry->CanReward[0]));
  // A second claim is refused by the rule and pays nothing.
  entry->ButtonClick("GetReward");
  EXPECT_EQ(LastTip(), "奖励已经领取");
  EXPECT_EQ(user->mProps["Exp"], 30);
}

TEST_F(BookTest, SpecialOpeningPlaysTheUnlockLayerOnTheNewQualityAndClosingClearsIt) {
  // Chapter 3 is the one that unlocks 106, so the tab chosen by the special opening is a tab the
  // player may really use.
  user->mChapterID = 3;
  running->mNewUnlockQualityType = QualityType::Q106;
  // The callback captures this flag by reference, so the book has to be closed before the test
  // ends. The Close click and the two steps below see to that.
  bool closed = false;
  auto params = Special(true);
  (*params)["callBack"] = std::function<void()>([&closed] { closed = true; });
  auto* book = Open<MantisHandbookDialog>(params);
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(Active(book->lockAnimation));
  EXPECT_TRUE(TabOf(book, 106)->_IsChoose);
  EXPECT_EQ(ShownEntries(book).front(), "MT10601");
  // The layer stays while the burst (1 s, from 0.21 s) plays, then fades out in 0.2 s.
  RunFor(0.6f);
  EXPECT_TRUE(Active(book->lockAnimation));
  // The two runs add up to 1.6 s. That is past 0.21 + 1 + 0.2 = 1.41 s, when the fade is over,
  // while the first check at 0.6 s falls inside the burst.
  RunFor(1.0f);
  EXPECT_FALSE(Active(book->lockAnimation));
  book->ButtonClick("Close");
  Step(2);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(IsOpen(MantisHandbookDialog::Path));
  EXPECT_EQ(running->mNewUnlockQualityType, QualityType::None);
}

// The same bonus is rounded differently on the two screens. A life bonus of 0.123 is 12.3%, which
// the book's total shows as +13% and the entry as +12%; attack, at exactly 5%, must not be pushed
// up to 6%.
TEST_F(BookTest, BonusSumRoundsUpInTheBookAndDownInTheEntry) {
  Collect("Mantis1");  // life 0.123, attack 0.05
  auto* book = Open<MantisHandbookDialog>(Special(false));
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(TextOf(book->mAttributyeTypes[0]), "生命");
  EXPECT_EQ(TextOf(book->mAttributyeValues[0]), "+13%");
  EXPECT_EQ(TextOf(book->mAttributyeValues[1]), "+5%");
  auto* entry = Open<MantisHandbookInfoDialog>(Entry("Mantis1"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(TextOf(entry->mAttributyeValues[0]), "+12%");
  // Two bonuses in the row select the two-line layout, so the four-line one and the third label
  // stay hidden.
  EXPECT_TRUE(Active(entry->mTwoAttrObjs));
  EXPECT_FALSE(Active(entry->mFourAttrObjs));
  EXPECT_FALSE(Active(entry->mAttributyeTypes[2]));
}

// ---- entry detail ----

using EntryTest = CollectionTest;

TEST_F(EntryTest, RedeemPanelOnlyForOlderQualitiesAndItsRefusals) {
  user->mChapterID = 3;  // 107 and 106 unlocked
  // The type is collected first, so that its quality alone accounts for the missing button: 106 is
  // the newest unlocked quality in chapter 3, and redeeming is offered for older ones such as 107.
  Collect("MT10601");
  auto* newest = Open<MantisHandbookInfoDialog>(Entry("MT10601"));
  ASSERT_NE(newest, nullptr);
  EXPECT_FALSE(Active(newest->_GetMantisImage));
  DialogManager::DestroyDialog(newest);
  Step(2);

  Collect("Mantis1");
  // The uid is kept because the second half of the test takes this mantis away again to make
  // redeeming possible.
  const int64_t owned = Own("Mantis1");
  auto* entry = Open<MantisHandbookInfoDialog>(Entry("Mantis1"));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(Active(entry->_GetMantisImage));
  // This sprite is the button's refused look. It is expected while the player owns the type and
  // again at the end, once the redeem has made it owned and used up the day; the other sprite
  // appears only in between.
  EXPECT_EQ(SpritePath(entry->_GetMantisImage.get()), "Common/ImageBest/btn_tongyong_anniu5.png");
  entry->ButtonClick("GetMantis");
  EXPECT_EQ(LastTip(), "已经拥有该螳螂");
  EXPECT_TRUE(videos->positions.empty());

  user->RemoveMyMantis(owned);
  // With a limit of 3 in the fixture's config, two used redeems leave "1/3". The user's data is
  // changed directly under the open dialog, so CheckLight is called to redraw the count and the
  // button.
  user->mADRedeemMantisCount = 2;
  entry->CheckLight();
  EXPECT_EQ(TextOf(entry->_RemainYuCountTxt), "1/3");
  EXPECT_EQ(SpritePath(entry->_GetMantisImage.get()), "Common/ImageBest/btn_tongyong_anniu.png");
  entry->ButtonClick("GetMantis");
  // Exactly one video here also proves that the refused click above did not start one.
  ASSERT_EQ(videos->positions.size(), 1u);
  EXPECT_EQ(user->mADRedeemMantisCount, 3);
  EXPECT_TRUE(GameFunction::IsHasSampleMantis("Mantis1"));
  EXPECT_EQ(TextOf(entry->_RemainYuCountTxt), "0/3");
  EXPECT_EQ(SpritePath(entry->_GetMantisImage.get()), "Common/ImageBest/btn_tongyong_anniu5.png");
}

// The refusals are met one at a time. The type is uncollected at first and gets the unlock tip;
// once it is collected, a count of 3 against the limit of 3 gives the daily tip. Neither may reach
// the video seam.
TEST_F(EntryTest, UsedUpDayAndUncollectedTypeTipWithoutAVideo) {
  user->mChapterID = 3;
  auto* entry = Open<MantisHandbookInfoDialog>(Entry("MT10702"));
  ASSERT_NE(entry, nullptr);
  entry->ButtonClick("GetMantis");
  EXPECT_EQ(LastTip(), "请先解锁该螳螂");
  Collect("MT10702");
  user->mADRedeemMantisCount = 3;
  entry->ButtonClick("GetMantis");
  EXPECT_EQ(LastTip(), "今日次数已达上限");
  EXPECT_TRUE(videos->positions.empty());
  EXPECT_FALSE(Active(entry->_Complete) && !Active(entry->CanReward[0]));
}

TEST_F(EntryTest, EvolvedTypeShowsBothParentsAndANormalTypeItsInstruction) {
  Own("Mantis1");
  auto* entry = Open<MantisHandbookInfoDialog>(Entry("MT10603"));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(Active(entry->mSpecimentObj));
  // The parents keep the order of the row's "Mantis1;MT10702", and the two name labels follow it.
  EXPECT_EQ(entry->mYuanMantisTypeIDs, (std::vector<std::string>{"Mantis1", "MT10702"}));
  EXPECT_EQ(TextOf(entry->mYuanMantisNameTxt1), "绿螳螂");
  EXPECT_EQ(TextOf(entry->mYuanMantisNameTxt2), "褐螳螂");
  entry->SourceClick("2");
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::MantisMsgDialog));
  auto* plain = Open<MantisHandbookInfoDialog>(Entry("MT10702"));
  ASSERT_NE(plain, nullptr);
}

// The setting is looked at on the click as well as on opening: the same dialog ignores the click
// while it is off and obeys it once it is switched on, without being reopened.
TEST_F(EntryTest, DeveloperButtonsOnlyWithTheGmSetting) {
  GameSettings::Instance()->GM_TOOL_ENBALE = false;
  auto* entry = Open<MantisHandbookInfoDialog>(Entry("MT10702"));
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(Active(entry->_GMButton));
  entry->GMClick("nextMantis");
  EXPECT_FALSE(running->GMNextBreedMantisID.has_value());
  GameSettings::Instance()->GM_TOOL_ENBALE = true;
  entry->GMClick("nextMantis");
  EXPECT_EQ(running->GMNextBreedMantisID.value_or(""), "MT10702");
  entry->GMClick("addMantis");
  EXPECT_TRUE(GameFunction::IsHasSampleMantis("MT10702"));
}

// A body part opened from the book shows its picture, name, health and attack; one the tables
// lack leaves the dialog blank and says so in the log.
TEST_F(EntryTest, ABodyPartShowsItsPictureNameAndNumbers) {
  auto* part = Open<MantisHandbookPartDialog>(std::make_shared<ParamMap>(ParamMap{{"MantisPartID", std::string("H1")}}));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(TextOf(part->mNameText), StaticDataInterface::TranslationText.GetText("绿竹头"));
  EXPECT_EQ(TextOf(part->mHPNum), "33");
  EXPECT_EQ(TextOf(part->mAttackNum), "6");
  ASSERT_NE(part->goodsItem.get(), nullptr);
  EXPECT_TRUE(Active(part->goodsItem->mMantisPartRootObj));
  part->ButtonClick("Back");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::MantisHandbookPartDialog));

  // The capture has to exist before the dialog opens, because the missing part is logged during
  // opening. X9 is not among the fixture's body parts.
  engine::LogCapture log;
  auto* unknown = Open<MantisHandbookPartDialog>(std::make_shared<ParamMap>(ParamMap{{"MantisPartID", std::string("X9")}}));
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(TextOf(unknown->mNameText), "");
  EXPECT_TRUE(log.Contains("no body part X9"));
}

// ---- statues and popups ----

using StatueTest = CollectionTest;

TEST_F(StatueTest, StatueMessageDrawsTheSmallestPiecePerSlotAndNamesTheBestQuality) {
  auto* blank = Open<MantisStatusMsgDialog>();
  ASSERT_NE(blank, nullptr);
  // The text shown with no piece held is remembered, so the later check can prove that holding
  // pieces changes it.
  const std::string untouched = TextOf(blank->mDesTxt);
  // No piece held: the slot keeps its template's empty socket.
  EXPECT_EQ(SpritePath(blank->mMantisStatusImg[0].get()), "Scene/MainScene/BreedGround/statue_slot_1.png");
  // Find looks a dialog up by its path, and both messages share one, so the blank dialog has to be
  // gone before the second is opened.
  DialogManager::DestroyDialog(blank);
  Step(2);

  // The larger id goes in first, so insertion order cannot produce the right answer by luck. Slot
  // 1 has Shard_1_1 and Shard_2_1 to choose from and must draw the former; slot 2 has only
  // Shard_1_2, whose icon is shard_2_1. The quality named is that of 106, the better of the two
  // held.
  user->mProps["Shard_2_1"] = 1;
  user->mProps["Shard_1_1"] = 1;
  user->mProps["Shard_1_2"] = 1;
  auto* msg = Open<MantisStatusMsgDialog>();
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(SpritePath(msg->mMantisStatusImg[0].get()), "Scene/MainScene/Res/shard_1_1.png");
  EXPECT_EQ(SpritePath(msg->mMantisStatusImg[1].get()), "Scene/MainScene/Res/shard_2_1.png");
  EXPECT_NE(TextOf(msg->mDesTxt), untouched);
  EXPECT_NE(TextOf(msg->mDesTxt).find("优秀"), std::string::npos);
}

// Records the text payloads of a route in order of arrival. The pointer form of any_cast gives
// null for any other payload type, so such messages are ignored instead of throwing.
class RouteSpy : public IMessageHandler {
 public:
  void MessageCallbackHandler(const std::string&, const std::any& msg) override {
    if (const auto* s = std::any_cast<std::string>(&msg)) got.push_back(*s);
  }
  std::vector<std::string> got;
};

TEST_F(StatueTest, WonPieceCloseFadesThenSendsThePieceFlyingOnce) {
  RouteSpy spy;
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_PLAT_ANIM_STATUE, &spy);
  auto* popup = Open<ObtainStatueDialog>(std::make_shared<ParamMap>(ParamMap{{"propID", std::string("Shard_1_1")}}));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextOf(popup->mDesTxt), "雕像的头");
  popup->ButtonClick();
  // The second tap lands while the popup is still fading. It must not send the piece again, hence
  // the single id expected after the run.
  popup->ButtonClick();
  EXPECT_TRUE(spy.got.empty());
  RunFor(0.4f);
  EXPECT_EQ(spy.got, (std::vector<std::string>{"Shard_1_1"}));
  EXPECT_FALSE(IsOpen(ObtainStatueDialog::Path));
  // The spy lives on this stack frame and the message manager outlives it, so it is unregistered
  // before the frame ends.
  MessageManager::Instance().RemoveListenerAll(&spy);
}

TEST_F(StatueTest, NewSpeciesNoticeMarksTheTypeShownOnOpeningAndShowsItsBonuses) {
  const int64_t uid = Own("MT10601");
  auto* notice = Open<NewGetMantisDialog>(std::make_shared<ParamMap>(ParamMap{{"mantisUid", uid}}));
  ASSERT_NE(notice, nullptr);
  // The type counts as shown from the moment of opening; the test never closes the notice.
  EXPECT_NE(std::find(user->mSampleMantisTypeShows.begin(), user->mSampleMantisTypeShows.end(), "MT10601"),
            user->mSampleMantisTypeShows.end());
  EXPECT_EQ(TextOf(notice->mNameTxt), "兰花螳螂");
  EXPECT_TRUE(Active(notice->mTwoAttributeObj));
  EXPECT_FALSE(Active(notice->mFourAttributeObj));
  EXPECT_EQ(TextOf(notice->mAttributeTxts[0]), "+12%");
  EXPECT_EQ(TextOf(notice->mAttributeNameTxts[1]), "攻击");
  EXPECT_FALSE(Active(notice->mAttributeNameTxts[2]));
}

TEST_F(StatueTest, FlownPieceTakesItsSlotAndANewQualityThenOpensTheBookOnIt) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Statue", canvas->transform());
  auto* spot = engine::GameObject::CreateWith<engine::RectTransform>("Spot", canvas->transform());
  auto* statue = go->AddComponent<StatueCtr>();
  statue->mStatueClickObj = spot;
  // Gives the new component frames to start in before any message is emitted, since the messages
  // below are what drive it.
  Step(2);
  // The hero area hides the tap spot; the way back shows it again.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_IN_BREEDTREE);
  EXPECT_FALSE(spot->activeSelf());
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIGY_IN_BREEDHOLE);
  EXPECT_TRUE(spot->activeSelf());

  // The first piece arrives with no new quality pending, so it only fills its slot. The second
  // arrives after a pending Q106 has been set, and that is what makes the statue open the book
  // with its unlock layer.
  user->mProps["Shard_1_1"] = 1;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAT_ANIM_STATUE, std::string("Shard_1_1"));
  RunFor(0.3f);
  EXPECT_EQ(running->mMantisStaues.size(), 1u);
  EXPECT_FALSE(IsOpen(MantisHandbookDialog::Path));

  user->mChapterID = 3;
  running->mNewUnlockQualityType = QualityType::Q106;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAT_ANIM_STATUE, std::string("Shard_1_2"));
  RunFor(0.3f);
  auto* book = Find<MantisHandbookDialog>();
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(Active(book->lockAnimation));
  EXPECT_TRUE(TabOf(book, 106)->_IsChoose);
}

}  // namespace
}  // namespace game::testing
