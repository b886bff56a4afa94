// The talent canteen, its slots, the molt result and the help page.
#include "game/collection/CanteenDialogs.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/Skeleton.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionHelpers.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/BreedRecords.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/OwnedMantis.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

// When the eat animations have played; the molt effect starts then.
constexpr float kEatTime = 1.7f;
// No molt: a further pause before the slots come back.
constexpr float kBackPause = 0.5f;
// Molt: when the molting sequence starts.
constexpr float kMoltStart = 3.167f;

using collection::User;

// Floors instead of rounding, so 0.999 reads "99%" and "100%" appears only once the value reaches
// 1. Nothing is clamped here: 1.25 reads "125%".
std::string MoltChancePercent(float v) { return std::to_string(static_cast<int64_t>(std::floor(v * 100.f))) + "%"; }

}  // namespace

// ---- slot item ----

void TalentCanteenMantisItem::RefreshItem(int64_t uid) {
  // When the lookup yields no mantis, the slot flips to its empty object and the method stops, so
  // the name, power and images keep their last values until the next mantis is set.
  auto mantis = OwnedMantis(uid);
  SetActive(mHaveObj, mantis != nullptr);
  SetActive(mEmptyObj, mantis == nullptr);
  if (!mantis) return;
  if (MantisSpineRoot* fig = mMantisSpineRoot.get()) fig->SetMantis(mantis->ID, mantis);
  const auto real = mantis->GetRealData();
  SetText(mNameTxt, TranslateText(real->name));
  SetText(mPowerTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(real->fightPower)));
  // The quality number goes straight into a sprite path below, so it must have a table row first.
  // Without one the name and power are already new, while the images, the figure's position and
  // the star badge stay as they were.
  if (!StaticDataInterface::Quality.GetQuality(real->quality)) {
    Log::Error("不存在的" + std::to_string(real->quality));
    return;
  }
  // Puts the figure back on its marker at every refill. This matters for a figure whose transform
  // PlayMolt has moved to the jump's end point.
  if (MantisSpineRoot* fig = mMantisSpineRoot.get())
    if (engine::Transform* marker = mDefaultPosTran.get()) fig->transform()->SetPosition(marker->position());
  SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(real->quality) + ".png",
            mQualityTxtImg);
  SetSprite("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" + std::to_string(real->ziZhiScore) + ".png",
         mZiZhiScoreImg);
  widgets::ShowStarBadge(mStarQualityTxt, mantis->starQuality);
}

// Switches mEmptyObj by isShow alone, whether or not the slot is filled, so ShowUI(true) must be
// followed by RefreshItem to set it right. Init and ResetSlots do this through BindAndRefill.
// mHaveObj is left alone, so hiding the controls for a feed does not switch off the filled slot's
// object.
void TalentCanteenMantisItem::ShowUI(bool isShow) {
  SetActive(mCommonObj, isShow);
  SetActive(mEmptyObj, isShow);
  SetActive(mHideObj, isShow);
  SetActive(mClickObj, isShow);
}

void TalentCanteenMantisItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  // Hands over the slot's own index, so one handler in the dialog can serve the main slot and the
  // sub slot alike.
  if (mClickCallBack) mClickCallBack(mSelectIndex);
}

// ---- the canteen ----

void TalentCanteenDialog::Start() { Init(); }

// The molt sequence and the bar tweens work on this dialog's objects, so they end with it. The
// delayed calls in StartFeed and PlayMolt take another way: they hold a Ref and do nothing once it
// yields null.
void TalentCanteenDialog::OnDestroy() {
  if (mSequeue) mSequeue->Kill(false);
  for (auto& t : mBarTweens)
    if (t) t->Kill(false);
}

void TalentCanteenDialog::Init() {
  // This animation belongs to a complete pair, so it starts hidden; ChooseCallBack shows it when
  // both slots hold a mantis.
  if (engine::SkeletonGraphic* g = mSkeletonG.get()) g->gameObject()->SetActive(false);
  SetActive(mAllUIObj, true);
  SetActive(mGMBtnObj, GameSettings::Instance()->GM_TOOL_ENBALE);
  for (auto& ref : mTalentCanteenMantisItems)
    if (TalentCanteenMantisItem* item = ref.get()) item->ShowUI(true);
  mChooseMantisUids = {-1, -1};
  // The pointer form of any_cast gives null for a missing parameter or another type, and the main
  // slot then stays at -1. The caller must store exactly an int64_t; a plain int would be ignored.
  const std::any main = GetParameter("mainMantisUid");
  if (const auto* v = std::any_cast<int64_t>(&main)) mChooseMantisUids[0] = *v;
  BindAndRefill();
  // The first fill sets the bars at once; later calls pass false and let them slide.
  RefreshGold(true);
}

