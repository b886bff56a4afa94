// Spawns on the breeding ground: the pool, the unit views and the drops.
#include "game/breeding/BreedSceneUnits.hpp"

#include <algorithm>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/breeding/BreedTapComponents.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticIntruder.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMantisType.hpp"

namespace game {

namespace {

// Comes to 1.44 and is used for owned mantises and heroes; the other spawns pass their own scale.
constexpr float kUnitScale = 1.8f * 0.8f;

BattleUnitConfig* ConfigOf(engine::GameObject* obj) { return obj ? obj->GetComponent<BattleUnitConfig>() : nullptr; }

}  // namespace

void BreedSceneUnits::HideHpBar(engine::GameObject* obj) {
  if (BattleUnitConfig* c = ConfigOf(obj)) SetActive(c->mHpBarObject, false);
}

// The search has to reach a component whose object is still switched off, because the spawns call
// this first and activate that object afterwards.
BreedMantisComponent* BreedSceneUnits::DragOf(engine::GameObject* obj) {
  return obj ? obj->GetComponentInChildren<BreedMantisComponent>(true) : nullptr;
}

void BreedSceneUnits::InitPlayerUnit() {
  UserModel* user = UserModel::Instance();
  if (!user) return;
  // Goes through the scene's AddMantisUnit and not the one in this class, while the heroes below
  // are added directly.
  for (const auto& [uid, info] : user->mMyMantisInfos) mScene.AddMantisUnit(info);
  // Walks all owned heroes and keeps those whose uid is in mOnWarHeroMantis, so the spawn order is
  // that of the owned map and not of the duty list. A duty uid with no owned hero is skipped
  // without notice.
  for (const auto& [uid, hero] : user->mMyHeroMantisInfos)
    if (std::find(user->mOnWarHeroMantis.begin(), user->mOnWarHeroMantis.end(), uid) != user->mOnWarHeroMantis.end())
      AddMantisHeroUnit(hero);
}

namespace {
// The list does not own the marks. OnEnable and OnDisable keep it to the enabled ones, and its
// order decides which mark runs SpreadAll and how ties in height are settled.
std::vector<BreedCanvasUpright*>& LiveMarks() {
  static std::vector<BreedCanvasUpright*> marks;
  return marks;
}
}  // namespace

void BreedCanvasUpright::OnEnable() { LiveMarks().push_back(this); }

void BreedCanvasUpright::OnDisable() {
  std::erase(LiveMarks(), this);
  // Undoes any shift that SpreadAll applied, so a mark enabled again starts from its own place.
  // mHasBase stays set, so the base is not measured a second time.
  if (mHasBase) transform()->SetLocalPosition(mBase);
}

void BreedCanvasUpright::LateUpdate() {
  engine::Transform* t = transform();
  engine::Transform* parent = t->parent();
  if (!parent) return;
  // The base is taken once, before SpreadAll can move this mark, since SpreadAll skips marks
  // without one. Reading it later would take a shifted position for the mark's own place.
  if (!mHasBase) {
    mBase = t->localPosition();
    mHasBase = true;
  }
  // Multiplies the x signs of all ancestors, so two mirrored ancestors cancel out. The mark then
  // takes the same sign as that product, which makes its overall x scale positive. With one
  // mirrored parent facing is -1 and a scale of 1 becomes -1; on the next frame the signs agree
  // and nothing changes.
  float facing = 1;
  for (engine::Transform* p = parent; p; p = p->parent()) facing *= p->localScale().x < 0 ? -1.f : 1.f;
  engine::Vec3 s = t->localScale();
  if ((s.x < 0) != (facing < 0)) t->SetLocalScale({-s.x, s.y, s.z});
  // One pass over every mark a frame, run by the first of them.
  if (!LiveMarks().empty() && LiveMarks().front() == this) SpreadAll();
}

// Places the boxes from the lowest upwards, pushing each into the band and then up until it
// touches none already placed. The result has one shift per input box, in the input order, and the
// input is left unchanged. Example with left 180: box A at x 170 to 230, y 100 to 120 moves 10
// right; box B at x 200 to 260, y 110 to 130 then overlaps it and is lifted by 120 + 2 - 110 = 12.
std::vector<engine::Vec2> BreedCanvasUpright::Spread(const std::vector<Box>& boxes, float left, float right) {
  std::vector<engine::Vec2> shift(boxes.size());
  std::vector<size_t> order(boxes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices and not boxes, so each shift can be stored under its original index. The stable
  // sort keeps boxes of equal y0 in input order, so they do not trade places between frames while
  // that order holds.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].y0 < boxes[b].y0; });
  std::vector<Box> placed;
  constexpr float kGap = 2;
  for (size_t i : order) {
    Box b = boxes[i];
    float dx = 0;
    // A box wider than the band cannot fit, so it keeps its x. Otherwise at most one side sticks
    // out and the shift brings just that side to the edge.
    if (b.x1 - b.x0 <= right - left) {
      if (b.x0 < left) dx = left - b.x0;
      else if (b.x1 > right) dx = right - b.x1;
    }
    b.x0 += dx;
    b.x1 += dx;
    float dy = 0;
    // A lift can carry the box into another one that was clear before, so the placed boxes are
    // checked again until a whole pass moves nothing. The box only ever rises, so one it has
    // cleared cannot overlap it again.
    for (bool moved = true; moved;) {  // each lift clears one mark below it, so this ends
      moved = false;
      for (const Box& o : placed)
        if (b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1) {
          const float lift = o.y1 + kGap - b.y0;
          b.y0 += lift;
          b.y1 += lift;
          dy += lift;
          moved = true;
        }
    }
    // Stores the shifted box, so later boxes avoid the place where this one will be shown and not
    // where it started.
    placed.push_back(b);
    shift[i] = {dx, dy};
  }
  return shift;
}

// Works from each mark's base every frame: it measures the shown badge on screen, removes the
// shift already applied, lets Spread find new shifts in pixels and converts them back to world
// units. Starting from the base keeps shifts from adding up over the frames.
void BreedCanvasUpright::SpreadAll() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  struct Mark {
    BreedCanvasUpright* mark;
    engine::Vec3 base;  // world
    engine::Vec3 screen;
  };
  std::vector<Mark> marks;
  std::vector<Box> boxes;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  for (BreedCanvasUpright* m : LiveMarks()) {
    engine::Transform* t = m->transform();
    // A newly enabled mark may not have had its first LateUpdate yet and so has no base; it joins
    // in a later frame.
    if (!m->mHasBase || !t->parent() || !m->isActiveAndEnabled()) continue;
    // The badge it shows (an owned mantis's or a hero's), as placed now.
    engine::RectTransform* shown = nullptr;
    // If both badges are active, "HeroMsg" wins because it is looked at last. A mark with neither
    // shown takes no room and is left where it is.
    for (const char* name : {"Msg", "HeroMsg"})
      if (engine::Transform* c = t->Find(name); c && c->gameObject()->activeSelf())
        shown = dynamic_cast<engine::RectTransform*>(c);
    if (!shown) continue;
    // The base is stored in the parent's space, so it is converted every frame and follows the
    // figure as it moves.
    const engine::Vec3 base = t->parent()->TransformPoint(m->mBase);
    const engine::Vec3 atBase = cam->WorldToScreenPoint(base), now = cam->WorldToScreenPoint(t->position());
    // Starts inverted so that the first corner replaces all four values. Taking the minimum and
    // maximum over the corners also copes with a mirrored badge, whose left and right corners are
    // swapped.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec3& corner : shown->GetWorldCorners()) {
      const engine::Vec3 p = cam->WorldToScreenPoint(corner);
      b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    const float ox = now.x - atBase.x, oy = now.y - atBase.y;
    // Moves the measured box back by the current shift. If the base is at screen y 100 and the
    // mark is now at 112, a box measured at y 110 to 130 becomes 98 to 118.
    const Box own{b.x0 - ox, b.y0 - oy, b.x1 - ox, b.y1 - oy};
    if (own.x1 < 0 || own.x0 > w || own.y1 < 0 || own.y0 > h) {  // off the screen: nothing to keep apart
      // An off-screen mark drops any earlier shift and does not push the visible ones.
      t->SetPosition(base);
      continue;
    }
    // The two lists are filled together and must stay parallel, because the shifts are matched to
    // the marks by index below.
    boxes.push_back(own);
    marks.push_back({m, base, atBase});
  }
  if (marks.empty()) return;
  // The HUD's button columns take the outer sixth of the screen on each side.
  const auto shift = Spread(boxes, w * 0.18f, w * 0.82f);
  for (size_t i = 0; i < marks.size(); ++i) {
    const Mark& m = marks[i];
    // Projects a step of one world unit along x and along y to find how many pixels it covers at
    // this base. At 50 pixels per unit, a shift of 10 pixels becomes 0.2 world units.
    const engine::Vec3 ux = cam->WorldToScreenPoint(m.base + engine::Vec3{1, 0, 0});
    const engine::Vec3 uy = cam->WorldToScreenPoint(m.base + engine::Vec3{0, 1, 0});
    const float px = ux.x - m.screen.x, py = uy.y - m.screen.y;
    // A step with no extent on screen would mean dividing by zero, so such a mark keeps its
    // position for this frame.
    if (px == 0 || py == 0) continue;
    m.mark->transform()->SetPosition(m.base + engine::Vec3{shift[i].x / px, shift[i].y / py, 0});
  }
}

std::string BreedSceneUnits::PrefabPath(const std::string& key) {
  return "Common/Battle/Prefab/" + key + std::string(Constant::TemplateExtension);
}

// Both 0 and 1 give the plain key; from there the number is appended, so 3 gives "WoNiu3".
// ButterflyModelKey differs in that its first model carries the 1 in its name.
std::string BreedSceneUnits::GolderModelKey(int buildRes) {
  const std::string n = std::to_string(buildRes);
  return n == "0" || n == "1" ? "WoNiu" : "WoNiu" + n;
}

std::string BreedSceneUnits::ButterflyModelKey(int buildRes) {
  const std::string n = std::to_string(buildRes);
  return n == "0" || n == "1" ? "HuDie1" : "HuDie" + n;
}

// The evolved model needs at least 3 stars and a non-empty EvolutionMod in the row; otherwise the
// normal Mod is used. An ID without a row gives an empty key.
std::string BreedSceneUnits::HeroModelKey(const MyHeroMantisInfo& info) {
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(info.ID);
  if (!row) return std::string();
  return info.star >= 3 && !row->EvolutionMod.empty() ? row->EvolutionMod : row->Mod;
}

engine::Task<std::shared_ptr<ObjectPoolData>> BreedSceneUnits::GetObjectByKeyInPool(
    const std::string& key, const std::shared_ptr<engine::Template>& prefab) {
  return mPool.GetObjectByKeyInPool(key, prefab);
}

// Appends without looking for duplicates, so each view should be added once. The list shares
// ownership of the view, and the same pointer is returned.
std::shared_ptr<BattleObjectViewPort> BreedSceneUnits::AddBattleUnit(std::shared_ptr<BattleObjectViewPort> unit) {
  mBattleUnitList.push_back(unit);
  return unit;
}

// Takes the bare name and adds the path itself. A failed load is logged here and gives null, so
// callers can simply return.
std::shared_ptr<engine::Template> BreedSceneUnits::LoadPrefab(const std::string& name) {
  auto t = engine::AssetCatalogue::Instance().Load<engine::Template>(PrefabPath(name));
  if (!t) engine::Log::Error("BreedScene: no template " + name);
  return t;
}

// Spawns finish on the scene's next tick: the template is fetched then, so a scene that goes
// first takes its pending spawns with it and nothing waits on a load that never ends.
void BreedSceneUnits::SpawnView(const std::string& key, float scale, std::function<void(engine::GameObject*)> done) {
  // The work is queued even for a delay of 0, so done never runs inside the caller; code after a
  // spawn must not expect the object yet.
  mScene.StartSchedulerOnce(
      [this, key, scale, done = std::move(done)] {
        auto prefab = LoadPrefab(key);
        if (!prefab) return;
        // The pool is keyed by the full template path and not by the short key, so another user of
        // the pool must pass the same path to share its objects.
        mPool.GetObjectByKeyInPool(PrefabPath(key), prefab)
            .Then([this, scale, done](const std::shared_ptr<ObjectPoolData>& entry) {
              engine::GameObject* obj = entry ? entry->Object() : nullptr;
              if (!obj) return;
              // Parented before the scale is set, so the scale is local to the root and overwrites
              // whatever an earlier use left on a pooled object. Without a root the object keeps
              // its current parent.
              if (engine::GameObject* root = mBattleRootObject.get()) obj->transform()->SetParent(root->transform(), false);
              obj->transform()->SetLocalScale({scale, scale, scale});
              done(obj);
            });
      },
      0);
}

namespace {
// Builds a view and binds it to its model and object. The caller holds the only reference made
// here, so it passes the view on to AddBattleUnit to keep it on the ground.
std::shared_ptr<BattleBaseObjectUnit> NewView(const std::shared_ptr<BattleBaseObjectData>& model, engine::GameObject* obj) {
  auto view = std::make_shared<BattleBaseObjectUnit>();
  view->Init(model, obj, 0);
  return view;
}

void LinkDrag(engine::GameObject* obj, const std::shared_ptr<BattleMantisObjectData>& m) {
  if (BreedMantisComponent* drag = BreedSceneUnits::DragOf(obj)) {
    drag->mBattleUnitObjectData = m;
    // The two callbacks hold the model weakly, so they do not prolong its life and do nothing once
    // it has gone.
    std::weak_ptr<BattleMantisObjectData> weak = m;
    drag->mMovingFunc = [weak] { if (auto s = weak.lock()) s->ControllMovingFunc(); };
    drag->mMoveFinishFunc = [weak] { if (auto s = weak.lock()) s->ControllMoveFinishFunc(); };
    drag->gameObject()->SetActive(true);  // the shared unit template keeps it off for the battle
  }
}
}  // namespace

// Creates the model at once and dresses the object when it arrives. The callback shares the model
// and the record, so both last until then even if other owners let go. Each part of the template
// is optional: a missing canvas, image or text is skipped and the rest is still set up.
void BreedSceneUnits::AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo) {
  if (!mantisInfo) return;
  auto model = BreedManager::Instance()->CreateMantisData(mantisInfo);
  engine::Ref<BreedScene> self(&mScene);
  SpawnView("Mantis", kUnitScale, [self, model, mantisInfo](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    view->SetUnitTypePaint(false);  // the career mark is the battle's
    LinkDrag(obj, model);
    BattleUnitConfig* config = ConfigOf(obj);
    UnitCanvasComponent* canvas = config ? config->mUnitCanvasComponent.get() : nullptr;
    // The owned mantis's badge; heroes switch on mHeroMsgObject instead. SpreadAll measures
    // whichever badge is active.
    if (canvas) SetActive(canvas->mMsgObject, true);
    HideHpBar(obj);
    const auto* row = StaticDataInterface::MantisType.GetMantisType(mantisInfo->ID);
    if (canvas && row) {
      if (engine::Image* zz = canvas->mImageZiZhi.get())
        RunaHelper::UpdateSprite("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" +
                                     std::to_string(GameFunction::GetMantisZiZhiScore(mantisInfo.get())) + ".png",
                                 zz, true);
      if (engine::Image* pz = canvas->mImagePinZhi.get())
        RunaHelper::UpdateSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(row->Quality) + ".png",
                                 pz, true);
    }
    if (engine::Text* star = canvas ? canvas->mStarQuality.get() : nullptr) {
      // Only negative values are shown, with the sign removed: -2 displays "2". For 0 and above
      // the parent of the text is hidden, so the text written here is not seen.
      star->text = std::to_string(-mantisInfo->starQuality);
      if (engine::Transform* parent = star->transform()->parent())
        parent->gameObject()->SetActive(mantisInfo->starQuality < 0);
    }
    if (row && config)
      if (engine::SkeletonComponent* sk = config->mSkeletonMecanim.get(); sk && sk->skeleton()) {
        if (row->SpecialUnits == 2) sk->skeleton()->SetAttachment("yingzi", "yingzi_4");
        else if (row->SpecialUnits == 10) sk->skeleton()->SetAttachment("yingzi", "yingzi_5");
      }
    // Runs after the view and the drag component are linked to the model.
    model->InitUnitByMantisInfo();
    // The view enters the list last, fully set up, and only if the scene still exists.
    if (BreedScene* s = self.get()) s->mUnits.AddBattleUnit(view);
  });
}

