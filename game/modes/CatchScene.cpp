/*
 * Runs a timed catch round: grass spots light up and rustle, and the player drags to aim a cage
 * and lets go to throw it. CastController turns pointer events into a dotted arc, and Release
 * sends the cage to the last dot and starts CatchMantis on CatchUIDialog. That routine looks for a
 * spot near the target, asks ApiHelper for the catch and shows the reward, whose callback resumes
 * the run or opens the results. The flag mIsCanCatch gates the clock, the spawning and, outside
 * the tutorial, the aiming. Spots have their own pause flag, so code that stops or resumes a run
 * usually sets both.
 */
#include "game/modes/CatchScene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/world/Camera.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/mainscreen/GuideManager.hpp"
#include "game/mainscreen/GuideViews.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/modes/ModesTypes.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticCatch.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/GuidePlacement.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;

namespace {

void PlaySound(std::string_view path, float volume) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(std::string(path), true, volume);
}

}  // namespace

// ---- grass spot ----

float CatchVoiceWidget::GetSoundVolume(int32_t voiceIndex) {
  switch (voiceIndex) {
    case 1: return 0.2f;
    case 2: return 0.4f;
    case 3: return 0.6f;
    case 4: return 0.8f;
    case 5: return 1.0f;
    default: return 1.0f;
  }
}

// Waits in seconds between rustles, used front to back and then refilled. The last wait of a list
// ends without a sound, and an unknown index gives an empty list and so a silent spot.
std::vector<float> CatchVoiceWidget::InitSoundInterval(int32_t voiceIndex) {
  switch (voiceIndex) {
    case 1: return {0.2f, 1.0f};
    case 2: return {0.2f, 0.33f, 0.67f};
    case 3: return {0.13f, 0.3f, 0.37f, 0.4f};
    case 4: return {0.16f, 0.3f, 0.31f, 0.43f};
    case 5: return {0.13f, 0.24f, 0.23f, 0.23f, 0.37f};
    default: return {};
  }
}

void CatchVoiceWidget::Start() {
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_UPDATE_CATCH_EFFECT, this);
}

void CatchVoiceWidget::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

// Effect settings changed while the spot is hidden are picked up later, as InitVoice refreshes
// too.
void CatchVoiceWidget::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_UPDATE_CATCH_EFFECT && mIsShow) RefreshEffect();
}

void CatchVoiceWidget::InitVoice(int32_t voiceIndex, float lifeTime) {
  VoiceIndex = voiceIndex;
  mIsShow = true;
  mIsPasue = false;
  SetActive(mVoiceRoot, true);
  const std::string n = std::to_string(voiceIndex);
  PlaySkeleton(mVoiceAnim, "animation", true);
  if (engine::SkeletonAnimation* v = mVoiceAnim.get())
    if (v->skeleton()) v->skeleton()->SetAttachment("jianying", "jianying_" + n);
  PlaySkeleton(mLightAnim, "daohuang" + n, true);
  PlaySkeleton(mFlowerAnim, "dong" + n, true);
  // A whole second less or none: the upper bound of the range is excluded.
  mDestroyDownTime = lifeTime + static_cast<float>(RandomHelper::RandomRange(-1, 1));
  // Has to follow the light animation above and the setting of VoiceIndex: it picks the light
  // again and lets the developer settings override it.
  RefreshEffect();
  mSoundIntervals = InitSoundInterval(voiceIndex);
  mSoundDownTime = mSoundIntervals.empty() ? 0.f : mSoundIntervals.front();
}

// The countdowns are left as they are; Update ignores them while mIsShow is false, and InitVoice
// sets them afresh.
void CatchVoiceWidget::HideVoice() {
  mIsShow = false;
  SetActive(mVoiceRoot, false);
  PlaySkeleton(mFlowerAnim, "budong", true);
}

