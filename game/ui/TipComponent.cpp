/*
 * Shows short messages in two independent ways. AddTip stacks copies of mTipPrefab, which Update
 * lifts each frame and removes at a set height; ShowTip keeps a single copy of mTip, which shrinks
 * into place, waits, fades and destroys itself through a sequence.
 */
#include "game/ui/TipComponent.hpp"

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

void TipComponent::OnDestroy() {
  for (auto& s : mTipSeqs)
    if (s) s->Kill(false);
  if (gManager == this) gManager = nullptr;
}

void TipComponent::AddTip(const std::string& text) {
  if (!mTipPrefab) return;
  engine::GameObject* tip = engine::Instantiate(mTipPrefab.get(), transform());
  tip->transform()->SetLocalScale({1, 1, 1});
  tip->transform()->SetLocalPosition({0, kStartY, 0});
  if (engine::Transform* t = tip->transform()->Find("TextTip"))
    if (auto* label = t->GetComponent<engine::Text>()) label->text = TranslateText(text);
  tip->SetActive(true);
  // Respace takes the last element for the newest tip, so the tip must be added first.
  mTipPrefabObjects.emplace_back(tip);
  Respace();
}

// The newest tip starts at 200 and the one before it ends exactly one tip height above it.
void TipComponent::Respace() {
  // Clears out tips destroyed elsewhere, since the code below uses the entries without checking
  // them.
  std::erase_if(mTipPrefabObjects, [](auto& r) { return !r; });
  if (mTipPrefabObjects.size() < 2) return;
  float h = 0;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(mTipPrefab->transform())) h = rt->rect().height;
  engine::Transform* newest = mTipPrefabObjects.back()->transform();
  engine::Transform* previous = mTipPrefabObjects[mTipPrefabObjects.size() - 2]->transform();
  float gap = previous->localPosition().y - newest->localPosition().y;
  // Only tips that would overlap are pushed. With a height of 60, the newest at 200 and the
  // previous at 230, the gap is 30 and all older tips go up by 30, so the previous one lands on
  // 260 and the spacing among the older ones is kept.
  if (gap >= h) return;
  for (size_t i = 0; i + 1 < mTipPrefabObjects.size(); ++i) {
    engine::Transform* t = mTipPrefabObjects[i]->transform();
    engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y + (h - gap), p.z});
  }
}

void TipComponent::Update() {
  if (mTipPrefabObjects.empty()) return;
  // Measured from the prefab's own height, not from kStartY where the tips begin.
  float top = (mTipPrefab ? mTipPrefab->transform()->localPosition().y : 0) + kLifeHeight;
  // The same rise for each tip, so the distances set by Respace hold.
  float rise = kRiseSpeed * engine::Time::deltaTime();
  for (size_t i = 0; i < mTipPrefabObjects.size();) {
    engine::GameObject* tip = mTipPrefabObjects[i].get();
    if (!tip) {
      mTipPrefabObjects.erase(mTipPrefabObjects.begin() + long(i));
      // The index stays put because the erase moved the next tip into this place.
      continue;
    }
    engine::Vec3 p = tip->transform()->localPosition();
    p.y += rise;
    tip->transform()->SetLocalPosition(p);
    if (p.y >= top) {
      engine::Destroy(tip);
      mTipPrefabObjects.erase(mTipPrefabObjects.begin() + long(i));
      continue;
    }
    ++i;
  }
}

void TipComponent::ShowTip(const std::string& text) {
  if (!mTip) return;
  // Stops the running sequences before their tips are destroyed, so that a new message replaces
  // the old one at once.
  for (auto& s : mTipSeqs)
    if (s) s->Kill(false);
  mTipSeqs.clear();
  for (auto& t : mTips)
    if (t) engine::Destroy(t.get());
  mTips.clear();

  engine::GameObject* tip = engine::Instantiate(mTip.get(), transform());
  // Starts oversized; the first tween brings it down to 1. The stages of 0.2, 1 and 0.2 seconds
  // give the tip 1.4 seconds in all.
  tip->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
  tip->transform()->SetLocalPosition(mTip->transform()->localPosition());
  auto* label = tip->GetComponent<engine::Text>();
  if (label) label->text = TranslateText(text);
  tip->SetActive(true);
  mTips.emplace_back(tip);

  engine::Ref<engine::GameObject> ref(tip);
  auto seq = engine::Tweens::Sequence(tip);
  seq->Append(engine::tween::Scale(tip->transform(), 1.f, 0.2f));
  seq->AppendInterval(1.f);
  if (label) seq->Append(engine::tween::Fade(static_cast<engine::Graphic*>(label), 0.f, 0.2f));
  else seq->AppendInterval(0.2f);
  seq->AppendCallback([ref] {
    // The tip may have been destroyed by other means before the sequence ends.
    if (ref) engine::Destroy(ref.get());
  });
  mTipSeqs.push_back(seq);
}

}  // namespace game
