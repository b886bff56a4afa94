/*
 * Turns tutorial steps written as JSON into GuideItem records and offers them to the tutorial
 * driver while their screen is alive. The codec works in two stages: Prepare checks the JSON once
 * and builds a list of small setters, and each created screen then runs those setters on a fresh
 * record. GuideCtrl goes through its list every frame and passes each step to CheckGuide, which
 * asks the installed GuideStepHost whether the step may run and then adds it at once or after a
 * short delay. Nothing is offered while the guide is switched off or no host is installed.
 */
#include "game/model/GuideSteps.hpp"

#include <algorithm>
#include <initializer_list>

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "game/core/GameSettings.hpp"
#include "game/staticdata/StaticDataInterface.hpp"

namespace engine {

// Pairs each command's spelling with its number. The spellings are data, odd ones such as
// WaitDeulMove included, so changing one here affects the templates that use it.
template <>
struct EnumNames<game::GuideCommand> {
  static const std::vector<std::pair<std::string, int>>& names() {
    static const std::vector<std::pair<std::string, int>> n{
        {"None", 0},          {"OpenEgg", 1},        {"WaitMoveTogether", 2}, {"WaitPickGold", 3},
        {"FinishEgg", 4},     {"WaitBattleMove", 5}, {"WenDingBreed", 6},     {"BuWenDingBreed", 7},
        {"Intruder", 8},      {"WaitAttackIntruder", 9}, {"WaitFinishBreed", 10}, {"SellMantis", 11},
        {"FinishClickEgg", 12}, {"StartCatch", 13},  {"WaitDeulMove", 14},    {"WaitDeulAttack", 15},
        {"WaitDeulSkill", 16}, {"SupportSkill", 17}, {"WaitSupportSkill", 18}, {"UnlockSupportSkill", 19}};
    return n;
  }
};
// The numbers here and in the three tables below repeat the enumerator values declared in
// GuideSteps.hpp and must be kept in step with them by hand.
template <>
struct EnumNames<game::GuideType> {
  static const std::vector<std::pair<std::string, int>>& names() {
    static const std::vector<std::pair<std::string, int>> n{{"Click", 0}, {"Draw", 1}, {"Dialogue", 2}, {"Custom", 3}};
    return n;
  }
};
template <>
struct EnumNames<game::GuideShape> {
  static const std::vector<std::pair<std::string, int>>& names() {
    static const std::vector<std::pair<std::string, int>> n{{"Circle", 0}, {"Rect", 1}};
    return n;
  }
};
template <>
struct EnumNames<game::GuidePosition> {
  static const std::vector<std::pair<std::string, int>>& names() {
    static const std::vector<std::pair<std::string, int>> n{{"Top", 0}, {"Center", 1}, {"Bottom", 2}};
    return n;
  }
};
template <>
struct EnumNames<game::GuideContinueType> {
  static const std::vector<std::pair<std::string, int>>& names() {
    static const std::vector<std::pair<std::string, int>> n{{"ClickMask", 0}, {"ClickAll", 1}};
    return n;
  }
};

// A step authored inline on its screen's GuideCtrl: {"mGuideID": ..., "mClickImage": "path", ...};
// members left out keep their defaults, unknown members are errors. The start and end events
// bind methods of the screen's components, as a button's click does.
template <>
struct FieldCodec<std::shared_ptr<game::GuideItem>> {
  using R = game::GuideItem;
  using Part = Applier<R>;

