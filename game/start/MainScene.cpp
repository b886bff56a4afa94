#include "game/start/MainScene.hpp"

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constant.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/UiHooks.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/core/AudioManager.hpp"
#include "game/mainscreen/GmConfig.hpp"
#include "game/mainscreen/HudBars.hpp"
#include "game/collection/StatueCtr.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/mainscreen/MainTask.hpp"
#include "game/mainscreen/RedTipWidget.hpp"
#include "game/mainscreen/VipDialogs.hpp"
#include "game/mainscreen/WindfallBox.hpp"
#include "game/model/GuideSteps.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/GuidePlacement.hpp"
#include "game/ui/Translation.hpp"
#include "game/widgets/MantisSpineRoot.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color Hex(uint32_t rgb, float a = 1.f) {
  return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f, a};
}

engine::RectTransform* Rect(engine::GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size) {
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  return rt;
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, Color color) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return go;
}

// A panel showing a picture of the asset folder; sliced pictures stretch by their borders.
engine::GameObject* Picture(const std::string& name, engine::Transform* parent, const std::string& path, bool sliced) {
  auto* go = Panel(name, parent, Hex(0xFFFFFF));
  auto* image = go->GetComponent<engine::Image>();
  image->sprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>(path);
  if (sliced) image->type = engine::Image::Type::Sliced;
  return go;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                    Color color, engine::TextAnchor alignment) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  auto* t = go->AddComponent<engine::Text>();
  t->text = HasChineseCharacter(text) ? TranslateText(text) : text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  t->raycastTarget = false;
  return t;
}


// A pressable panel with a caption; the tap runs onTap.
engine::GameObject* HudButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                              const std::string& sprite, std::function<void()> onTap, int fontSize = 30) {
  auto* go = Picture(name, parent, "Common/ImageRes/UI/" + sprite, true);
  go->GetComponent<engine::Image>()->raycastTarget = true;
  go->AddComponent<engine::Button>()->onClick.AddListener(std::move(onTap));
  auto* label = Label("Caption", go->transform(), caption, fontSize, Hex(0xFFFFFF), engine::TextAnchor::MiddleCenter);
  Rect(label->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -8});
  return go;
}

// A small icon of the Props picture folder, left in its parent.
void PropIcon(engine::Transform* parent, const std::string& file, float size) {
  Rect(Picture("Icon", parent, "Common/ImageRes/Props/" + file, false), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {6, 0},
       {size, size});
}

// A template of the main scene's widgets, instantiated under parent.
engine::GameObject* PlaceTemplate(const std::string& path, engine::Transform* parent) {
  auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>(path + std::string(Constant::TemplateExtension));
  engine::GameObject* go = tpl ? tpl->Instantiate(parent) : nullptr;
  if (!go) engine::Log::Error("MainScene: the template " + path + " did not load");
  return go;
}

engine::GameObject* Group(const std::string& name, engine::Transform* parent) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  Rect(go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return go;
}

