/*
 * Registers the record classes of the skill, buff, unit and prop assets and builds the table that
 * links a cast template to its editor name and its execution class. RegisterSkillDataTypes fills
 * both the registry and that table once, and the SkillAttribute lookups call it first, so callers
 * need no setup step of their own. From there the editor lists the type names, and
 * CreateSkillConfig turns a chosen name into a template object. A battle goes the other way, from
 * a template's runtime class to its attribute and the execution that attribute creates. The rest
 * are small members of the asset classes.
 */
#include "game/battlefield/SkillDataObject.hpp"

#include <algorithm>

#include "game/battlefield/BattleCommonActionExecution.hpp"
#include "game/battlefield/BattleCommonBuffExecution.hpp"
#include "game/battlefield/BattleCommonSummonExecution.hpp"
#include "game/battlefield/BattleElementMasteryExecution.hpp"
#include "game/battlefield/DataOnlySkillKinds.hpp"
#include "game/battlefield/PropDataObject.hpp"
#include "game/battlefield/SkillConfig_CommonBuff.hpp"
#include "game/battlefield/SkillConfig_CommonSummon.hpp"
#include "game/battlefield/SkillConfig_ElementMastery.hpp"
#include "game/battlefield/SkillConfig_NormalAttack.hpp"
#include "game/battlefield/UnitDataObject.hpp"
#include "game/core/ResourceManager.hpp"

namespace game {
namespace {

using engine::RecordRegistry;

// Function-local storage, built on first use, so it does not depend on the order in which static
// objects of other source files are initialised. It is filled during registration and not changed
// afterwards in this file, which keeps the pointers handed out by Of valid.
std::vector<SkillAttribute>& Attributes() {
  static std::vector<SkillAttribute> all;
  return all;
}

// Registers a template class and records its attribute in one step. The same name goes to the
// registry and to TemplateClass, because Of and CreateSkillConfig compare or look up one against
// the other. The execution string is plain text and is not checked against the Execution type, so
// the two must be kept in step by hand.
template <class Config, class Execution>
void Kind(const char* name, const char* base, const char* type, const char* execution) {
  RecordRegistry::Register<Config>(name, base);
  SkillAttribute a;
  a.Type = type;
  a.Order = 2;
  a.TemplateClass = name;
  a.ExcutionType = execution;
  // Makes a new execution per call, so casts do not share state through it. The conversion
  // compiles only if Execution is BattleSkillExecution or derives from it.
  a.CreateExecution = []() -> std::shared_ptr<BattleSkillExecution> { return std::make_shared<Execution>(); };
  // Position in the table is the order of the Kind calls, which the editor's list keeps among
  // entries of equal Order.
  Attributes().push_back(std::move(a));
}

}  // namespace

// Later calls return at once, so the entry points below can call it freely. Without the flag, a
// second run would append every attribute again and the editor would list each template twice. The
// flag is a plain bool, so the first call has to finish before other threads rely on it.
void RegisterSkillDataTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call that comes back here during registration returns instead
  // of starting over.
  done = true;
  // The shared parent of the four asset classes that follow; registered as abstract because it is
  // not meant to be created itself.
  RecordRegistry::RegisterAbstract<CustomSerializedScriptableObject>("CustomSerializedScriptableObject");
  RecordRegistry::Register<SkillDataObject>("SkillDataObject", "CustomSerializedScriptableObject");
  RecordRegistry::Register<BuffDataObject>("BuffDataObject", "CustomSerializedScriptableObject");
  RecordRegistry::Register<UnitDataObject>("UnitDataObject", "CustomSerializedScriptableObject");
  RecordRegistry::Register<PropDataObject>("PropDataObject", "CustomSerializedScriptableObject");

