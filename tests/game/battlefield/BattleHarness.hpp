// The headless battle harness: a scene that implements the battle scene port without a window,
// code-built unit, bullet and effect templates, views that keep only the view-side timers that
// change model state, a transcript recorder and a fixed-step driver with one seed. Same seed,
// same transcript. Later battle tests build on it.
#pragma once
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/AudioSource.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/battlefield/BattleScenePool.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/battlefield/PkManager.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/ui/DialogManager.hpp"

namespace game::testing {

// Everything a battle shows or says, in the order it happened, one line each.
class BattleTranscript : public IMessageHandler {
 public:
  // Routes to listen to; log lines are captured for the recorder's lifetime.
  explicit BattleTranscript(std::vector<std::string> routes = {}) : routes_(std::move(routes)) {
    for (auto& r : routes_) MessageManager::Instance().AddListener(r, this);
    previousSink_ = engine::Log::SetSink([this](engine::LogType, const std::string& text) { OnLog(text); });
    if (auto* device = engine::AudioSource::recorder()) soundsSeen_ = device->calls.size();
  }
  ~BattleTranscript() override {
    engine::Log::SetSink(previousSink_);
    MessageManager::Instance().RemoveListenerAll(this);
  }
  BattleTranscript(const BattleTranscript&) = delete;
  BattleTranscript& operator=(const BattleTranscript&) = delete;

  // Each line starts with the frame it happened in.
  void Add(const std::string& line) { lines_.push_back(std::to_string(frame_) + " " + line); }
  // Closes the last frame (its sounds) and opens the next.
  void BeginFrame(int64_t frame) {
    FlushSounds();
    frame_ = frame;
  }
  // The sounds the audio device played since the last flush.
  void FlushSounds() {
    if (auto* device = engine::AudioSource::recorder())
      for (; soundsSeen_ < device->calls.size(); ++soundsSeen_)
        if (device->calls[soundsSeen_].op == "play") Add("sound " + device->calls[soundsSeen_].clip);
  }
  void MessageCallbackHandler(const std::string& route, const std::any&) override { Add("route " + route); }

  const std::vector<std::string>& lines() const { return lines_; }
  // Lines whose text after the frame number starts with prefix.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (auto& l : lines_) n += l.compare(l.find(' ') + 1, prefix.size(), prefix) == 0;
    return n;
  }
  std::string Text() const {
    std::string out;
    for (auto& l : lines_) out += l + "\n";
    return out;
  }
  int64_t frame() const { return frame_; }

 private:
  // Without a dialog layer a dialog request only logs; the transcript names it a dialog.
  void OnLog(const std::string& text) {
    static const std::string kNoLayer = "No dialog layer to create ";
    if (text.rfind(kNoLayer, 0) == 0) Add("dialog " + text.substr(kNoLayer.size()));
    else Add("log " + text);
  }

  std::vector<std::string> routes_;
  std::vector<std::string> lines_;
  engine::Log::Sink previousSink_;
  size_t soundsSeen_ = 0;
  int64_t frame_ = 0;
};

inline std::string Fixed(float v) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(3);
  s << v;
  return s.str();
}

// Templates built in code: no art is needed.
struct BattleTemplates {
  static std::shared_ptr<engine::Template> Make(const nlohmann::json& j, const std::string& path) {
    std::string error;
    auto t = engine::Template::Parse(j, path, nullptr, error);
    if (!t) throw std::runtime_error("bad test template " + path + ": " + error);
    return t;
  }
  static std::shared_ptr<engine::Template> Unit() {
    return Make({{"name", "Unit"}, {"children", {{{"name", "Anim"}}, {{"name", "HpBar"}}, {{"name", "Talk"}}}}},
                "Common/Battle/Prefab/Unit");
  }
  static std::shared_ptr<engine::Template> Bullet() { return Make({{"name", "Bullet"}}, "Common/Battle/Prefab/Bullet"); }
  static std::shared_ptr<engine::Template> Effect(const std::string& name) {
    return Make({{"name", name}}, "Common/Battle/Prefab/" + name);
  }
};