// A red counter badge over a button's top-right corner.
engine::Text* Badge(engine::Transform* button) {
  auto* badge = Picture("Badge", button, "Common/ImageRes/UI/badge_E04848.png", true);
  Rect(badge, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {52, 52});
  auto* t = Label("Count", badge->transform(), "0", 30, Hex(0xFFFFFF), engine::TextAnchor::MiddleCenter);
  Rect(t->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return t;
}

// The red dot over a button's top-left corner, lit by its type's rule.
void RedDot(engine::GameObject* button, RedType type) {
  auto* dot = Picture("RedTip", button->transform(), "Common/ImageRes/UI/icon_red_dot.png", false);
  Rect(dot, {0, 1}, {0, 1}, {0.5f, 0.5f}, {10, -10}, {30, 30});
  dot->SetActive(false);
  auto* widget = button->AddComponent<RedTipWidget>();
  widget->mRedType = type;
  widget->mRedTip = dot;
}

// The lock mark over a bottom-bar button.
engine::GameObject* LockMark(engine::Transform* button) {
  auto* mark = Panel("Lock", button, Hex(0x101010, 0.6f));
  Rect(mark, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* t = Label("Text", mark->transform(), "未解锁", 26, Hex(0xD0D0D0), engine::TextAnchor::MiddleCenter);
  Rect(t->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return mark;
}

// The statue of won pieces: its template stands on the ground, under the shake root so a shake
// moves it; its controller sits on the HUD with the tap spot over it (placed when it starts) and
// the flying piece. The tap spot comes first, so the HUD's buttons stay over it.
void PlaceStatue(StatueCtr& ctr, engine::GameObject* ground, engine::Transform* hud) {
  engine::Transform* shake = ground ? ground->transform()->Find("ShakeRoot") : nullptr;
  auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>("Scene/MainScene/Statue" +
                                                                       std::string(Constant::TemplateExtension));
  engine::GameObject* statue = tpl && shake ? tpl->Instantiate(shake) : nullptr;
  if (statue) {
    ctr.mSceneStatuesTran = statue->transform();
    ctr.mMantisStatuesItem = statue->GetComponent<MantisStatusItem>();
    for (int n = 1; n <= 4; ++n)
      if (engine::Transform* slot = statue->transform()->Find("Slot" + std::to_string(n))) ctr.mStatueTrans.emplace_back(slot);
  } else {
    engine::Log::Error("MainScene: the statue's template did not load");
  }
  auto* spot = Panel("StatueClick", hud, Hex(0xFFFFFF, 0));
  spot->GetComponent<engine::Image>()->raycastTarget = true;
  // As large as the drawn statue and no larger: the spot lies over the ground, and a mantis
  // walking just above the statue must still take a tap. It is placed at the statue's origin, the
  // middle of its disc, with the plinth below it.
  Rect(spot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.65f}, {0, 0}, {160, 170});
  engine::Ref<StatueCtr> ref(&ctr);
  spot->AddComponent<engine::Button>()->onClick.AddListener([ref] {
    if (StatueCtr* c = ref.get()) c->ButtonClick("StatusClick");
  });
  spot->SetActive(false);  // shown and placed over the statue when the controller starts
  ctr.mStatueClickObj = spot;
  auto* fly = Panel("StatueFly", hud, Hex(0xFFFFFF));
  Rect(fly, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
  fly->SetActive(false);
  ctr.mStatueImg = fly->GetComponent<engine::Image>();
}

// The head-up display over the ground: top bar, feature buttons, bottom navigation.
void BuildMainHud(engine::Transform* root, engine::GameObject* ground) {
  auto* hudObj = Group("MainDialog", root);
  auto* hud = hudObj->AddComponent<MainDialog>();
  PlaceStatue(*hudObj->AddComponent<StatueCtr>(), ground, hudObj->transform());
  engine::Transform* h = hudObj->transform();

  // Top bar: occupancy, the four counts, settings.
  auto* bar = Picture("HeadBar", h, "Common/ImageRes/UI/bar_head.png", true);
  Rect(bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 170});
  auto* head = bar->AddComponent<HeadWidget>();
  auto slot = [&](const std::string& name, float x, float w, const std::string& icon, uint32_t rgb) {
    auto* s = Picture(name, bar->transform(), "Common/ImageRes/UI/slot_dark.png", true);
    Rect(s, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, -10}, {w, 84});
    if (!icon.empty()) PropIcon(s->transform(), icon, 72);
    auto* t = Label("Count", s->transform(), "0", 38, Hex(rgb), engine::TextAnchor::MiddleCenter);
    Rect(t->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {39, 0}, {-78, 0});  // right of the icon
    // A count is one line whatever its width: wrapped, "1234" would show as its first digit.
    t->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    return t;
  };
  // Each count box holds five characters ("12/30", "9999", "12.3m") at its size.
  head->_BreedCountTxt = slot("BreedCount", 12, 184, "icon_randommantis.png", 0xF4EBD0);
  head->_GoldCountTxt = slot("Gold", 203, 184, "icon_gold.png", 0xF2C14E);
  head->_LeafCountTxt = slot("Leaf", 394, 184, "icon_leaf.png", 0x8FD16A);
  head->_ExpCountTxt = slot("Exp", 585, 184, "icon_exp.png", 0x7FC8F8);
  head->_DiamondCountTxt = slot("Diamond", 776, 184, "icon_diamond_god.png", 0xE58FF2);
  auto* setting = HudButton("Setting", bar->transform(), "设置", "btn_3A6EA5.png",
                            [head] { head->ButtonClick("setting"); }, 26);
  Rect(setting, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, -10}, {100, 84});
  // The golden-leaf group, hidden once the hero area is entered.
  auto* golden = Picture("GoldenLeaf", h, "Common/ImageRes/UI/slot_dark.png", true);
  Rect(golden, {0, 1}, {0, 1}, {0, 1}, {12, -180}, {250, 70});
  PropIcon(golden->transform(), "icon_diamond_god.png", 60);
  // Eight quick taps here open the GM panel for a tester the permission service knows.
  golden->AddComponent<GameConfigSwitchComponent>();
  head->_Gold_DiamondCountTxt = Label("Count", golden->transform(), "0", 34, Hex(0xE58FF2), engine::TextAnchor::MiddleCenter);
  Rect(head->_Gold_DiamondCountTxt->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-72, 0});

  // The GM grants and GM buttons: invisible, pressable where they stand.
  auto gmButton = [&](const std::string& name, float x, std::function<void()> tap) {
    auto* b = HudButton(name, h, "GM", "btn_9E3B3B.png", std::move(tap), 22);
    Rect(b, {1, 1}, {1, 1}, {1, 1}, {x, -180}, {90, 70});
    return b->AddComponent<engine::CanvasGroup>();
  };
  hud->mGMPassLevelButton = gmButton("GMPassLevel", -12, [hud] { hud->GMButtonPassLevel(); });
  hud->mGMPropsListButton = gmButton("GMPropsList", -112, [hud] { hud->GMButtonPropsList(); });
  hud->mGmBossButton = gmButton("GMBreed", -212, [hud] { hud->GMButtonBreed(); });

  // The main task strip, under the top bar between the button columns.
  if (auto* strip = AddMainQuestStrip(h)) RedDot(strip, RedType::MainTask);

  // The normal area's buttons: a column each side.
  auto* normal = Group("NormalMantisScene", h);
  hud->mNormalMantisSceneObj = normal;
  auto column = [&](engine::Transform* parent, bool left, int row, const std::string& name, const std::string& caption,
                    const std::string& sprite, std::function<void()> tap) {
    auto* b = HudButton(name, parent, caption, sprite, std::move(tap), 28);
    Rect(b, {left ? 0.f : 1.f, 1}, {left ? 0.f : 1.f, 1}, {left ? 0.f : 1.f, 1},
         {left ? 14.f : -14.f, -270.f - 112.f * float(row)}, {170, 96});
    return b;
  };
  auto open = [hud](const char* name) { return [hud, name] { hud->ButtonClick(name); }; };
  hud->mSiginButton = column(normal->transform(), true, 0, "SignIn", "签到", "btn_C98B4F.png", open("SignIn"));
  RedDot(hud->mSiginButton.get(), RedType::SignIn);
  hud->mDailyTaskButton =
      column(normal->transform(), true, 1, "SevenChallenge", "七日挑战", "btn_C98B4F.png", open("SevenChallenge"));
  RedDot(hud->mDailyTaskButton.get(), RedType::SevenTask);
  hud->mAchievemnetObj = column(normal->transform(), true, 2, "Achievement", "成就", "btn_C98B4F.png", open("Achievement"));
  RedDot(hud->mAchievemnetObj.get(), RedType::Achievement);
  RedDot(column(normal->transform(), true, 3, "BattlePassGod", "战令", "btn_C98B4F.png", open("BattlePassGod")),
         RedType::BattlePass);
  // The idle reward has a button of its own; "HangUp" through the table only clicks.
  hud->mOnhookButton = column(normal->transform(), true, 4, "OnHook", "挂机奖励", "btn_C98B4F.png", [] {
    if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
    DialogManager::CreateDialogOrTip(Constant::HangUpDialog);
  });
  RedDot(hud->mOnhookButton.get(), RedType::HangUp);
  column(normal->transform(), true, 5, "ChapteMantis", "出战阵容", "btn_3F8E5A.png", open("ChapteMantis"));
  hud->mShopObj = column(normal->transform(), false, 0, "Shop", "商店", "btn_F2A93B.png", open("shop"));
  hud->mVipObj = column(normal->transform(), false, 1, "Vip", "特权", "btn_F2A93B.png", open("Vip"));
  hud->mThreeDayObj = column(normal->transform(), false, 2, "ThreeDay", "三日礼包", "btn_F2A93B.png", open("ThreeDay"));
  column(normal->transform(), false, 3, "DayDungeon", "日常副本", "btn_3B8ED0.png", open("DayDungeon"));
  column(normal->transform(), false, 4, "BossDungeon", "首领副本", "btn_3B8ED0.png", open("BossDungeon"));
  column(normal->transform(), false, 5, "ClimbingTower", "爬塔", "btn_3B8ED0.png", open("ClimbingTowerDialog"));
  column(normal->transform(), false, 6, "TalentCanteen", "标本", "btn_3B8ED0.png", open("TalentCanteen"));
  RedDot(column(normal->transform(), false, 7, "Handbook", "图鉴", "btn_3B8ED0.png", open("Handbook")),
         RedType::HandBook);
  // The breed helper's badge, under the feature buttons of the right column.
  if (engine::GameObject* helper = PlaceTemplate("Scene/MainScene/CrazyMutation", normal->transform()))
    Rect(helper, {1, 1}, {1, 1}, {1, 1}, {-14, -270.f - 112.f * 9}, {170, 130});
  // The windfall box: its content shows only while the player model offers the box.
  auto* windfallObj = engine::GameObject::CreateWith<engine::RectTransform>("WindfallOfFortune", normal->transform());
  Rect(windfallObj, {0, 1}, {0, 1}, {0, 1}, {14, -270.f - 112.f * 6}, {170, 130});
  auto* windfall = windfallObj->AddComponent<WindfallOfFortune>();
  auto* windfallContent = HudButton("Content", windfallObj->transform(), "天降横财", "btn_F2A93B.png",
                                    [windfall] { windfall->ButtonClick(); }, 28);
  Rect(windfallContent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  windfall->mContentObj = windfallContent;
  windfall->mDownTimeTxt = Label("DownTime", windfallContent->transform(), "00:00:00", 22, Hex(0xFFFFFF),
                                 engine::TextAnchor::LowerCenter);
  Rect(windfall->mDownTimeTxt->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 30});
  // The train-event counter, under the windfall box; its template carries the MainEvent controller.
  if (auto events = engine::AssetCatalogue::Instance().Load<engine::Template>(
          "Dialog/EventDialog/MainEvent" + std::string(Constant::TemplateExtension)))
    if (engine::GameObject* eventObj = events->Instantiate(normal->transform()))
      Rect(eventObj, {0, 1}, {0, 1}, {0, 1}, {14, -270.f - 112.f * 6 - 145.f}, {170, 110});
  // The advertisement remover's tip: it hides itself where its offer does not apply.
  auto* vipTip = column(normal->transform(), false, 8, "VipPushTip", "", "btn_F2A93B.png", [] {});
  auto* tip = vipTip->AddComponent<PushTipWidget>();
  tip->mVipType = VipType::RemoveAD;
  vipTip->GetComponent<engine::Button>()->onClick.RemoveAllListeners();
  vipTip->GetComponent<engine::Button>()->onClick.AddListener([tip] { tip->ButtonClick(); });
  tip->mDes = vipTip->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
  tip->mDes->fontSize = 22;
  tip->mDesBg = vipTip->GetComponent<engine::Image>();
  auto* buy = Picture("Buy", vipTip->transform(), "Common/ImageRes/UI/badge_E04848.png", true);
  Rect(buy, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -6}, {60, 30});
  Rect(Label("Text", buy->transform(), "购买", 20, Hex(0xFFFFFF), engine::TextAnchor::MiddleCenter)->gameObject(),
       {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* active = Picture("Active", vipTip->transform(), "Common/ImageRes/UI/badge_3F8E5A.png", true);
  Rect(active, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -6}, {72, 30});
  Rect(Label("Text", active->transform(), "已激活", 20, Hex(0xFFFFFF), engine::TextAnchor::MiddleCenter)->gameObject(),
       {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  tip->mBuyRoot = buy;
  tip->mActiveRoot = active;

  auto* half = Picture("AdsHalf", hud->mShopObj->transform(), "Common/ImageRes/UI/badge_E04848.png", true);
  Rect(half, {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {90, 36});
  Rect(Label("Text", half->transform(), "广告半价", 20, Hex(0xFFFFFF), engine::TextAnchor::MiddleCenter)->gameObject(),
       {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  hud->mAdsHalfFlag = half;

  // Above the bottom bar: the warehouse with its egg badge and full marker, and quick sell.
  auto* ware = HudButton("WareHouse", normal->transform(), "仓库", "btn_B06A3A.png", [] {
    if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
    DialogManager::CreateDialogOrTip(Constant::AutoBreedEggDialog);
  });
  Rect(ware, {0, 0}, {0, 0}, {0, 0}, {14, 230}, {150, 110});
  hud->mAutoBreedEggCountTxt = Badge(ware->transform());
  auto* full = Picture("Full", ware->transform(), "Common/ImageRes/UI/badge_FD7469.png", true);
  Rect(full, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 0}, {110, 34});
  Rect(Label("Text", full->transform(), "已满", 24, Hex(0xFFFFFF), engine::TextAnchor::MiddleCenter)->gameObject(),
       {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  hud->mBreedWareIsMaxObj = full;
  hud->mEggPoints.emplace_back(ware);
  auto* sell = HudButton("OneSell", normal->transform(), "一键出售", "btn_9E3B3B.png", open("OneSell"), 28);
  Rect(sell, {1, 0}, {1, 0}, {1, 0}, {-14, 230}, {170, 96});
  hud->mQuickSellObj = sell;
  // The tree-hole counter, moved over the hole at start.
  auto* tree = Panel("InTree", normal->transform(), Hex(0x1A1A1A, 0.6f));
  Rect(tree, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 44});
  hud->mMantisInTreeTxt = Label("Count", tree->transform(), "0/0", 30, Hex(0xF4EBD0), engine::TextAnchor::MiddleCenter);
  Rect(hud->mMantisInTreeTxt->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

  // The hero area's buttons, shown instead of the normal ones there.
  auto* heroArea = Group("HeroMantisScene", h);
  hud->mHeroManitsSceneObj = heroArea;
  heroArea->SetActive(false);
  RedDot(column(heroArea->transform(), true, 0, "TempleEnergy", "神殿能量", "btn_C98B4F.png", open("TempleEnergy")),
         RedType::TempleEnergy);
  column(heroArea->transform(), true, 1, "DivineGiftPack", "神圣礼包", "btn_C98B4F.png", open("DivineGiftPack"));
  // The hero pack store's button stands with the hero offers; it shows only while a pack is pushed.
  if (engine::GameObject* store = PlaceTemplate("Scene/MainScene/DivineGiftPackButton", heroArea->transform()))
    Rect(store, {0, 1}, {0, 1}, {0, 1}, {14, -270.f - 112.f * 2}, {170, 190});
  column(heroArea->transform(), false, 0, "Population", "族群", "btn_3B8ED0.png", open("Population"));
  // The hero scene bar over the bottom navigation: gallery, appointment, temple upgrade and the way
  // back to the breeding ground ("Close").
  if (engine::GameObject* bar = PlaceTemplate("Scene/MainScene/HeroMantisSceneUI", heroArea->transform()))
    Rect(bar, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 212}, {1080, 160});

  // The flying egg, copied for each flight.
  auto* egg = Picture("FlyEgg", h, "Common/ImageRes/MantisEggs/img_fanyu_chongjian100.png", false);
  Rect(egg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
  auto* flyer = egg->AddComponent<FlyEggWidget>();
  flyer->mEggIcon = egg->GetComponent<engine::Image>();
  // Its landing flash, dressed by the egg's model as it sets off.
  auto* landing = engine::GameObject::CreateWith<engine::RectTransform>("Landing", egg->transform());
  flyer->mSkeletonG = landing->AddComponent<engine::SkeletonGraphic>();
  flyer->mSkeletonG->skeletonDataAsset = LoadSkeletonData(FlyEggWidget::kSkeletonPath);
  egg->SetActive(false);
  hud->mFlyEggObj = egg;

  // Bottom navigation.
  auto* down = Picture("DownBar", h, "Common/ImageRes/UI/bar_head.png", true);
  Rect(down, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200});
  auto* nav = down->AddComponent<DownWeight>();
  struct Entry {
    const char* param;
    const char* caption;
    const char* icon;
  };
  const Entry entries[] = {{"UpLv", "基因改造", "icon_func_talent.png"}, {"Mantis", "螳螂", "icon_randommantis.png"},
                           {"MantisHero", "英雄", "icon_func_hero.png"}, {"Chapter", "关卡", "icon_func_dungeon.png"},
                           {"Market", "集市", "icon_func_catch.png"},    {"Build", "建筑", "icon_func_build.png"}};
  auto normalSprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>("Common/ImageRes/UI/btn_2E4A3A.png");
  auto lightSprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>("Common/ImageRes/UI/btn_F2A93B.png");
  std::vector<engine::GameObject*> buttons;
  std::vector<engine::Text*> captions;
  const float w = 1080.f / 6.f;
  for (size_t i = 0; i < std::size(entries); ++i) {
    const std::string param = entries[i].param;
    auto* b = HudButton(std::string("Nav_") + param, down->transform(), "", "btn_2E4A3A.png",
                        [nav, param] { nav->ButtonClick(param); });
    // Pivot in the middle: the tutorial's hand and the flights to a button go to its position.
    Rect(b, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {w * (float(i) + 0.5f), 0}, {w - 16.f, 176});
    Rect(Picture("Icon", b->transform(), std::string("Common/ImageRes/Props/") + entries[i].icon, false), {0.5f, 1},
         {0.5f, 1}, {0.5f, 1}, {0, -10}, {96, 96});
    auto* caption = b->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    caption->text = TranslateText(entries[i].caption);
    caption->alignment = engine::TextAnchor::LowerCenter;
    captions.push_back(caption);
    buttons.push_back(b);
  }
  // Pages: Room, MyMantis, Sample, Achievement (the market), Chapter.
  for (int i : {0, 1, 2, 4, 3}) {
    nav->mDownImgs.emplace_back(buttons[size_t(i)]->GetComponent<engine::Image>());
    nav->mDownNormalSprites.push_back(normalSprite);
    nav->mDownLightSprites.push_back(lightSprite);
  }
  RedDot(buttons[2], RedType::HeroMantis);
  RedDot(buttons[4], RedType::GoOut);
  RedDot(buttons[5], RedType::Build);
  nav->mStrengthenUnlockObj = LockMark(buttons[0]->transform());
  nav->mMantisUnlockObj = LockMark(buttons[1]->transform());
  nav->mMantisHeroUnlockObj = LockMark(buttons[2]->transform());
  nav->mMarketUnlockObj = LockMark(buttons[4]->transform());
  nav->mBuildUnlockObj = LockMark(buttons[5]->transform());
  for (auto* c : captions) c->transform()->SetAsLastSibling();
  nav->mDialogRoot = Group("Pages", h)->transform();

  // The lead to the first fight once the first egg is hatched: the chapter button, framed (the
  // chapter map's challenge button carries the group's second step).
  auto* steps = Group("GuideSteps", h);
  auto toChapter = std::make_shared<GuideItem>();
  toChapter->mGuideID = "ClickChapterGuide";
  toChapter->mGuideGroupID = 104;
  toChapter->mGuideInx = 1;
  toChapter->mGuideType = GuideType::Click;
  toChapter->mGuideShape = GuideShape::Rect;
  toChapter->mGuideTipsPosition = GuidePosition::Top;
  toChapter->mDelayTime = 0.3f;
  toChapter->mClickImage = buttons[3]->GetComponent<engine::Image>();
  steps->AddComponent<GuideCtrl>()->mGuideList.push_back(toChapter);
  hudObj->AddComponent<GuideStepsGate>()->mSteps = steps;
}

}  // namespace

// The HUD's tutorial steps are checked only once no dialog has been open for a while: a step that
// frames a HUD button waits until the hatch's result (or any other dialog) has been read and
// closed, and is not taken in the short gaps between one dialog and the next (the cocoon opening
// between the hatching dialog and its result).
void GuideStepsGate::Update() {
  engine::GameObject* steps = mSteps.get();
  if (!steps) return;
  mQuietTime = DialogManager::IsDialogExist() ? 0.f : mQuietTime + engine::Time::unscaledDeltaTime();
  const bool open = mQuietTime >= kQuietSeconds;
  if (steps->activeSelf() != open) steps->SetActive(open);
}

void BuildMainScene(engine::Scene&) {
  RegisterBreedTypes();
  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("MainCanvas");
  root->AddComponent<engine::Canvas>()->sortingOrder = 0;
  root->AddComponent<engine::CanvasScaler>();

  // The breeding ground, from its template; the scene component links the ground's model.
  engine::GameObject* ground = nullptr;
  if (auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>(
          "Scene/MainScene/BreedScene" + std::string(Constant::TemplateExtension)))
    ground = tpl->Instantiate(nullptr);
  else
    engine::Log::Error("MainScene: the breeding ground's template did not load");

  BuildMainHud(root->transform(), ground);
  CreateGameConfigPanel();
  PlaceGuideDriver();
}

}  // namespace game