  // Value records inside the assets.
  RecordRegistry::Register<SkillParameter>("SkillParameter");
  RecordRegistry::Register<CommonBulletConfig>("CommonBulletConfig");
  RecordRegistry::Register<AttributeBuffData>("AttributeBuffData");
  RecordRegistry::Register<CommonSummonConfig>("CommonSummonConfig");
  RecordRegistry::Register<ElementConfig>("ElementConfig");
  RecordRegistry::Register<AttributeModify>("AttributeModify");
  RecordRegistry::Register<AttributeValue>("AttributeValue");
  RecordRegistry::Register<NumberValue>("NumberValue");
  RecordRegistry::Register<BuffExpandAbilityConfigBase>("BuffExpandAbilityConfigBase");
  // Registered in its own right and also the parent of the two records after it. In this block a
  // parent comes before the classes that name it.
  RecordRegistry::Register<ToggleClass>("ToggleClass");
  RecordRegistry::Register<EffectConfig>("EffectConfig", "ToggleClass");
  RecordRegistry::Register<BulletConfig>("BulletConfig", "ToggleClass");
  RecordRegistry::Register<CreateConfig>("CreateConfig");
  RecordRegistry::Register<ColliderConfig>("ColliderConfig");
  RecordRegistry::Register<DamageRangeConfig>("DamageRangeConfig");
  // Parent of the finders, actions, events and behaviours below. DirectionFinder is the one finder
  // registered without it.
  RecordRegistry::Register<ExcutionReason>("ExcutionReason");
  RecordRegistry::Register<UnitFinder>("UnitFinder", "ExcutionReason");
  RecordRegistry::Register<PositionFinder>("PositionFinder", "ExcutionReason");
  RecordRegistry::Register<OffsetPositionFinder>("OffsetPositionFinder", "ExcutionReason");
  RecordRegistry::Register<DirectionFinder>("DirectionFinder");
  RecordRegistry::Register<ActionBase>("ActionBase", "ExcutionReason");
  RecordRegistry::Register<ActionTag>("ActionTag", "ActionBase");
  RecordRegistry::Register<ActionGotoTag>("ActionGotoTag", "ActionTag");
  RecordRegistry::Register<ActionDelayTime>("ActionDelayTime", "ActionBase");
  RecordRegistry::Register<Action_WaitTime>("Action_WaitTime", "ActionBase");
  RecordRegistry::Register<EventData>("EventData", "ExcutionReason");
  RecordRegistry::Register<AIConditionBase>("AIConditionBase");
  RecordRegistry::Register<AICondition_TargetNull>("AICondition_TargetNull", "AIConditionBase");
  RecordRegistry::Register<AICondition_TargetDist>("AICondition_TargetDist", "AIConditionBase");
  RecordRegistry::Register<AICondition_EnnemyDist>("AICondition_EnnemyDist", "AIConditionBase");
  RecordRegistry::Register<AIBehaviorConfig>("AIBehaviorConfig");
  RecordRegistry::Register<BehaviorBase>("BehaviorBase", "ExcutionReason");
  RecordRegistry::Register<BehaviorNormal>("BehaviorNormal", "BehaviorBase");
  RecordRegistry::Register<UnitAIDataConfig>("UnitAIDataConfig");

