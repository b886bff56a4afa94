/*
 * Runs three hero screens: the detail dialog, the result shown after a star-up, and the gallery of
 * all heroes. The detail dialog picks its record once in Start, and Refresh redraws everything
 * from it. Its buttons send actions through ApiHelper, whose callbacks test that the dialog still
 * exists and the code is 0, then refresh. A star-up saves the old power and attributes first and
 * hands them with the record to the result dialog, which shows old and new side by side. The
 * gallery builds its cells once, owned heroes first.
 */
#include "game/heroes/HeroDialogs.hpp"

#include <cmath>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/heroes/HeroLookups.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMantisHeroLevel.hpp"
#include "game/staticdata/StaticMantisHeroStar.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisWidget.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

using Attributes = engine::OrderedMap<AttributeType, float>;

// An attribute the hero doesn't have reads as 0 rather than as an error.
float AttrOf(const Attributes& a, AttributeType t) {
  const float* v = a.Find(t);
  return v ? *v : 0.f;
}

// The cast drops the fraction before formatting, so 12.9 is shown as 12.
std::string Number(float v) { return GameFunction::GetScienceNumber(static_cast<int64_t>(v)); }

void SetCostColour(const engine::Ref<engine::Text>& t, bool enough) {
  if (engine::Text* text = t.get()) {
    const float* c = enough ? kEnoughRgb : kShortRgb;
    text->color = {c[0], c[1], c[2], 1};
  }
}

// any_cast matches the exact stored type, so a pointer to the derived MyHeroMantisInfo isn't found
// by the base-class cast and needs its own try. An empty or other value gives null.
std::shared_ptr<HeroMantisBaseInfo> RecordOf(const std::any& value) {
  if (const auto* p = std::any_cast<std::shared_ptr<HeroMantisBaseInfo>>(&value)) return *p;
  if (const auto* p = std::any_cast<std::shared_ptr<MyHeroMantisInfo>>(&value)) return *p;
  return nullptr;
}

using heroes::Owned;

// Fills the slots in the map's order. With five slots and three talents, slots 0 to 2 are filled
// and 3 and 4 hidden; talents beyond the last slot are not shown.
void ShowTalents(const std::vector<engine::Ref<SkillItemUI>>& items,
                 const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>& talents) {
  size_t i = 0;
  for (const auto& [id, talent] : talents) {
    if (i >= items.size()) break;
    if (SkillItemUI* item = items[i].get()) {
      item->gameObject()->SetActive(true);
      if (talent) item->Init(*talent, true);
      else item->Init(id, 0, true);
    }
    // Advances even when the slot reference is null, so that talent is passed over rather than
    // moved to the next slot.
    ++i;
  }
  for (; i < items.size(); ++i) SetActive(items[i], false);
}

using heroes::kQualityDir;

}  // namespace

// ---------------------------------------------------------------- detail

void MantisHeroMsgDialog::Start() {
  // Registered before the record is checked, so a props message can arrive while there is no
  // record; Refresh returns at once in that case.
  MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
  const std::any cb = GetParameter("callBack");
  // The caller has to store exactly std::function<void()>; a bare lambda in the parameter wouldn't
  // match, and mCallBack would stay empty.
  if (const auto* f = std::any_cast<std::function<void()>>(&cb)) mCallBack = *f;
  const auto given = RecordOf(GetParameter("heroMantisBaseInfo"));
  if (!given) {
    Log::Error("MantisHeroMsgDialog: no hero record");
    return;
  }
  const bool gm = GameSettings::Instance() && GameSettings::Instance()->GM_TOOL_ENBALE;
  SetActive(mGMObj, gm);
  // The player's own record is preferred to the one passed in. It is kept for the dialog's life,
  // and later refreshes read this object without looking it up again.
  if (auto owned = Owned(given->uid)) {
    mIsOwned = true;
    mHeroMantisBaseInfo = owned;
    SetActive(mOwnedObj, true);
    SetActive(mSubsidiaryObj, true);
    SetActive(mGMRemoveBtn, gm);
  } else {
    mIsOwned = false;
    mHeroMantisBaseInfo = given;
    SetActive(mOwnedObj, false);
    SetActive(mSubsidiaryObj, false);
    SetActive(mGMRemoveBtn, false);
  }
  Refresh();
}