  // The field's type F picks the codec, so one template serves strings, numbers, enums and
  // references. A missing key counts as success and adds no setter, which is how the default from
  // GuideItem survives. False means the value was present but could not be prepared.
  template <class F>
  static bool Member(const json& j, const char* key, F R::*m, std::vector<Part>& parts, PrepareContext& ctx) {
    if (!j.contains(key)) return true;
    auto a = FieldCodec<F>::Prepare(j[key], ctx);
    if (!a) return false;
    parts.push_back([a, m](R& r, const InstanceContext& ic) { a(r.*m, ic); });
    return true;
  }
  static bool Event(const json& j, const char* key, std::function<void()> R::*m, std::vector<Part>& parts,
                    PrepareContext& ctx) {
    if (!j.contains(key)) return true;
    auto a = PrepareEventBindings(j[key], ArgKind::None, ctx);
    if (!a) return false;
    parts.push_back([a, m](R& r, const InstanceContext& ic) {
      // The bound event is built per instance, and the stored function holds it through the shared
      // pointer; without that the event would be gone as soon as this setter returned.
      auto ev = std::make_shared<engine::Event<>>();
      a(*ev, ic);
      r.*m = [ev] { ev->Invoke(); };
    });
    return true;
  }

  static Applier<std::shared_ptr<R>> Prepare(const json& j, PrepareContext& ctx) {
    if (!j.is_object()) {
      ctx.Error("a tutorial step must be an object, got " + DescribeJson(j));
      return nullptr;
    }
    static const std::initializer_list<const char*> keys{
        "mGuideID",      "mGuideGroupID",     "mGuideInx",        "mTriggerCommand",     "mFinishedCommand",
        "mDelayTime",    "mMaskTouchDelayTime", "mGuideType",     "mGuideShape",         "mGuideTipsPosition",
        "mClickImage",   "mIsTempArea",       "mSceneFixSpriteRenderer", "mEnablePass",  "mIsMaskBlack",
        "mClickGuideContineType", "mIsShowHand", "mHandAngle",    "mIsNotCheckDrawLen",  "mDrawStart",
        "mDrawEnd",      "mOnGuideStart",     "mOnGuideEnd"};
    // Checked before any member is prepared, so a misspelled key is reported instead of quietly
    // leaving a default in place. A new GuideItem member needs its name in the list above as well
    // as a Member or Event call below.
    for (auto& [k, v] : j.items())
      if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return k == key; })) {
        ctx.Error("unknown tutorial step member \"" + k + "\"");
        return nullptr;
      }
    std::vector<Part> parts;
    // The && chain stops at the first member that fails, so one bad value rejects the whole step
    // and later ones are not looked at.
    bool ok = Member(j, "mGuideID", &R::mGuideID, parts, ctx) && Member(j, "mGuideGroupID", &R::mGuideGroupID, parts, ctx) &&
              Member(j, "mGuideInx", &R::mGuideInx, parts, ctx) &&
              Member(j, "mTriggerCommand", &R::mTriggerCommand, parts, ctx) &&
              Member(j, "mFinishedCommand", &R::mFinishedCommand, parts, ctx) &&
              Member(j, "mDelayTime", &R::mDelayTime, parts, ctx) &&
              Member(j, "mMaskTouchDelayTime", &R::mMaskTouchDelayTime, parts, ctx) &&
              Member(j, "mGuideType", &R::mGuideType, parts, ctx) && Member(j, "mGuideShape", &R::mGuideShape, parts, ctx) &&
              Member(j, "mGuideTipsPosition", &R::mGuideTipsPosition, parts, ctx) &&
              Member(j, "mClickImage", &R::mClickImage, parts, ctx) && Member(j, "mIsTempArea", &R::mIsTempArea, parts, ctx) &&
              Member(j, "mSceneFixSpriteRenderer", &R::mSceneFixSpriteRenderer, parts, ctx) &&
              Member(j, "mEnablePass", &R::mEnablePass, parts, ctx) && Member(j, "mIsMaskBlack", &R::mIsMaskBlack, parts, ctx) &&
              Member(j, "mClickGuideContineType", &R::mClickGuideContineType, parts, ctx) &&
              Member(j, "mIsShowHand", &R::mIsShowHand, parts, ctx) && Member(j, "mHandAngle", &R::mHandAngle, parts, ctx) &&
              Member(j, "mIsNotCheckDrawLen", &R::mIsNotCheckDrawLen, parts, ctx) &&
              Member(j, "mDrawStart", &R::mDrawStart, parts, ctx) && Member(j, "mDrawEnd", &R::mDrawEnd, parts, ctx) &&
              Event(j, "mOnGuideStart", &R::mOnGuideStart, parts, ctx) && Event(j, "mOnGuideEnd", &R::mOnGuideEnd, parts, ctx);
    if (!ok) return nullptr;
    // The setters are captured by value, so the result outlives this call and can be applied many
    // times. Each use makes a new GuideItem, so two screens from one template do not share a step.
    return [parts](std::shared_ptr<R>& out, const InstanceContext& ic) {
      out = std::make_shared<R>();
      for (auto& p : parts) p(*out, ic);
    };
  }
  // A copied screen gets its own steps; references into the copied tree follow it.
  static void Copy(const std::shared_ptr<R>& s, std::shared_ptr<R>& d, const CopyContext& cc) {
    if (!s) {
      d = nullptr;
      return;
    }
    // Copies everything first, then replaces the four references, which would otherwise still
    // point into the source tree. Any new reference member must be remapped here too.
    d = std::make_shared<R>(*s);
    d->mClickImage = cc.Remap(s->mClickImage.get());
    d->mSceneFixSpriteRenderer = cc.Remap(s->mSceneFixSpriteRenderer.get());
    d->mDrawStart = cc.Remap(s->mDrawStart.get());
    d->mDrawEnd = cc.Remap(s->mDrawEnd.get());
  }
};

}  // namespace engine