// A view that shows its model by moving its scene object and keeps the two view-side timers
// that change model state: the death fade (0.5 s, then the model ends) and the knock-away (1 s).
class HeadlessBattleView : public BattleObjectViewPort, public std::enable_shared_from_this<HeadlessBattleView> {
 public:
  HeadlessBattleView(std::shared_ptr<BattleBaseObjectData> model, std::shared_ptr<ObjectPoolData> pooled,
                     BattleTranscript* transcript)
      : model_(model), pooled_(std::move(pooled)), obj_(pooled_ ? pooled_->Object() : nullptr), transcript_(transcript) {}

  // Links model and view both ways, as a view's Init does.
  void Link() {
    if (auto m = model_.lock()) {
      m->SetBattleBaseObjectUnit(shared_from_this());
      m->mIsInitFinish = true;
    }
  }

  void BattleUpdate(float time) override {
    auto m = model_.lock();
    if (!m) return;
    UpdatePos(time);
    if (engine::GameObject* o = obj_.get()) o->SetActive(m->mIsActive);
    if (!m->mIsActive) return;
    auto* unit = m->AsUnitData();
    if (!unit) return;
    if (unit->mCurBattleUnitState == BattleUnitState::HIT_FLY) {
      hitFlyTimer_ += time;
      if (hitFlyTimer_ >= 1) End(*m);
      return;
    }
    if (unit->mCurBattleUnitState == BattleUnitState::DEAD) {
      deadTimer_ += time;
      if (deadTimer_ >= 0.5f && !BattleMode::IsDeulFight()) End(*m);
      return;
    }
    if (unit->mIsDead) {
      if (unit->mIsHitFly) StartHitFlyAnim();
      else StartDeadAnim();
    }
  }
  bool NeedDestroy() const override { return needDestroy_; }
  void NeedDestroy(bool value) override { needDestroy_ = value; }
  void SelfDestroy() override {
    if (engine::GameObject* o = obj_.get()) engine::Destroy(o);
  }
  engine::GameObject* GetObj() const override { return obj_.get(); }
  std::shared_ptr<BattleBaseObjectData> Model() const override { return model_.lock(); }
  void UpdatePos(float) override {
    auto m = model_.lock();
    engine::GameObject* o = obj_.get();
    if (!m || !o) return;
    if (std::isnan(m->mPos.x) || std::isnan(m->mPos.y) || std::isnan(m->mPos.z)) m->mPos = {0, 0, 0};
    o->transform()->SetPosition(m->mPos);
  }
  void SetRotation(float) override {}
  void Hide() override {
    if (auto m = model_.lock()) m->mIsHide = true;
  }
  void Display() override {
    if (auto m = model_.lock()) m->mIsHide = false;
  }
  void SetMoveStatus(bool) override {}
  void SetFlyStatus(bool) override {}
  void SetCommonTrigger(const std::string& name) override { Note("trigger " + name); }
  void SetCommonBool(const std::string&, bool) override {}
  void StartHurtAnim() override {}
  void StartHpBarAppear() override {}
  void StartHpBarDisappear() override {}
  void StartDeadAnim() override {
    auto* unit = AsUnit();
    if (!unit) return;
    SetCommonTrigger(BattleMode::IsDeulFight() ? "DeulDead" : "Dead");
    deadTimer_ = 0;
    unit->mCurBattleUnitState = BattleUnitState::DEAD;
  }
  void StartHitFlyAnim() override {
    auto* unit = AsUnit();
    if (!unit) return;
    hitFlyTimer_ = 0;
    unit->mCurBattleUnitState = BattleUnitState::HIT_FLY;
  }
  void StartAttackWarningAnim(float) override {}
  void Talk(const std::string& text, float) override { Note("talk " + text); }
  void ChangeAttachment(MantisPartType, const std::string&) override {}
  void SetNeedPaintHp(bool) override {}
  void SetCanControll(bool) override {}
  void SetIsFighting(bool on) override { isFighting = on; }
  void SetUnitTypePaint(bool) override {}
  std::vector<engine::GameObject*> SkillEffectObjects() const override { return {}; }

  bool isFighting = true;
  const std::shared_ptr<ObjectPoolData>& pooled() const { return pooled_; }
  std::shared_ptr<BattleBaseObjectData> model() const { return model_.lock(); }

 private:
  BattleUnitObjectData* AsUnit() const {
    auto m = model_.lock();
    return m ? m->AsUnitData() : nullptr;
  }
  void End(BattleBaseObjectData& m) {
    m.mIsActive = false;
    needDestroy_ = true;
  }
  void Note(const std::string& what) {
    auto m = model_.lock();
    if (transcript_ && m) transcript_->Add("view " + std::to_string(m->mUniqueKey) + " " + what);
  }

