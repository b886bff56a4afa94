// Shared set-up of the combat tests: a headless engine, a scene object with the battle context,
// a view double with settable position and radius, and unit assets written to a scratch root.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/SkillConfigBase.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/battlefield/UnitDataObject.hpp"
#include "game/combat/AbilityEntity.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/UnitComponents.hpp"
#include "game/combat/UnitEntity.hpp"

namespace game::RZ::Combat {

class FakeView : public UnitViewBase {
 public:
  float radius = 0;
  std::vector<std::string> calls;
  float GetRaduis() override { return radius; }
  void OnGameStart() override { calls.push_back("start"); }
  void OnDead() override { calls.push_back("dead"); }
  void OnDelete() override { calls.push_back("delete"); }
  void PlayAnimation(AnimationType t, float) override { calls.push_back("play" + std::to_string(int(t))); }
};

class CombatTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterSkillDataTypes();
    root_ = std::filesystem::temp_directory_path() /
            ("combat_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root_);
    engine::AssetCatalogue::Instance().SetRoot(root_.string());
    contextObject = engine::GameObject::Create("Battle");
    context = contextObject->AddComponent<BattleContext>();
  }
  void TearDown() override {
    engine::DestroyImmediate(contextObject);
    Entity::UniqueID = 1;
    std::filesystem::remove_all(root_);
    EngineTest::TearDown();
  }

  // Writes a data asset under the scratch root and returns its path.
  std::string Write(const std::string& name, const engine::Record& record) {
    std::string path = name + ".json";
    std::ofstream(root_ / path) << engine::RecordWriter::ToJson(record).dump();
    return path;
  }

  // Writes a text file (a template) under the scratch root and returns its path.
  std::string WriteText(const std::string& path, const std::string& text) {
    std::ofstream(root_ / path) << text;
    return path;
  }

  std::shared_ptr<UnitDataObject> UnitData(std::vector<std::pair<AttributeType, int32_t>> attributes = {}) {
    auto data = std::make_shared<UnitDataObject>();
    data->Id = "U";
    data->mUnitAttributeList.clear();
    for (auto [t, v] : attributes) data->mUnitAttributeList.push_back(std::make_shared<AttributeValue>(t, v));
    return data;
  }

  // A unit with a view at (x, y), registered with the context (the steps a unit view takes).
  std::shared_ptr<UnitEntity> Unit(GroupType team, engine::Vec3 pos = {}, float radius = 0,
                                   std::shared_ptr<UnitDataObject> data = nullptr) {
    auto unit = Entity::Create<UnitEntity>(data ? data : UnitData());
    auto* go = engine::GameObject::Create("Unit", contextObject->transform());
    auto* view = go->AddComponent<FakeView>();
    view->radius = radius;
    view->mUnitEntity = unit;
    view->SetPosition(pos);
    unit->mUnitViewComponent = unit->AddComponent<UnitViewComponent>(static_cast<UnitViewBase*>(view));
    unit->mGroupType = team;
    context->AddUnitEntity(unit);
    return unit;
  }
  FakeView* ViewOf(const std::shared_ptr<UnitEntity>& u) {
    return static_cast<FakeView*>(u->mUnitViewComponent->View());
  }

  // One master walk of dt seconds, as a running battle frame does.
  void Walk(float dt) { MasterEntity::Instance->Update(dt); }

  engine::GameObject* contextObject = nullptr;
  BattleContext* context = nullptr;

 private:
  std::filesystem::path root_;
};

}  // namespace game::RZ::Combat