void CatchVoiceWidget::RefreshEffect() {
  // Without a RunningManager the silhouette is off, the glow is on and the light follows
  // VoiceIndex. With GMCatchSelectLight at 0, a spot of index 3 plays daohuang1 instead of
  // daohuang3.
  const RunningManager* r = RunningManager::Instance;
  const bool silhouette = r && r->GMCatchSelectMantis;
  const bool glow = !r || r->GMCatchSelectShowLight;
  const int32_t light = r ? r->GMCatchSelectLight : 1;
  SetActive(mVoiceAnim, silhouette);
  SetActive(mLightAnim, glow);
  PlaySkeleton(mLightAnim, light <= 0 ? std::string("daohuang1") : "daohuang" + std::to_string(VoiceIndex), true);
}

void CatchVoiceWidget::Update() {
  // A paused spot stops here, so neither its lifetime nor its sound rhythm runs down during a
  // throw or a dialog that froze it.
  if (!mIsShow || mIsPasue) return;
  const float dt = engine::Time::deltaTime();
  mDestroyDownTime -= dt;
  if (mDestroyDownTime <= 0) {
    HideVoice();
    return;
  }
  if (mSoundDownTime > 0) mSoundDownTime -= dt;
  if (mSoundDownTime > 0) return;
  // The size test keeps the last wait silent. Index 2 has waits 0.2, 0.33 and 0.67: it rustles at
  // about 0.2 s and 0.53 s, passes 1.2 s in silence, refills, and rustles again at 1.4 s.
  if (mSoundIntervals.size() >= 2 && RunningManager::Instance && RunningManager::Instance->GMCatchSelectOpenSound)
    PlaySound(kRustleSound, GetSoundVolume(VoiceIndex));
  if (!mSoundIntervals.empty()) mSoundIntervals.erase(mSoundIntervals.begin());
  if (mSoundIntervals.empty()) mSoundIntervals = InitSoundInterval(VoiceIndex);
  if (!mSoundIntervals.empty()) mSoundDownTime = mSoundIntervals.front();
}

// ---- run controller ----

void CatchUIDialog::Awake() { instance_ = engine::Ref<CatchUIDialog>(this); }

void CatchUIDialog::OnDestroy() {
  // Cleared only while it still points here, so a controller that registered itself later is not
  // dropped.
  if (instance_.get() == this) instance_ = {};
}

// Spreads the configured spots over the part of the round that allows spawning: 60 s with a 10 s
// tail and 10 spots gives one each 5 s. A count of zero returns 0 instead of dividing by it.
float CatchUIDialog::VoiceInterval() const {
  return mVoiceNumber > 0 ? (mAllDownTime - mEndOffTime) / static_cast<float>(mVoiceNumber) : 0.f;
}

int32_t CatchUIDialog::VisibleVoiceCount() const {
  int32_t n = 0;
  for (const auto& v : mCatachVoiceItems)
    if (v && v->IsShow()) ++n;
  return n;
}

