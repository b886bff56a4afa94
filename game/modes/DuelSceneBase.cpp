#include "game/modes/DuelSceneBase.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/battle/BattleShowInfoManager.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/battlefield/EventData.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/UserModel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

std::string DuelSceneBase::PrefabPath(const std::string& name) {
  return "Common/Battle/Prefab/" + name + std::string(Constant::TemplateExtension);
}

void DuelSceneBase::OnDestroy() {
  if (mShakeSequence) mShakeSequence->Kill();
  if (BattleManagerBase* m = Manager(); m && m->mScene.get() == this) m->mScene.reset();
}

void DuelSceneBase::StartCommon() {
  mIsInitFinish = false;
  mPool = BattleScenePool();
  mCurCameraOrthographicSize = mDefaultCameraOrthographicSize;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = mDefaultCameraOrthographicSize;
  if (engine::GameObject* gm = mGmToolObject.get()) {
    const GameSettings* settings = GameSettings::Instance();
    gm->SetActive(settings && settings->GM_TOOL_ENBALE);
  }
}

void DuelSceneBase::ReadBattleData() {
  mCurBattleChapterData = nullptr;
  if (auto parameters = SceneHelper::GetParameter()) {
    auto it = parameters->find("battleData");
    if (it != parameters->end())
      if (auto* data = std::any_cast<std::shared_ptr<BattleChapterData>>(&it->second)) mCurBattleChapterData = *data;
  }
  if (!mCurBattleChapterData) {
    // Nothing to fight: the scene stays readable and its fighters never appear.
    engine::Log::Error(gameObject()->name + " started without \"battleData\"");
    mCurBattleChapterData = std::make_shared<BattleChapterData>();
  }
}

void DuelSceneBase::ApplyCameraPos() {
  if (engine::GameObject* cam = mBattleCamera.get()) cam->transform()->SetLocalPosition(mBattleCameraPos);
}

