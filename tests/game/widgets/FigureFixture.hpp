// Mantis types over real part models, and the flat figure, list cell and skeletal figure
// assembled as a cell template lays them out.
#pragma once
#include <memory>
#include <string>

#include "engine/ui/Text.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/MantisWidget.hpp"
#include "tests/game/widgets/WidgetFixture.hpp"

namespace game::testing {

// Adds mantis types and their body part rows to the widget fixture's tables, and offers builders
// that wire the figures and the list cell by assigning new nodes to the components' reference
// members. A type names its parts by row id and each row holds a model name and a position, so the
// type's number predicts the picture: M2 leads to H2 and from there to tou_02. The builders rest
// on one node helper, which falls back to the canvas when no parent is given. Image sprites are
// read through a helper that steps frames first.
class FigureTest : public WidgetTest {
 protected:
  void SetTables() override {
    WidgetTest::SetTables();
    // Careers are 1 to 3 (the career icons drawn); the fourth type takes the first.
    auto type = [](const std::string& id, const std::string& n, const std::string& special, const std::string& q) {
      // Wraps after three: type 4 gives (4 - 1) % 3 + 1 = 1.
      const std::string career = std::to_string((std::stoi(n) - 1) % 3 + 1);
      return Cells{{"Id", id},           {"Name", id},           {"CareerTendency", career}, {"Quality", q},
                 {"SpecialUnits", special}, {"AccessoryHead", "H" + n}, {"AccessoryClaw", "C" + n},
                 {"AccessoryBody", "B" + n}};
    };
    // The four plain types carry SpecialUnits 0, 1, 10 and 3, so the cell tests can choose an
    // unmarked kind, a marked one, or one that leaves the mark alone.
    Set(StaticDataInterface::MantisType,
        {type("M1", "1", "0", "107"), type("M2", "2", "1", "105"), type("M3", "3", "10", "103"),
         type("M4", "4", "3", "101"),
         // A type without a body part, and one whose "claw" is a wing-position row.
         {{"Id", "NoBody"}, {"AccessoryHead", "H2"}, {"AccessoryClaw", "C2"}, {"AccessoryBody", "Missing"}},
         {{"Id", "Odd"}, {"AccessoryHead", "H3"}, {"AccessoryClaw", "W1"}, {"AccessoryBody", "B3"}}});
    std::vector<Cells> parts;
    // Tests spell out the resulting names: i = 2 makes H2 with model tou_02, which the flat figure
    // shows as TL_tou_02_1.png and the skeleton as attachment tou_tou_02.
    for (int i = 1; i <= 4; ++i) {
      const std::string n = std::to_string(i), m = "0" + n;
      parts.push_back({{"Id", "H" + n}, {"Mod", "tou_" + m}, {"Position", "1"}});
      parts.push_back({{"Id", "C" + n}, {"Mod", "zhua_" + m}, {"Position", "2"}});
      parts.push_back({{"Id", "B" + n}, {"Mod", "shen_" + m}, {"Position", "3"}});
    }
    // Position 4 is neither head, claw nor body, so the type that names this row as its claw
    // leaves the claw pictures untouched.
    parts.push_back({{"Id", "W1"}, {"Mod", "wing_x"}, {"Position", "4"}});
    Set(StaticDataInterface::MantisBodyParts, parts);
  }

