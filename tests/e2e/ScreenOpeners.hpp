// The screens the contact sheet opens, without a test framework: the list of templates the
// reachability check names, the mid-game record they are opened on, and the parameters each
// dialog's opener passes. Shared by the contact sheet and the memory benchmark.
#pragma once
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/battle/ChapterMantisDialog.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticSupportLevel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game::testing {

// Every template the reachability check lists with its way in, the dormant ones left out.
inline std::vector<std::string> ListedScreens() {
  const std::filesystem::path root = std::filesystem::path(MANTIS_ASSET_ROOT).parent_path();
  const std::string cmd = "python3 " + (root / "tools" / "check_reachability.py").string() + " --list " + root.string();
  std::vector<std::string> out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char line[2048];
  while (fgets(line, sizeof line, p)) {
    std::string s(line);
    const auto colon = s.find(": ");
    if (colon == std::string::npos) continue;
    if (s.compare(colon + 2, 8, "dormant:") == 0) continue;
    out.push_back(s.substr(0, colon));
  }
  pclose(p);
  return out;
}

using Params = std::shared_ptr<ParamMap>;

inline std::string FirstSupportSkill() {
  const auto ids = StaticDataInterface::SupportLevel.GetTalentUnLockSkillIDs(10);
  return ids.empty() ? std::string() : ids.front();
}
inline std::string FirstStatuePiece() {
  const auto rows = StaticDataInterface::Props.GetAllDatasByType(300);
  return rows.empty() ? std::string() : std::string(rows.front()->Id);
}

inline int64_t FirstMantis() { return UserModel::Instance()->mMyMantisInfos.begin()->first; }
inline std::shared_ptr<MyHeroMantisInfo> FirstHero() { return UserModel::Instance()->mMyHeroMantisInfos.begin()->second; }

// A record a player in the middle of the game has: chapter 3, a full breeding ground, three
// heroes, currencies, a training event, a stored lineup, two hours of idle reward not yet claimed
// and the frog pool built.
inline void FillMidGameRecord() {
  UserModel* user = UserModel::Instance();
  user->mChapterID = 35;
  for (const char* type : {"MT10501", "MT10402", "MT10301", "MT10203", "MT10101", "MT10003"})
    ApiHelper::AddMyMantisByReward(type, MantisPlace::Breed, 0);
  for (const char* hero : {"H101", "H102", "H201"}) user->AddHeroMantis(hero);
  for (std::string_view prop : {Constant::Gold_ID, Constant::Diamond_ID, Constant::Exp_ID, Constant::GodExp_ID,
                                Constant::Leaf_ID})
    ApiHelper::UpdateProps(std::string(prop), 50000);
  user->AddTrainEvent();
  // The lineup the last chapter battle stored, as its one-click fill leaves it: the strongest heroes
  // up to the hero limit, then the strongest mantises up to the limit of units in all.
  auto strongest = [](const auto& owned, size_t count) {
    std::vector<std::pair<float, int64_t>> ranked;
    for (const auto& [uid, info] : owned)
      if (info) ranked.emplace_back(info->GetRealData()->fightPower, uid);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < ranked.size() && i < count; ++i) lineup::Field(ranked[i].second);
  };
  const auto heroes = static_cast<size_t>(std::max(GameFunction::GetHeroBattleSelfOnWarNumber(), 0));
  const auto units = static_cast<size_t>(std::max(GameFunction::GetNormalBattleSelfOnWarNumber(), 0));
  strongest(user->mMyHeroMantisInfos, heroes);
  strongest(user->mMyMantisInfos, units > heroes ? units - heroes : 0);
  user->mOnHookCumulativeTime = 2 * 3600 + 15 * 60;
  // Past chapter 18 the frog pool is built, so the toad that takes the sold mantises is no longer shown locked.
  user->mMantisBuildInfos[3] = std::make_shared<MantisBuildInfo>(MantisBuildInfo{3, 1});
}

