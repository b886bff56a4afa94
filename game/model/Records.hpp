// The record types held by the player record. Plain records: every field starts at 0, false or
// empty. Records that the rules hand around by reference (and that may be missing) are held
// through std::shared_ptr; a null one saves as JSON null.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/SaveJsonFwd.hpp"
#include "game/model/AttributeType.hpp"
#include "game/model/ModelEnums.hpp"

namespace engine {

// Loading builds a new object and swaps it in last, so records that shared the old pointer keep
// the old one, and p is left as it was if get_to throws.
template <typename T>
struct SaveSerializer<std::shared_ptr<T>, void> {
  template <class J>
  static void to_json(J& j, const std::shared_ptr<T>& p) {
    if (p) j = *p;
    else j = nullptr;
  }
  template <class J>
  static void from_json(const J& j, std::shared_ptr<T>& p) {
    if (j.is_null()) {
      p.reset();
      return;
    }
    auto v = std::make_shared<T>();
    j.get_to(*v);
    p = std::move(v);
  }
};

// The same pointer rule for the streaming reader. The null test has to come first, because Read on
// the pointee expects a real value.
template <typename T>
struct SaveRead<std::shared_ptr<T>, void> {
  static void Read(SaveReader& r, std::shared_ptr<T>& p) {
    if (r.TakeNull()) {
      p.reset();
      return;
    }
    auto v = std::make_shared<T>();
    r.Read(*v);
    p = std::move(v);
  }
};

// The pointee is written with no wrapper of its own. The null branch still writes a value, so an
// entry in a list or under a key keeps its place.
template <typename T>
struct SaveWrite<std::shared_ptr<T>, void> {
  static void Write(SaveWriter& w, const std::shared_ptr<T>& p) {
    if (p) w.Write(*p);
    else w.Null();
  }
};

}  // namespace engine

namespace game {

// Shop rows carry these numbers as plain integers that are cast to this type, so renumbering
// changes what existing table rows grant. A row of type 5 (Gift) names another offer in its ID,
// and ReceiveShopGoods then grants that offer's contents.
enum class GoodsType : int32_t { None = 0, Props = 1, MantisPart = 2, Mantis = 3, HeroMantis = 4, Gift = 5 };

struct TalentInfo {
  std::string Id;
  int32_t level = 0;
};
MANTIS_SAVE_DECLARE(TalentInfo)

struct TaskInfo {
  std::string taskID;
  int32_t times = 0;
  TaskStatus taskStatus = TaskStatus::None;
};
MANTIS_SAVE_DECLARE(TaskInfo)

// Derived values of an ordinary mantis; never saved.
struct MantisProperty {
  std::string name;
  int32_t quality = 0;
  float fightPower = 0;
  engine::OrderedMap<AttributeType, float> attributes;
  int32_t career = 0;
  engine::OrderedMap<MantisPartType, std::string> parts;
  float finialZiZhi = 0;
  int32_t ziZhiScore = 0;
  int32_t specialUnits = 0;
};

// Derived values of a hero mantis; never saved.
struct HeroMantisProperty : MantisProperty {
  std::string starUpMaterialID;
  std::string skillUpMaterialID;
  int32_t skillUpMaterialValue = 0;
};

// Common part of the mantis records. The saved fields are the source, and mantisProperty is a
// cache built from them, so code that changes an input must call ClearCacheData or GetRealData
// goes on returning the old values.
struct MantisBaseInfo {
  int64_t uid = 0;
  std::string ID;
  float hunger = 0;
  float extraZiZhi = 0;
  engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>> talentInfos;
  int32_t moltTimes = 0;
  int32_t starQuality = 0;
  bool isLock = false;
  int64_t yuhuaTotal = 0;
  // Filled by the first GetRealData, dropped by ClearCacheData; not part of the save.
  std::shared_ptr<MantisProperty> mantisProperty;

  // Virtual because derived records are also held through pointers to this base.
  virtual ~MantisBaseInfo() = default;
  std::shared_ptr<MantisProperty> GetRealData();
  // Drops this record's reference only. A caller still holding the pointer it got from GetRealData
  // keeps the old values alive, and they no longer update.
  void ClearCacheData() { mantisProperty.reset(); }
};
MANTIS_SAVE_DECLARE(MantisBaseInfo)

struct MyMantisInfo : MantisBaseInfo {
  int64_t index = 0;
  MantisPlace place = MantisPlace::None;
};
MANTIS_SAVE_DECLARE(MyMantisInfo)

struct SampleMantisInfo : MantisBaseInfo {};
MANTIS_SAVE_DECLARE(SampleMantisInfo)

struct HeroMantisBaseInfo {
  int64_t uid = 0;
  std::string ID;
  engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>> talentInfos;
  int32_t level = 0;
  int32_t star = 0;
  int64_t mWearMantisUid = 0;
  // Cache with the same rule as in MantisBaseInfo. RunningManager clears it for the player's
  // heroes whenever the global attribute totals are rebuilt.
  std::shared_ptr<HeroMantisProperty> mantisProperty;