  std::weak_ptr<BattleBaseObjectData> model_;
  std::shared_ptr<ObjectPoolData> pooled_;
  engine::Ref<engine::GameObject> obj_;
  BattleTranscript* transcript_;
  bool needDestroy_ = false;
  float deadTimer_ = 0;
  float hitFlyTimer_ = 0;
};

// A short-lived effect: ages on battle time and ends after its life.
class HarnessEffectData : public BattleBaseObjectData {
 public:
  float mLife = 0.3f;
  void Init() override {
    BattleBaseObjectData::Init();
    mBaseType = BattleBaseObjectType::EFFECT;
  }
  void BattleUpdate(float time) override {
    if (mIsStatic || !mIsActive) return;
    mLife -= time;
    if (mLife <= 0) {
      mIsActive = false;
      if (auto view = BattleBaseObjectUnit()) view->NeedDestroy(true);
    }
  }
};

// The scene port without a window, stepping its manager from its own frame update like the
// real battle-like scenes: battle time = frame time x the manager's time scale; the manager
// first, then every view in list order, then flagged views destroyed from the back.
class HeadlessBattleScene : public engine::Component, public BattleScenePort {
 public:
  enum class Mode { Battle, Deul, Pk };

  Mode mode = Mode::Battle;
  BattleTranscript* transcript = nullptr;
  BattleScenePool pool;
  std::vector<std::shared_ptr<BattleObjectViewPort>> views;
  std::shared_ptr<BattleChapterData> chapter = std::make_shared<BattleChapterData>();
  std::shared_ptr<engine::Template> unitTemplate = BattleTemplates::Unit();
  float left = -9, right = 9, down = -16, up = 16;
  std::shared_ptr<BattleUnitObjectData> playerData, enemyData;
  engine::Ref<engine::GameObject> playerBoundary, enemyBoundary, battleRoot;
  bool paused = false;
  // As the battle scene does: a unit created from a parameter map takes its set-up record
  // (skills and statistics) once its view is built. Off by default: the code-built fighters
  // of most tests carry their numbers themselves.
  bool fillCreatedEnemies = false;
  // Steps the manager's wave process after the manager, in every state (nothing in the game
  // runs it).
  bool runWaveProcess = false;
  // The formation cells of either camp, in group order.
  std::vector<BattlePositionComponent*> playerCells, enemyCells;

  void Awake() override {
    battleRoot = engine::GameObject::Create("BattleRoot", transform());
  }
  void Update() override { Step(engine::Time::deltaTime()); }