void MantisHeroMsgDialog::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void MantisHeroMsgDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_UPDATE_PROPS) Refresh();
}

// Redraws the whole dialog from the record and the player's props. It runs at the start, on each
// props message and after successful actions, so it must be repeatable and set both sides of every
// state.
void MantisHeroMsgDialog::Refresh() {
  if (!mHeroMantisBaseInfo) return;
  HeroMantisBaseInfo& h = *mHeroMantisBaseInfo;
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(h.ID);
  if (!row) {
    Log::Error("不存在的" + h.ID);
    return;
  }
  // A hero not owned yet has star 0: without a star-0 row it shows the values it comes with, at star 1,
  // rather than zeros.
  std::shared_ptr<HeroMantisProperty> d;
  if (h.star < 1 && !StaticDataInterface::MantisHeroStar.GetMantisHeroStar(h.star)) {
    // Works on a copy, so the record keeps its star 0. The copy's property is dropped so that the
    // star 0 values don't go along with it. Only d comes from the copy: the figure, the star icons
    // and the star cost below still use h.star.
    HeroMantisBaseInfo first = h;
    first.star = 1;
    first.mantisProperty.reset();
    d = first.GetRealData();
  } else {
    d = h.GetRealData();
  }
  if (!d) return;
  UserModel& user = *UserModel::Instance();
  const auto& stars = StaticDataInterface::MantisHeroStar;
  const bool maxStar = stars.HeroMantisIsMaxStar(h.star);

  // Super skill: the evolved one only at the top star, on its background.
  const bool evolved = maxStar && !row->EvolutionSuperSkill.empty();
  if (HeroMantisSkillItem* skill = mSuperSkillItem.get()) skill->Init(evolved ? row->EvolutionSuperSkill : row->SuperSkill, true);
  SetActive(mSuperSkillBg, evolved);
  if (HeroUISkeletonCtr* figure = mHeroSkeleton.get()) figure->Init(row->Spine, std::string(row->Id), h.star);
  SetText(mNameTxt, TranslateText(row->Name));
  const std::string q = std::to_string(d->quality);
  SetSprite(kQualityDir + "img_xiaoban_pinzhi" + q + ".png", mAreaBgImg);
  SetSprite(widgets::CareerIconPath(d->career), mCarrerImg);
  SetSprite(kQualityDir + "img_hero_quality_" + q + ".png", mQualityImg);
  SetSprite(kQualityDir + "img_shenpin_name_bg" + q + ".png", mNameBgImg);

  // Position decides meaning: mAttrTxts must be laid out as health, attack, attack speed, move
  // speed. A shorter list shows only the first ones.
  const AttributeType order[] = {AttributeType::MaxHp, AttributeType::Attack, AttributeType::AttackSpeed,
                                 AttributeType::MoveSpeed};
  for (size_t i = 0; i < mAttrTxts.size() && i < 4; ++i) SetText(mAttrTxts[i], Number(AttrOf(d->attributes, order[i])));
  SetText(mPowerTxt, Number(d->fightPower));

  SetText(mLevelTxt, "lv." + std::to_string(h.level));
  const std::string godExp(Constant::GodExp_ID);
  const int64_t heldExp = user.GetPropCount(godExp);
  // At the top level there is no next cost, so only the held amount is shown, without "/need".
  if (StaticDataInterface::MantisHeroLevel.HeroMantisIsMaxLevel(h.level)) {
    SetText(mLevelCostTxt, GameFunction::GetScienceNumber(heldExp));
  } else {
    const auto* lv = StaticDataInterface::MantisHeroLevel.GetMantisHeroLevelData(h.level);
    // A missing level row counts as a cost of 0 and shows, for example, "250/0".
    const int64_t need = lv ? lv->BasicsExp : 0;
    SetText(mLevelCostTxt, GameFunction::GetScienceNumber(heldExp) + "/" + GameFunction::GetScienceNumber(need));
    // The cost goes in as a negative amount, so a need of 500 is passed as -500. The shard check
    // below does the same.
    SetCostColour(mLevelCostTxt, ApiHelper::PropsIsEnough(godExp, -need, false));
  }

  // With star 3, icons 0, 1 and 2 are shown and the rest hidden.
  for (size_t i = 0; i < mStarIcons.size(); ++i) SetActive(mStarIcons[i], int32_t(i) < h.star);

  const int64_t shards = d->starUpMaterialID.empty() ? 0 : user.GetPropCount(d->starUpMaterialID);
  if (maxStar) {
    SetText(mShardTxt, GameFunction::GetScienceNumber(shards));
  } else {
    const auto* st = stars.GetMantisHeroStar(h.star);
    const int64_t need = st ? st->PropValue : 0;
    SetText(mShardTxt, GameFunction::GetScienceNumber(shards) + "/" + GameFunction::GetScienceNumber(need));
    // Without a material ID the cost takes the "short" colour, even when the need is 0.
    SetCostColour(mShardTxt,
                  !d->starUpMaterialID.empty() && ApiHelper::PropsIsEnough(d->starUpMaterialID, -need, false));
  }

  SetActive(mNoTalentObj, h.talentInfos.size() == 0);
  ShowTalents(mTalentItems, h.talentInfos);

  const int64_t material = d->skillUpMaterialID.empty() ? 0 : user.GetPropCount(d->skillUpMaterialID);
  SetText(mTalentCostTxt, GameFunction::GetScienceNumber(material) + "/" +
                              GameFunction::GetScienceNumber(d->skillUpMaterialValue));
  // Compared directly, unlike the two costs above: with no material ID and a value of 0 it shows
  // "0/0" in the "enough" colour.
  SetCostColour(mTalentCostTxt, material >= d->skillUpMaterialValue);

  if (mIsOwned) RefreshSubsidiary();
}