// Binds the click handlers and redraws both slots from mChooseMantisUids, so callers change that
// vector first. Calling it again is harmless, because SetClick replaces the handler instead of
// adding one.
void TalentCanteenDialog::BindAndRefill() {
  for (auto& ref : mTalentCanteenMantisItems) {
    TalentCanteenMantisItem* item = ref.get();
    if (!item) continue;
    engine::Ref<TalentCanteenDialog> self(this);
    item->SetClick([self](int index) {
      if (TalentCanteenDialog* d = self.get()) d->OpenChooser(index);
    });
    const int i = item->mSelectIndex;
    // Only indexes 0 and 1 have an entry in the uid vector. An item with another index gets a
    // click handler but is not filled, and ChooseCallBack drops its index too.
    if (i >= 0 && i < 2) item->RefreshItem(mChooseMantisUids[size_t(i)]);
  }
}

void TalentCanteenDialog::OpenChooser(int index) {
  if (!mIsCanClick) return;
  // The chooser may call back after this dialog is gone, so the callback holds a Ref and checks it
  // instead of keeping a bare this.
  engine::Ref<TalentCanteenDialog> self(this);
  auto params = std::make_shared<ParamMap>();
  (*params)["TalentCanteen"] = true;
  (*params)["talentCanteenIndex"] = index;
  (*params)["mantisUids"] = mChooseMantisUids;
  (*params)["talentCanteenChooseCallBack"] = std::function<void(int, int64_t)>([self](int slot, int64_t uid) {
    if (TalentCanteenDialog* d = self.get()) d->ChooseCallBack(slot, uid);
  });
  DialogManager::CreateDialog(std::string(Constant::MyMantisDialog), params, nullptr);
}

// The way into a slot for the player's choice and for the guide's gift alike. It redraws the slot,
// stores the uid, and only then judges the pair and the odds, since both read the stored uids.
void TalentCanteenDialog::ChooseCallBack(int index, int64_t uid) {
  if (index < 0 || index > 1) return;
  for (auto& ref : mTalentCanteenMantisItems)
    if (TalentCanteenMantisItem* item = ref.get(); item && item->mSelectIndex == index) item->RefreshItem(uid);
  mChooseMantisUids[size_t(index)] = uid;
  // Looks both uids up again instead of comparing them with -1, so a uid whose mantis is no longer
  // owned counts as an empty slot.
  const bool ready = OwnedMantis(mChooseMantisUids[0]) && OwnedMantis(mChooseMantisUids[1]);
  if (engine::SkeletonGraphic* g = mSkeletonG.get()) {
    g->gameObject()->SetActive(ready);
    // The loop runs on track 0 for as long as the pair is complete. StartFeed clears the same
    // track when a feed begins, so the two must agree on the track number.
    if (engine::AnimationState* st = g->animationState()) {
      if (ready) st->SetAnimation(0, "animation", true);
      else st->ClearTrack(0);
    }
  }
  RefreshGold(false);
}

void TalentCanteenDialog::ButtonClick(const std::string& param) {
  // Unknown names leave before the click sound. It also means the last branch below can only be
  // "CertainInheritance"; a new button needs its name added here as well as a branch.
  if (param != "Close" && param != "StartFeeds" && param != "Illustrate" && param != "CertainInheritance") return;
  UiHooks::PlayDefaultClickSound();
  if (param == "Close") {
    DialogManager::DestroyDialog(this);
  } else if (param == "StartFeeds") {
    StartFeed(mIsAd);
  } else if (param == "Illustrate") {
    DialogManager::CreateDialog(std::string(Constant::TalentCanteenMsgDialog), nullptr, nullptr);
  } else {
    // The ad route feeds only from the tip dialog's callback. The flag is stored on the dialog as
    // well as passed on, so if that feed is refused, the next "StartFeeds" press still counts as
    // paid by the ad. A successful feed clears it.
    engine::Ref<TalentCanteenDialog> self(this);
    auto params = std::make_shared<ParamMap>();
    (*params)["adTipType"] = AdTipType::Surely;
    (*params)["callBack"] = std::function<void()>([self] {
      if (TalentCanteenDialog* d = self.get()) {
        d->mIsAd = true;
        d->StartFeed(true);
      }
    });
    (*params)["JudgeCanAd"] = std::function<bool()>([self] {
      // With the canteen already gone the answer is no, so the ad is not offered for a feed that
      // could not take place.
      TalentCanteenDialog* d = self.get();
      return d && d->JudgeCanAd();
    });
    DialogManager::CreateDialog(std::string(Constant::AdTipOpenDialog), params, nullptr);
  }
}