void DuelSceneBase::StepViews(float t) {
  // Views added during the pass are stepped in the same pass.
  for (size_t i = 0; i < mBattleUnitList.size(); ++i) {
    auto view = mBattleUnitList[i];
    view->BattleUpdate(t);
  }
  for (size_t i = mBattleUnitList.size(); i-- > 0;) {
    if (!mBattleUnitList[i]->NeedDestroy()) continue;
    mBattleUnitList[i]->SelfDestroy();
    mBattleUnitList.erase(mBattleUnitList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void DuelSceneBase::UpdateCameraMove(float t) {
  const float dx = mBattleTargetCameraPos.x - mBattleCameraPos.x;
  const float dy = mBattleTargetCameraPos.y - mBattleCameraPos.y;
  if (dx == 0 && dy == 0) return;
  const float dis = std::sqrt(dx * dx + dy * dy);
  const float step = mBattleCameraSpeed * t;
  if (dis <= step) {
    mBattleCameraPos.x = mBattleTargetCameraPos.x;
    mBattleCameraPos.y = mBattleTargetCameraPos.y;
  } else {
    mBattleCameraPos.x += dx / dis * step;
    mBattleCameraPos.y += dy / dis * step;
  }
  ApplyCameraPos();
}

void DuelSceneBase::UpdateCameraZoom(float t) {
  if (mCurCameraOrthographicSize == mTargetCameraOrthographicSize) return;
  const float step = 12 * t;
  if (std::fabs(mTargetCameraOrthographicSize - mCurCameraOrthographicSize) <= step)
    mCurCameraOrthographicSize = mTargetCameraOrthographicSize;
  else
    mCurCameraOrthographicSize += mTargetCameraOrthographicSize > mCurCameraOrthographicSize ? step : -step;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = mCurCameraOrthographicSize;
}

void DuelSceneBase::UpdateHpBars() {
  if (!mPlayerData || !mEnemyData) return;
  auto paint = [](const std::shared_ptr<BattleUnitObjectData>& unit, const engine::Ref<engine::Image>& delayed,
                  const engine::Ref<engine::Image>& live) {
    const float max = unit->AttributeComponent().GetAbilityByType(AttributeType::MaxHp);
    if (max <= 0) return;
    const float hp = unit->AttributeComponent().GetAbilityByType(AttributeType::Hp);
    if (engine::Image* i = live.get()) i->SetFillAmount(hp / max);
    float painted = hp;
    if (auto view = unit->BattleBaseObjectUnit())
      if (auto* v = dynamic_cast<BattleBaseObjectUnit*>(view.get())) painted = v->mCurPaintHp;
    if (engine::Image* i = delayed.get()) i->SetFillAmount(painted / max);
  };
  paint(mPlayerData, mImagePlayerHpValue1, mImagePlayerHpValue2);
  paint(mEnemyData, mImageEnemyHpValue1, mImageEnemyHpValue2);
}

void DuelSceneBase::RaiseBattleStart() {
  BattleManagerBase* m = Manager();
  for (auto& data : m->mBattleObjectList) {
    auto* unit = dynamic_cast<BattleUnitObjectData*>(data.get());
    if (!unit || !unit->mIsActive || unit->mBaseType != BattleBaseObjectType::UNIT) continue;
    auto trigger = std::make_shared<TriggerData>();
    trigger->Init();
    if (unit->mEventComponent) unit->mEventComponent->TriggerEvent(EventTriggerBaseType::BattleStart, trigger);
  }
  m->SetAllPlayerControll(false);
  for (auto& view : mBattleUnitList) view->SetIsFighting(true);
}

std::shared_ptr<ParamMap> DuelSceneBase::SkipResultParameters() const {
  auto parameters = std::make_shared<ParamMap>();
  int64_t uid = 0;
  if (const UserModel* user = UserModel::Instance(); user && !user->mMyMantisInfos.empty())
    if (const auto& first = user->mMyMantisInfos.begin()->second) uid = first->uid;
  (*parameters)["isWin"] = true;
  (*parameters)["mantisUid"] = uid;
  (*parameters)["chapterID"] = UserModel::Instance() ? UserModel::Instance()->mChapterID : 0;
  (*parameters)["battleType"] = mCurBattleChapterData ? mCurBattleChapterData->battleType : BattleType::Level;
  (*parameters)["dungeonID"] = mCurBattleChapterData ? mCurBattleChapterData->dungeonID : -1;
  return parameters;
}

bool DuelSceneBase::OnCommonClick(const std::string& name) {
  BattleManagerBase* m = Manager();
  if (name == "Exit") {
    DialogManager::AddPopDialog(
        "是否退出战斗？",
        [] {
          MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
          SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
        },
        nullptr);
  } else if (name == "Formation") {
    mBattleTargetCameraPos = {0, m->GetCurMovePos(), 0};
    DialogManager::CreateDialogOrTip(Constant::ChapterMantisDialog);
  } else if (name == "Skip") {
    const GameSettings* settings = GameSettings::Instance();
    if (settings && settings->GM_TOOL_ENBALE)
      DialogManager::CreateDialogOrTip(Constant::ChapterEndDialog, SkipResultParameters());
  } else if (name == "Reset") {
    // The reloaded scene needs a set-up record: hand the current one over again.
    auto parameters = std::make_shared<ParamMap>();
    (*parameters)["battleData"] = mCurBattleChapterData;
    SceneHelper::LoadSceneAsync(std::string(Constant::BattleScene), parameters, false,
                                {SkillDataObject::AssetPath("NormalAttack"), SkillDataObject::AssetPath("CommonShoot")});
  } else if (name == "Test") {
    const MapMsg& map = m->mMapMsg;
    const int sx = engine::Random::Range(0, map.mRowNum), sy = engine::Random::Range(0, map.mColNum);
    const int ex = engine::Random::Range(0, map.mRowNum), ey = engine::Random::Range(0, map.mColNum);
    MapRoad road = m->mMapMsg.FindRoad({float(sx), float(sy)}, {float(ex), float(ey)});
    std::string line = "road = 起点" + std::to_string(sx) + "|" + std::to_string(sy) + "|终点" + std::to_string(ex) +
                       "|" + std::to_string(ey) + "|路径";
    for (; !road.empty(); road.pop())
      line += "-" + std::to_string(int(road.top()._pos.x)) + "|" + std::to_string(int(road.top()._pos.y));
    engine::Log::Info(line);
  } else {
    return false;
  }
  return true;
}

DuelSceneBase::Placed DuelSceneBase::PlaceView(const std::shared_ptr<BattleUnitObjectData>& model,
                                               const std::shared_ptr<ObjectPoolData>& pooled, float scale) {
  Placed out;
  out.obj = pooled ? pooled->Object() : nullptr;
  if (!out.obj) return out;
  if (engine::GameObject* root = mBattleRootObject.get()) out.obj->transform()->SetParent(root->transform(), false);
  out.obj->transform()->SetLocalScale({scale, scale, scale});
  out.view = std::make_shared<BattleBaseObjectUnit>();
  out.view->Init(model, out.obj, 0);
  return out;
}

void DuelSceneBase::StandAt(BattleBaseObjectUnit& view, const std::shared_ptr<BattleUnitObjectData>& model,
                            const engine::Ref<engine::GameObject>& anchor, bool faceRight) {
  if (engine::GameObject* a = anchor.get()) {
    const engine::Vec3 at = a->transform()->position();
    model->SetPos(at.x, at.y, model->mPos.z);
  }
  model->mCurDirection = faceRight ? BattleObjectDirectionType::RIGHT : BattleObjectDirectionType::LEFT;
  view.UpdatePos(0);
}

void DuelSceneBase::DressFighter(BattleBaseObjectUnit& view, const std::shared_ptr<BattleUnitObjectData>& model,
                                 bool hideCareer) {
  BattleUnitConfig* config = view.mBattleUnitConfig.get();
  if (config)
    if (BattlePositionControllComponent* drag = config->mBattlePositionControllComponent.get())
      drag->mBattleUnitObjectData = model;
  // The breeding ground's drag handle stays off in a fight.
  if (engine::GameObject* obj = view.mObj.get())
    if (engine::Transform* ground = obj->transform()->Find("Drag")) ground->gameObject()->SetActive(false);
  if (hideCareer) view.SetUnitTypePaint(false);
  view.SetNeedPaintHp(false);
}

// ---- Camera ----

void DuelSceneBase::ChangeCameraScaleSizeWithoutAnim(float size) {
  mTargetCameraOrthographicSize = mCurCameraOrthographicSize = size;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = size;
}

engine::Vec3 DuelSceneBase::GetMousePos() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {0, 0, 0};
  const engine::Vec2 mouse = engine::Input::mousePosition();
  engine::Vec3 w = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0});
  w.z = 0;
  return w;
}