// Shows one of three states for the hero's attached mantis: locked, empty or worn. Refresh calls
// it only for an owned hero and after testing the record, which is used here without a test.
void MantisHeroMsgDialog::RefreshSubsidiary() {
  // Looked up again by uid, since the hero may have left the player's collection after the dialog
  // opened.
  const auto hero = Owned(mHeroMantisBaseInfo->uid);
  if (!hero) return;
  const int32_t need = StaticDataInterface::Configs.GetIntDataById("HeroMantisAppoint");
  // The required star comes from the configuration. With a requirement of 3, a hero at star 2 sees
  // the lock and the text names 3; at star 3 the section opens.
  if (hero->star < need) {
    SetActive(mLockObj, true);
    SetActive(mHaveObj, false);
    SetActive(mEmptyObj, false);
    SetText(mLockTxt, GameFunction::GetTranslationText("达到{level}星解锁附属螳螂功能", "{level}", std::to_string(need)));
    return;
  }
  SetActive(mLockObj, false);
  // Both 0 and -1 mean that nothing is worn. A uid no longer found among the player's mantises
  // ends up in the same empty state.
  const auto* found = hero->mWearMantisUid == 0 || hero->mWearMantisUid == -1
                          ? nullptr
                          : UserModel::Instance()->mMyMantisInfos.Find(hero->mWearMantisUid);
  const std::shared_ptr<MyMantisInfo> mantis = found ? *found : nullptr;
  if (!mantis) {
    SetActive(mHaveObj, false);
    SetActive(mEmptyObj, true);
    return;
  }
  SetActive(mHaveObj, true);
  SetActive(mEmptyObj, false);
  if (MantisWidget* w = mWearMantisWidget.get()) {
    // The widget gets a handler that does nothing, so it only displays the mantis here.
    w->Init(mantis, 0, true, [](int64_t, int) {});
    w->HideOnHeroMantisWarFlag();
  }
  const auto md = mantis->GetRealData();
  SetText(mWearHpTxt, Number(md ? AttrOf(md->attributes, AttributeType::MaxHp) : 0.f));
  SetText(mWearAttackTxt, Number(md ? AttrOf(md->attributes, AttributeType::Attack) : 0.f));
  SetActive(mWearNoSkillObj, mantis->talentInfos.size() == 0);
  ShowTalents(mWearTalentItems, mantis->talentInfos);
}