void TalentCanteenDialog::GMButtonClick(const std::string& param) {
  // Tests the setting again, so the switch does not depend on the button being hidden in Init.
  if (param != "GMMolt" || !GameSettings::Instance()->GM_TOOL_ENBALE) return;
  if (RunningManager::Instance) RunningManager::Instance->GMNextMantisIsMolt = true;
  DialogManager::AddTipDialog("GM: 必定羽化");
}

void TalentCanteenDialog::StartGuideEvent(const std::string& param) {
  if (param != "InheritGuide") return;
  // StartFeed passes this flag to the inherit call and clears it only on success, so a refused
  // guide feed can be tried again as a guide feed.
  mIsGuide = true;
  auto info = GameFunction::GetRewardMantisInfo(StaticDataInterface::Configs.GetDataById("Guide_TunShi"), -1);
  if (!info) return;
  // The gift has to be among the owned mantises before it can be chosen, because ChooseCallBack
  // finds it by uid. It always takes the sub slot, index 1.
  if (auto goods = ApiHelper::AddMyMantis(info, MantisPlace::Breed); goods && goods->mantisInfo)
    ChooseCallBack(1, goods->mantisInfo->uid);
}

// Checks what would be left after the sub is eaten, and shows a tip for the first rule that fails.
// It does not test that the slots are filled: StartFeed does so before calling it, JudgeCanAd
// afterwards.
bool TalentCanteenDialog::JudgeCanStartFeed() {
  auto& owned = User().mMyMantisInfos;
  // Three, not two: the sub leaves and two mantises must stay.
  if (owned.size() < 3) {
    DialogManager::AddTipDialog("持有螳螂不能少于两只");
    return false;
  }
  // Null entries are dropped first, since the sort and the name check below dereference each
  // pointer.
  std::vector<std::shared_ptr<MyMantisInfo>> all;
  for (const auto& [uid, m] : owned)
    if (m) all.push_back(m);
  // Strongest first. The stable sort keeps the container's order among equals, so only the first
  // of several tied leaders is protected: with powers 500, 500 and 300, the first 500 is refused
  // as a sub and the second passes this check.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return a->GetRealData()->fightPower > b->GetRealData()->fightPower;
  });
  if (!all.empty() && all.front()->uid == mChooseMantisUids[1]) {
    DialogManager::AddTipDialog("不能吞噬最高战力的螳螂");
    return false;
  }
  // Collects the distinct names that remain without the sub. With kinds A, A and B, feeding B
  // leaves only A and is refused; feeding one A leaves A and B and passes.
  std::set<std::string> names;
  for (const auto& m : all)
    if (m->uid != mChooseMantisUids[1]) names.insert(m->GetRealData()->name);
  if (names.size() < 2) {
    DialogManager::AddTipDialog("至少保留两种不同的螳螂");
    return false;
  }
  return true;
}

