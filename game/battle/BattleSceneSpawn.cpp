// The battle scene's spawns: the lineup, the enemy camp and the scarecrow, each an asynchronous
// routine on awaited pool fetches, and fast formation. A mantis gets one view only: its uid is
// claimed before the fetch is awaited, so a later add of the same uid (fast formation, the
// lineup dialog) while the first still waits spawns nothing.
#include <algorithm>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Log.hpp"
#include "engine/world/Renderer.hpp"
#include "game/battle/BattleHelpers.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/breeding/BreedSceneBuildings.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"

namespace game {

namespace {

// A missing attribute set or a missing type counts as 0, so such a unit still counts as a member
// in the lineup averages and pulls them down.
float Attribute(const BattleMantisInfo& info, AttributeType type) {
  if (!info.attributes) return 0;
  const float* v = info.attributes->Find(type);
  return v ? *v : 0;
}

// The view's type mark: shown, with the career's icon.
void ShowTypeMark(BattleBaseObjectUnit& view, int career) {
  // Each link of the chain may be absent; a prefab without config, canvas or mark goes without a
  // type mark and spawns all the same.
  BattleUnitConfig* config = view.mBattleUnitConfig.get();
  UnitCanvasComponent* canvas = config ? config->mUnitCanvasComponent.get() : nullptr;
  engine::GameObject* mark = canvas ? canvas->mImageType.get() : nullptr;
  if (!mark) return;
  mark->SetActive(true);
  // Career 0 stands for a row that was not found: the mark is switched on but keeps the sprite it
  // already carries.
  if (career <= 0) return;
  auto sprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>(widgets::CareerIconPath(career));
  // The mark may be a canvas image or a world sprite, depending on the prefab, so both component
  // kinds are tried.
  if (auto* image = mark->GetComponent<engine::Image>()) image->sprite = sprite;
  else if (auto* r = mark->GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}

// Swaps the attachment in the skeleton's "yingzi" slot. Ordinary lineup members use yingzi_2 and
// ordinary enemies yingzi_3; bosses and heroes keep what their own skeleton shows.
void SetShadow(BattleBaseObjectUnit& view, const std::string& attachment) {
  if (engine::SkeletonComponent* s = view.mSkeletonAnimation.get())
    if (engine::Skeleton* skeleton = s->skeleton()) skeleton->SetAttachment("yingzi", attachment);
}

// The cell controller gets the model; the breeding ground's drag stays off.
void BindController(BattleBaseObjectUnit& view, const std::shared_ptr<BattleUnitObjectData>& model) {
  engine::GameObject* obj = view.mObj.get();
  if (!obj) return;
  BattleUnitConfig* config = view.mBattleUnitConfig.get();
  // With a config present its own reference decides, even when that is null; the component on the
  // object itself is looked up just for prefabs without a config.
  BattlePositionControllComponent* controller =
      config ? config->mBattlePositionControllComponent.get() : obj->GetComponent<BattlePositionControllComponent>();
  if (controller) controller->mBattleUnitObjectData = model;
  // The figure's tap area takes the drag through the screen.
  if (engine::Transform* area = obj->transform()->Find("Formation")) area->gameObject()->SetActive(controller != nullptr);
}

}  // namespace

// True from the moment a lineup fetch is requested until it returns or fails. The uid leaves this
// list before the view is placed, while its entry in mSpawnedUids stays.
bool BattleScene::IsSpawning(int64_t uid) const {
  return std::find(mPendingUids.begin(), mPendingUids.end(), uid) != mPendingUids.end();
}

// The common last step of PlayerUnitSpawn and AddPlayerUnitRoutine. It awaits nothing, so no other
// routine can run between taking the object and registering the view with AddBattleUnit.
void BattleScene::PlacePlayerView(const std::shared_ptr<BattleUnitObjectData>& model, const BattleMantisInfo& entry,
                                  const std::shared_ptr<ObjectPoolData>& pooled) {
  engine::GameObject* obj = pooled->Object();
  if (engine::GameObject* root = mBattleRootObject.get()) obj->transform()->SetParent(root->transform(), false);
  auto view = std::make_shared<BattleBaseObjectUnit>();
  view->Init(model, obj, 0);
  // The model gets its own copy of the entry, so later edits to the chapter's lineup list do not
  // reach it through this pointer.
  model->InitUnitByBattleMantisInfo(std::make_shared<BattleMantisInfo>(entry), false);
  view->UpdatePos(0);
  BindController(*view, model);
  int career = 0;
  // The career comes from a different table for each kind: MantisHero for heroes, MantisType for
  // the rest. A missing row leaves career at 0, which ShowTypeMark accepts.
  if (entry.isHero) {
    obj->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    if (const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(entry.ID)) career = hero->CareerTendency;
  } else {
    if (const auto* type = StaticDataInterface::MantisType.GetMantisType(entry.ID)) career = type->CareerTendency;
    SetShadow(*view, "yingzi_2");
  }
  ShowTypeMark(*view, career);
  AddBattleUnit(view);
}

// Spawns the placed lineup one by one, awaiting each fetch before the next, then works out the
// average hp and attack. The scarecrow is built from those averages, so its spawn is started from
// here and not alongside.
engine::Routine BattleScene::PlayerUnitSpawn() {
  BattleManager* m = BattleManager::Instance();
  m->mPlayerAverageHp = m->mPlayerAverageAtk = 0;
  float hpSum = 0, atkSum = 0;
  int count = 0;
  // A copy: fast formation may add entries' cells while this waits.
  const auto entries = mCurBattleChapterData->myMantisInfos;
  for (const BattleMantisInfo& listed : entries) {
    // A coordinate of -1 marks a member without a cell; it gets no view and no share in the
    // averages.
    if (listed.px == -1 || listed.py == -1) continue;
    // A uid claimed by AddPlayerUnitRoutine while this routine was waiting is left to that
    // routine. Its hp and attack are then not part of the sums below.
    if (std::find(mSpawnedUids.begin(), mSpawnedUids.end(), listed.uid) != mSpawnedUids.end()) continue;
    mSpawnedUids.push_back(listed.uid);
    auto model = m->CreatePlayerData();
    std::string mod = "Mantis";
    // A hero above two stars uses its evolution prefab if the row names one: 3 stars with an
    // EvolutionMod takes that, while 2 stars, or an empty EvolutionMod, takes Mod. A hero without
    // a row falls back to "Mantis".
    if (listed.isHero)
      if (const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(listed.ID))
        mod = listed.star > 2 && !hero->EvolutionMod.empty() ? hero->EvolutionMod : hero->Mod;
    mPendingUids.push_back(listed.uid);
    std::shared_ptr<ObjectPoolData> pooled;
    // A failed fetch must give up both claims, or the uid would count as spawned for good and a
    // later add would do nothing. The rethrow ends the routine, so the remaining members, the
    // averages and the scarecrow are skipped too.
    try {
      pooled = co_await GetObjectByKeyInPool(PrefabPath(mod), nullptr);
    } catch (...) {
      std::erase(mPendingUids, listed.uid);
      std::erase(mSpawnedUids, listed.uid);
      throw;
    }
    std::erase(mPendingUids, listed.uid);
    PlacePlayerView(model, listed, pooled);
    hpSum += Attribute(listed, AttributeType::MaxHp);
    atkSum += Attribute(listed, AttributeType::Attack);
    ++count;
  }
  // Guards the division. An empty lineup keeps both averages at the 0 set at the start; two
  // members with 100 and 300 hp give 200.
  if (count > 0) {
    m->mPlayerAverageHp = hpSum / float(count);
    m->mPlayerAverageAtk = atkSum / float(count);
  }
  // Must come after the averages are stored, since SupportUnitSpawn multiplies them into the
  // scarecrow's hp and attack.
  StartCoroutine(SupportUnitSpawn());
  m->SetAllPlayerControll(true);
}

// Spawns the enemy camp in list order, one awaited fetch at a time. The boss fields are cleared
// first so that nothing is carried over from an earlier spawn; if the list held two bosses,
// mBossData would end up with the later one.
engine::Routine BattleScene::EnemyUnitSpawn() {
  BattleManager* m = BattleManager::Instance();
  m->mBossData.reset();
  m->mIsHaveBoss = false;
  const auto entries = mCurBattleChapterData->enemyMantisInfos;
  for (const BattleMantisInfo& entry : entries) {
    auto model = m->CreateEnemyData();
    std::string mod = "Mantis";
    const Static_Enemy_t* enemyRow = nullptr;
    const Static_MantisHero_t* heroRow = nullptr;
    // isBoss is tested before isHero, so an entry with both flags is treated as a boss. Bosses and
    // heroes are looked up by name, and a missing row throws, which stops the remaining enemies
    // from spawning.
    if (entry.isBoss) {
      enemyRow = StaticDataInterface::Enemy.GetEnemy(entry.name);
      if (!enemyRow) throw std::runtime_error("no Enemy row " + entry.name);
      mod = enemyRow->Mod;
    } else if (entry.isHero) {
      heroRow = StaticDataInterface::MantisHero.GetMantisHero(entry.name);
      if (!heroRow) throw std::runtime_error("no MantisHero row " + entry.name);
      mod = heroRow->Mod;
    }
    auto pooled = co_await GetObjectByKeyInPool(PrefabPath(mod), nullptr);
    engine::GameObject* obj = pooled->Object();
    if (engine::GameObject* root = mBattleRootObject.get()) obj->transform()->SetParent(root->transform(), false);
    // Only heroes are enlarged here; a boss keeps the scale its object came with.
    if (heroRow) obj->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    auto view = std::make_shared<BattleBaseObjectUnit>();
    view->Init(model, obj, 0);
    model->InitUnitByBattleMantisInfo(std::make_shared<BattleMantisInfo>(entry), false);
    if (enemyRow) {
      // mUnitMod receives the entry's name, the key of the row, whereas the prefab above was
      // fetched by the row's Mod.
      model->mUnitMod = entry.name;
      model->mUnitName = enemyRow->Name;
      model->mIsBoss = true;
      m->mBossData = model;
      m->mIsHaveBoss = true;
      SetText(mTextBossName, TranslateText(enemyRow->Name));
    } else if (heroRow) {
      model->mUnitMod = entry.name;
      model->mUnitName = heroRow->Name;
      model->mIsBoss = false;
      // Heroes write to the same name text as bosses, so the last boss or hero spawned decides
      // what it reads.
      SetText(mTextBossName, TranslateText(heroRow->Name));
    } else {
      // Ordinary enemies read the type ID from the info the model now holds and use the entry's ID
      // when the model has none.
      const auto* type = StaticDataInterface::MantisType.GetMantisType(model->mBattleMantisInfo
                                                                           ? model->mBattleMantisInfo->ID
                                                                           : entry.ID);
      ShowTypeMark(*view, type ? type->CareerTendency : 0);
      SetShadow(*view, "yingzi_3");
    }
    view->UpdatePos(0);
    BindController(*view, model);
    AddBattleUnit(view);
  }
  // The enemy power shown is the chapter row's DisplayBattlePower, not a sum over the units
  // spawned above.
  if (mTextEnemyFightNum)
    if (const auto* row = StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID))
      SetText(mTextEnemyFightNum, GameFunction::GetScienceNumber(row->DisplayBattlePower));
}

// Builds the scarecrow from the lineup averages and the level of its building. A locked support
// skill ends it silently, while a missing building is logged as an error; in both cases no support
// unit is created.
engine::Routine BattleScene::SupportUnitSpawn() {
  if (!GameFunction::IsUnlcokSupportSkill(false)) co_return;
  const UserModel* user = UserModel::Instance();
  const auto* found = user ? user->mMantisBuildInfos.Find(Constant::SupportID) : nullptr;
  if (!found || !*found) {
    engine::Log::Error("不存在的ID：" + std::to_string(Constant::SupportID));
    co_return;
  }
  // Copied before the await, so the building ID and level used further down are those from when
  // the spawn began, whatever happens to the user's record meanwhile.
  const MantisBuildInfo build = **found;
  BattleManager* m = BattleManager::Instance();
  auto model = m->CreateSupportData();
  const std::string key = PrefabPath("SupportUnit" + std::to_string(BreedSceneBuildings::GetBuildResByType(Constant::SupportID)));
  auto pooled = co_await GetObjectByKeyInPool(key, nullptr);
  engine::GameObject* obj = pooled->Object();
  if (engine::GameObject* root = mBattleRootObject.get()) obj->transform()->SetParent(root->transform(), false);
  // Zero scale keeps the figure from being seen when it is placed.
  obj->transform()->SetLocalScale({0, 0, 0});
  const engine::Vec3 at = GetSupportUnitPos();
  model->SetPos(at.x, at.y, at.z);
  auto view = std::make_shared<BattleBaseObjectUnit>();
  view->Init(model, obj, 0);
  view->UpdatePos(0);
  // This view is not passed to AddBattleUnit like the others; the member is what keeps it alive
  // here.
  mSupportUnitView = view;
  model->mBattleBaseAI.reset();
  model->SetPosZ(-12);
  // c is the building's bonus as a fraction. With an average hp of 1000 and c = 0.2 the scarecrow
  // gets 1200; without a row or values c stays 0 and it gets the plain average.
  float c = 0;
  if (const auto* row = StaticDataInterface::Build.GetBuild(build.buildID, build.buildLevel))
    if (!row->AttributeValues.empty()) c = row->AttributeValues[0];
  // The scarecrow has no lineup entry and skips InitUnitByBattleMantisInfo, so its info is put
  // together by hand.
  auto info = std::make_shared<BattleMantisInfo>();
  auto attributes = std::make_shared<BattleAttributes>();
  (*attributes)[AttributeType::MaxHp] = m->mPlayerAverageHp * (1 + c);
  (*attributes)[AttributeType::Attack] = m->mPlayerAverageAtk * (1 + c);
  (*attributes)[AttributeType::AttackSpeed] = 100;
  info->attributes = attributes;
  model->mBattleMantisInfo = info;
  // The same three values go into the attribute component as well as the info; a change to one set
  // needs the same change in the other.
  model->AttributeComponent().SetAbilityByType(AttributeType::MaxHp, m->mPlayerAverageHp * (1 + c));
  model->AttributeComponent().SetAbilityByType(AttributeType::Attack, m->mPlayerAverageAtk * (1 + c));
  model->AttributeComponent().SetAbilityByType(AttributeType::AttackSpeed, 100);
  // Skills are numbered from 1 by their place in the worn list. An ID without a talent row is
  // skipped but still uses up its number, so the third skill stays 3 when the second is missing.
  for (size_t k = 0; k < user->mWearSupportSkillIDs.size(); ++k)
    if (const auto* talent = StaticDataInterface::Talent.GetTalentByID(user->mWearSupportSkillIDs[k]))
      model->AddSupportSkillById(talent->SkillConfig, static_cast<int>(k) + 1);
  // Handed to the manager last, when attributes and skills are complete, so this routine never
  // exposes a half-built unit.
  m->mBattlePlayerSupportUnitData = model;
}

// Does not wait for the spawn: the view may appear later, and IsSpawning tells whether its fetch
// is still pending.
void BattleScene::AddPlayerUnitByMantisWarPositionInfo(const MantisWarPositionInfo& info) {
  StartCoroutine(AddPlayerUnitRoutine(info.uid, info.px, info.py));
}

// Stores the new cell in the chapter's lineup list, then spawns the unit if it has not been
// claimed yet. A uid that is not in that list gets no view.
engine::Routine BattleScene::AddPlayerUnitRoutine(int64_t uid, int32_t px, int32_t py) {
  BattleManager* m = BattleManager::Instance();
  // Indexed and re-measured on each pass because the list may change during the await, which could
  // invalidate iterators or references.
  for (size_t i = 0; i < mCurBattleChapterData->myMantisInfos.size(); ++i) {
    if (mCurBattleChapterData->myMantisInfos[i].uid != uid) continue;
    mCurBattleChapterData->myMantisInfos[i].px = px;
    mCurBattleChapterData->myMantisInfos[i].py = py;
    // Already spawned or on its way: just the stored cell is updated.
    if (std::find(mSpawnedUids.begin(), mSpawnedUids.end(), uid) != mSpawnedUids.end()) continue;
    // A copy, so that the entry stays valid across the await.
    const BattleMantisInfo entry = mCurBattleChapterData->myMantisInfos[i];
    mSpawnedUids.push_back(uid);
    auto model = m->CreatePlayerData();
    std::string mod = "Mantis";
    if (entry.isHero)
      if (const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(entry.ID))
        mod = entry.star > 2 && !hero->EvolutionMod.empty() ? hero->EvolutionMod : hero->Mod;
    mPendingUids.push_back(uid);
    std::shared_ptr<ObjectPoolData> pooled;
    try {
      pooled = co_await GetObjectByKeyInPool(PrefabPath(mod), nullptr);
    } catch (...) {
      // Releases both claims so that the same uid can be added again after a failed fetch.
      std::erase(mPendingUids, uid);
      std::erase(mSpawnedUids, uid);
      throw;
    }
    std::erase(mPendingUids, uid);
    PlacePlayerView(model, entry, pooled);
  }
  m->SetAllPlayerControll(true);
}

void BattleScene::AddEnemyUnit() { AddEnemyUnitByData(BattleManager::Instance()->CreateEnemyData()); }

void BattleScene::AddEnemyUnitByData(const std::shared_ptr<BattleUnitObjectData>& unit) {
  if (!unit) return;
  StartCoroutine(AddEnemyUnitRoutine(unit));
}

// The model is taken by value so the coroutine owns a share of it while the fetch is awaited; a
// reference could outlive the caller's pointer.
engine::Routine BattleScene::AddEnemyUnitRoutine(std::shared_ptr<BattleUnitObjectData> data) {
  auto pooled = co_await GetObjectByKeyInPool(PrefabPath(data->mUnitMod), nullptr);
  engine::GameObject* obj = pooled->Object();
  if (engine::GameObject* root = mBattleRootObject.get()) obj->transform()->SetParent(root->transform(), false);
  // Set explicitly because pooled objects can come back with another scale, such as the 1.5 given
  // to heroes.
  obj->transform()->SetLocalScale({1, 1, 1});
  auto view = std::make_shared<BattleBaseObjectUnit>();
  view->Init(data, obj, 0);
  if (data->mBattleMantisInfo) data->InitUnitByBattleMantisInfo(data->mBattleMantisInfo, true);
  BindController(*view, data);
  // A model without info gives no type, and the mark is then shown without loading an icon.
  const auto* type = data->mBattleMantisInfo ? StaticDataInterface::MantisType.GetMantisType(data->mBattleMantisInfo->ID)
                                             : nullptr;
  ShowTypeMark(*view, type ? type->CareerTendency : 0);
  AddBattleUnit(view);
}

// The claim is dropped even if the manager has no model for the uid; otherwise
// AddPlayerUnitRoutine would refuse to field this mantis again.
void BattleScene::RemovePlayerUnit(int64_t uid) {
  if (auto data = mBattleManager ? mBattleManager->GetPlayerDataByUid(uid) : nullptr) {
    data->mIsActive = false;
    if (auto view = data->BattleBaseObjectUnit()) view->NeedDestroy(true);
  }
  std::erase(mSpawnedUids, uid);
}

// All claims go together with the units, so the whole lineup can be spawned afresh.
void BattleScene::ClearPlayerUnits() {
  if (mBattleManager) mBattleManager->ClearAllPlayer();
  mSpawnedUids.clear();
}

// Fills the free places by fight power, strongest first, with heroes before ordinary mantises.
// Barred careers are passed over, and units already in the lineup stay where they are.
void BattleScene::FastFormation() {
  UserModel* user = UserModel::Instance();
  if (!user || !mCurBattleChapterData) return;
  const UserModel* current = user;
  const auto* curRow = StaticDataInterface::Chapter.GetChapter(current->mChapterID);
  if (!curRow) return;
  const auto barred = BarredCareers();
  // Searches the user's current list on each call, not a snapshot taken at the start.
  auto inLineup = [user](int64_t uid) {
    for (const auto& e : user->mBattleMantisPostions)
      if (e && e->uid == uid) return true;
    return false;
  };
  // A place for one more; with every cell taken nothing is written (an off-grid entry would be
  // saved and never shown) and the player is told the lineup is full.
  auto field = [this](int64_t uid) {
    const engine::Vec2 cell = mBattleManager->GetFreeFormationPos();
    if (cell.x < 0 || cell.y < 0) {
      DialogManager::AddTipDialog("达到最大上阵数量");
      return false;
    }
    MantisWarPositionInfo info;
    info.uid = uid;
    info.px = static_cast<int32_t>(cell.x);
    info.py = static_cast<int32_t>(cell.y);
    // The position is recorded first, then the view is started; the spawn runs on its own and is
    // not awaited here.
    ApiHelper::AddBattleMantisPosition(info);
    AddPlayerUnitByMantisWarPositionInfo(info);
    return true;
  };

  std::vector<std::shared_ptr<MyHeroMantisInfo>> heroes;
  for (const auto& [uid, hero] : user->mMyHeroMantisInfos)
    if (hero) heroes.push_back(hero);
  // The stable sort keeps heroes of equal power in the order the user's map lists them.
  std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
    return a->GetRealData()->fightPower > b->GetRealData()->fightPower;
  });
  // Places left for heroes: a limit of 5 with a count of 3 leaves 2. Zero or less adds none.
  int allowance = curRow->HeroMantisNum - GameFunction::GetOnWarAllCount();
  for (const auto& hero : heroes) {
    if (allowance <= 0) break;
    if (inLineup(hero->uid)) continue;
    const auto* row = StaticDataInterface::MantisHero.GetMantisHero(hero->ID);
    // Hero careers are listed in the barred set with 200 added, so career 2 is looked up as 202. A
    // hero without a row is not held back by this test.
    if (row && battle_helpers::Contains(barred, row->CareerTendency + 200)) continue;
    // No free cell ends the whole method, so the ordinary mantises are not tried either and the
    // tip appears once.
    if (!field(hero->uid)) return;
    --allowance;
  }

  std::vector<std::shared_ptr<MyMantisInfo>> mantises;
  for (const auto& [uid, mantis] : user->mMyMantisInfos)
    if (mantis) mantises.push_back(mantis);
  std::stable_sort(mantises.begin(), mantises.end(), [](const auto& a, const auto& b) {
    return a->GetRealData()->fightPower > b->GetRealData()->fightPower;
  });
  // Counted again after the hero pass, with the limit for ordinary mantises, instead of carrying
  // the old allowance on.
  allowance = curRow->BattleMantisNum - GameFunction::GetOnWarAllCount();
  for (const auto& mantis : mantises) {
    if (allowance <= 0) break;
    if (inLineup(mantis->uid)) continue;
    const auto* type = StaticDataInterface::MantisType.GetMantisType(mantis->ID);
    if (!type) continue;
    // Ordinary careers use an offset of 100: career 2 is looked up as 102.
    if (battle_helpers::Contains(barred, type->CareerTendency + 100)) continue;
    // Of ordinary mantises sharing a type name just one may be fielded. The name is compared, not
    // the ID, so two type rows with the same name also exclude each other; lineup entries not
    // found among the ordinary mantises are ignored.
    bool sameName = false;
    for (const auto& e : user->mBattleMantisPostions) {
      if (!e) continue;
      const auto* other = user->mMyMantisInfos.Find(e->uid);
      if (!other || !*other) continue;
      const auto* otherType = StaticDataInterface::MantisType.GetMantisType((*other)->ID);
      if (otherType && otherType->Name == type->Name) sameName = true;
    }
    if (sameName) continue;
    if (!field(mantis->uid)) return;
    --allowance;
  }
}

}  // namespace game