  // Cast templates, in declaration order (the editor's list keeps it).
  RecordRegistry::RegisterAbstract<SkillConfigBase>("SkillConfigBase");
  // This class and SkillConfig_Turretn are registered without an attribute: they are missing from
  // the editor's list, and Of returns null for them. They serve as parents of
  // SkillConfig_SpiritSystem and SkillConfig_TurretSystem.
  RecordRegistry::Register<SkillConfig_Spirit>("SkillConfig_Spirit", "SkillConfigBase");
  RecordRegistry::Register<SkillConfig_Turretn>("SkillConfig_Turretn", "SkillConfigBase");
  // Read as: choosing "鞭炮技能配置" in the editor makes a SkillConfig_BianPao, and a cast of that
  // template runs a BattleBianPaoExecution. The parent, SkillConfig_Common, is named here although
  // its own registration comes further down, because this block follows the order of the list and
  // not the inheritance.
  Kind<SkillConfig_BianPao, BattleBianPaoExecution>("SkillConfig_BianPao", "SkillConfig_Common", "鞭炮技能配置", "BattleBianPaoExecution");
  Kind<SkillConfig_BladeSystemBurst, BattleBladeSystemBurstExecution>("SkillConfig_BladeSystemBurst", "SkillConfig_Common", "刃系爆裂刃技能配置", "BattleBladeSystemBurstExecution");
  Kind<SkillConfig_BladeSystemScatter, BattleBladeSystemScatterExecution>("SkillConfig_BladeSystemScatter", "SkillConfig_Common", "刃系散刃技能配置", "BattleBladeSystemScatterExecution");
  Kind<SkillConfig_BladeSystemSuRenZhan, BattleBladeSystemSuRenZhanExecution>("SkillConfig_BladeSystemSuRenZhan", "SkillConfig_Common", "刃系碎刃斩技能配置", "BattleBladeSystemSuRenZhanExecution");
  Kind<SkillConfig_NormalAttack, BattleCommonActionExecution>("SkillConfig_NormalAttack", "SkillConfigBase", "Kestrow通用普攻配置", "BattleCommonActionExecution");
  Kind<SkillConfig_CommonBuff, BattleCommonBuffExecution>("SkillConfig_CommonBuff", "SkillConfigBase", "通用属性技能配置", "BattleCommonBuffExecution");
  Kind<SkillConfig_CommonSummon, BattleCommonSummonExecution>("SkillConfig_CommonSummon", "SkillConfigBase", "Kestrow通用召唤配置", "BattleCommonSummonExecution");
  Kind<SkillConfig_ContagionSystem, BattleContagionSystemExecution>("SkillConfig_ContagionSystem", "SkillConfig_Common", "传染体系技能配置", "BattleContagionSystemExecution");
  Kind<SkillConfig_Dihuo, BattleDiHuoExecution>("SkillConfig_Dihuo", "SkillConfig_Common", "地火技能配置", "BattleDiHuoExecution");
  Kind<SkillConfig_ElementMastery, BattleElementMasteryExecution>("SkillConfig_ElementMastery", "SkillConfigBase", "Kestrow元素掌握技能配置", "BattleElementMasteryExecution");
  Kind<SkillConfig_FeiShi, BattleFeiShiExecution>("SkillConfig_FeiShi", "SkillConfig_Common", "飞石技能配置", "BattleFeiShiExecution");
  Kind<SkillConfig_FireSystemBianPao, BattleFireSystemBianPaoExecution>("SkillConfig_FireSystemBianPao", "SkillConfig_Common", "火系鞭炮技能配置", "BattleFireSystemBianPaoExecution");
  Kind<SkillConfig_FireSystemDragon, BattleFireSystemDragonExecution>("SkillConfig_FireSystemDragon", "SkillConfig_Common", "火系炎龙技能配置", "BattleFireSystemDragonExecution");
  Kind<SkillConfig_FireSystemYouTong, BattleFireSystemYouTongExecution>("SkillConfig_FireSystemYouTong", "SkillConfig_Common", "火系油桶技能配置", "BattleFireSystemYouTongExecution");
  Kind<SkillConfig_JianQi, BattleJianQiExecution>("SkillConfig_JianQi", "SkillConfig_Common", "剑罡斩技能配置", "BattleJianQiExecution");
  Kind<SkillConfig_LeiQiu, BattleLeiQiuExecution>("SkillConfig_LeiQiu", "SkillConfig_Common", "雷球斩技能配置", "BattleLeiQiuExecution");
  Kind<SkillConfig_LeiTingWanJun, BattleLeiTingWanJunExecution>("SkillConfig_LeiTingWanJun", "SkillConfig_Common", "必杀雷霆万钧技能配置", "BattleLeiTingWanJunExecution");
  Kind<SkillConfig_LeiZhan, BattleLeiZhanExecution>("SkillConfig_LeiZhan", "SkillConfig_Common", "雷斩技能配置", "BattleLeiZhanExecution");
  Kind<SkillConfig_MiaoMiaoBaoDan, BattleMiaoMiaoBaoDanExecution>("SkillConfig_MiaoMiaoBaoDan", "SkillConfig_Common", "必杀喵喵爆弹技能配置", "BattleMiaoMiaoBaoDanExecution");
  Kind<SkillConfig_MiJianJueYing, BattleMiJianJueYingExecution>("SkillConfig_MiJianJueYing", "SkillConfig_Common", "必杀秘剑绝影技能配置", "BattleMiJianJueYingExecution");
  Kind<SkillConfig_SanHun, BattleSanHunExecution>("SkillConfig_SanHun", "SkillConfig_Common", "散魂技能配置", "BattleSanHunExecution");
  Kind<SkillConfig_ShanowMagic, BattleShanowMagicExecution>("SkillConfig_ShanowMagic", "SkillConfig_Common", "残影施法技能配置", "BattleShanowMagicExecution");
  // The generic template uses the base execution class itself. It also gets its own attribute, so
  // it can be picked directly besides being the parent of most other kinds.
  Kind<SkillConfig_Common, BattleSkillExecution>("SkillConfig_Common", "SkillConfigBase", "通用Kestrow技能配置", "BattleSkillExecution");
  // Its registered parent is SkillConfig_Spirit, not SkillConfig_Common; SkillConfig_TurretSystem
  // below likewise has SkillConfig_Turretn.
  Kind<SkillConfig_SpiritSystem, BattleSpiritSystemExecution>("SkillConfig_SpiritSystem", "SkillConfig_Spirit", "精灵体系技能配置", "BattleSpiritSystemExecution");
  Kind<SkillConfig_SurroundSystem, BattleSurroundSystemExecution>("SkillConfig_SurroundSystem", "SkillConfig_Common", "环绕系统技能配置", "BattleSurroundSystemExecution");
  Kind<SkillConfig_ThunderSystemBenLeiZhan, BattleThunderSystemBenLeiZhanExecution>("SkillConfig_ThunderSystemBenLeiZhan", "SkillConfig_Common", "雷系奔雷斩技能配置", "BattleThunderSystemBenLeiZhanExecution");
  Kind<SkillConfig_ThunderSystemJingHun, BattleThunderSystemJingHunExecution>("SkillConfig_ThunderSystemJingHun", "SkillConfig_Common", "雷系净魂之雷技能配置", "BattleThunderSystemJingHunExecution");
  Kind<SkillConfig_ThunderSystemLeiTing, BattleThunderSystemLeiTingExecution>("SkillConfig_ThunderSystemLeiTing", "SkillConfig_Common", "雷系雷霆招来技能配置", "BattleThunderSystemLeiTingExecution");
  Kind<SkillConfig_TurretSystem, BattleTurretSystemExecution>("SkillConfig_TurretSystem", "SkillConfig_Turretn", "炮塔体系技能配置", "BattleTurretSystemExecution");
  Kind<SkillConfig_WindSystemBlade, BattleWindSystemBladeExecution>("SkillConfig_WindSystemBlade", "SkillConfig_Common", "风系飓风斩技能配置", "BattleWindSystemBladeExecution");
  Kind<SkillConfig_WindSystemConfusion, BattleWindSystemConfusionExecution>("SkillConfig_WindSystemConfusion", "SkillConfig_Common", "风系乱风斩技能配置", "BattleWindSystemConfusionExecution");
  Kind<SkillConfig_WindSystemCyclone, BattleWindSystemCycloneExecution>("SkillConfig_WindSystemCyclone", "SkillConfig_Common", "风系旋风斩技能配置", "BattleWindSystemCycloneExecution");
  Kind<SkillConfig_XuanFeng, BattleXuanFengExecution>("SkillConfig_XuanFeng", "SkillConfig_Common", "旋风技能配置", "BattleXuanFengExecution");
  Kind<SkillConfig_XuanFengLuanWu, BattleXuanFengLuanWuExecution>("SkillConfig_XuanFengLuanWu", "SkillConfig_Common", "必杀旋风乱舞技能配置", "BattleXuanFengLuanWuExecution");
  Kind<SkillConfig_YouTong, BattleYouTongExecution>("SkillConfig_YouTong", "SkillConfig_Common", "油桶技能配置", "BattleYouTongExecution");
  Kind<SkillConfig_ZaDi, BattleZaDiExecution>("SkillConfig_ZaDi", "SkillConfig_Common", "砸地技能配置", "BattleZaDiExecution");
  // Written out instead of using Kind, because Kind would set CreateExecution. Here it stays
  // empty, which marks a template that battles cannot cast; calling an empty std::function throws,
  // so test it first. Order keeps its default of 2, the same value Kind assigns.
  RecordRegistry::Register<RZ::Combat::SkillConfig_ActionList>("SkillConfig_ActionList", "SkillConfigBase");
  SkillAttribute actionList;
  actionList.Type = "自定义通用技能";
  actionList.TemplateClass = "SkillConfig_ActionList";
  actionList.ExcutionType = "RZ.Combat.SkillExecution_ActionList";
  Attributes().push_back(std::move(actionList));
}