// Adds one question to the ordinary feed check: would the main gain anything? This way no ad is
// played for an inheritance without effect. It returns true at the first talent that would help.
bool TalentCanteenDialog::JudgeCanAd() {
  if (!JudgeCanStartFeed()) return false;
  auto main = OwnedMantis(mChooseMantisUids[0]);
  auto sub = OwnedMantis(mChooseMantisUids[1]);
  if (!main || !sub) {
    DialogManager::AddTipDialog("请选择主副螳螂");
    return false;
  }
  const auto* q = RealQualityRow(*main);
  // Without a quality row the talent limit is unknown, and the ad is allowed rather than blocked.
  if (!q) return true;
  // Gives null both for an absent talent and for a null entry, so the caller can treat the two as
  // "not held". The pointer is borrowed from main, which stays alive through this method.
  const auto held = [&](const std::string& id) -> const TalentInfo* {
    const auto* t = main->talentInfos.Find(id);
    return t && *t ? t->get() : nullptr;
  };
  // With a free talent place, a talent the main lacks counts, and so does a higher level of one it
  // holds. With a limit of 3 and two held, any new talent from the sub is enough.
  if (static_cast<int32_t>(main->talentInfos.size()) < q->MaxTalentNum) {
    for (const auto& [id, t] : sub->talentInfos)
      if (t && (!held(id) || held(id)->level < t->level)) return true;
  } else {
    // With every place taken, only talents the main already holds can improve, and those at the
    // cap are skipped. With a cap of 10, main level 4 against sub level 6 counts; 4 against 4 does
    // not, nor does a main level of 10.
    const int maxLevel = StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel");
    for (const auto& [id, t] : main->talentInfos) {
      if (!t || t->level >= maxLevel) continue;
      const auto* s = sub->talentInfos.Find(id);
      if (s && *s && (*s)->level > t->level) return true;
    }
  }
  DialogManager::AddTipDialog("没有可继承天赋");
  return false;
}

// Checks the pair, records the main's old state, asks for the inheritance, and on success plays
// either the short return or the full molt. The sub's uid stays in its slot until ResetSlots
// clears it.
void TalentCanteenDialog::StartFeed(bool isAd) {
  const int64_t mainUid = mChooseMantisUids[0], subUid = mChooseMantisUids[1];
  auto main = OwnedMantis(mainUid);
  if (!main || !OwnedMantis(subUid)) {
    DialogManager::AddTipDialog("请选择主副螳螂");
    return;
  }
  if (!JudgeCanStartFeed()) return;
  if (engine::SkeletonGraphic* g = mSkeletonG.get())
    if (engine::AnimationState* st = g->animationState()) st->ClearTrack(0);
  // Copies the talents by value before the call, because main points at the live record that the
  // inheritance changes. The result dialog needs the old talents and power for its comparison.
  std::vector<TalentInfo> oldTalents;
  for (const auto& [id, t] : main->talentInfos)
    if (t) oldTalents.push_back(*t);
  const float oldPower = main->GetRealData()->fightPower;
  const int32_t oldMolt = main->moltTimes;
  engine::Ref<TalentCanteenDialog> self(this);
  // The callback captures this method's locals by reference, so it relies on being run before
  // StartFeed returns. If the call ever answers later, main, oldMolt, oldTalents and the uids must
  // be captured by value.
  ApiHelper::InheritMantisTalent(mainUid, subUid, isAd, mIsGuide, [&](int32_t code) {
    // On a nonzero code the chosen pair and both flags stay as they are, ready for another try.
    if (code != 0) return;
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
    mIsGuide = false;
    // One video pays for one feed: left set, the next plain feed would inherit for free.
    mIsAd = false;
    // From here until ResetSlots the controls are hidden, so the eating plays without them.
    SetActive(mAllUIObj, false);
    for (auto& ref : mTalentCanteenMantisItems)
      if (TalentCanteenMantisItem* item = ref.get()) item->ShowUI(false);
    // The idle is cancelled before the eat animation starts, on this figure and on the sub's.
    if (MantisSpineRoot* fig = mMainMantisSpineRoot.get()) {
      fig->CancleIdle();
      fig->PlayEatAnim(nullptr);
    }
    if (MantisSpineRoot* fig = mFuMantisSpineRoot.get()) {
      fig->CancleIdle();
      fig->PlayBeEatAnim();
    }
    // A molt is recognised by the main's counter having moved during the call. With 2 before and 2
    // after, the slots return after 1.7 + 0.5 = 2.2 seconds; with 3 after, PlayMolt takes over and
    // the slots wait for the result dialog to close.
    if (main->moltTimes == oldMolt) {
      StartSchedulerOnce(
          [self] {
            if (TalentCanteenDialog* d = self.get())
              d->StartSchedulerOnce(
                  [self] {
                    if (TalentCanteenDialog* dd = self.get()) dd->ResetSlots();
                  },
                  kBackPause);
          },
          kEatTime);
    } else {
      PlayMolt(mainUid, main, std::move(oldTalents), oldPower);
    }
  });
}