void CatchUIDialog::Start() {
  const auto& config = StaticDataInterface::Configs;
  mVoiceNumber = config.GetIntDataById("CatchVoiceCount");
  mEndOffTime = static_cast<float>(config.GetIntDataById("CatchEndOffTime"));
  mMaxVoiceCount = config.GetIntDataById("CatchVoiceNumber");
  mAllDownTime = static_cast<float>(config.GetIntDataById("CatchAllDownTime"));
  mCurDownTime = mAllDownTime;
  if (engine::Image* bar = mProgress.get()) bar->SetFillAmount(1);
  // Needs the count, tail and total time read above. It also delays the first spot by one full
  // interval.
  mVoiceInterval = VoiceInterval();
  // Figures start hidden and placeholder icons visible; ShowCatchMantis swaps one pair per catch.
  for (const auto& fig : mMantisUiIcons) SetActive(fig, false);
  for (const auto& icon : mMantisIcons) SetActive(icon, true);
  if (CastController* cast = mCastCtrl.get()) cast->InitCast();
  for (const auto& v : mCatachVoiceItems)
    if (CatchVoiceWidget* w = v.get()) w->HideVoice();
  SetActive(mGMObj, GameSettings::Instance() && GameSettings::Instance()->GM_TOOL_ENBALE);

  mIsCanCatch = true;
  if (AudioManager::Instance) AudioManager::Instance->PlayBgMusic("Sound/CatchSceneBg.mp3", true, 0.5f);
  // Starts the idle clock at scene start, so the guide hand waits its full delay before it first
  // appears.
  lasterTime = static_cast<float>(engine::Time::time());
  if (GuideHand* hand = mGuideHand.get()) {
    if (mStartPoint && mEndPoint)
      hand->StartDrawGuideByPos(mStartPoint->transform()->localPosition(), mEndPoint->transform()->localPosition());
    // The path is prepared now, but the hand stays hidden until UpdateGuideHand finds the player
    // idle.
    hand->gameObject()->SetActive(false);
  }
}

void CatchUIDialog::Update() {
  CustomBehaviour::Update();
  if (!mIsCanCatch) return;
  const float dt = engine::Time::deltaTime();
  mCurDownTime -= dt;
  // TimeOut clears mIsCanCatch, so the next frame returns at the top and the offer is not raised
  // again frame after frame.
  if (mCurDownTime <= 0) {
    mCurDownTime = 0;
    TimeOut();
  }
  // No new spots in the last mEndOffTime seconds.
  if (mCurDownTime >= mEndOffTime) {
    mVoiceInterval -= dt;
    // The flag is tested again because TimeOut may have just cleared it: with a tail of 0 the
    // outer test still passes at time 0.
    if (mVoiceInterval <= 0 && mIsCanCatch) {
      mVoiceInterval = VoiceInterval();
      SpawnVoice();
    }
  }
  if (engine::Image* bar = mProgress.get()) bar->SetFillAmount(mAllDownTime > 0 ? mCurDownTime / mAllDownTime : 0.f);
  UpdateGuideHand();
}

void CatchUIDialog::UpdateGuideHand() {
  nowTime = static_cast<float>(engine::Time::time());
  GuideHand* hand = mGuideHand.get();
  // Touches and the mouse both count as held input.
  if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0)) {
    lasterTime = nowTime;
    if (hand) hand->gameObject()->SetActive(false);
    return;
  }
  const bool guiding = GuideManager::Instance() && GuideManager::Instance()->IsGuiding();
  // The hand needs more than maxTimeOffset seconds without input, and stays away while a tutorial
  // or dialog has the player's attention.
  if (hand && nowTime - lasterTime > maxTimeOffset && !guiding && !DialogManager::IsDialogExist())
    hand->gameObject()->SetActive(true);
}

void CatchUIDialog::SpawnVoice() {
  // A full field skips this turn; the caller has already restarted the interval, so the next try
  // comes one interval later.
  if (VisibleVoiceCount() >= mMaxVoiceCount) return;
  std::vector<CatchVoiceWidget*> hidden;
  for (const auto& v : mCatachVoiceItems)
    if (CatchVoiceWidget* w = v.get(); w && !w->IsShow()) hidden.push_back(w);
  if (hidden.empty()) return;
  // The upper bound is excluded, so the index stays inside the list, which is known not to be
  // empty here.
  CatchVoiceWidget* spot = hidden[static_cast<size_t>(RandomHelper::RandomRange(0, static_cast<int>(hidden.size())))];
  // The lifetime spans as many intervals as spots may show at once: 5 s with a maximum of 3 gives
  // 15 s, before InitVoice's random second.
  spot->InitVoice(StaticDataInterface::CatchMantis.GetRandomCatchData(),
                  VoiceInterval() * static_cast<float>(mMaxVoiceCount));
  const auto& finished = UserModel::Instance()->mFinishedGuideGroupList;
  // Until the player has finished this guide group, a new spot halts the run for the tutorial.
  // IsHasGuide keeps aiming possible meanwhile, and EndGuideEvent resumes the run.
  if (std::find(finished.begin(), finished.end(), kGuideGroup) == finished.end()) {
    IsHasGuide = true;
    mIsCanCatch = false;
    FreezeVoices(true);
    if (GuideManager* guide = GuideManager::Instance()) guide->TriggerCommand(GuideCommand::StartCatch);
  }
}

