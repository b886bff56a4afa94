/*
 * Shows the battle's feedback over the field: floating damage numbers and the banners for waves,
 * hit count, skills and kills. A hit enters through the static ShowDamage, takes an object from
 * the scene's pool, at once or after a fetch, and in both cases ends in Place, which adds it to
 * shown_. Update ages that list and gives expired objects back. The wave, hit and skill banners
 * each hold one tween sequence that is killed before the next one starts, and OnDestroy stops all
 * three.
 */
#include "game/battle/BattleShowInfoManager.hpp"

#include <algorithm>
#include <charconv>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/Skeleton.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Camera.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattlePorts.hpp"
#include "game/battlefield/BattleScenePool.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {
// Kept as strings so playing them builds none.
const std::string kShowDamage = "ShowDamage";
const std::string kShowDamageCrit = "ShowDamageCrit";
// The two R states are played in turn with the plain ones, so that successive numbers alternate.
const std::string kShowDamageR = "ShowDamageR";
const std::string kShowDamageCritR = "ShowDamageCritR";

// Hit counter colours: white below 10 hits, yellow from 10 to 19, red from 20.
constexpr engine::Color kHitWhite{1, 1, 1, 1};
constexpr engine::Color kHitYellow{1, 0.9607843f, 0.2784314f, 1};
constexpr engine::Color kHitRed{1, 0.13725491f, 0.043137256f, 1};
}  // namespace

void BattleShowInfoManager::Awake() {
  Instance = this;
  // Room for a second of hits at a brisk rate; the list only grows past it on a burst.
  shown_.reserve(64);
}

// Instance is cleared only if it still points here, so destroying an old manager does not unhook a
// newer one that has already awoken.
void BattleShowInfoManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  KillBannerTweens();
}

// skillSequence_ may hold either the entry or the exit half of the skill banner; both are stopped
// through the same member.
void BattleShowInfoManager::KillBannerTweens() {
  for (auto* s : {&mHitNumSequence, &waveSequence_, &skillSequence_})
    if (*s) {
      (*s)->Kill();
      s->reset();
    }
}

void BattleShowInfoManager::Update() {
  CustomBehaviour::Update();
  if (shown_.empty()) return;
  // The same clock and rule as a one-shot scheduler timer: due once the scaled time summed
  // since the number appeared reaches 1 s.
  const float dt = engine::Time::deltaTime();
  // All ages are advanced first, then the same test picks what to release and what to erase, so
  // the two sets match. At 0.25 s a frame a number goes on the fourth frame.
  for (auto& s : shown_) s.time += dt;
  auto due = [](const Shown& s) { return s.time >= kDamageShowTime; };
  // The objects must be released before the erase below drops the entries that lead to them.
  for (auto& s : shown_)
    if (due(s) && s.entry) s.entry->Destory();
  std::erase_if(shown_, due);
}

// Without a live manager the hit simply shows no number.
void BattleShowInfoManager::ShowDamage(BattleObjectViewPort* unit, int damage, bool crit) {
  if (Instance) Instance->_ShowDamage(unit, damage, crit);
}

