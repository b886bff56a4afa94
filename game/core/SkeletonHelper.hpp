// Two steps many skeletal figures take: play a named animation when the figure has it, and dress
// slots with the attachments of one numbered variant. Both build the figure first when needed.
#pragma once
#include <initializer_list>
#include <string>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/Object.hpp"

namespace game {

// Plays name on track 0; a figure without that animation, or without data, is left as it is.
// True when the animation plays.
inline bool PlaySkeleton(engine::SkeletonComponent* figure, const std::string& name, bool loop) {
  if (!figure) return false;
  if (!figure->valid()) figure->Initialize(false);
  if (!figure->skeleton() || !figure->skeleton()->data().FindAnimation(name)) return false;
  figure->animationState()->SetAnimation(0, name, loop);
  return true;
}

template <class T>
bool PlaySkeleton(const engine::Ref<T>& figure, const std::string& name, bool loop) {
  return PlaySkeleton(static_cast<engine::SkeletonComponent*>(figure.get()), name, loop);
}

// Each slot gets the attachment slot + "_" + variant.
inline void DressSkeleton(engine::SkeletonComponent* figure, std::initializer_list<const char*> slots, int variant) {
  if (!figure) return;
  if (!figure->valid()) figure->Initialize(false);
  engine::Skeleton* sk = figure->skeleton();
  if (!sk) return;
  for (const char* slot : slots) sk->SetAttachment(slot, std::string(slot) + "_" + std::to_string(variant));
}

}  // namespace game