namespace game {

namespace {

// Missing settings count as the guide being off, so callers need no null test of their own.
bool GuideOff() {
  GameSettings* s = GameSettings::Instance();
  return !s || s->GAME_GUIDE_OFF;
}

}  // namespace

const Static_Guide_t* GuideItem::mGuideData() const { return StaticDataInterface::Guide.GetGuideData(mGuideID); }

// ---- GuideCtrl ----

void GuideCtrl::Update() {
  // Runs ahead of the early exits, so the base class is updated even when there are no steps to
  // offer.
  CustomBehaviour::Update();
  if (mGuideList.empty() || GuideOff() || !GuideStepHost::Get()) return;
  // A step's handlers may edit the list; the scratch copy keeps its room between frames.
  mCheckList.assign(mGuideList.begin(), mGuideList.end());
  for (auto& item : mCheckList) CheckGuide(item);
  // Drops the shared pointers now, so a step removed from mGuideList during the loop is not kept
  // alive until the next frame.
  mCheckList.clear();
}

void GuideCtrl::CheckGuide(const std::shared_ptr<GuideItem>& item) {
  GuideStepHost* manager = GuideStepHost::Get();
  // Host and switch are tested again for each step, because handling an earlier one in the same
  // frame may have changed them. The host must accept only steps whose Guide row exists, since the
  // row is read straight after.
  if (!item || GuideOff() || !manager || !manager->CheckGuide(item)) return;
  const Static_Guide_t* row = item->mGuideData();
  // Steps that cannot begin a group, and those with Index 1, are added at once. A row with IsBegin
  // set and Index 3 takes the delayed path.
  if (!row->IsBegin || row->Index == 1) {
    manager->AddGuide(item);
    return;
  }
  // A step that may open its group mid-way waits a moment, so the screen that hosts it settles.
  std::weak_ptr<GuideItem> weak = item;
  // The timer holds the step weakly, so a step whose screen is gone by then is simply skipped.
  // Update keeps offering the step during the 0.05 s, about three frames at 60 per second, so
  // several timers may be pending; each asks the host again before adding.
  StartSchedulerOnce(
      [weak] {
        auto step = weak.lock();
        GuideStepHost* m = GuideStepHost::Get();
        if (step && m && m->CheckGuide(step)) m->AddGuide(step);
      },
      0.05f);
}

// Ties the name used in templates to the class and its one authored field. The scratch list is
// left out because it is refilled on each pass.
void RegisterGuideStepTypes() {
  engine::ComponentRegistry::Register<GuideCtrl>("GuideCtrl").Field("mGuideList", &GuideCtrl::mGuideList);
}

}  // namespace game