// Sets two timers that both count from now: the effect at 1.7 seconds and the molting at 3.167.
// The sequence then takes 0.2 + 0.4 + 5 seconds, so the result dialog opens about 8.8 seconds
// after the feed. Each step checks the Ref again, because the dialog may close in between.
void TalentCanteenDialog::PlayMolt(int64_t mainUid, std::shared_ptr<MyMantisInfo> main,
                                   std::vector<TalentInfo> oldTalents, float oldPower) {
  engine::Ref<TalentCanteenDialog> self(this);
  StartSchedulerOnce(
      [self] {
        TalentCanteenDialog* d = self.get();
        if (!d) return;
        if (engine::SkeletonGraphic* g = d->mYuStartSkeletonG.get()) {
          g->gameObject()->SetActive(true);
          // The completion handler holds only the effect, not the dialog, since hiding it is all
          // that is left to do.
          engine::Ref<engine::SkeletonGraphic> effect(g);
          if (engine::AnimationState* st = g->animationState()) {
            if (auto entry = st->SetAnimation(0, "animation", false))
              entry->Complete = [effect](engine::TrackEntry&) {
                if (engine::SkeletonGraphic* e = effect.get()) e->gameObject()->SetActive(false);
              };
          }
        }
      },
      kEatTime);
  StartSchedulerOnce(
      [self, mainUid, main, oldTalents, oldPower] {
        TalentCanteenDialog* d = self.get();
        if (!d) return;
        // The changed mantis is announced when the molting starts, not when the feed succeeds, so
        // listeners hear of it about three seconds after the count message.
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPDATE_MANTIS, mainUid);
        if (d->mSequeue) d->mSequeue->Kill(false);
        // The new look is built here, ahead of the callback that turns its canvas group up, so the
        // figure is complete when it appears.
        if (MantisSpineRoot* look = d->mNewMantisSpineRoot.get()) look->SetMantis(main->ID, main);
        MantisSpineRoot* fig = d->mMainMantisSpineRoot.get();
        if (fig) fig->PlayAnim("tuipi_jump", nullptr);
        d->mSequeue = engine::Sequence::Create();
        d->mSequeue->AppendInterval(0.2f);
        // If the figure or the end point is missing, an equal pause takes the jump's place, so the
        // later steps keep their timing.
        if (fig && d->mJumpEndTran) d->mSequeue->Append(engine::tween::Move(fig->transform(), d->mJumpEndTran->position(), 0.4f));
        else d->mSequeue->AppendInterval(0.4f);
        d->mSequeue->AppendCallback([self] {
          TalentCanteenDialog* dd = self.get();
          if (!dd) return;
          if (engine::CanvasGroup* g = dd->mNewMantisCanvasGroup.get()) g->alpha = 1;
          if (MantisSpineRoot* f = dd->mMainMantisSpineRoot.get()) f->PlayAnim("tuipi_old", nullptr);
          if (MantisSpineRoot* f = dd->mNewMantisSpineRoot.get()) f->PlayAnim("tuipi_newchu", nullptr);
        });
        // A fixed wait for the two molting animations; nothing here listens for their end. If
        // either animation changes length, this number has to follow.
        d->mSequeue->AppendInterval(5.f);
        d->mSequeue->AppendCallback([self, main, oldTalents, oldPower] {
          TalentCanteenDialog* dd = self.get();
          if (!dd) return;
          // TalentDevouringDialog unpacks these with any_cast, which needs the exact type. That is
          // why main is cast to a pointer to MantisBaseInfo and the lambda is wrapped in
          // std::function<void()>; left as they are, neither would be recognised.
          auto params = std::make_shared<ParamMap>();
          (*params)["IsYu"] = true;
          (*params)["mantisBaseInfo"] = std::static_pointer_cast<MantisBaseInfo>(main);
          (*params)["oldTalentInfo"] = oldTalents;
          (*params)["olderPower"] = oldPower;
          (*params)["callBack"] = std::function<void()>([self] {
            if (TalentCanteenDialog* ddd = self.get()) ddd->ReBack();
          });
          dd->mIsAd = false;
          DialogManager::CreateDialog(std::string(Constant::TalentDevouringDialog), params, nullptr);
        });
      },
      kMoltStart);
}