// Registers first, so the list is complete even when this is the first call into the file. The
// reference is to the shared table, not a copy.
const std::vector<SkillAttribute>& SkillAttribute::All() {
  RegisterSkillDataTypes();
  return Attributes();
}

// Linear search for an exact class name; null means the class has no attribute, which callers have
// to check.
const SkillAttribute* SkillAttribute::Of(const std::string& templateClass) {
  // Taken by reference so that the returned address points into the table; the address of a loop
  // copy would dangle.
  for (auto& a : All())
    if (a.TemplateClass == templateClass) return &a;
  return nullptr;
}

// Finds the attribute by the runtime class of the template. SkillConfigBase has virtual methods,
// so typeid sees through the reference: a SkillConfig_JianQi passed as its base yields
// "SkillConfig_JianQi" and thus BattleJianQiExecution, not the entry of SkillConfig_Common. There
// is no fallback to a parent's attribute.
const SkillAttribute* SkillAttribute::Of(const SkillConfigBase& config) {
  RegisterSkillDataTypes();  // the class names below come from the registry
  return Of(RecordRegistry::NameOf(typeid(config)));
}

// One tag serves all skill assets; it is static so that the returned reference outlives the call.
const ConfigTypeAttribute& SkillDataObject::ConfigType() const {
  static const ConfigTypeAttribute tag("Skill");
  return tag;
}

