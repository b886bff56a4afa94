/*
 * Covers the skill, buff, unit and prop records from construction to use. Records built in code
 * are written to JSON, parsed back by way of the type registry and written again, and the two JSON
 * values must agree. Further tests pin the template registry, the constructor defaults and the
 * growth of buff values with level. The last test takes the shipped skill files through preload
 * and cache up to a ready execution, and looks for authored keys that the classes ignore.
 * RegisterSkillDataTypes runs first in the tests that parse JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "game/battlefield/BattleBuffData.hpp"
#include "game/battlefield/DataOnlySkillKinds.hpp"
#include "game/battlefield/PropDataObject.hpp"
#include "game/battlefield/SkillConfig_CommonBuff.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/battlefield/UnitDataObject.hpp"
#include "game/core/ResourceManager.hpp"

namespace game {
namespace {

using engine::json;

json Write(const engine::Record& r) { return engine::RecordWriter::ToJson(r); }

// Reports a parse failure with EXPECT and returns null, because gtest's ASSERT macros cannot be
// used in a function that returns a value. The caller has to check the pointer before using it.
template <class T>
std::shared_ptr<T> Read(const json& j) {
  std::string error;
  auto asset = engine::DataAsset::Parse(j, "test", nullptr, error);
  EXPECT_TRUE(asset) << error;
  return asset ? asset->As<T>() : nullptr;
}

std::shared_ptr<SkillDataObject> CodeBuiltShootingSkill() {
  auto skill = std::make_shared<SkillDataObject>();
  skill->Id = "Fan";
  skill->Name = "扇刃";
  skill->ColdTime = 2.5f;
  skill->TriggerType = EventTriggerBaseType::Kill;
  skill->TriggerProbability = 3000;
  skill->ChildBuffs = {{"Common/Data/Buff/Buff_Slow"}};
  // The effect sub-record already exists on a new skill. Only Scale is changed, so that the round
  // trip can also show an untouched neighbour, AutoDestoryTime, coming back with its default.
  skill->mSkillReleaseEffect->Scale = 1.5f;
  auto tpl = std::make_shared<SkillConfig_Dihuo>();
  tpl->mDefaultDamageRate = 1.75f;
  tpl->mDefaultBulletStartPos = {0.5f, -0.25f};
  tpl->mDefaultBulletRes = {"Common/Battle/Prefab/Fire"};
  tpl->mTalkString = "烧！";
  auto shard = std::make_shared<CommonBulletConfig>();
  shard->mStartDir = 120;
  shard->mOffsetXRange = Range(-0.5f, 0.5f);
  auto bullet = std::make_shared<CommonBulletConfig>();
  bullet->mBulletDamageType = BulletDamageType::Interval;
  bullet->mTriggerBulletsType = TriggerBulletsType::Hit;
  bullet->mIsUseTriggerBullets = true;
  bullet->mTargetPos = {3, 4};
  // One shard object is listed twice. The JSON must still hold two full entries, which the
  // round-trip test proves by reading values from the second one.
  bullet->mBullets = {shard, shard};
  tpl->mBullets = {bullet};
  skill->SkillTemplateConfig = tpl;
  skill->SkillTypeName = "地火技能配置";
  auto cond = std::make_shared<AICondition_TargetDist>();
  cond->Dist = 6;
  cond->JudgeType = JudgeType::GT;
  skill->AIConditionBaseList = {cond};
  return skill;
}

TEST(SkillDataAssetTest, CodeBuiltAssetsRoundTripThroughJson) {
  RegisterSkillDataTypes();
  auto skill = CodeBuiltShootingSkill();
  // Kept for the comparison at the end of the skill checks, which covers the fields that have no
  // check of their own.
  const json first = Write(*skill);
  auto back = Read<SkillDataObject>(first);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Id, "Fan");
  EXPECT_FLOAT_EQ(back->ColdTime, 2.5f);
  EXPECT_EQ(back->TriggerType, EventTriggerBaseType::Kill);
  EXPECT_EQ(back->TriggerProbability, 3000);
  EXPECT_EQ(back->ChildBuffs.at(0).path, "Common/Data/Buff/Buff_Slow");
  EXPECT_FLOAT_EQ(back->mSkillReleaseEffect->Scale, 1.5f);
  EXPECT_FLOAT_EQ(back->mSkillReleaseEffect->AutoDestoryTime, 2) << "unwritten sub-record fields keep their defaults";
  // The field is held as a base template, so the cast succeeds only if the JSON names the concrete
  // class and the parser builds that class.
  auto tpl = std::dynamic_pointer_cast<SkillConfig_Dihuo>(back->SkillTemplateConfig);
  ASSERT_TRUE(tpl) << "the template keeps its concrete class";
  EXPECT_FLOAT_EQ(tpl->mDefaultDamageRate, 1.75f);
  EXPECT_EQ(tpl->mDefaultBulletStartPos, (engine::Vec2{0.5f, -0.25f}));
  EXPECT_EQ(tpl->mDefaultBulletRes.path, "Common/Battle/Prefab/Fire");
  EXPECT_EQ(tpl->mTalkString, "烧！");
  EXPECT_EQ(tpl->InfoLabel(), "地火技能配置");
  ASSERT_EQ(tpl->mBullets.size(), 1u);
  const auto& b = *tpl->mBullets[0];
  EXPECT_EQ(b.mBulletDamageType, BulletDamageType::Interval);
  EXPECT_EQ(b.mTriggerBulletsType, TriggerBulletsType::Hit);
  EXPECT_EQ(b.mTargetPos, (engine::Vec2{3, 4}));
  // The builder never sets this speed, so 15 is the constructor default surviving the round trip.
  EXPECT_FLOAT_EQ(b.mStartSpeed, 15);
  ASSERT_EQ(b.mBullets.size(), 2u) << "nested bullets";
  EXPECT_FLOAT_EQ(b.mBullets[1]->mStartDir, 120);
  EXPECT_EQ(b.mBullets[1]->mOffsetXRange, Range(-0.5f, 0.5f));
  auto cond = std::dynamic_pointer_cast<AICondition_TargetDist>(back->AIConditionBaseList.at(0));
  ASSERT_TRUE(cond);
  EXPECT_EQ(cond->JudgeType, JudgeType::GT);
  // This comparison alone would miss a field that the writer leaves out both times; the named
  // checks above catch that case for the fields they read.
  EXPECT_EQ(Write(*back), first) << "every field written is read back";

  // The other asset kinds, with their sub-records, round-trip alike.
  auto buff = std::make_shared<BuffDataObject>();
  buff->DefaultContinueTime = 3;
  buff->StatusType = StatusType::Stun;
  buff->AddEventData();
  // AddAction builds whatever action ActionTypeName selects at that moment, so the name is set
  // first. This one yields an ActionDelayTime, as checked at the end of the test.
  buff->EventDataList[0]->ActionTypeName = "延迟时间";
  buff->EventDataList[0]->AddAction();
  auto modify = std::make_shared<AttributeModify>();
  modify->NumericType = RZ::Combat::AttributeType::AttackPowerPct;
  buff->AttributeModifyList = {modify};
  auto unit = std::make_shared<UnitDataObject>();
  unit->DefaultNormalAttack = {"Common/Data/Skill/Skill_NormalAttack"};
  auto behaviour = std::make_shared<AIBehaviorConfig>();
  behaviour->BehaviorBase = std::make_shared<BehaviorNormal>();
  unit->AIData->AIBehaviorConfigList = {behaviour};
  auto prop = std::make_shared<PropDataObject>();
  prop->HP = 250;
  auto healer = std::make_shared<SkillDataObject>();
  auto heal = std::make_shared<SkillConfig_CommonBuff>();
  auto entry = std::make_shared<AttributeBuffData>();
  entry->mEffectTargetType = EffectTargetType::AllTeammateInRange;
  entry->mAttributeType = AttributeType::Hp;
  heal->mAttributeBuffDataList = {entry};
  healer->SkillTemplateConfig = heal;
  // The list type is spelled out because the four pointers have different classes and no common
  // type could be deduced from them.
  for (const engine::Record* r : std::initializer_list<const engine::Record*>{buff.get(), unit.get(), prop.get(), healer.get()}) {
    const json j = Write(*r);
    auto again = Read<engine::Record>(j);
    ASSERT_TRUE(again) << j.dump();
    // Read was asked only for a plain Record, so a matching dynamic type shows that the class came
    // from the JSON itself.
    EXPECT_EQ(typeid(*again), typeid(*r));
    EXPECT_EQ(Write(*again), j) << j.dump();
  }
  auto buffBack = Read<BuffDataObject>(Write(*buff));
  ASSERT_EQ(buffBack->EventDataList.at(0)->ActionList.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<ActionDelayTime>(buffBack->EventDataList[0]->ActionList[0]));
  // The action carries the Buff reason although the test never set it: the buff's event data hands
  // it on, and it is still there after reading.
  EXPECT_EQ(buffBack->EventDataList[0]->ActionList[0]->mReason, ActionExcutionReason::Buff);
}

TEST(SkillDataAssetTest, RegistryListsTemplatesInDeclarationOrderWithTheirLabelsAndExecutions) {
  const auto names = SkillDataObject::SkillTypeSelect();
  // An ASSERT, since the lines below index into the list. The positions are pinned as well as the
  // count, so a template declared in the middle shifts the later names and fails here.
  ASSERT_EQ(names.size(), 37u);
  EXPECT_EQ(names.front(), "鞭炮技能配置");
  EXPECT_EQ(names[4], "Kestrow通用普攻配置");
  EXPECT_EQ(names[21], "残影施法技能配置");
  EXPECT_EQ(names[22], "通用Kestrow技能配置");
  EXPECT_EQ(names.back(), "自定义通用技能");

  // Every template class: its label default, the class of its execution, its base.
  for (const auto& a : SkillAttribute::All()) {
    const auto* entry = engine::RecordRegistry::Find(a.TemplateClass);
    ASSERT_TRUE(entry && entry->make) << a.TemplateClass;
    auto tpl = std::dynamic_pointer_cast<SkillConfigBase>(entry->make());
    ASSERT_TRUE(tpl) << a.TemplateClass;
    // Compares addresses: the lookup from a template object must give the very entry held in the
    // list, not an equal copy.
    EXPECT_EQ(SkillAttribute::Of(*tpl), &a);
    if (a.TemplateClass == "SkillConfig_ShanowMagic") EXPECT_EQ(tpl->InfoLabel(), "残影施法技能");
    else if (a.TemplateClass == "SkillConfig_ActionList") EXPECT_EQ(tpl->InfoLabel(), "通用技能：执行动作列表");
    else EXPECT_EQ(tpl->InfoLabel(), a.Type) << a.TemplateClass;
    // The action list has a label but no execution factory, so the loop moves on before the
    // factory would be called.
    if (a.TemplateClass == "SkillConfig_ActionList") {
      EXPECT_FALSE(a.CreateExecution) << "the action list cannot be cast in battle";
      continue;
    }
    ASSERT_TRUE(a.CreateExecution) << a.TemplateClass;
    auto e = a.CreateExecution();
    // The state of an execution straight from its factory, before InitByConfig has given it a
    // config or a level.
    EXPECT_EQ(e->mBattleBaseSkillState, BattleBaseSkillState::BEHIND_SHAKE);
    EXPECT_EQ(e->mSkillLevel, 1);
  }
  auto dihuo = SkillAttribute::Of("SkillConfig_Dihuo")->CreateExecution();
  EXPECT_EQ(typeid(*dihuo), typeid(BattleDiHuoExecution));
  EXPECT_FALSE(engine::RecordRegistry::IsA("SkillConfig_SpiritSystem", "SkillConfig_Common"));
  EXPECT_TRUE(engine::RecordRegistry::IsA("SkillConfig_SpiritSystem", "SkillConfig_Spirit"));

  // Choosing a template in the editor.
  SkillDataObject skill;
  EXPECT_FALSE(skill.IsShowSkillConfig());
  skill.CreateSkillConfig();
  EXPECT_FALSE(skill.SkillTemplateConfig) << "the placeholder creates nothing";
  skill.SkillTypeName = "砸地技能配置";
  skill.CreateSkillConfig();
  auto zadi = std::dynamic_pointer_cast<SkillConfig_ZaDi>(skill.SkillTemplateConfig);
  ASSERT_TRUE(zadi);
  // Marks this instance with a value that a freshly made template would lose.
  zadi->mNeedTime = 9;
  skill.CreateSkillConfig();
  skill.SkillTypeName = SkillDataObject::kChooseTemplatePlaceholder;
  skill.CreateSkillConfig();
  // Pointer equality covers both calls above. Since zadi keeps the old object alive, a replacement
  // could not turn up at the same address.
  EXPECT_EQ(skill.SkillTemplateConfig, zadi) << "the same class or the placeholder keep the template and its values";
  // A name that belongs to another class does replace the template, and the values set on the old
  // one do not carry over.
  skill.SkillTypeName = "通用属性技能配置";
  skill.CreateSkillConfig();
  EXPECT_TRUE(std::dynamic_pointer_cast<SkillConfig_CommonBuff>(skill.SkillTemplateConfig));
}

// A field missing from an asset keeps the default of its constructor, so changing a value pinned
// here also changes the assets that leave it out.
TEST(SkillDataAssetTest, NewRecordsCarryTheirConstructorDefaults) {
  SkillDataObject skill;
  EXPECT_EQ(skill.TriggerProbability, 10000);
  EXPECT_EQ(skill.ColdTime, 0);
  EXPECT_FALSE(skill.SkillTemplateConfig);
  EXPECT_EQ(skill.ConfigType().TypeName, "Skill");
  EXPECT_EQ(skill.Id, "Unknow");

  UnitDataObject unit;
  using A = RZ::Combat::AttributeType;
  // Compared by position, so the order of the attributes counts as well as their values.
  const std::vector<std::pair<A, int>> six = {{A::MaxHPBase, 100}, {A::AttackPowerBase, 10}, {A::MoveSpeedBase, 5},
                                              {A::AttackSpeedBase, 10}, {A::CritProbabilityBase, 5}, {A::CritMultiplierBase, 50}};
  ASSERT_EQ(unit.mUnitAttributeList.size(), six.size());
  for (size_t i = 0; i < six.size(); ++i) {
    EXPECT_EQ(unit.mUnitAttributeList[i]->AttributeType, six[i].first);
    EXPECT_EQ(unit.mUnitAttributeList[i]->Value, six[i].second);
  }
  // The enum numbers themselves are pinned; an inserted enumerator that shifts either of them
  // fails here.
  EXPECT_EQ(int(A::MaxHPBase), 10011);
  EXPECT_EQ(int(A::AttackPowerPct), 10023);

  BuffDataObject buff;
  EXPECT_EQ(buff.DefaultContinueTime, -1);
  EXPECT_EQ(buff.MaxHeapCount, 5);
  // There are no expand types to choose from, so Add leaves the list empty instead of appending a
  // null entry.
  buff.Add();
  EXPECT_TRUE(buff.BuffExpandAbilityList.empty());
  EXPECT_TRUE(BuffDataObject::TypeSelect().empty());

  EventData e;
  EXPECT_EQ(e.ExecInterval, 1);
  EXPECT_EQ(e.ActionTypeName, "(添加动作)");
  // The name is still the placeholder, so nothing is added.
  e.AddAction();
  EXPECT_TRUE(e.ActionList.empty());
  EXPECT_EQ(EventData::ActionTypeSelect(), (std::vector<std::string>{"添加标签", "跳转标签", "等待时间", "延迟时间"}));
  EventData behaviour(ActionExcutionReason::SkillRelease);
  behaviour.ActionTypeName = "等待时间";
  behaviour.AddAction();
  ASSERT_EQ(behaviour.ActionList.size(), 1u);
  EXPECT_EQ(behaviour.ActionList[0]->mReason, ActionExcutionReason::SkillRelease);
  EXPECT_EQ(behaviour.ActionList[0]->Label(), "等待时间");
  // Adding an action resets the choice to the placeholder. A second AddAction without a new choice
  // would therefore add nothing.
  EXPECT_EQ(behaviour.ActionTypeName, "(添加动作)");
  ActionDelayTime delay;
  delay.DelayTime = 1.5f;
  // The number is printed without trailing zeros; std::to_string would give 1.500000 and break the
  // label.
  EXPECT_EQ(delay.Label(), "延迟时间：[1.5]秒");

  // With its defaults the condition accepts near targets: 4 passes and 4.5 does not.
  AICondition_TargetDist near;
  EXPECT_TRUE(near.Check(4));
  EXPECT_FALSE(near.Check(4.5f));
  AICondition_TargetNull present;
  present.IsNull = false;
  // With IsNull false the result follows the argument, so true stands for a target being there,
  // not for it being null.
  EXPECT_TRUE(present.Check(true));
  EXPECT_FALSE(present.Check(false));

  DirectionFinder dir(ActionExcutionReason::Buff);
  // Choosing the two-point direction creates both position finders and passes the owner's reason
  // on to them.
  dir.SetDirectionType(DirectionType::TwoDotDirection);
  ASSERT_TRUE(dir.mPositionFinderStart && dir.mPositionFinderEnd);
  EXPECT_EQ(dir.mPositionFinderEnd->mReason, ActionExcutionReason::Buff);
  ASSERT_TRUE(dir.mPositionFinderStart->mOffsetPositionFinder) << "a position finder made with a reason has its offset";

  // Both ends of a Range belong to it.
  EXPECT_TRUE(Range(1, 2).ContainValue(1));
  EXPECT_TRUE(Range(1, 2).ContainValue(2));
  EXPECT_FALSE(Range(1, 2).ContainValue(2.01f));
}

TEST(SkillDataAssetTest, BuffEntriesGrowWithTheSkillLevel) {
  struct Case {
    FormulaType formula;
    float step;
    int level;
    float value;
  };
  // Growth counts the levels above the first. At level 3 an addition of 5 gives 10 + 2 * 5 = 20,
  // and a factor of 2 gives 10 * 2 * 2 = 40. At level 1 the value stays 10, and with None the step
  // is ignored at any level.
  for (const Case& c : {Case{FormulaType::Addition, 5, 3, 20}, Case{FormulaType::Multiplication, 2, 3, 40},
                        Case{FormulaType::Addition, 5, 1, 10}, Case{FormulaType::Multiplication, 2, 1, 10},
                        Case{FormulaType::None, 5, 3, 10}}) {
    AttributeBuffData entry;
    entry.mAttributeValue = 10;
    entry.mLevelChangeFormulaType = c.formula;
    entry.mLevelChangeValue = c.step;
    BattleBuffData buff;
    buff.InitByAttributeBuffData(entry, c.level);
    EXPECT_FLOAT_EQ(buff.AttributeValue(), c.value) << int(c.formula) << " level " << c.level;
    // The entry sets no duration, and -1 marks a buff without an end, so even an update of 100
    // must not finish it.
    EXPECT_EQ(buff.Duration(), -1);
    buff.battleUpdate(100);
    EXPECT_FALSE(buff.IsOver()) << "a lasting buff never runs out";
  }
}

// Keys of an authored record that its class does not read (a misspelt field would silently keep its default).
void UnreadKeys(const json& authored, const json& written, const std::string& where, std::vector<std::string>& out) {
  // The writer emits the fields a class knows, so an authored key absent from the written JSON was
  // never read. Extra written keys are just defaults and are ignored, and differing plain values
  // are not reported.
  if (authored.is_object() && written.is_object()) {
    for (auto& [k, v] : authored.items()) {
      // With an empty starting path, an unknown top-level key ColdTimes is reported as
      // ".ColdTimes", and one inside a list as ".mBullets[0].ColdTimes".
      if (!written.contains(k)) out.push_back(where + "." + k);
      else UnreadKeys(v, written[k], where + "." + k, out);
    }
  } else if (authored.is_array() && written.is_array() && authored.size() == written.size()) {
    // Elements are paired by index, which makes sense only when both arrays have the same length.
    for (size_t i = 0; i < authored.size(); ++i) UnreadKeys(authored[i], written[i], where + "[" + std::to_string(i) + "]", out);
  }
}

// Adds nothing of its own; the test needs the base class for Step(), which lets the asynchronous
// preload proceed.
class ShippedSkillAssetsTest : public engine::EngineTest {};

TEST_F(ShippedSkillAssetsTest, EveryShippedAssetLoadsThroughThePreloadAndTheCache) {
  RegisterSkillDataTypes();
  const std::string root = MANTIS_ASSET_ROOT;
  engine::AssetCatalogue::Instance().SetRoot(root);
  std::vector<std::string> ids, paths;
  for (auto& f : std::filesystem::directory_iterator(root + "/Common/Data/Skill")) {
    const std::string name = f.path().filename().string();
    if (f.path().extension() != ".json") continue;
    // Cuts the six characters of "Skill_" and the five of ".json": "Skill_Fan.json" has 14
    // characters, so substr(6, 3) leaves "Fan". The prefix is not checked, so a .json file in this
    // directory has to carry it.
    ids.push_back(name.substr(6, name.size() - 6 - 5));
    paths.push_back(SkillDataObject::AssetPath(ids.back()));
  }
  // A lower bound, so new skills can be added freely, while an empty or wrong directory cannot let
  // the loop below pass without checking anything.
  ASSERT_GE(ids.size(), 46u);
  bool loaded = false;
  ResourceManager::PreloadLoadResourceAsync<engine::DataAsset>(paths, [&](auto) { loaded = true; });
  // The callback arrives while frames are stepped. The loop stops as soon as it has, and ten
  // frames are the limit.
  for (int i = 0; i < 10 && !loaded; ++i) Step();
  ASSERT_TRUE(loaded);
  for (const auto& id : ids) {
    SCOPED_TRACE(id);
    auto skill = SkillDataObject::LoadFromCache(id);
    ASSERT_TRUE(skill);
    std::vector<std::string> unread;
    UnreadKeys(ResourceManager::LoadResourceFromCache<engine::DataAsset>(SkillDataObject::AssetPath(id))->data,
               Write(*skill), "", unread);
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(unread.empty()) << unread.front();
    EXPECT_EQ(skill->Id, id);
    EXPECT_NE(skill->Name, "未设置");
    ASSERT_TRUE(skill->SkillTemplateConfig);
    const SkillAttribute* kind = SkillAttribute::Of(*skill->SkillTemplateConfig);
    // This also keeps shipped skills from using the SkillConfig_ActionList template, which has no
    // execution factory.
    ASSERT_TRUE(kind && kind->CreateExecution);
    EXPECT_EQ(skill->SkillTypeName, kind->Type) << "the editor name matches the template";
    auto e = kind->CreateExecution();
    // The execution takes its numbers from the config, so this has to come before the damage rate
    // is read. A rate of zero fails the check.
    e->InitByConfig(skill->SkillTemplateConfig, 1);
    EXPECT_GT(e->GetDamageRate(), 0);
  }
}

}  // namespace
}  // namespace game
