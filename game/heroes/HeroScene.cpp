/*
 * Forwards each call to the running breeding scene, which is looked up anew each time, so no scene
 * pointer is held between calls.
 */
#include "game/heroes/HeroScene.hpp"

#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"

namespace game::hero_scene {
namespace {

BreedScene* Scene() {
  BreedManager* m = BreedManager::Instance();
  return m ? m->mScene.get() : nullptr;
}

}  // namespace

void ChangeCameraToDefault() {
  if (BreedScene* s = Scene()) s->mCamera.ChangeCameraToDefault();
}

void ChangeCameraToTree() {
  if (BreedScene* s = Scene()) s->mCamera.ChangeCameraToTree();
}

void StartChangeGodScene() {
  if (BreedScene* s = Scene()) s->StartChangeGodScene();
}

void StartChrysalisAni(int quality) {
  // The hook is tested before the scene is looked up, so it works with no scene at all.
  if (startChrysalisAni) return startChrysalisAni(quality);
  if (BreedScene* s = Scene()) s->mCamera.StartChrysalisAni(quality);
}

void EndChrysalisAni() {
  if (endChrysalisAni) return endChrysalisAni();
  if (BreedScene* s = Scene()) s->mCamera.EndChrysalisAni();
}

}  // namespace game::hero_scene