// Finds an object for the number and passes it to Place. A unit without an object, or no running
// scene, ends it quietly; a missing template is logged.
void BattleShowInfoManager::_ShowDamage(BattleObjectViewPort* unit, int damage, bool crit) {
  engine::GameObject* unitObj = unit ? unit->GetObj() : nullptr;
  if (!unitObj) return;
  BattleScenePort* scene = BattleMode::RunningScene();
  if (!scene) return;
  if (!mDamagePrefab) {
    Log::Error("BattleShowInfoManager has no damage number template");
    return;
  }
  // The pool key is derived from the template on the first hit and reused for the following ones.
  if (damageKey_.empty()) damageKey_ = BattleScenePool::TemplateName(*mDamagePrefab);
  // Where the unit is now: a number whose object has to be made first still shows over the
  // spot that was hit.
  const engine::Vec3 world = unitObj->transform()->position() + engine::Vec3{0, 1.5f, 0};
  // A free pooled object is placed straight away, so the number shows in the same call without
  // going through the asynchronous fetch.
  if (BattleScenePool* pool = scene->ScenePool())
    if (auto entry = pool->TakeFree(damageKey_)) {
      Place(entry, world, damage, crit);
      return;
    }
  // The manager can be destroyed while the fetch is pending. The reference is therefore checked on
  // arrival, and an object that comes too late is released instead of being left in the scene.
  engine::Ref<BattleShowInfoManager> self(this);
  scene->GetObjectByKeyInPool(damageKey_, mDamagePrefab)
      .Then([self, world, damage, crit](const std::shared_ptr<ObjectPoolData>& entry) {
        if (BattleShowInfoManager* me = self.get()) me->Place(entry, world, damage, crit);
        else if (entry) entry->Destory();
      });
}

void BattleShowInfoManager::Place(const std::shared_ptr<ObjectPoolData>& entry, engine::Vec3 world, int damage,
                                  bool crit) {
  engine::GameObject* obj = entry ? entry->Object() : nullptr;
  if (!obj) return;
  engine::Transform* t = obj->transform();
  if (engine::GameObject* root = mRootObject.get()) t->SetParent(root->transform(), false);
  // A root on a screen canvas lays out in screen pixels: the hit point goes through the main
  // camera. A world root takes the point as it is.
  engine::Vec3 at = world;
  engine::Camera* camera = engine::Camera::main();
  // The computed x and y are in pixels, while z is taken from the root so that the number lies in
  // the canvas plane.
  if (camera && mRootObject && mRootObject->GetComponentInParent<engine::Canvas>()) {
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    at = {screen.x, screen.y, mRootObject->transform()->position().z};
  }
  t->SetPosition(at);
  // Twice the size in a PK fight that is not also a Deul fight. It is set each time because a
  // pooled object keeps the scale of its last use.
  const float scale = BattleMode::IsPkFight() && !BattleMode::IsDeulFight() ? 2.f : 1.f;
  t->SetLocalScale({scale, scale, scale});

  if (engine::Text* text = obj->GetComponentInChildren<engine::Text>(true)) {
    // -damage as a whole number, written in place: the text's buffer is reused.
    const int64_t shown = -static_cast<int64_t>(damage);
    // The value was widened to 64 bits before negation, since negating the lowest int would
    // overflow. A damage of 35 reads "-35" and one of -20 reads "20". to_chars adds no terminator,
    // so the text is cut at end.
    auto [end, ec] = std::to_chars(digits_.data(), digits_.data() + digits_.size(), shown);
    if (ec == std::errc()) text->text.assign(digits_.data(), end);
  }
  if (engine::Animator* animator = obj->GetComponentInChildren<engine::Animator>(true)) {
    // mShowDamageDir flips between 0 and 1 with each number played, for normal and critical hits
    // alike.
    if (mShowDamageDir == 0) {
      animator->Play(crit ? kShowDamageCrit : kShowDamage);
      mShowDamageDir = 1;
    } else {
      animator->Play(crit ? kShowDamageCritR : kShowDamageR);
      mShowDamageDir = 0;
    }
  }
  // Starts the number's clock at zero; this entry is what lets Update give the object back later.
  shown_.push_back({entry, 0.f});
}

// Slides the banner in from the right within 0.5 s, holds it at the centre until 2 s, then slides
// it out to the left by 2.5 s.
void BattleShowInfoManager::ShowWaveMsg(const std::string& s) {
  engine::GameObject* group = mWaveGroupObject.get();
  if (!group) return;
  if (engine::Text* text = mTextWave.get()) text->text = TranslateText(s);
  // One screen width plus 200 puts the group beyond the edge: a width of 1080 gives a start at
  // 1280 and an end at -1280.
  const float off = static_cast<float>(engine::Screen::width()) + 200;
  engine::Transform* t = group->transform();
  engine::Vec3 p = t->localPosition();
  p.x = off;
  t->SetLocalPosition(p);
  group->SetActive(true);
  // A wave message that is still running is stopped first, or two sequences would move the same
  // group.
  if (waveSequence_) waveSequence_->Kill();
  waveSequence_ = engine::Sequence::Create();
  waveSequence_->Insert(0, engine::tween::LocalMoveX(t, 0, 0.5f));
  waveSequence_->Insert(2, engine::tween::LocalMoveX(t, -off, 0.5f));
}

