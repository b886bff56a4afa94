/*
 * Builds a skeleton figure on its own object, swaps slot attachments to match a mantis type and
 * keeps the figure moving with idle animations. SetMantis is the entry: it makes sure the skeleton
 * exists, dresses it, starts an idle and starts one scheduler. That scheduler and the completion
 * callback work together through mIsPlayIdle: the callback lowers the flag and the next tick picks
 * a new idle. Idles and named animations share track 0, so starting one replaces the other. Parsed
 * skeleton data sits in one cache keyed by asset path.
 */
#include "game/widgets/MantisSpineRoot.hpp"

#include <map>

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/Log.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/Records.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticMantisType.hpp"

namespace game {

namespace {
// A function-local static is built on first use, so it is ready even if a caller runs during
// static start-up.
std::map<std::string, std::shared_ptr<engine::SkeletonData>>& SkeletonCache() {
  static std::map<std::string, std::shared_ptr<engine::SkeletonData>> cache;
  return cache;
}
}  // namespace

// Searches the cache by pointer. Failed loads are stored there as null, but they cannot match
// because a null data is turned away first.
std::string SkeletonDataPath(const engine::SkeletonData* data) {
  if (data)
    for (const auto& [path, d] : SkeletonCache())
      if (d.get() == data) return path;
  return "";
}

std::shared_ptr<engine::SkeletonData> LoadSkeletonData(const std::string& path) {
  auto& cache = SkeletonCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<engine::SkeletonData> data;
  if (auto text = engine::AssetCatalogue::Instance().Load<engine::TextAsset>(path)) {
    std::string error;
    data = engine::SkeletonData::Parse(text->text, &error);
    if (!data) Log::Error("skeleton " + path + ": " + error);
  } else {
    Log::Error("skeleton not found: " + path);
  }
  // Failures are stored as well, so later calls for the same path return null without reading the
  // file or logging again.
  cache[path] = data;
  return data;
}

std::string MantisSpineRoot::IdleName(MantisIdleType t) {
  switch (t) {
    case MantisIdleType::daiji: return "daiji";
    case MantisIdleType::daiji2: return "daiji2";
    case MantisIdleType::daiji3: return "daiji3";
    default: return "None";
  }
}

void MantisSpineRoot::Awake() { EnsureSpine(); }

// Can be called repeatedly: each step runs only if its result is not there yet. SetMantis calls it
// too, so dressing does not depend on Awake having run. Data already set on the component is kept;
// mSkeletonDataPath is only the fallback.
void MantisSpineRoot::EnsureSpine() {
  if (!mMantisSpine) {
    auto* g = gameObject()->GetComponent<engine::SkeletonGraphic>();
    mMantisSpine = g ? g : gameObject()->AddComponent<engine::SkeletonGraphic>();
  }
  engine::SkeletonGraphic* spine = mMantisSpine.get();
  if (spine && !spine->valid()) {
    if (!spine->skeletonDataAsset) spine->skeletonDataAsset = LoadSkeletonData(mSkeletonDataPath);
    if (spine->skeletonDataAsset) spine->Initialize(false);
  }
}

engine::Skeleton* MantisSpineRoot::skeleton() const { return mMantisSpine ? mMantisSpine->skeleton() : nullptr; }
engine::AnimationState* MantisSpineRoot::state() const {
  return mMantisSpine ? mMantisSpine->animationState() : nullptr;
}

// Slots are numbered from 1. Family "qianbi" with count 4 and mod "12" puts "qianbi1_12" on slot
// "qianbi1" and goes on to "qianbi4_12" on "qianbi4".
void MantisSpineRoot::Dress(const std::string& family, int count, const std::string& mod) {
  engine::Skeleton* s = skeleton();
  if (!s) return;
  for (int i = 1; i <= count; ++i) {
    const std::string slot = family + std::to_string(i);
    s->SetAttachment(slot, slot + "_" + mod);
  }
}

// For slots without a number: "tou" with mod "12" gets "tou_12".
void MantisSpineRoot::DressOne(const std::string& slot, const std::string& mod) {
  if (engine::Skeleton* s = skeleton()) s->SetAttachment(slot, slot + "_" + mod);
}

void MantisSpineRoot::SetMantis(const std::string& mantisTypeID, std::shared_ptr<MantisBaseInfo> myMantisInfo) {
  // Stored before the parts are dressed, because the body case reads moltTimes from it to choose
  // the wings.
  mMantisInfo = std::move(myMantisInfo);
  const auto* type = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
  if (!type) return;
  EnsureSpine();
  for (const auto* id : {&type->AccessoryHead, &type->AccessoryBody, &type->AccessoryClaw}) {
    const auto* part = StaticDataInterface::MantisBodyParts.GetMantisPart(*id);
    if (!part) continue;
    const std::string& mod = part->Mod;
    // The part's own Position selects the slots, not the field its id came from. A part that is
    // not found is skipped, and its slots keep what they wore.
    switch (static_cast<MantisPartType>(part->Position)) {
      case MantisPartType::Head:
        DressOne("tou", mod);
        Dress("chujiao", 2, mod);
        break;
      case MantisPartType::Claw:
        Dress("qianjiao", 2, mod);
        Dress("qianbi", 4, mod);
        Dress("dao", 2, mod);
        break;
      case MantisPartType::Body: {
        Dress("qiantui", 5, mod);
        Dress("houtui", 5, mod);
        Dress("houjiao", 2, mod);
        DressOne("shenti", mod);
        DressOne("weiba", mod);
        mBodyPartData = part;
        // "0" is the wing model of a mantis without a record or with moltTimes 0, giving
        // "chibang1_0" to "chibang4_0". From the first molt on, the body's Mod is used, such as
        // "chibang1_12".
        std::string wing = "0";
        if (mMantisInfo && mMantisInfo->moltTimes >= 1 && mBodyPartData) wing = mBodyPartData->Mod;
        Dress("chibang", 4, wing);
        break;
      }
      default: break;
    }
  }
  // Clears the track with no mixing time, so whatever the figure was playing is dropped before the
  // new idle.
  if (engine::AnimationState* st = state()) st->SetEmptyAnimation(0, 0);
  PlayRandomIdle();
  // The test keeps a single scheduler however often the figure is dressed again.
  if (mSchedulerUid == -1) mSchedulerUid = StartScheduler([this] { RandomMantisIdle(); }, 1.f, -1);
}

void MantisSpineRoot::PlayRandomIdle() {
  mIsPlayIdle = true;
  engine::AnimationState* st = state();
  if (!st || mMantisIdleTypes.empty()) return;
  const auto pick = mMantisIdleTypes[static_cast<size_t>(RandomHelper::RandomRange(0, int(mMantisIdleTypes.size())))];
  // Played without looping, so that it completes and a different idle can follow.
  if (auto entry = st->SetAnimation(0, IdleName(pick), false)) {
    engine::Ref<MantisSpineRoot> self(this);
    // Only lowers the flag; the scheduler tick starts the next idle. The Ref covers a figure
    // destroyed before its animation ends.
    entry->Complete = [self](engine::TrackEntry&) {
      if (MantisSpineRoot* s = self.get()) s->mIsPlayIdle = false;
    };
  }
}

void MantisSpineRoot::RandomMantisIdle() {
  if (mIsPlayIdle) return;
  PlayRandomIdle();
}

// callBack runs when the animation completes, and not at all if there is no animation state.
// mIsPlayIdle is not changed here, so a tick that finds it false starts an idle over this
// animation; CancleIdle beforehand prevents that.
void MantisSpineRoot::PlayAnim(const std::string& name, std::function<void()> callBack) {
  engine::AnimationState* st = state();
  if (!st) return;
  if (auto entry = st->SetAnimation(0, name, false))
    entry->Complete = [callBack = std::move(callBack)](engine::TrackEntry&) {
      if (callBack) callBack();
    };
}

void MantisSpineRoot::PlayEatAnim(std::function<void()> callBack) { PlayAnim("tunshi", std::move(callBack)); }
void MantisSpineRoot::PlayBeEatAnim() { PlayAnim("beitunshi", nullptr); }

// Stops the idles for good: the raised flag blocks RandomMantisIdle, and the uid reset to -1 lets
// the next SetMantis start a new scheduler.
void MantisSpineRoot::CancleIdle() {
  if (engine::AnimationState* st = state()) st->SetEmptyAnimation(0, 0);
  mIsPlayIdle = true;
  RemoveScheduler(mSchedulerUid);
  mSchedulerUid = -1;
}

// Empties the track only; unlike CancleIdle, it leaves the scheduler and mIsPlayIdle as they are.
void MantisSpineRoot::SetEmptyAnim() {
  if (engine::AnimationState* st = state()) st->SetEmptyAnimation(0, 0);
}

// Scales the time of all animations on the figure, so completion callbacks come earlier or later
// with it.
void MantisSpineRoot::SetSpeed(float speed) {
  if (mMantisSpine) mMantisSpine->timeScale = speed;
}

void MantisSpineRoot::SetShowOrHide(bool isShow) { gameObject()->SetActive(isShow); }

// Multiplies the current scale rather than setting a side: x 0.8 with flip -1 becomes -0.8, and a
// second call with -1 turns it back to 0.8.
void MantisSpineRoot::SetOpposite(float flip) {
  const engine::Vec3 s = transform()->localScale();
  transform()->SetLocalScale({s.x * flip, s.y, 0});
}

void MantisSpineRoot::SetColor(engine::Color color) {
  if (mMantisSpine) mMantisSpine->SetColor(color);
}

}  // namespace game