void CatchUIDialog::FreezeVoices(bool freeze) {
  // Freezing touches visible spots, while unfreezing clears hidden ones too, such as a spot that
  // was hidden by its catch while frozen.
  for (const auto& v : mCatachVoiceItems)
    if (CatchVoiceWidget* w = v.get(); w && (w->IsShow() || !freeze)) w->mIsPasue = freeze;
}

void CatchUIDialog::EndGuideEvent(const std::string& parameter) {
  if (parameter != "endGuide") return;
  mIsCanCatch = true;
  FreezeVoices(false);
  IsHasGuide = false;
}

// Finds the nearest visible spot first and checks the radius afterwards; a distance of exactly
// kCatchRadius still counts. Null means a miss.
CatchVoiceWidget* CatchUIDialog::IsCatchMantis(engine::Vec3 position) const {
  CatchVoiceWidget* best = nullptr;
  float bestDistance = 0;
  for (const auto& v : mCatachVoiceItems) {
    CatchVoiceWidget* w = v.get();
    if (!w || !w->IsShow()) continue;
    const float d = GameFunction::getDistanceByPoint(w->transform()->position(), position);
    // Only a strictly nearer spot replaces the one found: on a tie the earlier spot wins.
    if (!best || d < bestDistance) {
      best = w;
      bestDistance = d;
    }
  }
  return best && bestDistance <= kCatchRadius ? best : nullptr;
}

engine::Routine CatchUIDialog::CatchMantis(engine::Vec3 position, float delayTime) {
  // Frozen for the whole flight, so a spot that was visible at the throw can't expire before the
  // cage lands.
  FreezeVoices(true);
  mIsCanCatch = false;
  // The delay is the flight time from StartFly, so the hit test happens as the cage arrives.
  co_await engine::WaitForSeconds{delayTime};
  CatchVoiceWidget* spot = IsCatchMantis(position);
  CastController* cast = mCastCtrl.get();
  if (!spot) {
    // A miss waits for the failure animation before the run resumes, so the next throw starts with
    // the cage back in place.
    if (cast) co_await cast->EndFlay(false);
    mIsCanCatch = true;
    // Looked up again because the controller may have gone during the wait.
    if (CastController* c = mCastCtrl.get()) c->InitCast();
    FreezeVoices(false);
    co_return;
  }
  // Not awaited: the success animation takes about 1.5 s and plays alongside the wait below.
  if (cast) cast->EndFlay(true);
  // Held as a Ref across the wait, so a spot destroyed meanwhile reads as null and index 0 is
  // sent, instead of a dangling pointer being used.
  engine::Ref<CatchVoiceWidget> caught(spot);
  co_await engine::WaitForSeconds{kCatchDelay};
  const int32_t index = caught ? caught->VoiceIndex : 0;
  if (CatchVoiceWidget* w = caught.get()) w->HideVoice();
  // The reply may come after the scene has closed; the Ref then yields null and the reply is
  // dropped.
  engine::Ref<CatchUIDialog> self(this);
  ApiHelper::StartCatchMantis(index, [self](int32_t code, const std::shared_ptr<GoodsInfo>& goods) {
    // A refusal has shown its tip; the run stays stopped and the close button still ends it.
    if (code != 0 || !goods) return;
    if (CatchUIDialog* d = self.get()) d->ShowCatchMantis(goods);
  });
}