void BreedSceneUnits::AddMantisHeroUnit(std::shared_ptr<MyHeroMantisInfo> mantisInfo) {
  if (!mantisInfo) return;
  auto model = BreedManager::Instance()->CreateMantisHeroData(mantisInfo);
  // The key is chosen now, from the star count at the time of the call, and not when the object
  // arrives.
  const std::string key = HeroModelKey(*mantisInfo);
  engine::Ref<BreedScene> self(&mScene);
  SpawnView(key, kUnitScale, [self, model](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    LinkDrag(obj, model);
    if (BattleUnitConfig* config = ConfigOf(obj))
      if (UnitCanvasComponent* canvas = config->mUnitCanvasComponent.get()) SetActive(canvas->mHeroMsgObject, true);
    HideHpBar(obj);
    model->InitHeroMsgPaint();
    if (BreedScene* s = self.get()) s->mUnits.AddBattleUnit(view);
  });
}

// The manager's pointer to this model is set in the callback, so it refers to a golder that
// already has its view. Until then it keeps its previous value; the butterfly and the boss are
// published in the same way.
void BreedSceneUnits::AddGolderUnit() {
  auto model = BreedManager::Instance()->CreateGolderData();
  const std::string key = GolderModelKey(BreedSceneBuildings::GetBuildResByType(5));
  engine::Ref<BreedScene> self(&mScene);
  SpawnView(key, 1, [self, model, key](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    HideHpBar(obj);
    // Records the key that was really spawned, so the model can later be compared with the key for
    // the current building.
    model->mUnitMod = key;
    BreedManager::Instance()->mBattleGolderObjectData = model;
    if (BreedScene* s = self.get()) s->mUnits.AddBattleUnit(view);
  });
}

