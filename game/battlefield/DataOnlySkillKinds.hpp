// The skill kinds that add no logic: each template class exists so that the editor lists it
// under its own name, and its execution behaves exactly as the generic cast. Spirit and turret
// derive small empty bases that carry none of the generic cast's fields.
#pragma once
#include <string>

#include "engine/assets/Template.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/EventData.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"

namespace game {

// Gives a class its label field and both InfoLabel overloads, which override the base's virtual
// pair. The getter returns a copy and the setter changes that one object. The Transfer methods
// written below do not name mInfoLabel, so an edited label is not among the fields they pass on.
#define MANTIS_SKILL_LABEL(text)                                               \
  std::string mInfoLabel = text;                                               \
  std::string InfoLabel() const override { return mInfoLabel; }                \
  void InfoLabel(const std::string& v) override { mInfoLabel = v; }

// Bases of the spirit and turret kinds; they keep the base label and are not listed.
class SkillConfig_Spirit : public engine::FieldRecord<SkillConfig_Spirit, SkillConfigBase> {};
// Adds no Transfer, so the one from SkillConfigBase stands. A field added here would need a
// Transfer that calls the base's first.
class SkillConfig_Turretn : public engine::FieldRecord<SkillConfig_Turretn, SkillConfigBase> {};
// Nothing uses it.
class TurretConfig {};

// Has fields of its own, so it goes through FieldRecord with its own type and its base, and brings
// its own Transfer. The plain kinds further down need neither.
class SkillConfig_ContagionSystem : public engine::FieldRecord<SkillConfig_ContagionSystem, SkillConfig_Common> {
 public:
  MANTIS_SKILL_LABEL("传染体系技能配置")
  // Nothing reads these two.
  int32_t mCanContagionMinNumByLevel = 0;
  FormulaType mCanContagionMinNumFormulaType = FormulaType::None;
  template <class IO>
  void Transfer(IO& io) {
    // This Transfer hides the inherited one, so the base has to be called by name; without the
    // call the generic cast's fields would be skipped.
    SkillConfig_Common::Transfer(io);
    io.Field("mCanContagionMinNumByLevel", mCanContagionMinNumByLevel);
    io.Field("mCanContagionMinNumFormulaType", mCanContagionMinNumFormulaType);
  }
};

// Its list name is "残影施法技能配置" while its label reads "残影施法技能"; nothing reads its own fields.
class SkillConfig_ShanowMagic : public engine::FieldRecord<SkillConfig_ShanowMagic, SkillConfig_Common> {
 public:
  MANTIS_SKILL_LABEL("残影施法技能")
  engine::AssetRef<engine::Template> mShadowMagicRes;
  std::string mMagicActionName;
  float mMagicActionTime = 0;
  float mMagicNeedTime = 0;
  float mMagicKeyTime = 0;
  template <class IO>
  void Transfer(IO& io) {
    SkillConfig_Common::Transfer(io);
    io.Field("mShadowMagicRes", mShadowMagicRes);
    io.Field("mMagicActionName", mMagicActionName);
    io.Field("mMagicActionTime", mMagicActionTime);
    io.Field("mMagicNeedTime", mMagicNeedTime);
    io.Field("mMagicKeyTime", mMagicKeyTime);
  }
};

// Derives from SkillConfig_Spirit and not from SkillConfig_Common, so a dynamic_cast to the latter
// yields null, even though its execution is a BattleSkillExecution like the rest.
class SkillConfig_SpiritSystem : public SkillConfig_Spirit {
 public:
  MANTIS_SKILL_LABEL("精灵体系技能配置")
};
class SkillConfig_TurretSystem : public SkillConfig_Turretn {
 public:
  MANTIS_SKILL_LABEL("炮塔体系技能配置")
};

// From here to SkillConfig_ZaDi each class adds only a label and takes its Transfer from
// SkillConfig_Common. A kind that gains a field must move to the form of
// SkillConfig_ContagionSystem: Transfer is a member template, which cannot be virtual, so one
// added here alone would not be reached through a base pointer.
class SkillConfig_BianPao : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("鞭炮技能配置")
};
class SkillConfig_BladeSystemBurst : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("刃系爆裂刃技能配置")
};
class SkillConfig_BladeSystemScatter : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("刃系散刃技能配置")
};
class SkillConfig_BladeSystemSuRenZhan : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("刃系碎刃斩技能配置")
};
// Spelled Dihuo here but DiHuo in BattleDiHuoExecution: code that builds one name from the other
// has to allow for the capital letter.
class SkillConfig_Dihuo : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("地火技能配置")
};
class SkillConfig_FeiShi : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("飞石技能配置")
};
// Not related to SkillConfig_BianPao by inheritance: both derive from SkillConfig_Common directly,
// so a type test for one does not match the other. The same goes for SkillConfig_FireSystemYouTong
// and SkillConfig_YouTong.
class SkillConfig_FireSystemBianPao : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("火系鞭炮技能配置")
};
class SkillConfig_FireSystemDragon : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("火系炎龙技能配置")
};
class SkillConfig_FireSystemYouTong : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("火系油桶技能配置")
};
class SkillConfig_JianQi : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("剑罡斩技能配置")
};
class SkillConfig_LeiQiu : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("雷球斩技能配置")
};
// The 必杀 at the front of this label is plain text. The class declares no flag or method that sets
// it apart from the other kinds; the same holds for MiaoMiaoBaoDan, MiJianJueYing and
// XuanFengLuanWu.
class SkillConfig_LeiTingWanJun : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("必杀雷霆万钧技能配置")
};
class SkillConfig_LeiZhan : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("雷斩技能配置")
};
class SkillConfig_MiaoMiaoBaoDan : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("必杀喵喵爆弹技能配置")
};
class SkillConfig_MiJianJueYing : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("必杀秘剑绝影技能配置")
};
class SkillConfig_SanHun : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("散魂技能配置")
};
class SkillConfig_SurroundSystem : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("环绕系统技能配置")
};
class SkillConfig_ThunderSystemBenLeiZhan : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("雷系奔雷斩技能配置")
};
class SkillConfig_ThunderSystemJingHun : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("雷系净魂之雷技能配置")
};
class SkillConfig_ThunderSystemLeiTing : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("雷系雷霆招来技能配置")
};
class SkillConfig_WindSystemBlade : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("风系飓风斩技能配置")
};
class SkillConfig_WindSystemConfusion : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("风系乱风斩技能配置")
};
class SkillConfig_WindSystemCyclone : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("风系旋风斩技能配置")
};
class SkillConfig_XuanFeng : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("旋风技能配置")
};
// Extends SkillConfig_Common, not SkillConfig_XuanFeng, despite the shared prefix; a change to
// that class does not reach this one.
class SkillConfig_XuanFengLuanWu : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("必杀旋风乱舞技能配置")
};
class SkillConfig_YouTong : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("油桶技能配置")
};
class SkillConfig_ZaDi : public SkillConfig_Common {
 public:
  MANTIS_SKILL_LABEL("砸地技能配置")
};