void CatchUIDialog::ShowCatchMantis(const std::shared_ptr<GoodsInfo>& goodsInfo) {
  if (!goodsInfo || !goodsInfo->mantisInfo) return;
  // Recorded before the dialog opens, so ReceiveCatchMantis already counts this catch when the
  // dialog calls back.
  mCatchMantisInfos.push_back(goodsInfo->mantisInfo);
  // The new entry's index picks its slot: the first catch fills figure 0 and hides icon 0.
  const size_t n = mCatchMantisInfos.size() - 1;
  if (n < mMantisUiIcons.size())
    if (MantisUIRoot* fig = mMantisUiIcons[n].get()) {
      fig->gameObject()->SetActive(true);
      fig->SetMantisSpecimentParts(goodsInfo->mantisInfo->ID, -1);
    }
  if (n < mMantisIcons.size()) SetActive(mMantisIcons[n], false);
  engine::Ref<CatchUIDialog> self(this);
  // The callback is wrapped in std::function on purpose: a reader that casts to that exact type,
  // as the result dialog does, would not find a bare lambda.
  auto params = std::make_shared<ParamMap>();
  (*params)["mantisInfo"] = goodsInfo;
  (*params)["isBreed"] = false;
  (*params)["callBack"] = std::function<void()>([self] {
    if (CatchUIDialog* d = self.get()) d->ReceiveCatchMantis();
  });
  DialogManager::CreateDialog(std::string(Constant::ShowRewardMantisDialog), params, nullptr);
}

// Runs when the reward dialog calls back. Below the quota the round goes on with the time it had
// left, as the clock stood still since the throw.
void CatchUIDialog::ReceiveCatchMantis() {
  if (static_cast<int32_t>(mCatchMantisInfos.size()) < mCatchNumberValue) {
    mIsCanCatch = true;
    if (CastController* c = mCastCtrl.get()) c->InitCast();
    FreezeVoices(false);
    return;
  }
  ShowResults();
}

void CatchUIDialog::TimeOut() {
  mIsCanCatch = false;
  // With the quota reached there is nothing to extend, so no offer is made.
  if (static_cast<int32_t>(mCatchMantisInfos.size()) >= mCatchNumberValue) return;
  DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPostion_Catch_Mantis_AddTime_ByAds);
  engine::Ref<CatchUIDialog> self(this);
  DialogManager::AddPopDialog(
      "未达到捕捉次数上限，是否要观看广告增加时长？",
      [self] {
        GameFunction::ShowRewardAd(DataConstant::AdPostion_Catch_Mantis_AddTime_ByAds, [self] {
          if (CatchUIDialog* d = self.get()) {
            d->mIsCanCatch = true;
            // Extra time is a full new round, not an addition, and is granted from the video's
            // callback rather than on the button press.
            d->mCurDownTime = d->mAllDownTime;
          }
        });
      },
      [self] {
        CatchUIDialog* d = self.get();
        if (!d) return;
        // Nothing caught means nothing to list, so the result dialog is skipped.
        if (d->mCatchMantisInfos.empty()) d->FinialCatch();
        else d->ShowResults();
      });
}

void CatchUIDialog::ButtonClick(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  if (parameter != "close") return;
  // Cancel resumes only what this press paused: pressed during a throw, the reward dialog, the
  // tutorial or a time-out, the run stays as it was (else a second throw could start mid-flight).
  const bool wasRunning = mIsCanCatch;
  mIsCanCatch = false;
  FreezeVoices(true);
  engine::Ref<CatchUIDialog> self(this);
  DialogManager::AddPopDialog(
      "还有抓捕次数，确定要退出吗？",
      [self] {
        CatchUIDialog* d = self.get();
        if (!d) return;
        if (d->mCatchMantisInfos.empty()) d->FinialCatch();
        else d->ShowResults();
      },
      [self, wasRunning] {
        CatchUIDialog* d = self.get();
        if (!d || !wasRunning) return;
        d->mIsCanCatch = true;
        d->FreezeVoices(false);
      });
}