  // The cast below holds because the node is created with a RectTransform as its transform.
  engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vec2 pos = {},
                           engine::Vec2 size = {100, 100}) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas->transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
  }
  engine::Image* Img(const std::string& name, engine::Transform* parent, engine::Vec2 pos = {}) {
    return Node(name, parent, pos)->AddComponent<engine::Image>();
  }
  // The text gets a group node of its own, because the badge and power code shows and hides the
  // text's parent. Placed straight under a cell's Info node, hiding one label would hide the whole
  // content.
  engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vec2 pos) {
    auto* group = Node(name + "Group", parent, pos, {200, 50});
    auto* t = Node(name, group->transform(), {}, {200, 50})->AddComponent<engine::Text>();
    t->fontSize = 30;
    return t;
  }

  // As the list cell template lays it out: the part pictures share one canvas, so all sit at the
  // figure's middle, back to front.
  MantisUIRoot* Figure(engine::Transform* parent, engine::Vec2 pos = {}) {
    auto* go = Node("MantisUIRoot", parent, pos, {300, 300});
    auto* f = go->AddComponent<MantisUIRoot>();
    auto* t = go->transform();
    f->mTui1Img = Img("Tui1", t);
    f->mTui2Img = Img("Tui2", t);
    f->mChiBang1Img = Img("ChiBang1", t);
    f->mChiBang2Img = Img("ChiBang2", t);
    f->mShenTiImg = Img("ShenTi", t);
    f->mQianZhua1Img = Img("QianZhua1", t);
    f->mQianZhua2Img = Img("QianZhua2", t);
    f->mTouImg = Img("Tou", t);
    // Walks the addresses of the three members, so each gets its own overlay. They start hidden,
    // and a flash has to switch its overlay on.
    for (auto* light : {&f->mHeadLightImg, &f->mZhuaLightImg, &f->mBodyLightImg}) {
      *light = Img("Light", t);
      (*light)->gameObject()->SetActive(false);
    }
    return f;
  }

  MantisWidget* Cell(engine::Vec2 pos) {
    auto* go = Node("MantisWidget", nullptr, pos, {240, 360});
    auto* t = go->transform();
    auto* w = go->AddComponent<MantisWidget>();
    w->mBgImg = Img("Bg", t);
    static_cast<engine::RectTransform*>(w->mBgImg->transform())->SetSizeDelta({240, 360});
    w->mAreaSlotImg = Img("Pedestal", t, {0, -60});
    auto* info = Node("Info", t, {}, {240, 360});
    w->mMsgObj = Node("Msg", info->transform());
    w->mMantisUIRoot = Figure(info->transform(), {0, 10});
    // Shrinks the 300 wide figure to 180, inside the 240 wide cell.
    w->mMantisUIRoot->transform()->SetLocalScale({0.6f, 0.6f, 1});
    w->mName = Label("Name", info->transform(), {0, -130});
    w->mPowerTxt = Label("Power", info->transform(), {0, -165});
    // Shares its place with the power label; the cell is expected to show one group and hide the
    // other.
    w->mZhiZiTxt = Label("ZhiZi", info->transform(), {0, -165});
    w->mMoltCountTxt = Label("Molt", info->transform(), {60, 150});
    w->mStarQuality = Label("Star", info->transform(), {-60, 150});
    w->mQuaityIconImg = Img("Quality", info->transform(), {-80, 110});
    w->mAttackTypeIconImg = Img("Career", info->transform(), {80, 110});
    w->mShenOrYiIconImg = Img("Special", info->transform(), {80, 40});
    w->mShenOrYiIconImg->gameObject()->SetActive(false);  // hidden until a type with a mark shows it
    w->mTalentSignImg = Img("Talent", info->transform(), {-80, 40});
    w->mUnlockObj = Node("Locked", info->transform(), {-90, -90}, {30, 30});
    w->mNoUnlockObj = Node("Unlocked", info->transform(), {-90, -90}, {30, 30});
    w->mLightObj = Node("Light", t);
    // Starts dark, so a highlight seen later was switched on by the cell.
    w->mLightObj->SetActive(false);
    w->mHideObj = Node("Empty", t);
    w->mIsOnWarHeroMantis = Node("Worn", info->transform(), {90, -90}, {30, 30});
    return w;
  }

  // Only the bare component; the tests call SetMantis before they use its skeleton.
  MantisSpineRoot* Spine(engine::Vec2 pos = {}) {
    return Node("MantisSpineRoot", nullptr, pos, {400, 300})->AddComponent<MantisSpineRoot>();
  }

  // The sprite an image shows once the loads asked for have landed.
  std::string Shown(const engine::Image* image) {
    // Steps two frames, so timers and animations move on as well. An image without a sprite gives
    // an empty string.
    Step(2);
    return SpritePath(image);
  }

  // Makes a new record on each call and does not check the type against the tables. The star value
  // may be negative: the badge shows -2 as "2".
  std::shared_ptr<MantisBaseInfo> Mantis(const std::string& type, int64_t uid, int molts = 0, int star = 0) {
    auto m = std::make_shared<MantisBaseInfo>();
    m->ID = type;
    m->uid = uid;
    m->moltTimes = molts;
    m->starQuality = star;
    return m;
  }
};

}  // namespace game::testing
