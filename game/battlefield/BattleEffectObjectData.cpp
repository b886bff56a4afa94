/*
 * Gives effects their model and view. A view gets its scene object by name or template, from the
 * pool or by direct instantiation, and Bind then parents and scales it, creates the model for the
 * type code, registers that model and joins the two. From there the model counts down its appear
 * delay and its life, while the view shows or hides the object to match. Pool requests may be
 * answered later, so their callbacks hold the view weakly and carry copies of the arguments.
 */
#include "game/battlefield/BattleEffectObjectData.hpp"

#include <unordered_map>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleEffectDrops.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattleScenePool.hpp"
#include "game/core/Constant.hpp"

namespace game {
namespace {
// The registry an effect joins: the running mode's manager, or on the breeding ground the
// breeding scene's.
IBattleObjectRegistry* EffectRegistry(BattleScenePort* scene, bool isBreed) {
  // The breeding flag counts only outside duel and PK fights, which keep their own registry. Null
  // means the effect is not registered, and Bind allows for that.
  if (isBreed && !BattleMode::IsDeulFight() && !BattleMode::IsPkFight())
    return scene ? scene->BreedObjectRegistry() : nullptr;
  return &BattleMode::RunningRegistry();
}
}  // namespace

void BattleEffectObjectData::Init() {
  BattleBaseObjectData::Init();
  mBattleEffectTimer = 0;
  mBaseType = BattleBaseObjectType::EFFECT;
}

void BattleEffectObjectData::BattleUpdate(float time) {
  BattleBaseObjectData::BattleUpdate(time);
  if (mAppearDelayTimer > 0) {
    mAppearDelayTimer -= time;
    // A delay used up inside a step passes the rest on: delay 0.1 and step 0.25 leave 0.15 for
    // UpdateAI. A delay ending at exactly 0 starts the effect's life with the next step.
    if (mAppearDelayTimer >= 0) return;
    time = -mAppearDelayTimer;
    // Must be exactly 0, because the view compares with 0 to decide whether to show the object.
    mAppearDelayTimer = 0;
  }
  UpdateAI(time);
}

void BattleEffectObjectData::UpdateAI(float time) {
  // A static effect neither ages nor follows a bound object.
  if (mIsStatic) return;
  mBattleEffectTimer += time;
  // Reached counts as over: a life of 3 ends in the step that brings the timer to 3, and a life of
  // 0 ends in the first.
  if (mNeedDisappearTime <= mBattleEffectTimer) {
    mIsActive = false;
    if (auto view = BattleBaseObjectUnit()) view->NeedDestroy(true);
  }
  UpdateBindingPos(time);
}

namespace {
std::unordered_map<int32_t, BattleEffectObjectData::Factory>& RegisteredTypes() {
  // Built on first use, so another library can register its types during static initialisation
  // whatever the order.
  static std::unordered_map<int32_t, BattleEffectObjectData::Factory> types;
  return types;
}
}  // namespace

std::shared_ptr<BattleEffectObjectData> BattleEffectObjectData::CreateByType(int32_t type) {
  switch (type) {
    case kPlainEffect: return std::make_shared<BattleEffectObjectData>();
    case kBoxDrop: return std::make_shared<BattleEffectBoxData>();
    case kItemDrop: return std::make_shared<BattleEffectItemData>();
    case kMysticalTreasureDrop: return std::make_shared<BattleEffectMysticalTreasureData>();
    case kExpDrop: return std::make_shared<BattleEffectExpData>();
    case kGoldDrop:
    case kFoodDrop: {
      auto& types = RegisteredTypes();
      // Calling an empty std::function would throw, so an empty entry counts as unregistered and
      // gives null.
      if (auto it = types.find(type); it != types.end() && it->second) return it->second();
      return nullptr;
    }
    default: return nullptr;
  }
}

void BattleEffectObjectData::RegisterType(int32_t type, Factory factory) {
  // A second registration of the same code replaces the first.
  if (factory) RegisteredTypes()[type] = std::move(factory);
  else RegisteredTypes().erase(type);
}

void BattleEffectObjectUnit::Init(const std::shared_ptr<BattleBaseObjectData>& data, engine::GameObject* obj,
                                  float /*needAppear*/) {
  BattleBaseObjectUnit::Init(data, obj, 0);
}

void BattleEffectObjectUnit::BattleUpdate(float time) {
  BattleBaseObjectUnit::BattleUpdate(time);
  auto* data = dynamic_cast<BattleEffectObjectData*>(Model().get());
  engine::GameObject* obj = mObj.get();
  // An inactive model is left alone, so an object already waiting for destruction is not switched
  // on again.
  if (!data || !obj || !data->mIsActive) return;
  obj->SetActive(data->mAppearDelayTimer == 0);
}

void BattleEffectObjectUnit::Bind(engine::GameObject* obj, BattleScenePort* scene, float angle, float scale,
                                  int32_t type, const std::string* name, bool isBreed) {
  if (scene)
    if (engine::GameObject* root = scene->BattleRootObject()) obj->transform()->SetParent(root->transform(), false);
  obj->transform()->SetLocalScale({scale, scale, scale});
  auto data = BattleEffectObjectData::CreateByType(type);
  // The object has already been parented and scaled by now; it stays in the scene without a model
  // or a bound view.
  if (!data) {
    engine::Log::Error("effect type " + std::to_string(type) + " has no model");
    return;
  }
  // Init restarts the model's timer, and id and type are filled in before registration, so the
  // registry receives a finished model.
  data->Init();
  if (name) data->mEffectId = *name;
  data->mEffectType = type;
  if (IBattleObjectRegistry* registry = EffectRegistry(scene, isBreed)) registry->AddBattleObjectData(data);
  Init(data, obj, 0);
  if (engine::SkeletonComponent* skeleton = mSkeletonAnimation.get())
    if (const std::string current = skeleton->AnimationName(); !current.empty()) skeleton->SetAnimationName(current);
  SetRotation(angle);
}

void BattleEffectObjectUnit::InitByEffectName(const std::string& name, float angle, float scale, int32_t type,
                                              bool isBreed) {
  BattleScenePort* scene = BattleMode::RunningScene();
  if (!scene) {
    engine::Log::Error("no scene for effect " + name);
    return;
  }
  const std::string key = "Common/Battle/Prefab/" + name + std::string(Constant::TemplateExtension);
  // The view may be gone before the object arrives; the callback then ends without binding.
  // shared_from_this needs a view already owned by a shared_ptr, so this cannot run from a
  // constructor.
  std::weak_ptr<BattleBaseObjectUnit> weak = shared_from_this();
  scene->GetObjectByKeyInPool(key, nullptr).Then([weak, scene, name, angle, scale, type, isBreed](
                                                     const std::shared_ptr<ObjectPoolData>& entry) {
    auto self = std::static_pointer_cast<BattleEffectObjectUnit>(weak.lock());
    if (!self) return;
    if (!entry || !entry->Object()) {
      engine::Log::Error("effect " + name + " has no scene object");
      return;
    }
    // Kept before binding so that the view holds on to the pool entry its object belongs to.
    self->mObjectPoolData = entry;
    self->Bind(entry->Object(), scene, angle, scale, type, &name, isBreed);
  });
}

void BattleEffectObjectUnit::InitByEffectObj(const std::shared_ptr<engine::Template>& effectObj, float angle,
                                             float scale, int32_t type, bool isPool, bool isBreed) {
  if (!effectObj) {
    engine::Log::Error("effect without a template");
    return;
  }
  BattleScenePort* scene = BattleMode::RunningScene();
  // Duel and PK fights use the pool even when isPool is false.
  const bool pooled = BattleMode::IsDeulFight() || BattleMode::IsPkFight() || isPool;
  if (!pooled) {
    // Binds at once and leaves mObjectPoolData unset. The scene may be null on this path; Bind
    // then leaves the object without the battle root as parent.
    Bind(effectObj->Instantiate(nullptr), scene, angle, scale, type, nullptr, isBreed);
    return;
  }
  // Pooled effects outside a duel or PK fight come from the battle scene, also on the breeding ground.
  BattleScenePort* poolScene = scene;
  if (!poolScene) {
    engine::Log::Error("no scene pool for effect " + BattleScenePool::TemplateName(*effectObj));
    return;
  }
  std::weak_ptr<BattleBaseObjectUnit> weak = shared_from_this();
  // The pool key is the template's name, and the template goes along with it, whereas the lookup
  // by effect name has only a path to offer.
  poolScene->GetObjectByKeyInPool(BattleScenePool::TemplateName(*effectObj), effectObj)
      .Then([weak, scene, angle, scale, type, isBreed](const std::shared_ptr<ObjectPoolData>& entry) {
        auto self = std::static_pointer_cast<BattleEffectObjectUnit>(weak.lock());
        if (!self) return;
        if (!entry || !entry->Object()) {
          engine::Log::Error("effect has no scene object");
          return;
        }
        self->mObjectPoolData = entry;
        self->Bind(entry->Object(), scene, angle, scale, type, nullptr, isBreed);
      });
}

}  // namespace game