  void Step(float dt) {
    const float t = dt * ManagerTimeScale();
    switch (mode) {
      case Mode::Battle:
        BattleManager::Instance()->BattleUpdate(t);
        if (runWaveProcess) BattleManager::Instance()->BattleProcessUpdate(t);
        UpdateBossBar(t);
        break;
      case Mode::Deul: DeulManager::Instance()->BattleUpdate(t); break;
      case Mode::Pk: PkManager::Instance()->BattleUpdate(t); break;
    }
    for (size_t i = 0; i < views.size(); ++i) {
      auto view = views[i];
      view->BattleUpdate(t);
    }
    for (size_t i = views.size(); i-- > 0;) {
      if (!views[i]->NeedDestroy()) continue;
      views[i]->SelfDestroy();
      views.erase(views.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // The battle scene's boss bar: in damage mode it runs the 120 s clock until the last stage is
  // reached, ends the battle as lost when the clock runs out, and shows each new stage.
  void UpdateBossBar(float t) {
    auto* m = BattleManager::Instance();
    if (!m->mIsHaveBoss || !m->mBossData.lock() || !m->IsDamageMode()) return;
    if (m->mBossTimer != 0 && !m->IsMaxDamageState()) m->mBossTimer -= t;
    if (m->mBossTimer <= 0) {
      m->mBossTimer = 0;
      if (m->mBattleState != BattleState::BATTLE_OVER) {
        m->mBattleState = BattleState::BATTLE_OVER;
        m->mBattleResult = 0;
        m->mIsGameOver = true;
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
        for (auto& view : views) view->SetIsFighting(false);
        auto parameters = std::make_shared<ParamMap>();
        (*parameters)["isWin"] = false;
        (*parameters)["battleType"] = BattleType::BossDungeon;
        DialogManager::CreateDialog(std::string(Constant::ChapterEndDialog), parameters, nullptr);
      }
    }
    const int32_t stage = m->GetCurDamageState();
    if (stage != m->mBossState) {
      m->mBossState = stage;
      Note("boss stage " + std::to_string(stage));
    }
  }
  float ManagerTimeScale() const {
    switch (mode) {
      case Mode::Deul: return DeulManager::Instance()->TimeScale();
      case Mode::Pk: return PkManager::Instance()->TimeScale();
      default: return BattleManager::Instance()->TimeScale();
    }
  }

  // A unit's view from the unit template, through the pool.
  std::shared_ptr<HeadlessBattleView> AddUnitView(const std::shared_ptr<BattleUnitObjectData>& unit) {
    std::shared_ptr<HeadlessBattleView> view;
    GetObjectByKeyInPool(BattleScenePool::TemplateName(*unitTemplate), unitTemplate)
        .Then([&](const std::shared_ptr<ObjectPoolData>& entry) {
          view = std::make_shared<HeadlessBattleView>(unit, entry, transcript);
        });
    view->Link();
    AddBattleUnit(view);
    return view;
  }

  // Scene port.
  void AddBattleUnit(std::shared_ptr<BattleObjectViewPort> view) override { views.push_back(std::move(view)); }
  engine::Task<std::shared_ptr<ObjectPoolData>> GetObjectByKeyInPool(
      const std::string& key, const std::shared_ptr<engine::Template>& prefab) override {
    return pool.GetObjectByKeyInPool(key, prefab, battleRoot ? battleRoot->transform() : nullptr);
  }
  BattleScenePool* ScenePool() override { return &pool; }
  // From a template the caller places the effect and adds its view; by name the scene does.
  std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::shared_ptr<engine::Template>& prefab, float angle,
                                                         float scale) override {
    return MakeEffect(prefab, angle, scale, nullptr, false);
  }
  std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::string& name, float angle, float scale,
                                                         const engine::Vec3* pos) override {
    // One template per name, as a template is loaded once and cached in the game.
    std::shared_ptr<engine::Template>& prefab = effectTemplates_[name];
    if (!prefab) prefab = BattleTemplates::Effect(name);
    return MakeEffect(prefab, angle, scale, pos, true);
  }
  void AddEnemyUnitByData(const std::shared_ptr<BattleUnitObjectData>& unit) override {
    AddUnitView(unit);
    if (fillCreatedEnemies) unit->InitUnitByBattleMantisInfo(unit->mBattleMantisInfo, true);
  }
  void StartShake(float time, float strength) override { Note("shake " + Fixed(time) + " " + Fixed(strength)); }
  void ShowDamage(BattleObjectViewPort* view, float damage, bool crit) override {
    std::string who = "?";
    for (auto& v : views)
      if (v.get() == view)
        if (auto* hv = dynamic_cast<HeadlessBattleView*>(v.get()); hv && hv->model())
          who = std::to_string(hv->model()->mUniqueKey);
    Note("damage " + who + " " + Fixed(damage) + (crit ? " crit" : ""));
  }
  float GetBattleLeftBoundary() override { return left; }
  float GetBattleRightBoundary() override { return right; }
  float GetBattleDownBoundary() override { return down; }
  float GetBattleUpBoundary() override { return up; }
  void Pause() override {
    paused = true;
    Note("pause");
  }
  void Resume() override {
    paused = false;
    Note("resume");
  }
  std::shared_ptr<BattleChapterData> CurBattleChapterData() const override { return chapter; }
  engine::GameObject* BattleRootObject() const override { return battleRoot.get(); }
  std::shared_ptr<BattleUnitObjectData> PlayerData() const override { return playerData; }
  std::shared_ptr<BattleUnitObjectData> EnemyData() const override { return enemyData; }
  engine::GameObject* PlayerBoundaryObject() const override { return playerBoundary.get(); }
  std::vector<BattlePositionComponent*> FormationCells(bool playerGroup) const override {
    return playerGroup ? playerCells : enemyCells;
  }
  bool GetFormationCellWorldPos(bool playerGroup, int px, int py, engine::Vec3& out) override {
    for (BattlePositionComponent* cell : FormationCells(playerGroup))
      if (cell && cell->mPosX == px && cell->mPosY == py) {
        out = cell->GetWorldPos();
        return true;
      }
    return false;
  }
  // A cell of a camp's group at a world point, active or not.
  BattlePositionComponent* AddCell(bool playerGroup, int px, int py, engine::Vec3 at, bool active = true) {
    auto* cell = engine::GameObject::Create("Cell", transform())->AddComponent<BattlePositionComponent>();
    cell->mPosX = px;
    cell->mPosY = py;
    cell->transform()->SetPosition(at);
    cell->SetActive(active);
    (playerGroup ? playerCells : enemyCells).push_back(cell);
    return cell;
  }
  engine::GameObject* EnemyBoundaryObject() const override { return enemyBoundary.get(); }
  // PK: the two branch anchors.
  engine::Ref<engine::GameObject> playerPos, enemyPos;
  engine::GameObject* PlayerPosObject() const override { return playerPos.get(); }
  engine::GameObject* EnemyPosObject() const override { return enemyPos.get(); }

 private:
  std::map<std::string, std::shared_ptr<engine::Template>> effectTemplates_;
  std::shared_ptr<BattleObjectViewPort> MakeEffect(const std::shared_ptr<engine::Template>& prefab, float angle,
                                                   float scale, const engine::Vec3* pos, bool add) {
    if (!prefab) return nullptr;
    auto data = std::make_shared<HarnessEffectData>();
    data->Init();
    if (pos) data->SetPos(pos->x, pos->y, pos->z);
    BattleMode::RunningRegistry().AddBattleObjectData(data);
    std::shared_ptr<HeadlessBattleView> view;
    GetObjectByKeyInPool(BattleScenePool::TemplateName(*prefab), prefab)
        .Then([&](const std::shared_ptr<ObjectPoolData>& entry) {
          view = std::make_shared<HeadlessBattleView>(data, entry, transcript);
        });
    view->Link();
    if (add) AddBattleUnit(view);
    Note("effect " + BattleScenePool::TemplateName(*prefab) + " " + std::to_string(data->mUniqueKey) + " " +
         Fixed(angle) + " " + Fixed(scale));
    return view;
  }
  void Note(const std::string& line) {
    if (transcript) transcript->Add(line);
  }
};

// A plain melee fighter for smoke battles: walks to the nearest enemy and hits it when its
// cooldown allows, with a hit effect through the scene port. Not the game's unit AI.
class HarnessFighter : public BattleUnitObjectData {
 public:
  float mCooldown = 0;
  void UpdateAI(float time) override {
    if (mIsDead || mIsStatic || mIsHide) return;
    auto* manager = &BattleMode::RunningManager();
    if (manager->mIsGameOver) return;
    auto& a = AttributeComponent();
    auto target = manager->GetOneNearestEnemyByPos(mPos, BattleManager::GetEnemyCampType(mCampType));
    if (!target) return;
    mCooldown -= time;
    const float dis = GameFunction::getDistanceByPoint(mPos, target->mPos);
    const float angle = GetAngle(mPos, target->mPos);
    ChangeDirectionByAngle(angle);
    if (dis > a.GetAbilityByType(AttributeType::AttackRange)) {
      const float step = GetMoveSpeed() * time;
      const float rad = angle * 0.017453292f;
      ChangePosWithOutZ(step * std::cos(rad), step * std::sin(rad), 0);
      return;
    }
    if (mCooldown > 0) return;
    mCooldown = a.GetAbilityByType(AttributeType::AttackCoolDownValue);
    target->Onhurt(GetBattleHurtData(1, nullptr));
    if (BattleScenePort* scene = BattleMode::RunningScene()) scene->CreateEffectUnit("Hit", angle, 1, &target->mPos);
  }
};

// The shipped skill data assets of these ids, loaded into the resource cache as the battle
// openers preload them; false when they did not all load.
inline bool PreloadShippedSkills(engine::HeadlessBackend& backend, const std::vector<std::string>& ids) {
  RegisterSkillDataTypes();
  engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
  std::vector<std::string> paths;
  for (const auto& id : ids) paths.push_back(SkillDataObject::AssetPath(id));
  bool loaded = false;
  ResourceManager::PreloadLoadResourceAsync<engine::DataAsset>(paths, [&](auto) { loaded = true; });
  for (int i = 0; i < 10 && !loaded; ++i) backend.Step();
  if (!loaded) return false;
  for (const auto& id : ids)
    if (!SkillDataObject::LoadFromCache(id)) return false;
  return true;
}

// One battle from set-up to its end on a fixed frame time and one seed.
class BattleHarness {
 public:
  using Mode = HeadlessBattleScene::Mode;
  BattleHarness(engine::HeadlessBackend& backend, uint32_t seed,
                std::vector<std::string> routes = {std::string(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG)},
                Mode mode = Mode::Battle)
      : transcript(std::move(routes)), backend_(backend) {
    engine::Random::InitState(seed);
    if (mode != Mode::Battle) {
      // The duel and PK flags pick the running manager for the shared object code.
      running_ = engine::GameObject::Create("RunningManager");
      auto* running = running_->AddComponent<RunningManager>();
      running->IsDeulFight = mode == Mode::Deul;
      running->IsPkFight = mode == Mode::Pk;
    }
    root_ = engine::GameObject::Create("HeadlessBattleScene");
    scene = root_->AddComponent<HeadlessBattleScene>();
    scene->transcript = &transcript;
    scene->mode = mode;
    Manager().mScene = scene;
    switch (mode) {
      case Mode::Battle: BattleManager::Instance()->Init(); break;
      case Mode::Deul: DeulManager::Instance()->Init(); break;
      case Mode::Pk: PkManager::Instance()->Init(); break;
    }
  }
  ~BattleHarness() {
    if (Manager().mScene.get() == scene) Manager().mScene.reset();
    if (engine::GameObject* root = root_.get()) engine::DestroyImmediate(root);
    if (engine::GameObject* running = running_.get()) engine::DestroyImmediate(running);
  }
  BattleManagerBase& Manager() const { return BattleMode::RunningManager(); }
  BattleHarness(const BattleHarness&) = delete;
  BattleHarness& operator=(const BattleHarness&) = delete;

