/*
 * Runs the temple upgrade screen: totem items that can be levelled one by one, and the temple's
 * own timed upgrade. Rebuild paints the parts that change on an event, while Update polls the
 * upgrade status and its countdown each frame. Successful requests emit the build refresh message,
 * which leads back to Rebuild and so re-initialises the items. A totem level-up also calls back
 * into the dialog, which flies a light from the item to the temple effect and keeps spent lights
 * for reuse. Rebuild and Update both switch the upgrade button, so the two must be changed
 * together.
 */
#include "game/heroes/TempleBuild.hpp"

#include <array>
#include <cmath>

#include "engine/anim/Ease.hpp"
#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Log.hpp"
#include "game/core/Utils.hpp"
#include "game/heroes/HeroDialogs.hpp"
#include "game/heroes/HeroScene.hpp"
#include "game/heroes/PanelSlide.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

// Sprite pairs for BtnCommonImage, which picks one entry by whether the cost can be paid; both
// arrays must keep the same order.
const std::array<std::string, 2> kCostBg = {"Dialog/MantisHeroBuildDialog/Image/img_richang_qiye1",
                                            "Dialog/MantisHeroBuildDialog/Image/img_richang_qiye2"};
const std::array<std::string, 2> kCostCaption = {"Common/ImageBest/txt_ssjz_shengji", "Common/ImageBest/txt_spxg_shengji"};

// Null when the current temple level has no table row; callers have to check.
const Static_HeroMantisTemple_t* TempleRow() {
  return StaticDataInterface::HeroMantisTemple.GetHeroMantisTemple(UserModel::Instance()->mHeroMantisTempleLevel);
}

// The temple button is lit by this test. Null records are skipped, and an empty collection counts
// as being at the cap.
bool EveryTotemAtCap(int cap) {
  for (const auto& [id, totem] : UserModel::Instance()->mHeroMantisTotemInfos)
    if (totem && totem->totemLevel < cap) return false;
  return true;
}

void SetNotNative(const std::string& path, const engine::Ref<engine::Image>& image) {
  if (image) RunaHelper::UpdateSprite(path, image, false);
}

}  // namespace

// ---------------------------------------------------------------- totem item