void BreedSceneUnits::AddButterflyUnit() {
  auto model = BreedManager::Instance()->CreateButterflyData();
  engine::Ref<BreedScene> self(&mScene);
  SpawnView(ButterflyModelKey(BreedSceneBuildings::GetBuildResByType(7)), 0.8f, [self, model](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    HideHpBar(obj);
    // Sets up the drag component by hand instead of through LinkDrag, so no moving or finish
    // callback is installed here; the flag marks it as the butterfly's. The boss does likewise.
    if (BreedMantisComponent* drag = DragOf(obj)) {
      drag->mBattleUnitObjectData = model;
      drag->gameObject()->SetActive(true);
      drag->mIsButterfly = true;
    }
    BreedManager::Instance()->mBattleButterflyObjectData = model;
    if (BreedScene* s = self.get()) s->mUnits.AddBattleUnit(view);
  });
}

// Picks a random intruder from those unlocked for the player's chapter, or for chapter 0 without a
// user. The row is checked before the model is created, so an unknown id leaves no model without a
// view. Unlike the other unit spawns, this one does not hide the HP bar.
void BreedSceneUnits::AddBossUnit() {
  const UserModel* user = UserModel::Instance();
  const auto ids = StaticDataInterface::Chapter.GetUnlockIntruder(user ? user->mChapterID : 0);
  const std::string id = RandomHelper::RandomItem(ids, 0, -1);
  const auto* row = StaticDataInterface::Intruder.GetIntruder(id);
  if (!row) {
    engine::Log::Error("BreedScene: no intruder \"" + id + "\"");
    return;
  }
  auto model = BreedManager::Instance()->CreateBossData(id);
  engine::Ref<BreedScene> self(&mScene);
  SpawnView(row->Mod, 1.8f, [self, model](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    if (BreedMantisComponent* drag = DragOf(obj)) {
      drag->mBattleUnitObjectData = model;
      drag->gameObject()->SetActive(true);
      drag->mIsBoss = true;
    }
    BreedManager::Instance()->mIntruder = model;
    if (BreedScene* s = self.get()) s->mUnits.AddBattleUnit(view);
  });
}