  // A fighter of a camp at a point, registered and given a view; hp and attack replace the
  // placeholder statistics.
  std::shared_ptr<HarnessFighter> AddFighter(BattleObjectCampType camp, engine::Vec3 pos, float hp, float attack) {
    auto unit = std::make_shared<HarnessFighter>();
    unit->mUnitId = camp == BattleObjectCampType::PLAYER ? "player" : "enemy";
    unit->Init();
    unit->mBaseType = BattleBaseObjectType::UNIT;
    unit->mCampType = camp;
    unit->SetPos(pos.x, pos.y, 0);
    auto& a = unit->AttributeComponent();
    a.SetAbilityByType(AttributeType::MaxHp, hp);
    a.SetAbilityByType(AttributeType::Hp, hp);
    a.SetAbilityByType(AttributeType::Attack, attack);
    Manager().AddBattleObjectData(unit);
    scene->AddUnitView(unit);
    return unit;
  }
  void StartFight() { Manager().mBattleState = BattleState::COMMON; }

  // Steps whole frames until the battle is over and every view is gone, or maxFrames pass.
  bool RunToEnd(int maxFrames = 60 * 120) {
    for (int i = 0; i < maxFrames; ++i) {
      StepFrame();
      auto* m = &Manager();
      if (m->mBattleState == BattleState::BATTLE_OVER && m->mBattleObjectList.size() <= survivors()) {
        transcript.FlushSounds();
        return true;
      }
    }
    transcript.FlushSounds();
    return false;
  }
  void StepFrame() {
    transcript.BeginFrame(++frame_);
    backend_.Step();
  }
  // Units still alive (they stay listed after the end).
  size_t survivors() const {
    size_t n = 0;
    for (auto& d : Manager().mBattleObjectList)
      if (auto* u = dynamic_cast<BattleUnitObjectData*>(d.get()); u && !u->mIsDead) ++n;
    return n;
  }
  int64_t frames() const { return frame_; }

  BattleTranscript transcript;
  HeadlessBattleScene* scene = nullptr;

 private:
  engine::HeadlessBackend& backend_;
  engine::Ref<engine::GameObject> root_, running_;
  int64_t frame_ = 0;
};

}  // namespace game::testing