// The parameters each dialog's opener passes, for the dialogs that need some.
inline std::map<std::string, std::function<Params()>> ScreenOpeners() {
  auto none = [] { return std::function<void()>([] {}); };
  auto mantis = [] { return UserModel::Instance()->mMyMantisInfos.begin()->second; };
  std::map<std::string, std::function<Params()>> o;
  o["Dialog/BattleMantisMsgDialog/BattleMantisMsgDialog"] = [] {
    auto info = std::make_shared<BattleMantisInfo>();
    const auto& m = UserModel::Instance()->mMyMantisInfos.begin()->second;
    info->uid = m->uid;
    info->ID = m->ID;
    info->attributes = std::make_shared<const BattleAttributes>(m->GetRealData()->attributes);
    return std::make_shared<ParamMap>(ParamMap{{"BattleMantisInfo", info}});
  };
  // The first boss fought and lost before its first damage stage (a stage reached would send its
  // gold flying over the result for seconds): the result pays only for a fight the ladder started.
  o["Dialog/BossDungeonDialog/DungeonsOverDialog"] = [] {
    ApiHelper::StartBossDungeon(2000, {});
    return std::make_shared<ParamMap>(ParamMap{{"dungonsID", int32_t{2000}}, {"rewardStage", int32_t{0}}, {"isWin", false}});
  };
  o["Dialog/Catch/CatchMantisInfosDialog"] = [none] {
    std::vector<std::shared_ptr<MantisBaseInfo>> caught;
    for (const char* t : {"MT10402", "MT10203"}) caught.push_back(GameFunction::GetRewardMantisInfo(t, 3));
    return std::make_shared<ParamMap>(ParamMap{{"catchMantisList", caught}, {"callBack", none()}});
  };
  o["Dialog/ChapterEndDialog/ChapterEndDialog"] = [] {
    return BattleManagerBase::ChapterEndParameters(true, nullptr, UserModel::Instance()->mChapterID);
  };
  // The tower's daily reward list, as the tower's receive button opens it.
  o["Dialog/ClimbingTowerDialog/ClimbTowerIllustrateDialog"] = [none] {
    return std::make_shared<ParamMap>(ParamMap{{"Type", int32_t{100}}, {"CallBack", none()}});
  };
  o["Dialog/DayDungeonDialog/DayDungeonLevelDialog"] = [none] {
    // The gold kind of the daily dungeon (type 1 is the tower, which these dialogs do not serve).
    return std::make_shared<ParamMap>(ParamMap{{"DungeonType", int32_t{201}}, {"CallBack", none()}});
  };
  o["Dialog/DayDungeonDialog/DungeonPayDialog"] = o["Dialog/DayDungeonDialog/DayDungeonLevelDialog"];
  // The twin-cocoon offer, as a breeding with that chance opens it.
  o["Dialog/Common/AdTipOpenDialog"] = [none] {
    return std::make_shared<ParamMap>(ParamMap{{"adTipType", AdTipType::Twin}, {"callBack", none()}});
  };
  o["Dialog/Common/CommonAdPopDialog"] = [] { return std::make_shared<ParamMap>(ParamMap{{"slotIndex", int32_t{0}}}); };
  // The first hero's first star-up: the values before it, and a copy of the record one star up
  // (the saved hero keeps its star for the screens after this one).
  o["Dialog/Common/HeroMantisUpStarDialog"] = [] {
    auto hero = FirstHero();
    const auto before = hero->GetRealData();
    auto raised = std::make_shared<MyHeroMantisInfo>(*hero);
    raised->ClearCacheData();
    raised->star += 1;
    return std::make_shared<ParamMap>(ParamMap{{"oldPower", before->fightPower},
                                               {"oldAttr", before->attributes},
                                               {"mantisBaseInfo", raised}});
  };
  o["Dialog/Common/MantisHeroMsgDialog"] = [] {
    return std::make_shared<ParamMap>(ParamMap{{"heroMantisBaseInfo", FirstHero()}});
  };
  o["Dialog/Common/MantisMsgDialog"] = [mantis] {
    return std::make_shared<ParamMap>(ParamMap{{"MantisBaseInfo", std::static_pointer_cast<MantisBaseInfo>(mantis())}});
  };
  o["Dialog/Common/PropMsgDialog"] = [] {
    return std::make_shared<ParamMap>(
        ParamMap{{"propID", std::string(Constant::Diamond_ID)}, {"goodType", GoodsType::Props}});
  };
  // Gold, the shortage a player meets first; the diamond kinds offer no parcel and no picture.
  o["Dialog/Common/PropNoEnoughDialog"] = [none] {
    return std::make_shared<ParamMap>(ParamMap{{"propID", std::string(Constant::Gold_ID)}, {"callBack", none()}});
  };
  o["Dialog/Common/ShowRewardPropsDialog"] = [] {
    auto gold = std::make_shared<GoodsInfo>();
    gold->type = GoodsType::Props;
    gold->ID = std::string(Constant::Gold_ID);
    gold->count = 1200;
    auto gem = std::make_shared<GoodsInfo>(*gold);
    gem->ID = std::string(Constant::Diamond_ID);
    gem->count = 30;
    return std::make_shared<ParamMap>(ParamMap{{"goodlist", GameFunction::GoodsList{gold, gem}}});
  };
  o["Dialog/Common/ShowRewardMantisDialog"] = [mantis, none] {
    auto goods = std::make_shared<GoodsInfo>();
    goods->type = GoodsType::Mantis;
    goods->ID = mantis()->ID;
    goods->count = 1;
    goods->mantisInfo = mantis();
    return std::make_shared<ParamMap>(ParamMap{{"mantisInfo", goods}, {"isBreed", false}, {"callBack", none()}});
  };
  o["Dialog/CocoonBreakDialog/CocoonBreakDialog"] = [] {
    // An egg of the two first mantises, as the warehouse holds it.
    auto& owned = UserModel::Instance()->mMyMantisInfos;
    auto it = owned.begin();
    const int64_t a = it->first;
    const int64_t b = (++it)->first;
    std::shared_ptr<MantisEggInfo> egg;
    ApiHelper::GenerateEgg(a, b, 0, [&egg](int32_t code, const std::shared_ptr<MantisEggInfo>& e) {
      if (code == 0) egg = e;
    });
    return std::make_shared<ParamMap>(ParamMap{{"eggSourceType", EggSourceType::Warehouse}, {"slotIndex", int32_t{0}},
                                               {"eggInfo", egg},
                                               {"callBack", std::function<void(int32_t)>([](int32_t) {})}});
  };
  o["Dialog/NewGetMantisDialog/NewGetMantisDialog"] = [none] {
    return std::make_shared<ParamMap>(ParamMap{{"mantisUid", FirstMantis()}, {"callBack", none()}});
  };
  o["Dialog/MantisHandbook/MantisHandbookInfoDialog"] = [] {
    return std::make_shared<ParamMap>(ParamMap{{"MantisHandbookInfo", std::string("MT10501")}});
  };
  o["Dialog/MantisHandbook/MantisHandbookPartDialog"] = [] {
    const auto* t = StaticDataInterface::MantisType.GetMantisType("MT10501");
    return std::make_shared<ParamMap>(ParamMap{{"MantisPartID", t ? t->AccessoryHead : std::string()}});
  };
  o["Dialog/MantisSpecimenDialog/MantisSpecimenDoingDialog"] = [none] {
    return std::make_shared<ParamMap>(
        ParamMap{{"mantisID", std::string("MT10501")}, {"haveGetAll", false}, {"callBack", none()}});
  };
  o["Dialog/MantisSpecimenDialog/MantisSpecimentSuccessDialog"] = [none] {
    return std::make_shared<ParamMap>(ParamMap{{"slotIndex", int32_t{0}}, {"mantisId", std::string("MT10501")},
                                               {"mantisPartType", MantisPartType::Head}, {"isGet", false},
                                               {"callBack", none()}});
  };
  o["Dialog/MantisSpecimenDialog/MantisSepcimentMakeFinishedDialog"] =
      o["Dialog/MantisSpecimenDialog/MantisSpecimentSuccessDialog"];
  o["Dialog/MainSkillMsgDialog/MainSkillMsgDialog"] = [] {
    return std::make_shared<ParamMap>(ParamMap{{"skillID", FirstSupportSkill()}});
  };
  o["Dialog/SupportiveSkillDialog/NewGetSupportSkillDialog"] = o["Dialog/MainSkillMsgDialog/MainSkillMsgDialog"];
  o["Dialog/SkillMsgDialog/SkillMsgDialog"] = [mantis] {
    const auto& talents = mantis()->talentInfos;
    const std::string id = talents.empty() ? std::string() : talents.begin()->second->Id;
    return std::make_shared<ParamMap>(ParamMap{{"skillID", id}, {"lv", 1}});
  };
  o["Dialog/ObtainStatueDialog/ObtainStatueDialog"] = [] {
    return std::make_shared<ParamMap>(ParamMap{{"propID", FirstStatuePiece()}});
  };
  o["Dialog/PrivilegeDialog/NewVipPushDialog"] = [] {
    return std::make_shared<ParamMap>(ParamMap{{"VIPType", VipType::Breed}});
  };
  // The offers open as pushed offers do, with their time running (an offer not pushed closes).
  o["Dialog/DivineGiftPackDialog/DivineGiftPackDialog"] = [] {
    ApiHelper::AddGiftPushInfo("DivineGiftPack1");
    return std::make_shared<ParamMap>(ParamMap{{"PayShopID", std::string("DivineGiftPack1")}});
  };
  o["Dialog/DivineGiftPackDialog/HeroUpStarGiftPackDialog"] = [] {
    ApiHelper::AddGiftPushInfo("HeroUpStarPack1");
    return std::make_shared<ParamMap>(ParamMap{{"PayShopID", std::string("HeroUpStarPack1")}});
  };
  o["Dialog/TalentCanteenDialog/TalentDevouringDialog"] = [mantis, none] {
    // The result of a molt shows the mantis the molt left: molted once, so with its wings.
    auto m = std::make_shared<std::remove_reference_t<decltype(*mantis())>>(*mantis());
    m->moltTimes = 1;
    return std::make_shared<ParamMap>(ParamMap{{"IsYu", true},
                                               {"mantisBaseInfo", std::static_pointer_cast<MantisBaseInfo>(m)},
                                               {"olderPower", m->GetRealData()->fightPower * 0.8f},
                                               {"callBack", none()}});
  };
  o["Dialog/TalentEnhancementDialog/TalentRefreshDialog"] = [none] {
    return std::make_shared<ParamMap>(ParamMap{{"mantisUid", FirstHero()->uid}, {"callBack", none()}});
  };
  o["Dialog/EventDialog/EventDialog"] = [] {
    const auto& events = UserModel::Instance()->mTrainEventInfos;
    return std::make_shared<ParamMap>(ParamMap{{"eventUid", events.empty() ? int64_t{0} : events.begin()->first}});
  };
  o["Dialog/EventDialog/UpMantisQualificationDialog"] = [none] {
    return std::make_shared<ParamMap>(ParamMap{{"mantisUid", FirstMantis()}, {"zizhi", 12.f}, {"callBack", none()}});
  };
  o["Dialog/EventDialog/UpMantisTalentDialog"] = [mantis, none] {
    const auto& talents = mantis()->talentInfos;
    TalentInfo talent = talents.empty() ? TalentInfo{} : *talents.begin()->second;
    return std::make_shared<ParamMap>(
        ParamMap{{"mantisUid", FirstMantis()}, {"talentInfo", talent}, {"isGet", true}, {"callBack", none()}});
  };
  o["Dialog/EventDialog/ThrowMantisTalentDialog"] = o["Dialog/EventDialog/UpMantisTalentDialog"];
  // The promotion's result follows a promotion: the record stands at the new level, whose rewards it reveals.
  o["Dialog/PopulationDialog/PopulationUpDialog"] = [] {
    UserModel::Instance()->mPopulationLevel = 2;
    return std::make_shared<ParamMap>();
  };
  o["Dialog/NewListDialog/NewListDialog"] = [] { return std::make_shared<ParamMap>(ParamMap{{"IsDps", true}}); };
  return o;
}