void CatchUIDialog::GMButtonClick() {
  if (!GameSettings::Instance() || !GameSettings::Instance()->GM_TOOL_ENBALE) return;
  DialogManager::CreateDialog(std::string(Constant::GMCatchSelectDialog), nullptr, nullptr);
}

// The keys and value types must match what CatchMantisInfosDialog casts to. Its button then calls
// FinialCatch on whichever controller is registered at that moment.
void CatchUIDialog::ShowResults() {
  auto params = std::make_shared<ParamMap>();
  (*params)["catchMantisList"] = mCatchMantisInfos;
  (*params)["callBack"] = std::function<void()>([] {
    if (CatchUIDialog* d = CatchUIDialog::Instance()) d->FinialCatch();
  });
  DialogManager::CreateDialog(std::string(Constant::CatchMantisInfosDialog), params, nullptr);
}

void CatchUIDialog::FinialCatch() {
  mIsCanCatch = false;
  // Must come before the dialog created below, which it would otherwise destroy as well.
  DialogManager::DestroyAllDialog();
  SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
  // Opened at once: the dialog layer outlives the scene, so it shows over the main scene.
  DialogManager::CreateDialog(std::string(Constant::CatchTipDialog), nullptr, nullptr);
}

// ---- cage ----

void CatchCastItemCtrl::Play(const std::string& name, bool loop) {
  PlaySkeleton(mCageAnim, name, loop);
}

void CatchCastItemCtrl::InitCast() { Play("daiji", true); }

float CatchCastItemCtrl::StartFly(engine::Vec3 target) {
  PlaySound("Sound/CageUp.mp3", 1.f);
  // The side of the target picks the animation set: x of -2 plays taishou, x of 0 or 2 plays
  // taishou2. The suffix is kept so that EndFly finishes with the same set.
  mAnimName = target.x < 0 ? "" : "2";
  Play("taishou" + mAnimName, false);
  // Distance over speed with a lower limit: 12 units at speed 10 take 1.2 s, while a very near
  // target still takes kMinFlyTime.
  const float duration =
      std::max(engine::Vec3::Distance(transform()->position(), target) / mSpeed, kMinFlyTime);
  // A former flight is stopped first, so two moves don't pull at the same transform.
  if (mFlySequence) mFlySequence->Kill();
  mFlySequence = engine::Tweens::Sequence(this);
  mFlySequence->AppendInterval(0.8f);
  mFlySequence->Join(engine::tween::Move(transform(), {target.x, target.y, -9.f}, duration)->SetEase(engine::Ease::Linear));
  // CatchMantis waits for this long before it tests for a hit.
  return duration;
}

// Places the sound inside the animation by splitting the wait: 0.3 s plus 1.2 s on success, twice
// 0.2835 s on failure. The cage returns to its start after either.
engine::Routine CatchCastItemCtrl::EndFly(bool isCatched) {
  if (isCatched) {
    Play("chenggong" + mAnimName, false);
    co_await engine::WaitForSeconds{0.3f};
    PlaySound("Sound/CatchManti.mp3", 1.f);
    co_await engine::WaitForSeconds{1.2f};
  } else {
    Play("shibai" + mAnimName, false);
    co_await engine::WaitForSeconds{0.2835f};
    PlaySound("Sound/CageDown.mp3", 1.f);
    co_await engine::WaitForSeconds{0.2835f};
  }
  ResetCage();
}

void CatchCastItemCtrl::ResetCage() {
  // Killed before the position is reset, or a move still running could carry the cage away again.
  if (mFlySequence) mFlySequence->Kill();
  mFlySequence.reset();
  transform()->SetLocalPosition({0, 0, 0});
  transform()->SetLocalScale({1, 1, 1});
  Play("daiji", true);
}