// The drag component is left as the template has it, so this spawn adds no touch handling.
void BreedSceneUnits::AddDefenderUnit() {
  auto model = BreedManager::Instance()->CreateDefenderData();
  engine::Ref<BreedScene> self(&mScene);
  SpawnView("DuJiaoXian", 0.8f, [self, model](engine::GameObject* obj) {
    auto view = NewView(model, obj);
    HideHpBar(obj);
    if (BreedScene* s = self.get()) s->mUnits.AddBattleUnit(view);
  });
}

// Drops are instantiated afresh and do not come from the pool. On the next tick the model is made,
// initialised and given to the manager, then the view is bound, done fills in the details, and the
// view joins the list. If the template fails to load, no model is made either.
void BreedSceneUnits::CreateDropView(const std::string& name,
                                std::function<std::shared_ptr<BattleEffectObjectData>()> makeModel,
                                std::function<void(BattleBaseObjectUnit&)> done) {
  mScene.StartSchedulerOnce(
      [this, name, makeModel = std::move(makeModel), done = std::move(done)] {
        auto prefab = LoadPrefab(name);
        if (!prefab) return;
        engine::GameObject* root = mBattleRootObject.get();
        engine::GameObject* obj = prefab->Instantiate(root ? root->transform() : nullptr);
        auto model = makeModel();
        model->Init();
        BreedManager::Instance()->AddBattleObjectData(model);
        auto view = std::make_shared<BattleEffectObjectUnit>();
        view->Init(model, obj, 0);
        // Runs after both Init calls, so the values it sets are not overwritten by them.
        done(*view);
        AddBattleUnit(view);
      },
      0);
}