// Returns to choosing with the same main and an empty sub. The order matters: ShowUI(true) turns
// on the empty objects, the sub's uid is cleared, and BindAndRefill then redraws both slots from
// the vector.
void TalentCanteenDialog::ResetSlots() {
  SetActive(mAllUIObj, true);
  for (auto& ref : mTalentCanteenMantisItems)
    if (TalentCanteenMantisItem* item = ref.get()) item->ShowUI(true);
  mChooseMantisUids[1] = -1;
  BindAndRefill();
  RefreshGold(false);
}

// Runs when the molt result is closed. Besides resetting the slots it hides the new figure, which
// the sequence had turned up, and the pair's animation.
void TalentCanteenDialog::ReBack() {
  if (engine::CanvasGroup* g = mNewMantisCanvasGroup.get()) g->alpha = 0;
  if (engine::SkeletonGraphic* g = mSkeletonG.get()) g->gameObject()->SetActive(false);
  ResetSlots();
}

// Only the width changes; the height is read back and kept. Later updates slide for 0.3 seconds,
// and a bar already at its target starts no tween.
void TalentCanteenDialog::SetBar(const engine::Ref<engine::RectTransform>& bar, float width, bool isFirst) {
  engine::RectTransform* rt = bar.get();
  if (!rt) return;
  const engine::Vec2 size = rt->sizeDelta();
  if (isFirst) {
    rt->SetSizeDelta({width, size.y});
  } else if (size.x != width) {
    // Kept in the list so that OnDestroy can stop a slide that is still running.
    mBarTweens.push_back(engine::tween::SizeDelta(rt, {width, size.y}, 0.3f)->SetEase(engine::Ease::Linear));
  }
}

// Shows the total chance, which comes from GetYuHuaProbability, and separately works out the
// main's and the sub's shares for their texts and the two bars. If a quality row is missing it
// returns early and the bars keep their last width.
void TalentCanteenDialog::RefreshGold(bool isFirst) {
  SetActive(mProprityBgObj, mChooseMantisUids[0] != -1 || mChooseMantisUids[1] != -1);
  SetText(mTotalProTxt,
          MoltChancePercent(GameFunction::GetYuHuaProbability(mChooseMantisUids[0], mChooseMantisUids[1])));
  // Both shares start at zero, so an empty slot reads "0%" without a branch of its own.
  SetText(mMainProTxt, "0%");
  SetText(mFuProTxt, "0%");
  // This quality sets the scale for the sub's share while no main is chosen; a chosen main
  // replaces it with its type's quality plus its stars.
  int q = 107;
  float a1 = 0;
  if (auto main = OwnedMantis(mChooseMantisUids[0])) {
    const auto* type = StaticDataInterface::MantisType.GetMantisType(main->ID);
    if (!type) return;
    q = type->Quality + main->starQuality;
    const auto* row = StaticDataInterface::Quality.GetQuality(q);
    if (!row) {
      Log::Error("不存在的品级" + std::to_string(q));
      return;
    }
    // Progress already stored plus the quality's base, over the amount needed. A base of 20 and a
    // total of 80 against 200 give 0.5, shown as "50%". A need of zero gives 0 instead of a
    // division by zero.
    a1 = row->EclosionValue != 0
             ? static_cast<float>(row->TemporaryEclosion + main->yuhuaTotal) / static_cast<float>(row->EclosionValue)
             : 0.f;
    SetText(mMainProTxt, MoltChancePercent(a1));
  }
  float b = 0;
  if (auto sub = OwnedMantis(mChooseMantisUids[1])) {
    const auto* subRow = RealQualityRow(*sub);
    if (!subRow) {
      const auto* type = StaticDataInterface::MantisType.GetMantisType(sub->ID);
      Log::Error("不存在的品级" + std::to_string(type ? type->Quality + sub->starQuality : 0));
      return;
    }
    const auto* mainRow = StaticDataInterface::Quality.GetQuality(q);
    // The sub's yield comes from its own quality row but is measured against the main's need. A
    // yield of 50 against 200 adds 0.25, shown as "25%".
    b = mainRow && mainRow->EclosionValue != 0
            ? static_cast<float>(subRow->GetEclosion) / static_cast<float>(mainRow->EclosionValue)
            : 0.f;
    SetText(mFuProTxt, MoltChancePercent(b));
  }
  // The bars stop at full width, though the texts may go above 100%. The blue one spans both
  // shares, so what it shows beyond the yellow is the sub's part: with 0.5 and 0.25, yellow is
  // about 296.5 wide and blue about 444.8.
  SetBar(mYellowRectTran, std::min(a1, 1.f) * mMaxFillRectWidth, isFirst);
  SetBar(mBlueRectTran, std::min(a1 + b, 1.f) * mMaxFillRectWidth, isFirst);
}