// One handler serves every button and picks the action by the name it is given. An unknown name
// only plays the click sound.
void MantisHeroMsgDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Close") {
    DialogManager::DestroyDialog(this);
  } else if (param == "UpStar") {
    UpStar();
  } else if (param == "UpLv") {
    UpLevel();
  } else if (param == "UpTalent") {
    if (!mHeroMantisBaseInfo) return;
    auto params = std::make_shared<ParamMap>();
    (*params)["mantisUid"] = mHeroMantisBaseInfo->uid;
    // The other dialog may outlive this one, so the callback holds a Ref and tests it before
    // refreshing.
    engine::Ref<MantisHeroMsgDialog> self(this);
    (*params)["callBack"] = std::function<void()>([self] {
      if (MantisHeroMsgDialog* d = self.get()) d->Refresh();
    });
    Log::Debug("MantisHeroMsgDialog UpTalent uid = " + std::to_string(mHeroMantisBaseInfo->uid));
    DialogManager::CreateDialogOrTip(Constant::TalentRefreshDialog, params);
  } else if (param == "CarrerBtn") {
    DialogManager::CreateDialogOrTip(Constant::MantisCarrerDialog);
  } else if (param == "SubsidiaryMantis") {
    // Opens the mantis list as a picker: the chosen uid comes back through the callback and goes
    // on to SelectMantis. The string and the function are built with explicit types because a
    // parameter is found again by its exact type.
    auto params = std::make_shared<ParamMap>();
    (*params)["SubsidiaryMantis"] = std::string("SubsidiaryMantis");
    engine::Ref<MantisHeroMsgDialog> self(this);
    (*params)["SubsidiaryMantisCallBack"] = std::function<void(int64_t)>([self](int64_t uid) {
      if (MantisHeroMsgDialog* d = self.get()) d->SelectMantis(uid);
    });
    DialogManager::CreateDialogOrTip(Constant::MyMantisDialog, params);
  }
}

void MantisHeroMsgDialog::UpStar() {
  if (!mHeroMantisBaseInfo) return;
  const auto before = mHeroMantisBaseInfo->GetRealData();
  if (!before) return;
  // The old values are copied out before the request, because once it succeeds the record no
  // longer gives them. The result dialog needs them for its comparison.
  const Attributes oldAttr = before->attributes;
  const float oldPower = before->fightPower;
  const int64_t uid = mHeroMantisBaseInfo->uid;
  engine::Ref<MantisHeroMsgDialog> self(this);
  ApiHelper::HeroMantisUpStar(uid, [self, oldAttr, oldPower, uid](int32_t code) {
    MantisHeroMsgDialog* d = self.get();
    if (code != 0 || !d) return;
    auto params = std::make_shared<ParamMap>();
    (*params)["oldPower"] = oldPower;
    (*params)["oldAttr"] = oldAttr;
    (*params)["mantisBaseInfo"] = d->mHeroMantisBaseInfo;
    DialogManager::CreateDialog(std::string(Constant::HeroMantisUpStarDialog), params, nullptr);
    // The opener is told first, then this dialog redraws; both happen only after a success.
    if (d->mCallBack) d->mCallBack();
    d->Refresh();
    // The message goes out on reaching exactly star 3, not at later stars. The hero is looked up
    // afresh, so nothing is sent if it is no longer owned.
    if (auto owned = Owned(uid); owned && owned->star == 3)
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CHANGE_HERO_MANTIS, owned);
  });
}

void MantisHeroMsgDialog::UpLevel() {
  if (!mHeroMantisBaseInfo) return;
  const auto before = mHeroMantisBaseInfo->GetRealData();
  // Unlike a star-up, a level-up goes on without old data and then counts the old power as 0.
  const float oldPower = before ? before->fightPower : 0.f;
  engine::Ref<MantisHeroMsgDialog> self(this);
  ApiHelper::HeroMantisUpLevel(mHeroMantisBaseInfo->uid, [self, oldPower](int32_t code) {
    MantisHeroMsgDialog* d = self.get();
    if (code != 0 || !d) return;
    const auto now = d->mHeroMantisBaseInfo->GetRealData();
    // Power is read again from the same record after the success. From 100.5 to 113.25 the gain is
    // 12.75, and the tip shows +12.
    const float gain = (now ? now->fightPower : 0.f) - oldPower;
    DialogManager::AddTipDialog(GameFunction::GetTranslationText(
        "战力 <color=green>+{number}</color>", "{number}", std::to_string(static_cast<int64_t>(std::floor(gain)))));
    d->PlayLevelUpEffect();
    if (d->mCallBack) d->mCallBack();
    d->Refresh();
  });
}