void MantisHeroBuildItem::Init(int32_t id, LightCallBack callBack) {
  // The id and callback are stored before the early return for a missing row, so ButtonClick has
  // its id even if nothing was painted.
  mId = id;
  mCallBack = std::move(callBack);
  const auto* info = UserModel::Instance()->mHeroMantisTotemInfos.Find(id);
  // A totem the player has no record for counts as level 0, and the table is then asked for its
  // level 0 row.
  const int32_t level = info && *info ? (*info)->totemLevel : 0;
  Log::Debug("MantisHeroBuildItem Init mId = " + std::to_string(id) + "|totemLevel = " + std::to_string(level));
  const auto& totems = StaticDataInterface::HeroMantisTotem;
  const auto* row = totems.GetHeroMantisTotem(id, level);
  const auto* temple = TempleRow();
  if (!row) return;
  SetText(mNameTxt, TranslateText(row->Name));
  // The second number is the cap set by the current temple level, not the totem's final level:
  // level 3 under a cap of 10 reads Lv.3/10.
  SetText(mLevelTxt, "Lv." + std::to_string(level) + "/" + std::to_string(temple ? temple->BuildMaxLevels : 0));
  const bool perk = GameFunction::IsBuyTempleEnergy();
  const float productionPct = StaticDataInterface::Configs.GetFloatDataById("HeroMantisTempleExpProductionPct");
  const float limitPct = StaticDataInterface::Configs.GetFloatDataById("HeroMantisTempleExpLimitPct");
  for (size_t i = 0; i < mTextDes.size(); ++i) {
    if (i >= row->AttributeTypes.size()) {
      // Texts beyond the row's attributes are blanked, because Init also runs on items that
      // already show an earlier level.
      SetText(mTextDes[i], "");
      continue;
    }
    float value = i < row->AttributeValues.size() ? row->AttributeValues[i] : 0.f;
    // The purchased perk raises the first attribute by the production percentage and the later
    // ones by the limit percentage. Both are fractions: a value of 200 with 0.5 becomes 200 * 1.5
    // = 300.
    if (perk) value *= 1.f + (i == 0 ? productionPct : limitPct);
    const auto paint = GameFunction::GetAttributePaintStrings(row->AttributeTypes[i], value, false);
    SetText(mTextDes[i], TranslateText(paint[0]) + ":" + paint[1]);
  }
  // The icon name joins the totem's resource with the temple's suffix, so a totem's picture can
  // change when the temple goes up a level although its own level did not.
  SetSprite("Common/ImageRes/Props/" + std::string(row->Res) + (temple ? std::string(temple->Mod) : std::string()) + ".png",
            mIconImg);
  // At the top level there is no next cost, so the cost widgets are hidden and left unpainted.
  if (totems.IsMaxLevel(id, level)) {
    SetActive(mMaxLevelObj, true);
    SetActive(mUpgradeObj, false);
    return;
  }
  SetActive(mMaxLevelObj, false);
  SetActive(mUpgradeObj, true);
  // Only the first entry of the cost lists is shown; the check on both keeps the front() calls
  // below valid.
  if (row->UseGoodsIDs.empty() || row->UseGoodsCounts.empty()) return;
  const std::string first(row->UseGoodsIDs.front());
  const int64_t count = row->UseGoodsCounts.front();
  if (first == "Gold") SetSprite("Common/ImageRes/Props/jinbidui.png", mCostIconImg);
  else if (first == "Leaf") SetSprite("Common/ImageRes/Props/zuanshidui.png", mCostIconImg);
  else if (first == "Exp") SetSprite("Common/ImageRes/Props/icon_daoju_jingyan1.png", mCostIconImg);
  // The count is negated because the check takes a change in the stock: a cost of 500 is passed as
  // -500. The result then drives the text colour and both sprites, so they agree.
  const bool enough = ApiHelper::PropsIsEnough(first, -count, false);
  SetText(mCostTxt, GameFunction::TxtCommonColor(enough, GameFunction::GetScienceNumber(count)));
  SetNotNative(GameFunction::BtnCommonImage(enough, &kCostBg), mCostBgImg);
  SetNotNative(GameFunction::BtnCommonImage(enough, &kCostCaption), mCostCaptionImg);
}

void MantisHeroBuildItem::ButtonClick() {
  // The answer may arrive after the item is destroyed, hence the Ref instead of this.
  engine::Ref<MantisHeroBuildItem> self(this);
  ApiHelper::UplevelHeroMantisTotem(mId, [self](int32_t code) {
    if (code != 0) return;
    MantisHeroBuildItem* item = self.get();
    if (item)
      if (HeroUISkeletonCtr* fx = item->mLevelUpSpine.get()) {
        fx->gameObject()->SetActive(true);
        fx->SetState("animation", false);
      }
    // Leads to Rebuild, which runs Init on the items, this one included, and replaces mCallBack.
    // The item is fetched again afterwards because a handler could have destroyed it.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_BUILD);
    item = self.get();
    if (!item || !item->mCallBack) return;
    // The light starts at the level-up effect, or at the item itself when no effect is bound. The
    // position is in world space, as FlyLight expects.
    const engine::Transform* at = item->mLevelUpSpine ? item->mLevelUpSpine->transform() : item->transform();
    const engine::Vec3 p = at->position();
    item->mCallBack(p.x, p.y);
  });
}

// ---------------------------------------------------------------- dialog

void MantisHeroBuildDialog::Start() {
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_BUILD, this);
  // Fills the texts and buttons before the panel slides into view.
  Rebuild();
  MovePanel(true);
}

