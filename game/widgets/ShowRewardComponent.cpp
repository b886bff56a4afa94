/*
 * Plays the visual feedback for received props, in two forms chosen by ShowRewardEffect. Fly sends
 * a swarm of icon copies to a target: gold moves by tweens, while leaves, experience and god
 * diamonds move by one coroutine per icon. Slip puts an amount at a given point, where Update
 * lifts it until a scheduled call removes it. Running tweens are held in mEventList and floating
 * amounts in mRewardNumberPrefabObjects; both drop their entries as effects end, and OnDestroy
 * kills whatever tweens are left.
 */
#include "game/widgets/ShowRewardComponent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/widgets/GoodsItem.hpp"

namespace game {

namespace {

// Local units per second for the floating amounts: a frame of 0.02 s lifts them by 8.
constexpr float kRiseSpeed = 400.f;
// Position units per second for the coroutine icons: a frame of 0.02 s moves them by 40.
constexpr float kFlySpeed = 2000.f;

// Without a main camera the screen and the world coincide.
engine::Vec3 WorldToScreen(engine::Vec3 w) {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->WorldToScreenPoint(w) : w;
}
engine::Vec3 ScreenToWorld(engine::Vec3 s) {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->ScreenToWorldPoint(s) : s;
}

// Lets callers treat an unset or destroyed component like a missing object, with one null test.
template <class C>
engine::GameObject* ObjectOf(const engine::Ref<C>& c) {
  C* comp = c.get();
  return comp ? comp->gameObject() : nullptr;
}

// An unset target gives a default Vec3 instead of failing, so the icons still have somewhere to
// fly.
engine::Vec3 PositionOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->transform()->position() : engine::Vec3{};
}

}  // namespace

void ShowRewardComponent::Start() { Instance = this; }

void ShowRewardComponent::OnDestroy() {
  // Emptied first: the kill callbacks look the tweens up in the registry.
  std::vector<engine::TweenPtr> running;
  running.swap(mEventList);
  for (auto& t : running)
    if (t) t->Kill(false);
  // Another component may have started since and taken the place; its entry must stay.
  if (Instance == this) Instance = nullptr;
}

void ShowRewardComponent::Update() {
  CustomBehaviour::Update();
  // Entries whose object is gone are dropped first, because the loop below dereferences each one
  // without a test.
  std::erase_if(mRewardNumberPrefabObjects, [](const auto& r) { return !r; });
  const float rise = kRiseSpeed * engine::Time::deltaTime();
  for (auto& r : mRewardNumberPrefabObjects) {
    engine::Transform* t = r->transform();
    engine::Vec3 p = t->localPosition();
    p.y += rise;
    t->SetLocalPosition(p);
  }
}

// The number of icons grows in steps and stops at 15, whatever the amount: 99 gives 4, 100 gives
// 7, 1999 gives 10 and 2000 gives 15.
int32_t ShowRewardComponent::GetShowCount(int64_t count) {
  if (count < 100) return 4;
  if (count < 500) return 7;
  if (count < 2000) return 10;
  return 15;
}

void ShowRewardComponent::ShowRewardEffect(const std::string& propID, int64_t count, ShowRewardEffectType effectType,
                                           engine::Vec3 worldPosition) {
  // Only this form uses worldPosition; the flying icons start from their own template icon. For
  // Fly, a prop other than the four below shows nothing and plays no sound.
  if (effectType == ShowRewardEffectType::Slip) return ShowRewardPropNumber(propID, count, worldPosition);
  if (effectType != ShowRewardEffectType::Fly) return;
  if (propID == Constant::Gold_ID) ShowGoldGet(count);
  else if (propID == Constant::Leaf_ID) ShowLeafGet(count);
  else if (propID == Constant::Exp_ID) ShowExpGet(count);
  else if (propID == Constant::Diamond_God) ShowDiamondGet(count);
}

void ShowRewardComponent::PlayGetGoldSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(kGetGoldSound, true, 1.f);
}

// ---------------------------------------------------------------- gold

void ShowRewardComponent::ShowGoldGet(int64_t count) {
  const int32_t n = GetShowCount(count);
  const engine::Vec3 start = ObjectOf(mGoldImage) ? ObjectOf(mGoldImage)->transform()->position() : engine::Vec3{};
  // The icon's position is treated as a screen point and converted to world space because the
  // train expects a world point and converts it back.
  ShowGetGoldTrain(ScreenToWorld(start), 1.f, n);
  PlayGetGoldSound();
}

void ShowRewardComponent::ShowGetGoldTrain(engine::Vec3 worldPoint, float offsetRate, int32_t iconCount) {
  engine::GameObject* gold = ObjectOf(mGoldImage);
  if (!gold) return;
  const engine::Vec3 s = WorldToScreen(worldPoint);
  for (int32_t i = 0; i < iconCount; ++i) {
    const int dx = RandomHelper::RandomRange(-30, 30);
    const int dy = RandomHelper::RandomRange(-100, 100);
    engine::GameObject* copy = CreateOne(gold, {s.x + float(dx), s.y + float(dy), 0}, offsetRate, true);
    // The index lengthens the flight, so icons created together arrive one after another.
    OneGoldMoveToEndPoint(copy, PositionOf(mGoldDefaultEndPosition), 0.4f, float(i));
  }
}