// Updates the hit counter and its look. AppearHitPaintNum has to run before the scale is set
// below, because it puts the group back to 1.
void BattleShowInfoManager::ChangeHitPaintNum(int num) {
  mCurHitNum = num;
  if (engine::Text* text = mTextHitNum.get()) text->text = std::to_string(num) + " HIT";
  AppearHitPaintNum();
  if (engine::Text* text = mTextDamageNum.get()) text->text = "+" + std::to_string(0) + " %";
  // The steps are 10 and 20: 9 hits are white at 1, 10 are yellow at 1.15, 20 are red at 1.3.
  const engine::Color color = num < 10 ? kHitWhite : num < 20 ? kHitYellow : kHitRed;
  const float scale = num < 10 ? 1.f : num < 20 ? 1.15f : 1.3f;
  if (engine::Text* text = mTextHitNum.get()) text->color = color;
  if (engine::Text* text = mTextDamageNum.get()) text->color = color;
  if (engine::Text* text = mTextDamageTitle.get()) text->color = color;
  if (engine::Image* image = mImageHitString.get()) image->color = color;
  if (engine::GameObject* group = mHitGroupObject.get()) group->transform()->SetLocalScale({scale, scale, scale});
  if (engine::GameObject* special = mHitNumSpecialObject.get()) special->SetActive(num >= 20);
}

void BattleShowInfoManager::AppearHitPaintNum() {
  engine::GameObject* group = mHitGroupObject.get();
  if (!group) return;
  group->transform()->SetLocalScale({1, 1, 1});
  group->SetActive(true);
  // Also stops a fade-out begun by DisappearHitPaintNum, which shares this sequence member.
  if (mHitNumSequence) mHitNumSequence->Kill();
  mHitNumSequence = engine::Sequence::Create();
  // The pulse, up to 1.25 and back in 0.3 s, runs on the number object and not on the group, so it
  // does not fight the group scale ChangeHitPaintNum sets.
  if (engine::GameObject* num = mHitNumObject.get()) {
    mHitNumSequence->Append(engine::tween::Scale(num->transform(), 1.25f, 0.2f));
    mHitNumSequence->Append(engine::tween::Scale(num->transform(), 1.f, 0.1f));
  }
}

// Waits 0.5 s, then fades and shrinks the group over 0.2 s. A new hit within that time replaces
// the sequence and keeps the counter on screen.
void BattleShowInfoManager::DisappearHitPaintNum() {
  engine::GameObject* group = mHitGroupObject.get();
  if (!group) return;
  if (mHitNumSequence) mHitNumSequence->Kill();
  mHitNumSequence = engine::Sequence::Create();
  if (engine::CanvasGroup* canvasGroup = mHitNumCanvasGroup.get())
    mHitNumSequence->Insert(0.5f, engine::tween::Fade(canvasGroup, 0, 0.2f));
  mHitNumSequence->Insert(0.5f, engine::tween::Scale(group->transform(), 0.2f, 0.2f));
  engine::Ref<BattleShowInfoManager> self(this);
  // Once hidden, the alpha goes back to 1, or the next counter would be invisible; the group's
  // scale is reset by AppearHitPaintNum.
  mHitNumSequence->OnComplete([self] {
    BattleShowInfoManager* me = self.get();
    if (!me) return;
    if (engine::GameObject* g = me->mHitGroupObject.get()) g->SetActive(false);
    if (engine::CanvasGroup* cg = me->mHitNumCanvasGroup.get()) cg->alpha = 1;
  });
}