  virtual ~HeroMantisBaseInfo() = default;
  std::shared_ptr<HeroMantisProperty> GetRealData();
  void ClearCacheData() { mantisProperty.reset(); }
};
MANTIS_SAVE_DECLARE(HeroMantisBaseInfo)

struct MyHeroMantisInfo : HeroMantisBaseInfo {};
MANTIS_SAVE_DECLARE(MyHeroMantisInfo)

struct MantisEggInfo {
  // Copies of the parents taken when the egg was laid.
  std::shared_ptr<MyMantisInfo> mantisInfo1;
  std::shared_ptr<MyMantisInfo> mantisInfo2;
  int32_t slotIndex = 0;
  int32_t quality = 0;
  int32_t downTime = 0;
  int64_t openPrice = 0;
  std::shared_ptr<MantisBaseInfo> childMantisInfo;
};
MANTIS_SAVE_DECLARE(MantisEggInfo)

struct MantisWarPositionInfo {
  int32_t px = 0;
  int32_t py = 0;
  int64_t uid = 0;
};
MANTIS_SAVE_DECLARE(MantisWarPositionInfo)

struct TrainEventInfo {
  int64_t eventUID = 0;
  int64_t mantisUID = 0;
  int32_t eventID = 0;
  int32_t rewardType = 0;
  float selectRewardCount = 0;
  float cancleRewardCount = 0;
  std::shared_ptr<TalentInfo> talentInfo;
};
MANTIS_SAVE_DECLARE(TrainEventInfo)

struct SpecimenSlotInfo {
  int32_t slotIndex = 0;
  SpecimenSlotStatue statue = SpecimenSlotStatue::Free;
  std::string mantisID;
  int64_t downTime = 0;
};
MANTIS_SAVE_DECLARE(SpecimenSlotInfo)

struct PurchaseShopInfo {
  std::string goodsID;
  // Compared with the offer's SellTimes to tell when it is sold out. Several ownership checks ask
  // only whether the record exists, so adding an empty record already makes an offer count as
  // bought.
  int32_t buyTimes = 0;
  int64_t downTime = 0;
};
MANTIS_SAVE_DECLARE(PurchaseShopInfo)

struct ThreeDayGiftInfo {
  std::string giftID;
  // The day to claim next, counted from 1. Buying sets 1 and false; the first claim makes it 2 and
  // true, so after a claim it already points at the following day while isSigin blocks it.
  int32_t dayIndex = 0;
  bool isSigin = false;
};
MANTIS_SAVE_DECLARE(ThreeDayGiftInfo)

// One reward or cost entry; saved only inside a pushed offer.
struct GoodsInfo {
  GoodsType type = GoodsType::None;
  std::string ID;
  int64_t count = 0;
  // May be null even when type is Mantis; OpenGoodsMsgDialog then makes a record from ID.
  std::shared_ptr<MantisBaseInfo> mantisInfo;
  int64_t mantisIndex = 0;
  // Needed for a hero entry to be shown: unlike a mantis, a hero has no fallback made from ID.
  std::shared_ptr<HeroMantisBaseInfo> heroMantisInfo;
};
MANTIS_SAVE_DECLARE(GoodsInfo)

struct GiftPushInfo {
  std::string giftID;
  int64_t pushTimes = 0;
  // While above 0, this holds back pushes of every offer with the same GiftType, not just this
  // one.
  int64_t coolTime = 0;
  int64_t limitTime = 0;
  // Drawn when the record is created, so later pushes of the same offer keep the same bonus.
  // Buying the offer grants these and erases the record.
  std::vector<std::shared_ptr<GoodsInfo>> rewardInfos;
};
MANTIS_SAVE_DECLARE(GiftPushInfo)

struct MantisBuildInfo {
  int32_t buildID = 0;
  int32_t buildLevel = 0;
};
MANTIS_SAVE_DECLARE(MantisBuildInfo)

struct DayDungeonChallengeInfo {
  int32_t dungeonType = 0;
  int32_t difficult = 0;
  int32_t challenTimes = 0;
  int32_t addAdsTimes = 0;
  int32_t addDiamondTimes = 0;
};
MANTIS_SAVE_DECLARE(DayDungeonChallengeInfo)

// Derived production limits of a totem; never saved.
struct TotemInfoProperty {
  int64_t maxProduceCount = 0;
  float intervalProduceCount = 0;
};

struct HeroMantisTotemInfo {
  int32_t totemId = 0;
  int32_t totemLevel = 0;
  float goodsCount = 0;
  std::shared_ptr<TotemInfoProperty> totemProperty;

  // Computed once, then cached until ClearCacheData.
  std::shared_ptr<TotemInfoProperty> GetRealData();
  // To be called after a change to anything the limits are computed from, since GetRealData does
  // not notice such a change itself.
  void ClearCacheData() { totemProperty.reset(); }
};
MANTIS_SAVE_DECLARE(HeroMantisTotemInfo)

struct BattlePassRewardInfo {
  int32_t chapterID = 0;
  bool freeReward = false;
  bool payReward = false;
};
MANTIS_SAVE_DECLARE(BattlePassRewardInfo)

}  // namespace game