// The copy is parented to this component, and start is applied as its position, not as a local
// offset. With anim off it simply stays there.
engine::GameObject* ShowRewardComponent::CreateOne(engine::GameObject* obj, engine::Vec3 start, float offsetRate,
                                                   bool anim) {
  engine::GameObject* copy = engine::Instantiate(obj, transform());
  copy->SetActive(true);
  engine::Transform* t = copy->transform();
  t->SetPosition(start);
  t->SetLocalScale({1.1f, 1.1f, 1.1f});
  if (anim) {
    const int b = RandomHelper::RandomRange(50, 200);
    const bool negative = RandomHelper::RandomRange(0, 2) != 0;
    const int d = RandomHelper::RandomRange(-30, 30);
    const float e = float(negative ? -b : b) * offsetRate;
    // d is small against 200, so f is negative: the copy hops up first and then falls below its
    // start. With e = 100 and f = -200 it goes to (+50, +160) and then to (+100, -200).
    const float f = float(d - 200) * offsetRate;
    auto seq = engine::Tweens::Sequence();
    seq->Append(engine::tween::Move(t, {start.x + 0.5f * e, start.y - 0.8f * f, start.z}, 0.4f)->SetEase(engine::Ease::OutQuad));
    seq->Append(engine::tween::Move(t, {start.x + e, start.y + f, start.z}, 0.5f)->SetEase(engine::Ease::InSine));
    // Doubled speed: the 0.9 s of moves take 0.45 s.
    seq->SetTimeScale(2.f);
    TweenAddToAutoMananger(seq);
  }
  return copy;
}

void ShowRewardComponent::OneGoldMoveToEndPoint(engine::GameObject* copy, engine::Vec3 end, float delayTime, float index) {
  engine::Transform* t = copy->transform();
  // Killing by transform comes before the new sequence is built, so the call cannot hit the
  // flight's own moves.
  engine::Tweens::Kill(t);
  // Icon 0 flies for 0.6 s and icon 14 for 0.88 s. With a delay of 0.4 s and the final 0.3 s,
  // their whole sequences take 1.3 s and 1.58 s.
  const float d = 0.6f + 0.02f * index;
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(delayTime);
  seq->Append(engine::tween::Move(t, {end.x - 20.f, end.y + 10.f, end.z}, d)->SetEase(engine::Ease::OutQuad));
  seq->Append(engine::tween::Move(t, end, 0.3f));
  // The shrink from 1.1 to 1 starts 0.2 s into the flight and lasts as long as the first leg, so
  // it ends 0.1 s before the sequence does.
  seq->Insert(delayTime + 0.2f, engine::tween::Scale(t, 1.f, d));
  engine::Ref<ShowRewardComponent> self(this);
  engine::Ref<engine::GameObject> target(copy);
  // The raw pointer serves only as a key to compare with and is never dereferenced. Component and
  // icon are held as references that are checked, since either may be gone when the flight
  // completes.
  const engine::Tween* key = seq.get();
  seq->OnComplete([self, target, key] {
    if (ShowRewardComponent* c = self.get()) c->RemoveTween(key);
    if (engine::GameObject* go = target.get()) engine::Destroy(go);
  });
  mEventList.push_back(seq);
}

// ---------------------------------------------------------------- leaves, experience, god diamonds

void ShowRewardComponent::ShowLeafGet(int64_t count) {
  ShowGet(ObjectOf(mLeafImage), PositionOf(mLeafDefaultEndPosition), GetShowCount(count));
  PlayGetGoldSound();
}
void ShowRewardComponent::ShowExpGet(int64_t count) {
  ShowGet(ObjectOf(mExpImage), PositionOf(mExpDefaultEndPosition), GetShowCount(count));
  PlayGetGoldSound();
}
void ShowRewardComponent::ShowDiamondGet(int64_t count) {
  ShowGet(ObjectOf(mDiamondImage), PositionOf(mDiamondDefaultEndPosition), GetShowCount(count));
  PlayGetGoldSound();
}

// Without a template icon nothing flies, though the callers still play the sound. Each icon gets
// its own coroutine, and its index sets how late it appears.
void ShowRewardComponent::ShowGet(engine::GameObject* obj, engine::Vec3 end, int32_t iconCount) {
  if (!obj) return;
  const engine::Vec3 start = obj->transform()->position();
  const float goldZ = ObjectOf(mGoldImage) ? ObjectOf(mGoldImage)->transform()->position().z : 0.f;
  for (int32_t i = 0; i < iconCount; ++i) {
    const int dx = RandomHelper::RandomRange(-100, 100);
    const int dy = RandomHelper::RandomRange(-100, 100);
    StartCoroutine(CreateOne(engine::Ref<engine::GameObject>(obj), i,
                             {start.x + float(dx), start.y + float(dy), start.z + goldZ}, end));
  }
}