// Plays the skill banner in two sequences: the entry, and an exit that is built when the entry
// completes.
void BattleShowInfoManager::AppearSkillPaintName(const std::string& name, float /*tarScale*/) {
  engine::GameObject* group = mSkillGroupObject.get();
  if (!group) return;
  if (mSkillName) RunaHelper::UpdateSprite("Common/Skill/ace_name_" + name + ".png", mSkillName, true);
  if (engine::Image* head = mSkillHead.get()) {
    head->SetNativeSize();
    head->transform()->SetLocalScale({1, 1, 1});
  }
  if (engine::Animator* animator = mSkillAnimator.get()) animator->SetTrigger("Start");
  engine::Transform* g = group->transform();
  g->SetLocalScale({1, 1, 1});
  auto setX = [](engine::Image* image, float x) {
    if (!image) return;
    engine::Vec3 p = image->transform()->localPosition();
    p.x = x;
    image->transform()->SetLocalPosition(p);
  };
  // Name and head are put at their starting points before the group is activated, so they are not
  // seen at their old places.
  setX(mSkillName.get(), -1000);
  setX(mSkillHead.get(), -450);
  group->SetActive(true);
  if (skillSequence_) skillSequence_->Kill();
  skillSequence_ = engine::Sequence::Create();
  if (engine::Image* n = mSkillName.get()) skillSequence_->Insert(0.1f, engine::tween::LocalMoveX(n->transform(), 0, 0.3f));
  if (engine::Image* h = mSkillHead.get()) skillSequence_->Insert(0.1f, engine::tween::LocalMoveX(h->transform(), 0, 0.3f));
  // The group starts flat and opens in height over 0.2 s; the name and head slide in from 0.1 to
  // 0.4 s.
  g->SetLocalScale({g->localScale().x, 0, g->localScale().z});
  skillSequence_->Insert(0, engine::tween::ScaleY(g, 1, 0.2f));
  engine::Ref<BattleShowInfoManager> self(this);
  // Shakes the scene as the banner settles, then holds for 1 s. The name leaves to the right and
  // the head goes back to the left until 1.2 s, while the group closes between 1.15 and 1.35 s.
  skillSequence_->OnComplete([self] {
    BattleShowInfoManager* me = self.get();
    if (!me) return;
    if (BattleScenePort* scene = BattleManager::Instance()->mScene.get()) scene->StartShake(1, 0.12f);
    auto out = engine::Sequence::Create();
    if (engine::Image* n = me->mSkillName.get()) out->Insert(1, engine::tween::LocalMoveX(n->transform(), 1000, 0.2f));
    if (engine::Image* h = me->mSkillHead.get()) out->Insert(1, engine::tween::LocalMoveX(h->transform(), -450, 0.2f));
    if (engine::GameObject* grp = me->mSkillGroupObject.get())
      out->Insert(1.15f, engine::tween::ScaleY(grp->transform(), 0, 0.2f));
    // Stored in the same member so that the next skill, or OnDestroy, can also stop the exit.
    me->skillSequence_ = out;
  });
}

// Plays the kill animation once on track 0. No sequence is involved and the group is left active
// here; a further call starts the animation again.
void BattleShowInfoManager::AppearKillPaintName(float /*tarScale*/) {
  engine::GameObject* group = mKillGroupObject.get();
  if (!group) return;
  group->transform()->SetLocalScale({1, 1, 1});
  group->SetActive(true);
  if (engine::SkeletonGraphic* skeleton = mKillSkeletonGraphic.get())
    if (engine::AnimationState* state = skeleton->animationState()) state->SetAnimation(0, "animation", false);
}

void BattleShowInfoManager::MantisCarrerBtnClick() {
  // The sound is optional: without an audio manager the dialog is still requested.
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
  DialogManager::CreateDialogOrTip(Constant::MantisCarrerDialog);
}

}  // namespace game