void MantisHeroBuildDialog::OnDestroy() {
  if (mSequence) mSequence->Kill();
  mSequence.reset();
  MessageManager::Instance().RemoveListenerAll(this);
}

void MantisHeroBuildDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_BUILD) Rebuild();
}

void MantisHeroBuildDialog::Rebuild() {
  const UserModel& user = *UserModel::Instance();
  SetText(mLevelTxt, GameFunction::GetTranslationText("{level}阶", "{level}", std::to_string(user.mHeroMantisTempleLevel)));
  // Cleared to a neutral state; while an upgrade is running, the next Update writes the real
  // progress and time.
  if (mProgressImg) mProgressImg->SetFillAmount(0);
  SetText(mTimeTxt, "");
  engine::Ref<MantisHeroBuildDialog> self(this);
  for (size_t i = 0; i < mMantisHeroBuildItemList.size(); ++i)
    if (MantisHeroBuildItem* item = mMantisHeroBuildItemList[i].get())
      item->Init(static_cast<int32_t>(i + 1), [self](float x, float y) {
        if (MantisHeroBuildDialog* d = self.get()) d->FlyLight(x, y);
      });
  // Shows the button or the top-level sign by level alone. If an upgrade is running or finished,
  // Update hides the button again on the next frame.
  if (StaticDataInterface::HeroMantisTemple.IsMaxLevel()) {
    SetActive(mUpgradeBtn, false);
    SetActive(mMaxLevelObj, true);
    return;
  }
  SetActive(mMaxLevelObj, false);
  SetActive(mUpgradeBtn, true);
  const auto* temple = TempleRow();
  // The sprite reflects whether the totems have reached the cap of this temple level. The button
  // stays clickable either way, and the request's answer decides.
  SetSprite(GameFunction::BtnCommonImage(temple && EveryTotemAtCap(temple->BuildMaxLevels)), mUpgradeBtnImg);
}

void MantisHeroBuildDialog::Update() {
  CustomBehaviour::Update();
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  // Polled because the countdown lives in the user model and runs on without messages.
  switch (user->mHeroMantisTempleLevelStatus) {
    case TaskStatus::Pending: {
      SetActive(mUpgradeBtn, false);
      SetActive(mObjectTiming, true);
      SetActive(mObjectFinish, false);
      SetActive(mObjectBuildFinish, false);
      const int64_t remaining = user->mHeroMantisTempleLevelDownTime;
      const int64_t total = user->mHeroMantisTempleLevelTotalTime;
      SetText(mTimeTxt, Utils::GetTimeMS(remaining));
      // Share of the time already spent: with 30 of 120 left, 1 - 0.25 fills 0.75 of the bar. A
      // total of 0 shows a full bar instead of dividing by zero.
      if (mProgressImg)
        mProgressImg->SetFillAmount(total > 0 ? 1.f - static_cast<float>(remaining) / static_cast<float>(total) : 1.f);
      // Worked out anew each frame, because the number of skip items needed depends on the time
      // left.
      const int64_t need = GameFunction::GetSkipBreedEggDownTimePropCount(remaining);
      const int64_t held = user->GetPropCount(std::string(Constant::SkipEggDownTime_ID));
      SetText(mSkipCostTxt, std::to_string(held) + "/" + std::to_string(need));
      if (engine::Text* t = mSkipCostTxt.get()) {
        // Holding exactly the needed number counts as enough; the same comparison picks the button
        // sprite below.
        const float* c = held >= need ? kEnoughRgb : kShortRgb;
        t->color = {c[0], c[1], c[2], 1};
      }
      SetSprite(GameFunction::BtnCommonImage(held >= need), mSkipBgImg);
      break;
    }
    case TaskStatus::Completed:
      SetActive(mUpgradeBtn, false);
      SetActive(mObjectTiming, false);
      SetActive(mObjectFinish, true);
      SetActive(mObjectBuildFinish, true);
      if (HeroUISkeletonCtr* fx = mLevelUpSpine.get()) fx->SetState("attack", false);
      if (mProgressImg) mProgressImg->SetFillAmount(1);
      break;
    // mUpgradeBtn is left alone here, so Rebuild's choice stands. After an upgrade ends the button
    // therefore comes back through a Rebuild, not through this branch.
    default:
      SetActive(mObjectTiming, false);
      SetActive(mObjectFinish, false);
      SetActive(mObjectBuildFinish, false);
      if (mProgressImg) mProgressImg->SetFillAmount(0);
      break;
  }
}