// ---- the molt result ----

void TalentDevouringDialog::Start() {
  const std::any info = GetParameter("mantisBaseInfo");
  std::shared_ptr<MantisBaseInfo> mantis;
  if (const auto* p = std::any_cast<std::shared_ptr<MantisBaseInfo>>(&info)) mantis = *p;
  // Without a mantis of the expected type nothing is filled in, and the dialog keeps the look it
  // was built with.
  if (!mantis) return;
  const auto bonus = StaticDataInterface::Configs.GetFloatArrayDataById("GrowsPowerBonus");
  // Formats one bonus line from a fraction, rounded down: 0.25 becomes "+25%" after the translated
  // name. A bonus missing from the configuration is passed in as 0 and reads "+0%".
  const auto line = [](const char* name, float v) {
    return TranslateText(name) + "：+" + std::to_string(static_cast<int64_t>(std::floor(v * 100.f))) + "%";
  };
  SetText(mAttackAddTxt, line("攻击", bonus.size() > 0 ? bonus[0] : 0.f));
  SetText(mHpAddTxt, line("生命", bonus.size() > 1 ? bonus[1] : 0.f));
  const auto real = mantis->GetRealData();
  SetSprite(widgets::CareerIconPath(real->career), mCareerImg);
  const int n = real->specialUnits;
  // The pedestal is first chosen by the special number; the check below puts the plain one back if
  // ShowSpecialMark reports no mark for a nonzero number.
  SetSprite(mAreaSlotPath + std::to_string(n) + ".png", mAreaSlotImg);
  // An unmarked kind stands on the plain pedestal.
  if (!widgets::ShowSpecialMark(mSpecialImg, n, widgets::OtherKindMark::Hide) && n != 0)
    SetSprite(mAreaSlotPath + "0.png", mAreaSlotImg);
  SetText(mNameTxt, TranslateText(real->name));
  const std::string q = std::to_string(real->quality);
  SetSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi" + q + ".png", mQualityBgImg);
  SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + q + ".png", mQualityTxtImg);
  SetText(mPowerTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(real->fightPower)));
  SetText(mZiZhiTxt, GameFunction::GetScienceNumber(static_cast<int64_t>(real->finialZiZhi)));
  SetSprite("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" + std::to_string(real->ziZhiScore) + ".png",
         mZiZhiScoreImg);
  // A missing old power counts as 0, so the whole current power then appears as the gain. The
  // pointer form is tested first because the value form of any_cast throws on a wrong type.
  const std::any older = GetParameter("olderPower");
  const float oldPower = std::any_cast<float>(&older) ? std::any_cast<float>(older) : 0.f;
  // The cast drops the fraction towards zero, so a change of 200.5 shows as 200. A loss of less
  // than one point becomes 0, which takes the arrow and colour of a gain.
  const int64_t gain = static_cast<int64_t>(real->fightPower - oldPower);
  SetText(mPowerAddTxt, GameFunction::GetScienceNumber(gain));
  SetSprite(gain >= 0 ? "Dialog/Common/Res/img_fanyu_jiantou.png" : "Dialog/Common/Res/img_fanyu_jiantou1.png",
         mPowerArrowImg);
  if (engine::Text* t = mPowerAddTxt.get())
    t->color = gain >= 0 ? engine::Color::FromRgba8(115, 229, 150) : engine::Color::FromRgba8(249, 78, 74);
  if (MantisUIRoot* fig = mMantisUIRoot.get()) fig->SetMantiParts(mantis->ID, mantis);
}

void TalentDevouringDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Career") {
    DialogManager::CreateDialog(std::string(Constant::MantisCarrerDialog), nullptr, nullptr);
    return;
  }
  if (param != "Close") return;
  // The callback is copied out before the dialog is destroyed, and called afterwards. It leads to
  // ReBack, so the canteen's slots return once this dialog has been told to go.
  const std::any cb = GetParameter("callBack");
  const auto* f = std::any_cast<std::function<void()>>(&cb);
  const std::function<void()> callBack = f ? *f : nullptr;
  DialogManager::DestroyDialog(this);
  if (callBack) callBack();
}

void TalentCanteenMsgDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

}  // namespace game