#undef MANTIS_SKILL_LABEL

// Executions of the data-only kinds: the generic cast under their own names.
class BattleBianPaoExecution : public BattleSkillExecution {};
// These bodies are empty, so a change in BattleSkillExecution reaches all of these kinds at once.
// To make one kind differ, override in its class alone.
class BattleBladeSystemBurstExecution : public BattleSkillExecution {};
class BattleBladeSystemScatterExecution : public BattleSkillExecution {};
class BattleBladeSystemSuRenZhanExecution : public BattleSkillExecution {};
class BattleContagionSystemExecution : public BattleSkillExecution {};
class BattleDiHuoExecution : public BattleSkillExecution {};
class BattleFeiShiExecution : public BattleSkillExecution {};
class BattleFireSystemBianPaoExecution : public BattleSkillExecution {};
class BattleFireSystemDragonExecution : public BattleSkillExecution {};
class BattleFireSystemYouTongExecution : public BattleSkillExecution {};
class BattleJianQiExecution : public BattleSkillExecution {};
class BattleLeiQiuExecution : public BattleSkillExecution {};
class BattleLeiTingWanJunExecution : public BattleSkillExecution {};
class BattleLeiZhanExecution : public BattleSkillExecution {};
class BattleMiaoMiaoBaoDanExecution : public BattleSkillExecution {};
class BattleMiJianJueYingExecution : public BattleSkillExecution {};
class BattleSanHunExecution : public BattleSkillExecution {};
class BattleShanowMagicExecution : public BattleSkillExecution {};
// Its template lacks the generic cast's fields, since SkillConfig_SpiritSystem is no
// SkillConfig_Common. The same is true of the turret pair below.
class BattleSpiritSystemExecution : public BattleSkillExecution {};
class BattleSurroundSystemExecution : public BattleSkillExecution {};
class BattleThunderSystemBenLeiZhanExecution : public BattleSkillExecution {};
class BattleThunderSystemJingHunExecution : public BattleSkillExecution {};
class BattleThunderSystemLeiTingExecution : public BattleSkillExecution {};
class BattleTurretSystemExecution : public BattleSkillExecution {};
class BattleWindSystemBladeExecution : public BattleSkillExecution {};
class BattleWindSystemConfusionExecution : public BattleSkillExecution {};
class BattleWindSystemCycloneExecution : public BattleSkillExecution {};
class BattleXuanFengExecution : public BattleSkillExecution {};
class BattleXuanFengLuanWuExecution : public BattleSkillExecution {};
class BattleYouTongExecution : public BattleSkillExecution {};
// Ends a run of 31 executions, one for each of the 31 labelled kinds above. A new kind needs both
// halves, a template and an execution.
class BattleZaDiExecution : public BattleSkillExecution {};

namespace RZ::Combat {

// The combat framework's action-list template; it cannot be cast in the game's battles.
class SkillConfig_ActionList : public engine::FieldRecord<SkillConfig_ActionList, SkillConfigBase> {
 public:
  // Written out by hand because MANTIS_SKILL_LABEL is already undefined at this point.
  std::string mInfoLabel = "通用技能：执行动作列表";
  std::string InfoLabel() const override { return mInfoLabel; }
  void InfoLabel(const std::string& v) override { mInfoLabel = v; }
  // Each new template starts with an event record of its own whose reason is SkillRelease, so the
  // pointer is set before any data is read. Copying a template copies the pointer, and both copies
  // then share the record.
  std::shared_ptr<EventData> mEventData = std::make_shared<EventData>(ActionExcutionReason::SkillRelease);
  template <class IO>
  void Transfer(IO& io) {
    SkillConfigBase::Transfer(io);
    io.Child("mEventData", mEventData);
  }
};

}  // namespace RZ::Combat
}  // namespace game