// Reuses a hidden effect if there is one and creates another only when all are still playing.
// Three quick level-ups can therefore use three copies at once, and later ones take these again.
void MantisHeroMsgDialog::PlayLevelUpEffect() {
  engine::GameObject* effect = nullptr;
  for (const auto& pooled : mLevelUpEffectPool)
    if (engine::GameObject* go = pooled.get(); go && !go->activeSelf()) {
      effect = go;
      break;
    }
  if (!effect) {
    // Without a template the effect is simply left out; the level-up itself has already been done.
    const engine::GameObject* tmpl = mLevelUpEffect.get();
    if (!tmpl) return;
    effect = engine::Instantiate(tmpl, mLevelUpEffectParent.get());
    if (!effect) return;
    // Scale and position are set after the copy has its parent, so it sits at the parent's origin
    // at its normal size.
    effect->transform()->SetLocalScale({1, 1, 1});
    effect->transform()->SetLocalPosition({0, 0, 0});
    mLevelUpEffectPool.emplace_back(effect);
  }
  effect->SetActive(true);
  if (auto* spine = effect->GetComponent<engine::SkeletonGraphic>())
    if (engine::AnimationState* st = spine->animationState()) st->SetAnimation(0, "animation", false);
  engine::Ref<engine::GameObject> shown(effect);
  // Hiding the effect is also what returns it to the pool, since the search above takes inactive
  // ones. If this step were lost, each level-up would create a new copy.
  StartSchedulerOnce([shown] { SetActive(shown, false); }, kLevelUpEffectSeconds);
}

void MantisHeroMsgDialog::SelectMantis(int64_t uid) {
  Log::Debug("MantisHeroMsgDialog SelectMantis uid = " + std::to_string(uid));
  if (!mHeroMantisBaseInfo) return;
  engine::Ref<MantisHeroMsgDialog> self(this);
  // The mantis uid comes first and the hero uid second; both are int64_t, so the compiler wouldn't
  // notice a swap. A refusal leaves the display as it is.
  ApiHelper::WearHeroMantis(uid, mHeroMantisBaseInfo->uid, [self](int32_t code) {
    if (MantisHeroMsgDialog* d = self.get(); d && code == 0) d->Refresh();
  });
}

void MantisHeroMsgDialog::GMButtonClick(const std::string& parameter) {
  // Checked for every GM action, so none runs with the tool switched off or without a hero record.
  if (!GameSettings::Instance() || !GameSettings::Instance()->GM_TOOL_ENBALE || !mHeroMantisBaseInfo) return;
  const std::string id = mHeroMantisBaseInfo->ID;
  if (parameter == "nextDrawCard") {
    if (RunningManager::Instance) RunningManager::Instance->GMNextDrawCardHeroMantisID = id;
    DialogManager::AddTipDialog("GM:下次开蛋必定获得");
  } else if (parameter == "addHeroMantis") {
    ApiHelper::AddHeroMantis(id);
    DialogManager::AddTipDialog("GM:立即获得");
  } else if (parameter == "removeHeroMantis") {
    // A hero that isn't owned can't be removed, so the action stops before the tip and the dialog
    // stays open.
    if (!Owned(mHeroMantisBaseInfo->uid)) return;
    UserModel::Instance()->RemoveHeroMantis(mHeroMantisBaseInfo->uid);
    DialogManager::AddTipDialog("GM:螳螂已放生，请重新进入游戏");
    // The dialog closes because the record it shows is no longer among the player's heroes.
    DialogManager::DestroyDialog(this);
  }
}

// ---------------------------------------------------------------- star-up result