// Builds the asset path from the id and asks the resource cache for it. Returns null when the
// cache gives no asset, so check the result before use. The asset is shared, not copied: a change
// made through the pointer is visible to other holders.
std::shared_ptr<SkillDataObject> SkillDataObject::LoadFromCache(const std::string& skillId) {
  auto asset = ResourceManager::LoadResourceFromCache<engine::DataAsset>(AssetPath(skillId));
  return asset ? asset->As<SkillDataObject>() : nullptr;
}

// Sorts pointers, not the attributes themselves, so the shared table keeps its declaration order
// and nothing is copied but the names.
std::vector<std::string> SkillDataObject::SkillTypeSelect() {
  std::vector<const SkillAttribute*> sorted;
  for (auto& a : SkillAttribute::All()) sorted.push_back(&a);
  // The sort has to be stable: every entry currently has Order 2, so the result is the declaration
  // order, from "鞭炮技能配置" to "自定义通用技能". An entry with Order 1 would move ahead of them all.
  std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->Order < b->Order; });
  std::vector<std::string> names;
  for (auto* a : sorted) names.push_back(a->Type);
  return names;
}

// Replaces the template with a new one of the kind named in SkillTypeName. The placeholder, an
// unknown name or a class the registry cannot make leaves the current template as it is.
void SkillDataObject::CreateSkillConfig() {
  if (SkillTypeName == kChooseTemplatePlaceholder) return;
  RegisterSkillDataTypes();
  for (auto& a : SkillAttribute::All()) {
    if (a.Type != SkillTypeName) continue;
    // Choosing the kind that is already in place keeps the object and its edited values; without
    // this test they would fall back to the defaults. The null check must come first, since typeid
    // on a dereferenced null pointer throws.
    if (SkillTemplateConfig && RecordRegistry::NameOf(typeid(*SkillTemplateConfig)) == a.TemplateClass) return;
    const auto* entry = RecordRegistry::Find(a.TemplateClass);
    // Checked before the assignment, so a failed lookup does not clear the existing template.
    if (!entry || !entry->make) return;
    // The new object has its class defaults; nothing is carried over from the old template, even
    // where both kinds have a field of the same name. The cast is needed because make returns a
    // more general record type.
    SkillTemplateConfig = std::dynamic_pointer_cast<SkillConfigBase>(entry->make());
    return;
  }
}

const ConfigTypeAttribute& BuffDataObject::ConfigType() const {
  static const ConfigTypeAttribute tag("Buff");
  return tag;
}

// Offers no choices, in line with Add below, which has no expansion to append.
std::vector<std::string> BuffDataObject::TypeSelect() { return {}; }

// Puts the choice back to the placeholder and appends nothing to the asset.
void BuffDataObject::Add() {
  // No expansion class exists, so no name but the placeholder can match.
  if (TypeName == kAddBuffPlaceholder) return;
  TypeName = kAddBuffPlaceholder;
}

// Appends one event marked as belonging to a buff, with its trigger flag already on. Repeated
// calls add further entries, as nothing looks for an existing one.
void BuffDataObject::AddEventData() {
  auto e = std::make_shared<EventData>(ActionExcutionReason::Buff);
  e->IsEventTrigger = true;
  EventDataList.push_back(std::move(e));
}

const ConfigTypeAttribute& UnitDataObject::ConfigType() const {
  static const ConfigTypeAttribute tag("Unit");
  return tag;
}

// The starting attribute set of a unit. Every call builds new objects, so changing one unit's
// values does not affect another that was given its own set.
std::vector<std::shared_ptr<AttributeValue>> UnitDataObject::DefaultAttributes() {
  using A = RZ::Combat::AttributeType;
  return {std::make_shared<AttributeValue>(A::MaxHPBase, 100), std::make_shared<AttributeValue>(A::AttackPowerBase, 10),
          std::make_shared<AttributeValue>(A::MoveSpeedBase, 5), std::make_shared<AttributeValue>(A::AttackSpeedBase, 10),
          std::make_shared<AttributeValue>(A::CritProbabilityBase, 5),
          std::make_shared<AttributeValue>(A::CritMultiplierBase, 50)};
}

// As with the skill, buff and unit tags, the text is fixed per asset class and the object is built
// on the first call.
const ConfigTypeAttribute& PropDataObject::ConfigType() const {
  static const ConfigTypeAttribute tag("Prop");
  return tag;
}

}  // namespace game