void DuelSceneBase::UpdateMapPaint() {}

// ---- Scene port ----

void DuelSceneBase::AddBattleUnit(std::shared_ptr<BattleObjectViewPort> view) {
  if (view) mBattleUnitList.push_back(std::move(view));
}

engine::Task<std::shared_ptr<ObjectPoolData>> DuelSceneBase::GetObjectByKeyInPool(
    const std::string& key, const std::shared_ptr<engine::Template>& prefab) {
  return mPool.GetObjectByKeyInPool(key, prefab, mBattleRootObject ? mBattleRootObject->transform() : nullptr);
}

std::shared_ptr<BattleObjectViewPort> DuelSceneBase::CreateEffectUnit(const std::shared_ptr<engine::Template>& prefab,
                                                                      float angle, float scale) {
  if (!prefab) return nullptr;
  auto view = std::make_shared<BattleEffectObjectUnit>();
  view->InitByEffectObj(prefab, angle, scale, 1, true, false);
  return view;
}

std::shared_ptr<BattleObjectViewPort> DuelSceneBase::CreateEffectUnit(const std::string& name, float angle, float scale,
                                                                      const engine::Vec3* pos) {
  const engine::Vec3 at = pos ? *pos : engine::Vec3{0, 0, 0};
  engine::Ref<engine::Component> self(this);
  ResourceManager::LoadResourceAsync<engine::Template>(
      PrefabPath(name),
      std::function<void(std::shared_ptr<engine::Template>)>([self, this, angle, scale, at](
                                                                  std::shared_ptr<engine::Template> t) {
        if (!self || !t) return;
        auto view = std::make_shared<BattleEffectObjectUnit>();
        view->InitByEffectObj(t, angle, scale, 1, true, false);
        if (auto model = view->Model()) model->SetPos(at.x, at.y, at.z);
        AddBattleUnit(view);
      }));
  return nullptr;
}

void DuelSceneBase::StartShake(float time, float strength) {
  engine::GameObject* root = mBattleShakeRootObject.get();
  if (!root) return;
  if (mShakeSequence) mShakeSequence->Kill();
  mShakeSequence = engine::Tweens::Sequence(root);
  mShakeSequence->Append(engine::tween::ShakePosition(root->transform(), time, strength, 10, 90, false, true));
  engine::Ref<engine::GameObject> ref(root);
  mShakeSequence->AppendCallback([ref] {
    if (engine::GameObject* g = ref.get()) engine::tween::LocalMove(g->transform(), {0, 0, 0}, 0.3f);
  });
}

void DuelSceneBase::ShowDamage(BattleObjectViewPort* view, float damage, bool crit) {
  BattleShowInfoManager::ShowDamage(view, static_cast<int>(damage), crit);
}

float DuelSceneBase::GetBattleLeftBoundary() {
  return mBgLeftBoundaryObject ? mBgLeftBoundaryObject->transform()->localPosition().x : 0;
}
float DuelSceneBase::GetBattleRightBoundary() {
  return mBgRightBoundaryObject ? mBgRightBoundaryObject->transform()->localPosition().x : 0;
}
float DuelSceneBase::GetBattleDownBoundary() {
  return mBgDownBoundaryObject ? mBgDownBoundaryObject->transform()->localPosition().y : 0;
}
float DuelSceneBase::GetBattleUpBoundary() {
  return mBgUpBoundaryObject ? mBgUpBoundaryObject->transform()->localPosition().y : 0;
}

void DuelSceneBase::Pause() {
  BattleManagerBase* m = Manager();
  if (m->mIsPause) {
    m->mIsNeedResume = false;
    return;
  }
  m->mPauseTimeScale = m->mTimeScale * m->mBattleTimeRate;
  m->mIsPause = true;
  m->mTimeScale = 0;
}

void DuelSceneBase::Resume() {
  BattleManagerBase* m = Manager();
  m->mIsPause = false;
  m->mTimeScale = m->mPauseTimeScale;
}

}  // namespace game