void CatchCastItemCtrl::OnDestroy() {
  if (mFlySequence) mFlySequence->Kill();
  // Stops tweens that would otherwise go on writing to a destroyed transform.
  engine::Tweens::Kill(transform());
}

// ---- aiming ----

void CastController::Start() { CreateDots(); }

// Copies the template dot along a shrinking scale. The order of the list matters: UpdateDots
// places the dots in it along the arc, and Release takes the last one as the target.
void CastController::CreateDots() {
  engine::GameObject* dot = mDotObj.get();
  engine::GameObject* root = mDotParentRoot.get();
  if (!dot || !root) return;
  dot->transform()->SetLocalScale({dotMaxScale, dotMaxScale, 1});
  float scale = dotMaxScale;
  mDotsList.clear();
  for (int32_t i = 0; i < dotsNumber; ++i) {
    engine::GameObject* copy = engine::Instantiate(dot, root->transform());
    if (!copy) continue;
    copy->SetActive(true);
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalScale({scale, scale, 1});
    // Compared on the running value, so the last step can go just below the smallest scale.
    if (scale > dotMinScale) scale -= dotMaxScale / static_cast<float>(dotsNumber);
    mDotsList.emplace_back(copy);
  }
  if (!mDotsList.empty())
    if (engine::GameObject* last = mDotsList.back().get()) {
      // The last dot marks the landing point, with its own sprite if one is set and slightly
      // flattened.
      if (auto* r = last->GetComponent<engine::SpriteRenderer>(); r && mLastDot) r->sprite = mLastDot;
      engine::Vec3 s = last->transform()->localScale();
      last->transform()->SetLocalScale({s.x, s.y * 0.87f, s.z});
    }
  dot->SetActive(false);
  root->SetActive(false);
}

void CastController::ShowDots(bool on) { SetActive(mDotParentRoot, on); }

// Puts the cage back to rest at its local origin and hides the arc, ready for the next throw.
void CastController::InitCast() {
  if (CatchCastItemCtrl* cage = mCastCtrl.get()) {
    cage->gameObject()->SetActive(true);
    cage->transform()->SetLocalPosition({0, 0, 0});
    cage->transform()->SetLocalScale({1, 1, 1});
    cage->InitCast();
  }
  ShowDots(false);
}

engine::RoutineHandle CastController::EndFlay(bool isCatched) {
  CatchCastItemCtrl* cage = mCastCtrl.get();
  if (!cage) return {};
  // Started on the cage, not on this controller; the handle lets a caller wait for the animation
  // or ignore it.
  return cage->StartCoroutine(cage->EndFly(isCatched));
}

// Aiming is allowed in a running round and also in the tutorial, which has cleared mIsCanCatch.
// Without a run controller it is refused.
bool CastController::Guard() const {
  const CatchUIDialog* c = mCatchUICtrl.get();
  return c && (c->IsHasGuide || c->mIsCanCatch);
}

engine::Vec3 CastController::CageOrigin() const {
  const CatchCastItemCtrl* cage = mCastCtrl.get();
  return cage ? cage->transform()->position() : engine::Vec3{};
}

// Turns the drag since the press into a throw force. Length is limited twice with the direction
// kept: first so the sideways part fits mHorizontalMax, then to 5. A drag of (6, 8) with a
// sideways limit of 3 shrinks from 10 to 5, that is (3, 4); mForce 4 leaves it so, and mPowerFix
// is added.
engine::Vec2 CastController::ForceOf(engine::Vec2 world) const {
  const engine::Vec2 delta = world - mStartPoint;
  float d = delta.Length();
  // A drag of almost no length has no direction; zero avoids the division and leaves mPowerFix
  // alone.
  const engine::Vec2 direction = d > 0.00001f ? delta / d : engine::Vec2{0, 0};
  const float horizontal = std::fabs(d * direction.x);
  if (horizontal > mHorizontalMax) d *= mHorizontalMax / horizontal;
  d = std::min(d, 5.f);
  return direction * d * mForce * 0.25f + mPowerFix;
}