// Frames to play after opening, for the screens whose opening runs past the second every screen
// gets: the camera's glide to the divine cocoon, the mantis list's cells popping in one after another,
// the star pack revealing its third mark at 1.5 s.
inline int OpeningFrames(const std::string& screen) {
  static const std::map<std::string, int> longer = {{"Dialog/DrawCardDialog/DrawCardDialog", 120},
                                                    {"Dialog/MyMantis/MyMantisDialog", 120},
                                                    {"Dialog/DivineGiftPackDialog/HeroUpStarGiftPackDialog", 120}};
  auto it = longer.find(screen);
  return it != longer.end() ? it->second : 60;
}

// The parts of the game's own layer and of the scenes, shown by the tests below rather than opened
// as dialogs.
inline const std::set<std::string> kNotDialogs = {
    "Dialog/Common/DebugInfo",          "Dialog/Common/DialogManager",        "Dialog/Common/LoadingComponent",
    "Dialog/Common/LoadingCricleComponent", "Dialog/Common/PopComponent",     "Dialog/Common/ShowFinishedEffectComponent",
    "Dialog/Common/ShowRewardComponent", "Dialog/Common/TipComponent",        "Dialog/Common/TransitionScene",
    "Dialog/MainQuest/MainQuest",        "Dialog/EventDialog/MainEvent",      "Dialog/Login/LoginDialog",
};

}  // namespace game::testing