void MantisHeroBuildDialog::ButtonClick(const std::string& key) {
  engine::Ref<MantisHeroBuildDialog> self(this);
  // Captures nothing, so the request callbacks can copy it and still call it after the dialog is
  // gone.
  const auto rebuilt = [] { MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_BUILD); };
  if (key == "Close") {
    MovePanel(false);
  } else if (key == "TempleUp") {
    ApiHelper::UplevelHeroMantisTemple([rebuilt](int32_t code) {
      if (code == 0) rebuilt();
    });
  } else if (key == "Finish") {
    // Collects a finished upgrade. The message goes out first, then the dialog is looked up
    // through the Ref and slid away if it still exists; the scene change starts in either case.
    ApiHelper::EndUplevelHeroMantisTemple([self, rebuilt](int32_t code) {
      if (code != 0) return;
      DialogManager::AddTipDialog("升阶成功");
      rebuilt();
      if (MantisHeroBuildDialog* d = self.get()) d->MovePanel(false);
      hero_scene::StartChangeGodScene();
    });
  } else if (key == "Skip") {
    // Pays to end the countdown. Unlike Finish it leaves the dialog open and starts no scene
    // change, so the rebuilt content is what the player sees.
    ApiHelper::SkipUplevelHeroMantisTemple([rebuilt](int32_t code) {
      if (code != 0) return;
      DialogManager::AddTipDialog("升阶成功");
      rebuilt();
    });
  }
}

void MantisHeroBuildDialog::FlyLight(float x, float y) {
  engine::GameObject* light = nullptr;
  // Takes a spent light from the stack, dropping entries whose object has been destroyed, until a
  // live one turns up or the stack is empty.
  while (!light && !mLightItemStack.empty()) {
    light = mLightItemStack.back().get();
    mLightItemStack.pop_back();
  }
  if (!light) {
    const engine::GameObject* tmpl = mLightItemTemplate.get();
    if (!tmpl) return;
    light = engine::Instantiate(tmpl, mLightItemParent.get());
    if (!light) return;
    light->transform()->SetLocalScale({1, 1, 1});
    // Records newly created lights only; a reused one is already in this list.
    mLightItems.emplace_back(light);
  }
  const engine::Vec3 start{x, y, 0};
  // Without a bound effect the target equals the start, so the light stays in place and still
  // finishes and returns to the stack.
  const engine::Vec3 target = mLightItemSpine ? mLightItemSpine->transform()->position() : start;
  light->transform()->SetPosition(start);
  // A quadratic curve whose control point is the target: straight at the target, fast at first.
  std::vector<engine::Vec3> points;
  // At least one point, which avoids dividing by zero; with a count of 1 the path is the target
  // alone.
  const int count = std::max(1, mPointCount);
  for (int k = 1; k <= count; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(count);
    // With four points the light has covered 43.75, 75, 93.75 and 100 percent of the way, since
    // the start's weight a is 0.5625, 0.25, 0.0625 and 0. Start, control and end weights sum to 1,
    // so the last point is exactly the target.
    const float a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
    points.push_back({a * start.x + (b + c) * target.x, a * start.y + (b + c) * target.y, 0});
  }
  // The light's picture points up at rotation 0, hence the 90 degrees taken off: a target straight
  // above gives 0, one to the right gives -90.
  const float angle = std::atan2(target.y - start.y, target.x - start.x) * 180.f / 3.14159265f - 90.f;
  light->transform()->SetLocalEulerAngles({0, 0, angle});
  light->SetActive(true);
  engine::Ref<MantisHeroBuildDialog> self(this);
  // Held as a Ref because the light could be destroyed during its flight.
  engine::Ref<engine::GameObject> flying(light);
  engine::tween::Path(light->transform(), points, mLightItemMoveTime)->SetTarget(this)->OnComplete([self, flying] {
    MantisHeroBuildDialog* d = self.get();
    if (!d) return;
    if (HeroUISkeletonCtr* fx = d->mLightItemSpine.get()) fx->SetState("guang1", false);
    SetActive(flying, false);
    // A light goes back on the stack only after landing, so one still in flight is not handed out
    // again and quick upgrades can have several in the air.
    d->mLightItemStack.push_back(flying);
  });
}