void CastController::UpdateDots(engine::Vec3 origin, engine::Vec2 force) {
  // The position accumulates from dot to dot while t grows, so the gaps widen. Force (2, 4) with
  // spacing 0.1 puts the first dot at (0.2, 0.31) and the second at (0.6, 0.75) from the origin.
  engine::Vec3 p = origin;
  for (size_t i = 0; i < mDotsList.size(); ++i) {
    const float t = dotSpacing * static_cast<float>(i + 1);
    p.x += force.x * t;
    p.y += force.y * t - 9.f * t * t;
    engine::GameObject* dot = mDotsList[i].get();
    // A missing dot is skipped after the sum has advanced, so the later ones keep their places.
    if (!dot) continue;
    dot->transform()->SetPosition({p.x, p.y, origin.z});
    engine::Vec3 local = dot->transform()->localPosition();
    // World placement comes first and then just the local depth is replaced, which sets the last
    // dot apart from the others.
    local.z = i + 1 == mDotsList.size() ? 0.1f : 0.f;
    dot->transform()->SetLocalPosition(local);
  }
}

namespace {
engine::Vec2 WorldOf(engine::Vec2 screen) {
  engine::Camera* camera = engine::Camera::main();
  // With no main camera the screen point is passed on unchanged.
  if (!camera) return screen;
  const engine::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}
}  // namespace

void CastController::PressAt(engine::Vec2 world) {
  if (!Guard()) return;
  // Force is measured from where the finger went down, not from the cage, so a drag can begin
  // anywhere.
  mStartPoint = world;
  ShowDots(true);
  UpdateDots(CageOrigin(), mPowerFix);
}

void CastController::DragTo(engine::Vec2 world) {
  if (!Guard()) return;
  UpdateDots(CageOrigin(), ForceOf(world));
}

void CastController::Release() {
  // Hidden ahead of the checks, so the arc also disappears when the run was stopped in mid-drag.
  ShowDots(false);
  if (!Guard()) return;
  // While a guide step is current, letting go ends the aim without a throw.
  if (GuideManager* g = GuideManager::Instance(); g && g->mCurGuide) return;
  CatchUIDialog* run = mCatchUICtrl.get();
  CatchCastItemCtrl* cage = mCastCtrl.get();
  if (!run || !cage || mDotsList.empty() || !mDotsList.back()) return;
  // Hiding the dots has not moved them, so the last one still holds the landing point.
  const engine::Vec3 target = mDotsList.back()->transform()->position();
  // Cleared before the flight starts, so Guard turns down a second throw outside the tutorial
  // until the run resumes.
  run->mIsCanCatch = false;
  const float duration = cage->StartFly(target);
  run->StartCoroutine(run->CatchMantis(target, duration));
}

void CastController::OnPointerDown(engine::PointerEventData& e) { PressAt(WorldOf(e.position)); }
void CastController::OnDrag(engine::PointerEventData& e) { DragTo(WorldOf(e.position)); }
void CastController::OnPointerUp(engine::PointerEventData&) { Release(); }

// ---- scene ----

void BuildCatchScene(engine::Scene&) {
  // Registration comes before the template is loaded and instantiated, so its catch components are
  // known by then.
  RegisterCatchTypes();
  const std::string path = std::string(CatchUIDialog::kTemplatePath) + std::string(Constant::TemplateExtension);
  auto t = engine::AssetCatalogue::Instance().Load<engine::Template>(path);
  // On failure the error is logged and the scene stays without its dialog and guide driver.
  if (!t) {
    Log::Error("CatchScene: no template at " + path);
    return;
  }
  t->Instantiate(nullptr);
  PlaceGuideDriver();
}

}  // namespace game