// The arguments are taken by value because they must outlive the call that started the routine.
// The template is a checked reference since it may be destroyed during the first wait; icon 14
// waits 0.42 s.
engine::Routine ShowRewardComponent::CreateOne(engine::Ref<engine::GameObject> obj, int32_t index, engine::Vec3 start,
                                               engine::Vec3 end) {
  co_await engine::WaitForSeconds{0.03f * float(index)};
  engine::GameObject* original = obj.get();
  if (!original) co_return;
  engine::GameObject* made = engine::Instantiate(original, original->transform()->parent());
  made->SetActive(true);
  made->transform()->SetPosition(start);
  made->transform()->SetLocalScale({1, 1, 1});
  engine::Ref<engine::GameObject> copy(made);
  co_await engine::WaitForSeconds{0.5f};
  // The copy is looked up anew after every wait, so the routine simply ends if something else has
  // destroyed it.
  while (engine::GameObject* go = copy.get()) {
    engine::Transform* t = go->transform();
    const engine::Vec3 p = t->position();
    const float dx = end.x - p.x, dy = end.y - p.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    if (dist < 1.f) {
      engine::Destroy(go);
      co_return;
    }
    const float step = kFlySpeed * engine::Time::deltaTime();
    // A step never overshoots. With a step of 40 and 50 to go, the icon moves 40, then lands
    // exactly on end, and is destroyed on the next pass. The z value is kept until the landing,
    // which sets all of end.
    if (dist > step) t->SetPosition({p.x + dx / dist * step, p.y + dy / dist * step, p.z});
    else t->SetPosition(end);
    co_await engine::NextFrame{};
  }
}

// ---------------------------------------------------------------- floating amounts

void ShowRewardComponent::ShowRewardPropNumber(const std::string& propId, int64_t count, engine::Vec3 worldPosition) {
  const auto* row = StaticDataInterface::Props.GetProps(propId);
  if (!row || !mRewardNumberPrefab) return;
  engine::GameObject* copy = engine::Instantiate(mRewardNumberPrefab.get(), transform());
  copy->SetActive(true);
  const engine::Vec3 p = WorldToScreen(worldPosition);
  engine::Transform* parent = transform()->parent();
  copy->transform()->SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
  copy->transform()->SetLocalScale({1, 1, 1});
  if (auto* image = copy->GetComponentInChildren<engine::Image>())
    RunaHelper::UpdateSprite(GoodsItem::PropIconPath(row->Icon), engine::Ref<engine::Image>(image), true);
  if (engine::Transform* label = copy->transform()->Find("PropsIcon/Count"))
    if (auto* text = label->GetComponent<engine::Text>()) text->text = GameFunction::GetScienceNumber(count);
  engine::Ref<engine::GameObject> ref(copy);
  // An amount whose screen point is practically the origin is not registered: it neither rises nor
  // takes part in the stacking, but the scheduled call below still removes it.
  if (p.x * p.x + p.y * p.y + p.z * p.z >= 1e-10f) mRewardNumberPrefabObjects.push_back(ref);
  StartSchedulerOnce(
      [this, ref] {
        // The entry leaves the list before its object is destroyed, and dead entries are cleared
        // along with it.
        std::erase_if(mRewardNumberPrefabObjects, [&](const auto& r) { return r == ref || !r; });
        if (engine::GameObject* go = ref.get()) engine::Destroy(go);
      },
      0.5f);
  SetOffPosition();
  PlayGetGoldSound();
}

// Makes room for the newest amount, the last in the list, by lifting all the older ones by the
// same distance, which keeps the spacing among them. With a height of 60 and a gap of 20 they rise
// by 40; a gap of 60 or more changes nothing.
void ShowRewardComponent::SetOffPosition() {
  std::erase_if(mRewardNumberPrefabObjects, [](const auto& r) { return !r; });
  if (mRewardNumberPrefabObjects.size() < 2 || !mRewardNumberPrefab) return;
  float h = 0;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(mRewardNumberPrefab->transform())) h = rt->rect().height;
  const size_t n = mRewardNumberPrefabObjects.size();
  const float gap = mRewardNumberPrefabObjects[n - 2]->transform()->localPosition().y -
                    mRewardNumberPrefabObjects[n - 1]->transform()->localPosition().y;
  if (h <= gap) return;
  for (size_t i = 0; i + 1 < n; ++i) {
    engine::Transform* t = mRewardNumberPrefabObjects[i]->transform();
    engine::Vec3 q = t->localPosition();
    t->SetLocalPosition({q.x, q.y + (h - gap), q.z});
  }
}

// ---------------------------------------------------------------- tween registry

void ShowRewardComponent::TweenAddToAutoMananger(const engine::TweenPtr& tween) {
  engine::Ref<ShowRewardComponent> self(this);
  const engine::Tween* key = tween.get();
  auto remove = [self, key] {
    if (ShowRewardComponent* c = self.get()) c->RemoveTween(key);
  };
  tween->OnComplete(remove);
  tween->OnKill(remove);
  mEventList.push_back(tween);
}

void ShowRewardComponent::RemoveTween(const engine::Tween* tween) {
  std::erase_if(mEventList, [tween](const engine::TweenPtr& t) { return t.get() == tween; });
}

}  // namespace game
