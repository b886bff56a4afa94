// Advertisement-position labels (one per place that offers a rewarded video) and the
// purchase-position labels of the offer screens. The labels are identifiers: never translated,
// spellings of the field names kept.
#pragma once
#include <string>

namespace game {

// Gathers the position labels as shared string constants, so that a place showing an advertisement
// and the code reporting it can use the same text. A label given to the analytics facade as the
// position goes unchanged into the ad_position field, so editing a text starts a new position in
// the reports. Being inline, each constant is one object for the whole program, however many
// sources include the header.
struct DataConstant {
  static inline const std::string AdPosition_GetMantis_GetMantis = "广告获取螳螂";
  static inline const std::string AdPosition_AdHangUpDoubleReward = "双倍挂机奖励";
  static inline const std::string AdPosition_Breeding_SkipTime = "虫茧跳过等待时长";
  static inline const std::string AdPosition_Breed_AdsCrazyMutation = "虫茧疯狂变异";
  static inline const std::string AdPosition_WindfallOfFortune = "天降横财奖励";
  static inline const std::string AdPosition_GetEventPointCount = "获取点数广告";
  // The names down to AdPostion_DiamondGod_IsEnough end in IsEnough, but their texts say the
  // resource is short (不足). Go by the text: these are the offers for a lacking resource.
  static inline const std::string AdPosition_Gold_IsEnough = "金币不足";
  static inline const std::string AdPosition_Leaf_IsEnough = "绿叶不足";
  // Some names from here on begin with AdPostion, so a search for AdPosition does not find them
  // all.
  static inline const std::string AdPostion_Diamand_IsEnough = "钻石不足";
  static inline const std::string AdPostion_Exp_IsEnough = "经验不足";
  static inline const std::string AdPostion_GodExp_IsEnough = "神圣经验不足";
  static inline const std::string AdPostion_MantisSoul_IsEnough = "螂魂不足";
  static inline const std::string AdPostion_DiamondGod_IsEnough = "金树叶不足";
  static inline const std::string AdPosition_MultGet_ChapterReward = "关卡双倍领取奖励";
  static inline const std::string AdPosition_AdChange_Talents = "天赋强化换一批";
  static inline const std::string AdPosition_OpenDivineCocoon = "开神虫茧广告";
  static inline const std::string AdPosition_SpecimentMake = "开启制作台广告";
  // This label, the next one and the chapter reward's share the ending 双倍领取奖励. Only the beginning
  // separates them, so compare whole texts.
  static inline const std::string AdPosition_Occupy_MultGet = "占领双倍领取奖励";
  static inline const std::string AdPosition_OneByOne_MultGet = "生存试炼双倍领取奖励";
  static inline const std::string AdPosition_SanYuan_AddCount = "三元归洞增加次数";
  // Differs from the label above only by 开启: that one adds attempts, this one adds openings.
  static inline const std::string AdPosition_SanYuan_Add_OpenCount = "三元归洞增加开启次数";
  static inline const std::string AdPosition_Strength_UpLv_BreedSlot = "强化升级繁育场景中个数";
  static inline const std::string AdPosition_Strength_UpLv_MoltCount = "强化升级产卵槽位";
  static inline const std::string AdPosition_StableVariation = "稳定变异";
  static inline const std::string AdPosition_TwinCocoon = "同茧双生";
  static inline const std::string AdPosition_InevitableInheritance = "必定继承";
  // Easily confused with AdPosition_StableVariation: 稳定进化 is stable evolution, 稳定变异 stable
  // mutation.
  static inline const std::string AdPosition_StableFormula = "稳定进化";
  static inline const std::string AdPosition_SkipSpecimentDelayTime = "标本制作跳过等待时长";
  // Offered when the item that skips hatching is lacking, unlike the two skip labels for cocoon
  // and specimen waiting times.
  static inline const std::string AdPostion_SkipBreedEgg_IsEnough = "跳过孵化道具不足";
  static inline const std::string AdPostion_Entry_Catch_Scene_ByAds = "抓捕广告进入";
  static inline const std::string AdPostion_Catch_Mantis_AddTime_ByAds = "抓捕广告补充时间";
  static inline const std::string AdPostion_Refresh_OneByOneTalent_ByAds = "1V1刷新技能";
  // An advertisement label too, although its name lacks the prefix of the others.
  static inline const std::string DayDungeon_Ads = "每日挑战副本广告次数";

  // Purchase labels have the same string type as the advertisement labels above, so the compiler
  // does not notice one passed in place of the other.
  static inline const std::string PurchasePosition_Shop = "商城";
  static inline const std::string PurchasePosition_Vip = "特权";
  static inline const std::string PurchasePosition_ThreeDayGift = "三日好礼";
  static inline const std::string PurchasePosition_BattlePass = "战令";
  static inline const std::string PurchasePosition_CommonPushGift = "推送礼包";
  static inline const std::string PurchasePosition_DivineGiftPack = "神品礼包";
  // The store variant of the pack above; the texts differ only by 商店.
  static inline const std::string PurchasePosition_DivineGiftStorePack = "神品商店礼包";
  static inline const std::string PurchasePosition_HeroUpStarGiftPack = "升星礼包";
  static inline const std::string PurchasePosition_HeroMantisTempleEnergy = "神殿注能";
};

}  // namespace game