void BreedSceneUnits::CreateGoldUnit(const engine::Vec3& startPos, float /*angle*/, float /*scale*/, float gold,
                                bool randomTarget, const std::string& mantisId) {
  int64_t worth = static_cast<int64_t>(gold);
  if (gold == 0) {
    worth = std::max<int64_t>(1, static_cast<int64_t>(static_cast<float>(GameFunction::GetMantisGoldFall(mantisId))));
    if (GameFunction::IsBuyBreedVip()) worth *= 2;
  }
  engine::Ref<BreedScene> self(&mScene);
  CreateDropView("Gold", [] { return std::make_shared<BattleEffectGoldData>(); },
                 [self, startPos, randomTarget, worth](BattleBaseObjectUnit& view) {
                   // The model arrives through the general view, so it is cast back to the coin
                   // type made above.
                   auto coin = std::dynamic_pointer_cast<BattleEffectGoldData>(view.Model());
                   BreedScene* s = self.get();
                   if (!coin || !s) return;
                   coin->mGoldNum = worth;
                   coin->mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
                   coin->mStartPos = startPos;
                   // Without a random target both values stay -1 and go to StartAnim like that,
                   // and the fly speed is left alone.
                   float px = -1, py = -1;
                   if (randomTarget) {
                     px = RandomHelper::RandomRange(s->mSaunterArea.left, s->mSaunterArea.right);
                     py = RandomHelper::RandomRange(s->mSaunterArea.down, s->mSaunterArea.up);
                     coin->mFlySpeed = 20;
                   }
                   coin->StartAnim(px, py);
                   // Done last, when the coin has its worth and start position, so a tap finds a
                   // coin that is ready.
                   LinkGoldTap(view.GetObj(), coin);
                 });
}