void HeroMantisUpStarDialog::Start() {
  // Takes the parameters that UpStar stored. Without a record, its data or its table row, nothing
  // is filled in and the layout stays as it was.
  const auto hero = RecordOf(GetParameter("mantisBaseInfo"));
  if (!hero) return;
  const auto d = hero->GetRealData();
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(hero->ID);
  if (!d || !row) return;
  const std::string q = std::to_string(d->quality);
  SetText(mNameTxt, TranslateText(d->name));
  SetSprite(kQualityDir + "img_hero_quality_" + q + ".png", mQualityImg);
  SetSprite(kQualityDir + "img_shenpin_name_bg" + q + ".png", mNameBgImg);
  SetSprite(widgets::CareerIconPath(d->career), mCarrerImg);
  // This image is numbered backwards: one step up in quality picks a file number one lower. The
  // other quality images use the quality as it is.
  SetSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi" + std::to_string(104 - d->quality) + ".png", mRingImg);
  if (HeroUISkeletonCtr* figure = mHeroSkeleton.get()) figure->Init(row->Spine, std::string(row->Id), hero->star);
  // The old row assumes a rise of exactly one star: a hero now at star 3 shows 2 stars before and
  // 3 after.
  ShowHeroStarRow(mOldStarIcons, hero->star - 1);
  ShowHeroStarRow(mNewStarIcons, hero->star);

  // The any is kept in a local because any_cast on its address gives a pointer into it. Cast from
  // a temporary, the pointer would be dead by the time the texts are set.
  const std::any oldPower = GetParameter("oldPower");
  const float* power = std::any_cast<float>(&oldPower);
  const std::any oldAttrAny = GetParameter("oldAttr");
  const Attributes* oldAttr = std::any_cast<Attributes>(&oldAttrAny);
  // A missing old value is shown as 0, and the new values still appear.
  SetText(mOldPowerTxt, Number(power ? *power : 0.f));
  SetText(mNewPowerTxt, Number(d->fightPower));
  SetText(mOldHpTxt, Number(oldAttr ? AttrOf(*oldAttr, AttributeType::MaxHp) : 0.f));
  SetText(mNewHpTxt, Number(AttrOf(d->attributes, AttributeType::MaxHp)));
  SetText(mOldAttackTxt, Number(oldAttr ? AttrOf(*oldAttr, AttributeType::Attack) : 0.f));
  SetText(mNewAttackTxt, Number(AttrOf(d->attributes, AttributeType::Attack)));

  for (size_t i = 0; i < mStarEffects.size(); ++i) SetActive(mStarEffects[i], int32_t(i) < hero->star);
  // Star 2 shows the first milestone. Star 3 shows the second, but only if the row has an evolved
  // skill; otherwise neither appears.
  SetActive(mMilestoneObj1, hero->star == 2);
  const bool second = hero->star == 3 && !row->EvolutionSuperSkill.empty();
  SetActive(mMilestoneObj2, second);
  if (second) {
    // The two slots show the skill before and after its evolution.
    if (HeroMantisSkillItem* s = mMilestoneSkill1.get()) s->Init(row->SuperSkill, true);
    if (HeroMantisSkillItem* s = mMilestoneSkill2.get()) s->Init(row->EvolutionSuperSkill, true);
  }
}

void HeroMantisUpStarDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "CarrerBtn") DialogManager::CreateDialogOrTip(Constant::MantisCarrerDialog);
  else if (param == "Close") DialogManager::DestroyDialog(this);
}

// ---------------------------------------------------------------- gallery

void MantisHeroDialog::Start() {
  // Two lists keep the player's heroes ahead of the rest, each in table order. With rows A, B, C
  // and only B owned, the gallery shows B, A, C.
  std::vector<std::shared_ptr<HeroMantisBaseInfo>> owned, others;
  for (const auto& row : StaticDataInterface::MantisHero.GetAllHeroMantisDatas()) {
    if (auto mine = GameFunction::GetHaveHeroMantisInfoByID(std::string(row.Id))) owned.push_back(std::move(mine));
    else if (auto made = GameFunction::CreateHeroMantaisBaseInfo(std::string(row.Id))) others.push_back(std::move(made));
  }
  const engine::GameObject* tmpl = mItemTemplate.get();
  if (!tmpl) return;
  for (auto* list : {&owned, &others})
    for (const auto& info : *list) {
      engine::GameObject* cell = engine::Instantiate(tmpl, mContentParent.get());
      if (!cell) continue;
      cell->transform()->SetLocalScale({1, 1, 1});
      // Activated explicitly, so the cell shows even if the template itself is kept hidden.
      cell->SetActive(true);
      if (HeroMantisWidget* w = cell->GetComponent<HeroMantisWidget>()) {
        w->Init(info);
        // Only cells with a HeroMantisWidget are filled and remembered in mItems.
        mItems.emplace_back(w);
      }
    }
}

void MantisHeroDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Close") DialogManager::DestroyDialog(this);
}

}  // namespace game
