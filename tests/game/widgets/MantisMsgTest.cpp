// The mantis information panel (read-outs, empty state, release, lock, GM aptitude), the talent
// icon's click and long press, and the talent and prop popups.
#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "tests/game/widgets/MantisInfoFixture.hpp"

namespace game::testing {
namespace {

// Drives the shipped panel and popups through the same entry points the buttons use, then reads
// the widgets' fields, the user's records and the captured log back. Panel opens the dialog and
// hands out the panel inside it. A later Init refills that same panel and replaces its release and
// lock callbacks, which is how the tests listen in. Dialogs are looked up by path and open or
// close over frames, so checks on them follow a few Steps, and a case that reuses a path destroys
// the old dialog first.
class MantisMsgTest : public MantisInfoTest {
 protected:
  // The parameter is the base pointer type on purpose: the map's std::any then holds a
  // shared_ptr<MantisBaseInfo> even when an owned mantis is passed, and any_cast matches only the
  // exact stored type. The returned pointer belongs to the dialog and is valid only while the
  // dialog lives; it is null when the dialog did not open.
  MantisMsg* Panel(const std::shared_ptr<MantisBaseInfo>& info) {
    auto params = std::make_shared<ParamMap>();
    (*params)["MantisBaseInfo"] = info;
    auto* d = Open<MantisMsgDialog>(Constant::MantisMsgDialog, params);
    return d ? d->mMantisMsg.get() : nullptr;
  }
  // An unset reference counts as inactive, so a true result also proves that the object is wired
  // in the layout.
  static bool Active(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
  static std::vector<bool> SlotsShown(const MantisMsg* m) {
    std::vector<bool> out;
    for (auto& s : m->mSkillItemUis) out.push_back(s->gameObject()->activeSelf());
    return out;
  }
};

TEST_F(MantisMsgTest, FillsEveryReadOutFromTheRecord) {
  Own("M1", 10);
  // Own derives the attributes from the power: 123456 gives MaxHp 123456 * 3 = 370368, with a
  // fixed attack speed of 1.5 and move speed of 120.
  auto m = Own("M3", 123456, 103, 57.9f);
  m->starQuality = -2;
  m->moltTimes = 1;
  m->isLock = true;
  for (const char* id : {"T1", "T2", "T3", "T4", "T5"}) m->talentInfos[id] = std::make_shared<TalentInfo>(TalentInfo{id, 2});
  MantisMsg* p = Panel(m);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->mMantisUid, m->uid);
  EXPECT_EQ(p->mNameTxt->text, "M3");
  // The short form counts in ten thousands with one decimal: 123456 / 10000 = 12.3456, shown as
  // 12.3.
  EXPECT_EQ(p->mPowerTxt->text, "12.3m");
  // The aptitude is cut, not rounded: 57.9 shows as 57.
  EXPECT_EQ(p->mPingFenTxt->text, "57");
  // The badge shows the size of starQuality without its sign, so -2 reads 2.
  EXPECT_EQ(p->mStarQuality->text, "2");
  EXPECT_TRUE(p->mStarQuality->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(p->mAttrsTxt[0]->text, GameFunction::GetScienceNumber(370368));
  // Attack speed is cut to a whole number as well, 1.5 to 1.
  EXPECT_EQ(p->mAttrsTxt[1]->text, "1");
  EXPECT_EQ(p->mAttrsTxt[3]->text, "120");
  EXPECT_TRUE(Active(p->mLockObj));
  EXPECT_FALSE(Active(p->mNoLockObj));
  // Five talents in four slots: the first four show, in the record's order.
  EXPECT_EQ(SlotsShown(p), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(p->mSkillItemUis[3]->CurSkillID(), "T4");
  EXPECT_EQ(p->mSkillItemUis[0]->mNameTxt->text, "锋刃");
  EXPECT_FALSE(Active(p->mNoSkillObj));
  // Sprite 0 is the molted label, chosen here by moltTimes 1; the plain record further down gets
  // sprite 1.
  EXPECT_EQ(p->mYuHuaLabelImg->sprite, p->mYuHuaLabelSprites[0]);
  EXPECT_EQ(Shown(p->mMantisQualityBgImg.get()), "Common/ImageRes/MantisQuality/img_xiaoban_pinzhi103.png");
  EXPECT_EQ(Shown(p->mQualityImg.get()), "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi103.png");
  // The 2 in the name matches the ziZhiScore that Own gives each mantis.
  EXPECT_EQ(Shown(p->mZhiZhiQualityImg.get()), "Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi2.png");
  EXPECT_EQ(Shown(p->mAreaSlotImage.get()), "Common/ImageRes/MantisQuality/img_dizuo_dizuo10.png");
  EXPECT_EQ(Shown(p->mShenOrYiOrNormalImg.get()), "Common/ImageRes/MantisQuality/img_liebiao_10.png");
  // A talent shows its own icon at its level; one whose row names no icon, the level's frame.
  EXPECT_EQ(Shown(p->mSkillItemUis[0]->mSkillIcon.get()), "Common/ImageRes/TalentIcon/talent_t201_2.png");
  EXPECT_EQ(Shown(p->mSkillItemUis[1]->mSkillIcon.get()), "Common/ImageRes/SkillQuality/img_liebiao_tianfudi2.png");
  EXPECT_TRUE(p->mMantisSpineCtr->gameObject()->activeSelf());

  // The same panel emptied, then a plain record: no badge, no talents, not molted, no mark.
  p->Init(nullptr, false, nullptr, nullptr);
  // -1 is the uid of a panel with no mantis; the read-outs fall back to a default name and zeros
  // instead of keeping the last record's values.
  EXPECT_EQ(p->mMantisUid, -1);
  EXPECT_EQ(p->mNameTxt->text, "螳螂");
  EXPECT_EQ(p->mPowerTxt->text, "0");
  EXPECT_EQ(p->mAttrsTxt[2]->text, "0");
  // With no mantis there is nothing to lock, so both buttons are hidden, not just one of them.
  EXPECT_FALSE(Active(p->mLockObj) || Active(p->mNoLockObj));
  EXPECT_FALSE(p->mMantisSpineCtr->gameObject()->activeSelf());
  EXPECT_EQ(SlotsShown(p), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(Active(p->mNoSkillObj));
  EXPECT_EQ(Shown(p->mMantisQualityBgImg.get()), "Common/ImageRes/MantisQuality/img_xiaoban_pinzhi107.png");
  EXPECT_EQ(Shown(p->mAreaSlotImage.get()), "Common/ImageRes/MantisQuality/img_dizuo_dizuo0.png");

  auto plain = Own("M1", 50);
  p->Init(plain, false, nullptr, nullptr);
  // The badge is hidden through the parent of its text, so the parent is what gets checked.
  EXPECT_FALSE(p->mStarQuality->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(SlotsShown(p), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(Active(p->mNoSkillObj));
  EXPECT_EQ(p->mYuHuaLabelImg->sprite, p->mYuHuaLabelSprites[1]);
  // This passes both for a hidden mark and for a layout without that image.
  EXPECT_FALSE(Active(p->mShenOrYiOrNormalImg.get() ? p->mShenOrYiOrNormalImg->gameObject() : nullptr));
  EXPECT_TRUE(Active(p->mNoLockObj));
}

TEST_F(MantisMsgTest, LockButtonsOnlyForOwnedMantisesWithQuickSellOpen) {
  struct Case {
    const char* name;
    bool owned;
    const char* quickSellChapter;
  } cases[] = {{"owned", true, "0"}, {"reward mantis", false, "0"}, {"quick sell locked", true, "5000"}};
  for (const auto& c : cases) {
    // The gate row is set and loaded before the mantis is made and the panel opened, so each panel
    // fills under its own case's chapter.
    Set(StaticDataInterface::Unlock, {{{"Key", "QuickBatchSale"}, {"Type", "1"}, {"Parameter", c.quickSellChapter}}});
    Load();
    // The reward mantis is built with uid 999 but never added to the user, which is what makes it
    // not owned. The cast gives both branches one pointer type.
    auto m = c.owned ? std::shared_ptr<MantisBaseInfo>(Own("M1", 10)) : Mantis("M1", 999);
    MantisMsg* p = Panel(m);
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(Active(p->mNoLockObj), c.owned && std::string(c.quickSellChapter) == "0") << c.name;
    // None of these mantises is locked, so the locked-state button stays hidden even where the
    // feature is open.
    EXPECT_FALSE(Active(p->mLockObj)) << c.name;
    DialogManager::DestroyDialog(std::string(Constant::MantisMsgDialog));
    Step(2);
  }
}

TEST_F(MantisMsgTest, ReleaseAsksFirstAndRefusesWithTips) {
  // Two owned: refused before any question.
  Own("M1", 40);
  // Power 20 keeps this one below M1's 40; the strongest mantis may not be released, and that
  // refusal would hide the ones tested here.
  auto second = Own("M2", 20);
  MantisMsg* p = Panel(second);
  p->ButtonClick("Sell");
  EXPECT_EQ(LastTip(), "持有螳螂不能少于两只");
  EXPECT_FALSE(PopupUp());

  // Three owned: asks; cancelling keeps the mantis, confirming releases it and calls back.
  Own("M3", 10);
  std::vector<int64_t> released;
  // The panel is filled again only to put in the callback. The owned count is taken at the click,
  // so the third mantis now lets the question appear.
  p->Init(second, false, [&](int64_t uid) { released.push_back(uid); }, nullptr);
  p->ButtonClick("Sell");
  ASSERT_TRUE(PopupUp());
  EXPECT_EQ(pop->content->text, "是否进行放生？");
  ASSERT_TRUE(Confirm("cancel"));
  EXPECT_TRUE(user->mMyMantisInfos.Contains(second->uid));
  p->ButtonClick("Sell");
  ASSERT_TRUE(Confirm("ok"));
  EXPECT_FALSE(user->mMyMantisInfos.Contains(second->uid));
  EXPECT_EQ(LastTip(), "成功放生");
  // Exactly one entry: the cancelled attempt did not call back.
  EXPECT_EQ(released, (std::vector<int64_t>{second->uid}));

  // The action's own refusal: its tip, no callback; and an empty panel has nothing to release.
  auto locked = Own("M4", 5);
  // The release left two mantises and M4 makes three again, so the count check passes and the lock
  // is what refuses. The panel still asks first; the refusal comes after "ok".
  locked->isLock = true;
  p->Init(locked, false, [&](int64_t uid) { released.push_back(uid); }, nullptr);
  p->ButtonClick("Sell");
  ASSERT_TRUE(Confirm("ok"));
  EXPECT_EQ(LastTip(), "上锁螳螂不能出售");
  EXPECT_EQ(released.size(), 1u);
  p->Init(nullptr, false, nullptr, nullptr);
  p->ButtonClick("Sell");
  EXPECT_EQ(LastTip(), "未选择螳螂");
}

TEST_F(MantisMsgTest, ReleaseFromThePopupClosesIt) {
  for (const char* t : {"M1", "M2"}) Own(t, 40);
  auto m = Own("M3", 10);
  // There is no second Init here, so the callbacks from opening the dialog stay in place.
  Panel(m)->ButtonClick("Sell");
  ASSERT_TRUE(Confirm("ok"));
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::MantisMsgDialog));
}

TEST_F(MantisMsgTest, LockAndUnlockSwapTheButtonsAndReport) {
  auto m = Own("M1", 10);
  std::vector<int64_t> reported;
  MantisMsg* p = Panel(m);
  // The fourth argument is the lock callback; it serves both directions, so one lock and one
  // unlock report the same uid twice.
  p->Init(m, false, nullptr, [&](int64_t uid) { reported.push_back(uid); });
  p->ButtonClick("Lock");
  EXPECT_TRUE(m->isLock);
  EXPECT_EQ(LastTip(), "上锁成功");
  EXPECT_TRUE(Active(p->mLockObj));
  EXPECT_FALSE(Active(p->mNoLockObj));
  p->ButtonClick("Unlock");
  EXPECT_FALSE(m->isLock);
  EXPECT_EQ(LastTip(), "开锁成功");
  EXPECT_FALSE(Active(p->mLockObj));
  EXPECT_TRUE(Active(p->mNoLockObj));
  EXPECT_EQ(reported, (std::vector<int64_t>{m->uid, m->uid}));

  // A mantis released elsewhere meanwhile: the action refuses and the panel stays as it was.
  user->RemoveMyMantis(m->uid);
  p->ButtonClick("Lock");
  EXPECT_EQ(LastTip(), "不存在的螳螂");
  EXPECT_TRUE(Active(p->mNoLockObj));
  EXPECT_EQ(reported.size(), 2u);
}

// The career button requests the career dialog by its path (its controller lives above this library).
TEST_F(MantisMsgTest, CareerButtonRequestsTheCareerDialog) {
  auto m = Own("M1", 10);
  MantisMsg* p = Panel(m);
  p->Init(m, false, nullptr, nullptr);
  p->ButtonClick("CarrerBtn");
  // Checked with no Step in between: the request must be registered as soon as the click returns.
  EXPECT_TRUE(DialogManager::IsDialogExist(std::string(Constant::MantisCarrerDialog)));
  EXPECT_NE(LastTip(), "敬请期待");
}

TEST_F(MantisMsgTest, GmAptitudeButtonRaisesToTheQualityMaximum) {
  // The table row is picked by quality plus starQuality, 105 - 2 = 103, giving a limit of 80 - 30
  // = 50. The row of 105 itself would give 60 - 20 = 40, so the two cannot be confused.
  auto m = Own("M1", 10, 105);
  m->starQuality = -2;  // the row of quality 103: 80 - 30
  m->extraZiZhi = 4;
  GameSettings::Instance()->GM_TOOL_ENBALE = false;
  MantisMsg* p = Panel(m);
  EXPECT_FALSE(Active(p->mGMBtnObj));  // GM tools off: the button is not shown
  // Calling the handler directly shows that it checks the switch itself and does not rely on the
  // button being hidden.
  p->GMButtonClick("addZiZhi");
  EXPECT_EQ(m->extraZiZhi, 4);

  GameSettings::Instance()->GM_TOOL_ENBALE = true;
  p->GMButtonClick("addZiZhi");
  EXPECT_EQ(LastTip(), "螳螂资质达到最大值");
  // The extra aptitude is set to the limit, not added to: the earlier 4 does not make it 54.
  EXPECT_EQ(m->extraZiZhi, 50);
  EXPECT_EQ(p->mPingFenTxt->text, GameFunction::GetScienceNumber(static_cast<int64_t>(m->GetRealData()->finialZiZhi)));
}

TEST_F(MantisMsgTest, TalentIconClickLongPressAndChoice) {
  // The icon is built on a bare node, so the light object and the press time, which a layout would
  // supply, are set by hand.
  auto* go = Node("Icon", nullptr);
  auto* icon = go->AddComponent<SkillItemUI>();
  icon->mLightObj = Node("Light", go->transform());
  icon->mPing = 0.3f;
  const std::string popup(Constant::SkillMsgDialog);

  // Read-only: a click opens the talent popup at the icon's level.
  icon->Init("T2", 3, true);
  icon->ButtonClick();
  Step(3);
  auto* msg = dynamic_cast<SkillMsgDialog*>(DialogManager::Instance->FindDialog(popup));
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(msg->mNameTxt->text, "坚甲");
  EXPECT_EQ(msg->mSkillItem->CurLevel(), 3);
  msg->ButtonClick();
  Step(2);
  EXPECT_FALSE(IsOpen(popup));

  // Choosable: held past the press time, the popup opens once; the release still chooses.
  std::vector<std::pair<std::string, int>> chosen;
  icon->Init("T1", 2, [&](const std::string& id, int level) { chosen.emplace_back(id, level); });
  icon->OnPointerDown();
  // 0.2 s is short of the 0.3 s press time; the second 0.2 s brings the hold to 0.4 s and past it.
  RunFor(0.2f);
  EXPECT_FALSE(IsOpen(popup));
  RunFor(0.2f);
  EXPECT_TRUE(IsOpen(popup));
  // The flag is cleared once the popup opens, so holding on does not open it again.
  EXPECT_FALSE(icon->mIsStartDown);
  icon->OnPointerUp();
  icon->ButtonClick();
  EXPECT_TRUE(icon->mLightObj->activeSelf());
  EXPECT_EQ(chosen, (std::vector<std::pair<std::string, int>>{{"T1", 2}}));

  // A later read-only Init keeps the choice callback; an unclickable icon ignores taps.
  icon->Init("T3", 1, false);
  const int before = clicks;
  icon->ButtonClick();
  EXPECT_EQ(clicks, before);
}

TEST_F(MantisMsgTest, TalentPopupsFillFromTheTalentTable) {
  struct Case {
    std::string_view path;
    std::shared_ptr<ParamMap> params;
    std::string name, des;
  } cases[] = {
      {Constant::SkillMsgDialog, std::make_shared<ParamMap>(ParamMap{{"skillID", std::string("T3")}}), "疾风",
       StaticDataInterface::Talent.GetTalentDescription("T3", 1)},
      {Constant::SkillMsgDialog, std::make_shared<ParamMap>(ParamMap{{"skillID", std::string("Nope")}}), "", ""},
      {Constant::MainSkillMsgDialog, std::make_shared<ParamMap>(ParamMap{{"skillID", std::string("T4")}}), "吸血",
       "吸取生命"},
      {Constant::MainSkillMsgDialog, std::make_shared<ParamMap>(ParamMap{{"skillID", std::string("Nope")}}), "", ""},
  };
  for (const auto& c : cases) {
    // The loop covers two dialog classes, so it works on the base pointer instead of Open, which
    // needs one type; the casts below find the text fields.
    DialogManager::CreateDialog(std::string(c.path), c.params, nullptr);
    Step(3);
    BaseDialog* d = DialogManager::Instance->FindDialog(std::string(c.path));
    ASSERT_NE(d, nullptr) << c.path;
    engine::Text *name = nullptr, *des = nullptr;
    if (auto* s = dynamic_cast<SkillMsgDialog*>(d)) {
      name = s->mNameTxt.get(), des = s->mDesTxt.get();
      if (!c.name.empty()) {
        EXPECT_EQ(s->mSkillItem->CurLevel(), 1);  // no "lv": level 1
      }
    } else if (auto* m = dynamic_cast<MainSkillMsgDialog*>(d)) {
      name = m->mNameTxt.get(), des = m->mDesTxt.get();
    }
    // Fails if the dialog was neither of the two classes, since both pointers then stay null.
    ASSERT_TRUE(name && des) << c.path;
    EXPECT_EQ(name->text, c.name) << c.path;
    EXPECT_EQ(des->text, c.des) << c.path;
    DialogManager::DestroyDialog(d);
    Step(2);
  }
}

TEST_F(MantisMsgTest, PropPopupNamesTimedPropsByTheirBaseAndLogsMissingRows) {
  // The goods type decides which table is searched, so the same unknown id is reported against
  // Prop in one case and MantisBodyParts in the other.
  struct Case {
    std::string id;
    GoodsType type;
    std::string name, des, error;
  } cases[] = {
      {"GoldBag", GoodsType::Props, "金币", "用于开蛋", ""},
      {"Leaf", GoodsType::Props, "叶子", "", ""},
      {"H1", GoodsType::MantisPart, "头", "", ""},
      {"Nope", GoodsType::Props, "", "", "Prop表中不存在Nope"},
      {"Nope", GoodsType::MantisPart, "", "", "MantisBodyParts表中不存在Nope"},
  };
  Set(StaticDataInterface::MantisBodyParts, {{{"Id", "H1"}, {"Name", "头"}, {"Mod", "tou_01"}, {"Position", "1"}}});
  Load();
  const std::string path(Constant::PropMsgDialog);
  for (const auto& c : cases) {
    // Cleared for each case, or an earlier case's missing row would be counted again.
    errors.clear();
    auto params = std::make_shared<ParamMap>();
    (*params)["propID"] = c.id;
    (*params)["goodType"] = c.type;
    auto* d = Open<PropMsgDialog>(path, params);
    ASSERT_NE(d, nullptr) << c.id;
    Step(2);
    EXPECT_EQ(d->mNameTxt->text, c.name) << c.id;
    EXPECT_EQ(d->mDesTxt->text, c.des) << c.id;
    std::vector<std::string> missingRows;
    for (auto& e : errors)
      if (e.find("表中不存在") != std::string::npos) missingRows.push_back(e);
    // The whole list is compared: a missing row must be logged exactly once, and a found one not
    // at all. Other errors were filtered out above.
    EXPECT_EQ(missingRows, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error}) << c.id;
    if (c.id == "GoldBag") {  // the icon is the timed prop's own
      EXPECT_NE(SpritePath(d->mGoodsItem->mPropIconImg.get()).find("icon_timegold_120"), std::string::npos);
    }
    d->ButtonClick();
    Step(2);
    EXPECT_FALSE(IsOpen(path));
  }
}

}  // namespace
}  // namespace game::testing