void BreedSceneUnits::CreateFoodUnit(const engine::Vec3& startPos, const engine::Vec3& targetPos, float, float) {
  CreateDropView("Food", [] { return std::make_shared<BattleEffectFoodData>(); },
                 [startPos, targetPos](BattleBaseObjectUnit& view) {
                   auto food = std::dynamic_pointer_cast<BattleEffectFoodData>(view.Model());
                   if (!food) return;
                   // The position is written before UpdatePos so that the view is updated from the
                   // start point before the flight begins. Start and target must both be set
                   // before StartAnim.
                   food->mPos = startPos;
                   view.UpdatePos(0);
                   food->mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
                   food->mStartPos = startPos;
                   food->mTargetPos = targetPos;
                   food->StartAnim();
                 });
}

// Unlike the other spawns this one works at once, and it makes neither a model nor a list entry;
// the object is tracked only by the timer below.
void BreedSceneUnits::CreateEffectUnit(const std::string& name, float angle, float scale, const engine::Vec3& pos) {
  auto prefab = engine::AssetCatalogue::Instance().Load<engine::Template>(PrefabPath(name));
  if (!prefab) {
    engine::Log::Error("BreedScene: no effect template " + name);
    return;
  }
  engine::GameObject* root = mBattleRootObject.get();
  engine::GameObject* obj = prefab->Instantiate(root ? root->transform() : nullptr);
  if (!obj) return;
  obj->transform()->SetPosition(pos);
  obj->transform()->SetLocalScale({scale, scale, scale});
  obj->transform()->SetLocalEulerAngles({0, 0, angle});
  // A one-shot: gone once it has played.
  engine::Ref<engine::GameObject> ref(obj);
  // The Ref lets the timer notice an object that was destroyed earlier, for example along with its
  // parent, and then do nothing.
  mScene.StartSchedulerOnce([ref] { if (engine::GameObject* o = ref.get()) engine::Lifecycle::Destroy(o); }, 1.5f);
}

}  // namespace game