// Opening and closing share mSequence, which OnDestroy kills if a slide is still running.
void MantisHeroBuildDialog::MovePanel(bool open) {
  heroes::SlidePanel(this, mSequence, mPanel.get(), mStartPos.get(), mEndPos.get(), open, kPanelSeconds);
}

// Has to run before the dialog's template is instantiated. The light lists are not registered:
// they start empty and are filled by FlyLight.
void RegisterTempleBuildTypes() {
  using engine::ComponentRegistry;
  {
    using I = MantisHeroBuildItem;
    ComponentRegistry::Register<I>("MantisHeroBuildItem")
        .Field("mIconImg", &I::mIconImg)
        .Field("mNameTxt", &I::mNameTxt)
        .Field("mLevelTxt", &I::mLevelTxt)
        .Field("mTextDes", &I::mTextDes)
        .Field("mCostIconImg", &I::mCostIconImg)
        .Field("mCostTxt", &I::mCostTxt)
        .Field("mCostBgImg", &I::mCostBgImg)
        .Field("mCostCaptionImg", &I::mCostCaptionImg)
        .Field("mLevelUpSpine", &I::mLevelUpSpine)
        .Field("mMaxLevelObj", &I::mMaxLevelObj)
        .Field("mUpgradeObj", &I::mUpgradeObj)
        .Method("ButtonClick", &I::ButtonClick);
  }
  using D = MantisHeroBuildDialog;
  ComponentRegistry::Register<D>("MantisHeroBuildDialog", "BaseDialog")
      .Field("mLevelTxt", &D::mLevelTxt)
      .Field("mProgressImg", &D::mProgressImg)
      .Field("mTimeTxt", &D::mTimeTxt)
      .Field("mUpgradeBtn", &D::mUpgradeBtn)
      .Field("mUpgradeBtnImg", &D::mUpgradeBtnImg)
      .Field("mMaxLevelObj", &D::mMaxLevelObj)
      .Field("mMantisHeroBuildItemList", &D::mMantisHeroBuildItemList)
      .Field("mObjectTiming", &D::mObjectTiming)
      .Field("mObjectFinish", &D::mObjectFinish)
      .Field("mObjectBuildFinish", &D::mObjectBuildFinish)
      .Field("mSkipCostTxt", &D::mSkipCostTxt)
      .Field("mSkipBgImg", &D::mSkipBgImg)
      .Field("mPanel", &D::mPanel)
      .Field("mStartPos", &D::mStartPos)
      .Field("mEndPos", &D::mEndPos)
      .Field("mLightItemTemplate", &D::mLightItemTemplate)
      .Field("mLightItemParent", &D::mLightItemParent)
      .Field("mLightItemMoveTime", &D::mLightItemMoveTime)
      .Field("mPointCount", &D::mPointCount)
      .Field("mLevelUpSpine", &D::mLevelUpSpine)
      .Field("mLightItemSpine", &D::mLightItemSpine)
      .Method("ButtonClick", &D::ButtonClick);
}

}  // namespace game
