/*
 * Runs a shell game: rewards are shown under three bowls, the bowls are covered and shuffled, and
 * the player opens one, then a second after an ad. StartOnce fetches the round and lays out the
 * goods, StartGame covers them, and ShuffleTick plays one move at a time until mChangeCount
 * reaches 0. OpenCallBack then accepts picks, OnOpened hands out the goods, and ResetPos ends the
 * round. mTempIndexList maps each slot to the bowl standing there, while mIsStart, mIsPlayChange
 * and mIsOpenChoose keep these phases from overlapping. WanItem drives one bowl's figure and
 * buttons, and GoodsReward draws what lies beneath it.
 */
#include "game/mainscreen/ThreeBowlDialog.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/mainscreen/SignInShared.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

namespace {

// Callers append a quality number and ".png" to this prefix.
constexpr const char* kGlow = "Dialog/SanYuanGuiDongDialog/Res/img_sxgd_pinzhi";

int Config(std::string_view key) { return StaticDataInterface::Configs.GetIntDataById(key); }

// A null image, a list that is too short or an empty entry leaves the current sprite in place.
void SetSpriteAt(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, size_t i) {
  if (image && i < sprites.size() && sprites[i]) image->sprite = sprites[i];
}

}  // namespace

// ---------------------------------------------------------------- reward cell

void GoodsReward::OnDestroy() {
  // The glow's spin loops without end, so it has to be stopped here rather than left to finish.
  if (mSequeue) mSequeue->Kill(false);
  mSequeue = nullptr;
}

// The glow starts hidden and is switched on for the two mantis types only; props keep it off. Null
// goods return early with type None, which also makes ButtonClick ignore taps.
void GoodsReward::Init(std::shared_ptr<GoodsInfo> goodsInfo, bool isCanClick) {
  activity::SetActive(mLightImg, false);
  mCurGoodInfo = goodsInfo;
  mIsCanClick = isCanClick;
  mCurrentGoodType = goodsInfo ? goodsInfo->type : GoodsType::None;
  if (!goodsInfo) return;
  switch (goodsInfo->type) {
    case GoodsType::HeroMantis:
      activity::SetActive(mLightImg, true);
      InitHeroMantis(goodsInfo->heroMantisInfo, isCanClick);
      break;
    case GoodsType::Mantis:
      activity::SetActive(mLightImg, true);
      InitMantis(goodsInfo->ID, isCanClick);
      break;
    case GoodsType::Props: InitProp(goodsInfo->ID, goodsInfo->count, isCanClick); break;
    default: break;
  }
  LightAnim();
}

void GoodsReward::InitProp(const std::string& propID, int64_t count, bool isClick) {
  activity::SetActive(mClickBtnObj, isClick);
  activity::SetActive(mPropRootObj, true);
  activity::SetActive(mMantisRootObj, false);
  activity::SetActive(mHeroMantisRootObj, false);
  const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
  if (!prop) {
    engine::Log::Error("prop表中不存在" + propID);
    return;
  }
  // The glow sprite is set even though Init leaves the glow hidden for props, so it matches the
  // quality if it is shown.
  RunaHelper::UpdateSprite(kGlow + std::to_string(prop->Quality) + ".png", mLightImg, false);
  const int64_t shown = activity::ShownPropAmount(*prop, count);
  if (engine::Text* t = mPropCountTxt.get()) t->text = GameFunction::GetScienceNumber(shown);
  const bool noIcon = prop->Type == static_cast<int>(PropType::HeroMantisSui) || prop->Icon.empty();
  activity::SetActive(mPropIconImg, !noIcon);
  if (!noIcon) RunaHelper::UpdateSprite("Common/ImageRes/Props/" + prop->Icon + ".png", mPropIconImg, false);
  // The cell switches to a fresh entry with just type and ID for its message dialog. The object
  // passed to Init is shared with the bowl, which later hands it out, so its count must not be
  // altered here.
  auto entry = std::make_shared<GoodsInfo>();
  entry->type = GoodsType::Props;
  entry->ID = propID;
  mCurGoodInfo = entry;
}

void GoodsReward::InitMantis(const std::string& mantisID, bool isClick) {
  activity::SetActive(mClickBtnObj, isClick);
  activity::SetActive(mPropRootObj, false);
  activity::SetActive(mMantisRootObj, true);
  activity::SetActive(mHeroMantisRootObj, false);
  // The roots are switched before this lookup, so an unknown ID leaves the mantis root visible
  // with its earlier pictures.
  const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisID);
  if (!type) return;
  RunaHelper::UpdateSprite(kGlow + std::to_string(type->Quality) + ".png", mLightImg, false);
  RunaHelper::UpdateSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(type->Quality) + ".png",
                           mMantisQualitySignImg, false);
  if (MantisUIRoot* figure = mMantisSpineRoot.get()) {
    figure->SetShowOrHide(true);
    figure->SetMantiParts(mantisID, nullptr);
  }
}

void GoodsReward::InitHeroMantis(std::shared_ptr<HeroMantisBaseInfo> heroMantisBaseInfo, bool isClick) {
  activity::SetActive(mClickBtnObj, isClick);
  activity::SetActive(mPropRootObj, false);
  activity::SetActive(mMantisRootObj, false);
  activity::SetActive(mHeroMantisRootObj, true);
  const std::string id = heroMantisBaseInfo ? heroMantisBaseInfo->ID : std::string();
  const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero(id);
  if (!hero) {
    engine::Log::Error("不存在的" + id);
    return;
  }
  RunaHelper::UpdateSprite("Common/ImageRes/MantisHero/shenpin_pic_" + hero->Icon + ".png", mHeroMantisIcon, false);
  RunaHelper::UpdateSprite("Common/ImageRes/MantisHeroQuality/img_hero_quality_" + std::to_string(hero->Quality) + ".png",
                           mHeroMantisQualityLabelIcon, false);
  // Hero glows run against the quality number: quality 1 picks picture 103 and quality 3 picks
  // 101, whereas props and mantises use their quality directly.
  RunaHelper::UpdateSprite(kGlow + std::to_string(104 - hero->Quality) + ".png", mLightImg, false);
}

// Init can run again on the same cell each round, so the earlier spin is killed before a new one
// starts; otherwise two tweens would turn the same transform.
void GoodsReward::LightAnim() {
  if (mSequeue) mSequeue->Kill(false);
  mSequeue = nullptr;
  engine::Image* glow = mLightImg.get();
  if (!glow) return;
  engine::Transform* t = glow->transform();
  auto seq = engine::Tweens::Sequence();
  // A full turn ends at the angle it began with, so FastBeyond360 is needed to make the tween
  // travel all 360 degrees. At 30 seconds a turn that is 12 degrees per second, and the linear
  // ease hides the seam between loops.
  seq->Append(engine::tween::LocalRotate(t, t->localEulerAngles() + engine::Vec3{0, 0, -360}, 30.f,
                                         engine::RotateMode::FastBeyond360)
                  ->SetEase(engine::Ease::Linear));
  seq->SetLoops(-1, engine::LoopType::Restart);
  mSequeue = seq;
}

// Brings the click object back to the state Init was given.
void GoodsReward::SetButtonEnable() { activity::SetActive(mClickBtnObj, mIsCanClick); }

void GoodsReward::ButtonClick() {
  if (!mIsCanClick || mCurrentGoodType == GoodsType::None || !mCurGoodInfo) return;
  UiHooks::PlayDefaultClickSound();
  GameFunction::OpenGoodsMsgDialog(*mCurGoodInfo);
}

// ---------------------------------------------------------------- bowl

void WanItem::Init(std::shared_ptr<GoodsInfo> goodsInfo, int index, std::function<void(int)> callBack) {
  // Called for every bowl at the start of a round. An empty bowl hides its reward cell and returns
  // early, leaving figure and buttons to the caller, which sets them for all bowls right after.
  mGoodInfo = std::move(goodsInfo);
  mCallBack = std::move(callBack);
  mIndex = index;
  // Bowls count from 0 in code and from 1 on screen.
  if (engine::Text* t = mIndexTxt.get()) t->text = std::to_string(index + 1);
  ShowAdObj(false);
  if (!mGoodInfo) {
    activity::SetActive(mGoodsReward, false);
    return;
  }
  activity::SetActive(mGoodsReward, true);
  if (GoodsReward* cell = mGoodsReward.get()) cell->Init(mGoodInfo, true);
  activity::SetActive(mWanBtn, true);
  activity::SetActive(mGoodItemBtn, true);
  SetSkeletonState("guan");
}

void WanItem::OpenRewardSkeletonG(std::function<void(std::shared_ptr<GoodsInfo>)> callBack) {
  ShowAdObj(false);
  engine::Ref<WanItem> self(this);
  // The reward is moved out one second into the opening, independent of how long the figure's
  // animation lasts.
  StartSchedulerOnce(
      [self] {
        if (self) self->IsShowReward(true);
      },
      1.f);
  // Copied now so that the report still carries this round's goods if the bowl is reset before the
  // animation ends.
  const auto goods = mGoodInfo;
  engine::SkeletonGraphic* figure = mSkeletonG.get();
  engine::AnimationState* state = figure ? figure->animationState() : nullptr;
  // The animation tells a win from a miss: goods play "xuanzhong", an empty bowl "meizhong".
  // Without a figure or a track entry the timer below reports instead, so the dialog isn't left
  // waiting.
  const auto entry = state ? state->SetAnimation(0, goods ? "xuanzhong" : "meizhong", false) : nullptr;
  if (!entry) {
    // No figure to wait on: report once the reward is shown.
    StartSchedulerOnce(
        [self, goods, callBack] {
          if (self && callBack) callBack(goods);
        },
        1.f);
    return;
  }
  entry->Complete = [self, goods, callBack](engine::TrackEntry&) {
    if (self && callBack) callBack(goods);
  };
}

// The reward cell goes back under the closed bowl and the goods are dropped, so a bowl opened
// before the next Init would report a miss.
void WanItem::ResetEmptyData() {
  IsShowReward(false);
  mGoodInfo = nullptr;
  SetSkeletonState("guan");
  ShowAdObj(false);
  activity::SetActive(mWanBtn, true);
  activity::SetActive(mGoodItemBtn, true);
}

void WanItem::SetSkeletonState(const std::string& name) {
  if (engine::SkeletonGraphic* figure = mSkeletonG.get())
    if (engine::AnimationState* state = figure->animationState()) state->SetAnimation(0, name, false);
}

// Moves the single reward cell between two anchors, one for the covered and one for the opened
// bowl. Only its parent and position change; whether it is active is decided by Init. Zeroing the
// local position puts it exactly on the anchor.
void WanItem::IsShowReward(bool isShow) {
  GoodsReward* cell = mGoodsReward.get();
  engine::Transform* parent = isShow ? mOpenAfterGoodItemTran.get() : mOpenBeforeGoodItemTran.get();
  if (!cell || !parent) return;
  cell->transform()->SetParent(parent, false);
  cell->transform()->SetLocalPosition({0, 0, 0});
}

// Exactly one of the two buttons is active afterwards: the bowl itself while picking, or the goods
// while they lie open for inspection.
void WanItem::ShowWarClick(bool wanCanClick) {
  activity::SetActive(mWanBtn, wanCanClick);
  activity::SetActive(mGoodItemBtn, !wanCanClick);
}

// Every call with true also reports an ad button impression, so it should be made only when the
// badge really appears.
void WanItem::ShowAdObj(bool isShow) {
  activity::SetActive(mAdObj, isShow);
  if (isShow) DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_SanYuan_Add_OpenCount);
}

// mIndex is the bowl's number from Init, so the callback names the same bowl wherever the shuffle
// has put it.
void WanItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  if (mCallBack) mCallBack(mIndex);
}

// ---------------------------------------------------------------- dialog

void SanYuanGuiDongDialog::Start() {
  // The resting positions are taken before the first shuffle, and ResetPos returns the bowls to
  // them. A missing transform still adds an entry, which keeps both lists aligned by index.
  mInitPos.clear();
  for (auto& t : mWanTrans) mInitPos.push_back(t ? t->position() : engine::Vec3{});
  Init();
}

void SanYuanGuiDongDialog::OnDestroy() {
  if (mSequeue) mSequeue->Kill(false);
  mSequeue = nullptr;
}

void SanYuanGuiDongDialog::Init() {
  SetStartTxt();
  activity::SetActive(mNoStartObj, true);
  activity::SetActive(mZunBeiStartObj, false);
  activity::SetActive(mCanOpenObj, false);
  const GameSettings* settings = GameSettings::Instance();
  activity::SetActive(mGMButtonObj, settings && settings->GM_TOOL_ENBALE);
  RefreshUI();
  // The tick runs about 50 times a second for as long as the dialog lives and does nothing until
  // StartGame has set mIsStart.
  StartScheduler([this] { ShuffleTick(); }, 0.02f, -1);
}

void SanYuanGuiDongDialog::SetSpeech(const std::string& line) {
  engine::Text* t = mRemainTxt.get();
  if (!t) return;
  t->text = TranslateText(line);
  // The text's parent is the speech bubble, so an empty line hides the bubble together with the
  // text.
  if (engine::Transform* bubble = t->transform()->parent()) bubble->gameObject()->SetActive(!line.empty());
}

void SanYuanGuiDongDialog::SetStartTxt() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  // The first three lines belong to the literal play counts 0, 1 and 2. Any other count invites
  // another game while ad plays remain, and otherwise asks the player to return tomorrow.
  switch (user->mSanXianGuiDongTimes) {
    case 0: SetSpeech("来玩一局吧~"); return;
    case 1: SetSpeech("我准备了更好的奖励。要再来一局吗？"); return;
    case 2: SetSpeech("还要继续吗？让你看看我压箱底的宝贝。"); return;
    default:
      SetSpeech(user->mSanXianGuiDongAdsTimes < Config("SanXianMaxADCount") ? "来玩一局吧~" : "请明日再来。");
  }
}

void SanYuanGuiDongDialog::RefreshUI() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  // F is the number of free plays and A the number of ad plays. With F = 3 and one play used the
  // counter reads "2/3"; once the free plays are gone it switches to the ad plays, so A = 5 with
  // two used reads "3/5".
  const int F = Config("SanXianCount"), A = Config("SanXianMaxADCount");
  engine::Text* count = mRePlayCountTxt.get();
  if (count) count->text = std::to_string(F - user->mSanXianGuiDongTimes) + "/" + std::to_string(F);
  SetSpriteAt(mBtStartImg.get(), mBtSprites, 0);
  SetSpriteAt(mStartImg.get(), mStartlabelSprites, 0);
  activity::SetActive(mAdSignObj, false);
  if (user->mSanXianGuiDongTimes >= F) {
    SetSpriteAt(mStartImg.get(), mStartlabelSprites, 1);
    if (count) count->text = std::to_string(A - user->mSanXianGuiDongAdsTimes) + "/" + std::to_string(A);
    // The ad sign shows, and its impression is reported, on each refresh in this state. With the
    // ad plays used up as well, the button takes its second sprite instead.
    if (user->mSanXianGuiDongAdsTimes < A) {
      activity::SetActive(mAdSignObj, true);
      DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_SanYuan_AddCount);
    } else {
      SetSpriteAt(mBtStartImg.get(), mBtSprites, 1);
    }
  }
  // The label sprite may just have been swapped, so its size is fitted last.
  if (engine::Image* label = mStartImg.get()) label->SetNativeSize();
}

void SanYuanGuiDongDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  if (param == "StartOnce") {
    // Free plays go first, then ad plays; the round starts only from the ad's callback, by which
    // time the dialog may be gone, hence the weak reference.
    if (user->mSanXianGuiDongTimes < Config("SanXianCount")) {
      StartOnce(false);
    } else if (user->mSanXianGuiDongAdsTimes >= Config("SanXianMaxADCount")) {
      DialogManager::AddTipDialog("今日次数已用完");
    } else {
      engine::Ref<SanYuanGuiDongDialog> self(this);
      GameFunction::ShowRewardAd(DataConstant::AdPosition_SanYuan_AddCount, [self] {
        if (self) self->StartOnce(true);
      });
    }
  } else if (param == "StartGame") {
    StartGame();
  } else if (param == "LeftBtn") {
    // The three buttons name bowls by their place in mWanItems, the same numbering the bowls' own
    // callbacks use.
    OpenCallBack(0);
  } else if (param == "MiddleBtn") {
    OpenCallBack(1);
  } else if (param == "RightBtn") {
    OpenCallBack(2);
  } else if (param == "PassOnce") {
    ResetPos();
  } else if (param == "Close") {
    // Closing is refused while a bowl is opening, since its goods are handed out only after the
    // animation. Before the shuffle begins the dialog closes at once, and during a running round
    // it asks first.
    if (mIsPlayOpenAnim) {
      DialogManager::AddTipDialog("正在开碗中");
    } else if (!mIsStart) {
      DialogManager::DestroyDialog(this);
    } else {
      engine::Ref<SanYuanGuiDongDialog> self(this);
      DialogManager::AddPopDialog(
          "是否确定退出？",
          [self] {
            if (self) DialogManager::DestroyDialog(self.get());
          },
          nullptr);
    }
  }
}

void SanYuanGuiDongDialog::StartOnce(bool isAd) {
  engine::Ref<SanYuanGuiDongDialog> self(this);
  ApiHelper::StartPlaySanXianGuiDong(isAd, mIsGuide, [self](int32_t code, const ApiHelper::SanXianGuiDongInfo* info) {
    // A failed request changes nothing, so the guide flag stays set for the next attempt.
    if (code != 0 || !info || !self) return;
    SanYuanGuiDongDialog& d = *self;
    d.mIsGuide = false;
    // This is the time one arc takes, so a larger factor makes the bowls slower: 0.5 halves the
    // time, 2 doubles it.
    d.mTimer = d.mDefaultSpeed * info->speed;
    d.mChangeCount = info->times;
    d.mActionTypes = info->actionTypes;
    d.mIsStart = false;
    d.mIsOpenBoxs.clear();
    for (size_t i = 0; i < d.mWanItems.size(); ++i) {
      WanItem* bowl = d.mWanItems[i].get();
      if (!bowl) continue;
      // A null entry within the list is an empty bowl that can still be picked. Bowls beyond the
      // end of the list get no callback at all.
      if (i < info->goodsList.size()) bowl->Init(info->goodsList[i], static_cast<int>(i), [self](int index) {
          if (self) self->OpenCallBack(index);
        });
      else bowl->Init(nullptr, static_cast<int>(i), nullptr);
    }
    // This pass must follow Init, which closes the bowl and enables both buttons. Here all bowls
    // are opened, and the goods rather than the bowls take the taps, so the player can inspect
    // them before the shuffle.
    for (auto& ref : d.mWanItems)
      if (WanItem* bowl = ref.get()) {
        bowl->SetSkeletonState("kai");
        bowl->IsShowReward(true);
        bowl->ShowWarClick(false);
      }
    d.RefreshUI();
    activity::SetActive(d.mNoStartObj, false);
    activity::SetActive(d.mCanOpenObj, false);
    activity::SetActive(d.mZunBeiStartObj, true);
    d.SetSpeech("你可看仔细了~");
  });
}

void SanYuanGuiDongDialog::StartGame() {
  SetSpeech("你可看仔细了~");
  StartSchedulerOnce([this] { SetSpeech(""); }, 0.4f);
  for (auto& ref : mWanItems)
    if (WanItem* bowl = ref.get()) {
      // Covers the bowl, returns the reward to its place beneath and gives the taps back to the
      // bowl.
      bowl->SetSkeletonState("kouwan");
      bowl->IsShowReward(false);
      bowl->ShowWarClick(true);
    }
  activity::SetActive(mNoStartObj, false);
  activity::SetActive(mZunBeiStartObj, false);
  activity::SetActive(mCanOpenObj, false);
  // The short delay lets the covering animation play before ShuffleTick makes the first move.
  StartSchedulerOnce([this] { mIsStart = true; }, 0.23f);
}

void SanYuanGuiDongDialog::ShuffleTick() {
  if (!mIsStart) return;
  if (mChangeCount > 0 && !mIsPlayChange) {
    // mChangeCount counts down as moves finish, so the script is read from the front: with 5
    // entries, count 5 gives step 0 and count 3 gives step 2. A count larger than the script gives
    // a negative step, which ends the shuffle below.
    const int step = static_cast<int>(mActionTypes.size()) - mChangeCount;
    const int kind = step >= 0 && step < static_cast<int>(mActionTypes.size()) ? mActionTypes[static_cast<size_t>(step)] : 0;
    // The script fixes only the kind of move; the two slots are drawn here from 0 to 2 and redrawn
    // until they differ.
    const int s1 = engine::Random::Range(0, 3);
    int s2 = engine::Random::Range(0, 3);
    while (s2 == s1) s2 = engine::Random::Range(0, 3);
    // The two overloads are different moves: two arguments play a full loop that brings both bowls
    // back, while the extra nullptr selects the plain swap.
    if (kind == 2) TwoMove(s1, s2);
    else if (kind == 1) TwoMove(s1, s2, nullptr);
    else if (step < 0 || step >= static_cast<int>(mActionTypes.size())) mChangeCount = 0;  // a script shorter than its count
    else {
      // A move kind the game does not know plays nothing but still counts, so the round ends.
      engine::Log::Error("三仙归洞: unknown move kind " + std::to_string(kind));
      --mChangeCount;
    }
    return;
  }
  if (mChangeCount == 0 && !mIsPlayChange && !mIsOpenChoose) {
    activity::SetActive(mCanOpenObj, false);
    // Comparing with the text already shown keeps the tick from setting it again each time. Once a
    // bowl has been opened the list is no longer empty, so the later lines aren't overwritten.
    if (mRemainTxt && mRemainTxt->text != TranslateText("要开哪一个？") && mIsOpenBoxs.empty()) SetSpeech("要开哪一个？");
  }
}

// Samples a quadratic curve by blending twice. The start point is left out because the bowl
// already stands there, and the last point is set to p2 exactly to avoid rounding drift. The curve
// reaches only half the control height: with heights 0, 100, 0 the middle sample lies at 50.
std::vector<engine::Vec3> SanYuanGuiDongDialog::Bezier2Path(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2) const {
  std::vector<engine::Vec3> out;
  for (int i = 1; i <= mPointCount; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(mPointCount);
    const engine::Vec3 a = p0 * (1 - t) + p1 * t;
    const engine::Vec3 b = p1 * (1 - t) + p2 * t;
    out.push_back(a * (1 - t) + b * t);
  }
  if (!out.empty()) out.back() = p2;
  return out;
}

// Takes slots, not bowls, and looks up the bowls through mTempIndexList. Slots 0 and 2 use the
// wider pair of offsets, neighbours the other pair. The control point sits midway in x: bowls at
// -200 and 200 give 0. The upper arc leads from the first slot to the second, the lower one back.
SanYuanGuiDongDialog::Arcs SanYuanGuiDongDialog::ArcsFor(int s1, int s2) const {
  const bool outer = std::abs(s2 - s1) > 1;
  const float y1 = outer ? mControlThreeOffsetY1 : mControlTwoOffsetY1;
  const float y2 = outer ? mControlThreeOffsetY2 : mControlTwoOffsetY2;
  const engine::Vec3 pa = mWanTrans[static_cast<size_t>(mTempIndexList[static_cast<size_t>(s1)])]->position();
  const engine::Vec3 pb = mWanTrans[static_cast<size_t>(mTempIndexList[static_cast<size_t>(s2)])]->position();
  const float cx = std::min(pa.x, pb.x) + std::abs(pb.x - pa.x) * 0.5f;
  return {Bezier2Path(pa, {cx, pa.y + y1, 0}, pb), Bezier2Path(pb, {cx, pa.y - y2, 0}, pa)};
}

// Puts the moving bowls under separate layer parents so they pass in front of and behind each
// other; the world position is kept, so nothing jumps. Fewer than three layers means no layering.
void SanYuanGuiDongDialog::Layer(int a, int b, int s1, int s2) {
  const size_t n = mOtherTrans.size();
  if (n < 3) return;
  auto put = [this](int bowl, engine::Transform* layer) {
    if (bowl >= 0 && bowl < static_cast<int>(mWanTrans.size()) && mWanTrans[static_cast<size_t>(bowl)] && layer)
      mWanTrans[static_cast<size_t>(bowl)]->SetParent(layer, true);
  };
  if (std::abs(s2 - s1) > 1) {
    // Bowl numbers add up to 3, so 3 - a - b is the one not moving: with 0 and 2 it is 1. It goes
    // on the middle layer, between the two that cross it.
    put(3 - a - b, mOtherTrans[1].get());
    put(a, mOtherTrans[0].get());
    put(b, mOtherTrans[2].get());
  } else {
    put(a, mOtherTrans[n - 2].get());
    put(b, mOtherTrans[n - 1].get());
  }
}

// Undoes Layer by returning every bowl to the common parent without moving it on screen.
void SanYuanGuiDongDialog::BowlsHome() {
  for (auto& t : mWanTrans)
    if (t && mDefaultTran) t->SetParent(mDefaultTran.get(), true);
}

void SanYuanGuiDongDialog::TwoMove(int index, int nextIndex, std::function<void()> callBack) {
  const int a = mTempIndexList[static_cast<size_t>(index)], b = mTempIndexList[static_cast<size_t>(nextIndex)];
  // Holds back ShuffleTick until OnComplete, so moves don't overlap.
  mIsPlayChange = true;
  const Arcs arcs = ArcsFor(index, nextIndex);
  if (mSequeue) mSequeue->Kill(false);
  Layer(a, b, index, nextIndex);
  auto seq = engine::Tweens::Sequence();
  // The Join makes the second path run alongside the first, so both bowls arrive together.
  seq->Append(engine::tween::Path(mWanTrans[static_cast<size_t>(a)].get(), arcs.upper, mTimer)->SetEase(engine::Ease::Linear));
  seq->Join(engine::tween::Path(mWanTrans[static_cast<size_t>(b)].get(), arcs.lower, mTimer)->SetEase(engine::Ease::Linear));
  engine::Ref<SanYuanGuiDongDialog> self(this);
  seq->OnComplete([self, index, nextIndex, callBack] {
    if (!self) return;
    self->BowlsHome();
    self->mIsPlayChange = false;
    self->mChangeCount -= 1;
    // Records the new arrangement for the next move: swapping slots 0 and 2 turns {0, 1, 2} into
    // {2, 1, 0}. Without it the next arcs would start from the wrong bowls.
    std::swap(self->mTempIndexList[static_cast<size_t>(index)], self->mTempIndexList[static_cast<size_t>(nextIndex)]);
    if (callBack) callBack();
  });
  mSequeue = seq;
}

void SanYuanGuiDongDialog::TwoMove(int index, int nextIndex) {
  const int a = mTempIndexList[static_cast<size_t>(index)], b = mTempIndexList[static_cast<size_t>(nextIndex)];
  mIsPlayChange = true;
  const Arcs arcs = ArcsFor(index, nextIndex);
  if (mSequeue) mSequeue->Kill(false);
  Layer(a, b, index, nextIndex);
  // Each bowl runs one arc out and the other arc home, so the pair circles once and ends where it
  // began. Doubling the time keeps the pace of a single swap.
  std::vector<engine::Vec3> pathA = arcs.upper, pathB = arcs.lower;
  pathA.insert(pathA.end(), arcs.lower.begin(), arcs.lower.end());
  pathB.insert(pathB.end(), arcs.upper.begin(), arcs.upper.end());
  const float duration = 2 * mTimer;
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::tween::Path(mWanTrans[static_cast<size_t>(a)].get(), pathA, duration)->SetEase(engine::Ease::Linear));
  seq->Join(engine::tween::Path(mWanTrans[static_cast<size_t>(b)].get(), pathB, duration)->SetEase(engine::Ease::Linear));
  engine::Ref<SanYuanGuiDongDialog> self(this);
  // Half-way along the first arc the two bowls trade front and back.
  seq->InsertCallback(duration / 4, [self, a, b, index, nextIndex] {
    if (!self) return;
    self->BowlsHome();
    // This swap and the one in OnComplete cancel out: {0, 1, 2} becomes {1, 0, 2} at the quarter
    // mark and {0, 1, 2} again at the end. They must stay a pair, because the bowls finish in
    // their own slots.
    std::swap(self->mTempIndexList[static_cast<size_t>(index)], self->mTempIndexList[static_cast<size_t>(nextIndex)]);
    self->Layer(b, a, index, nextIndex);
  });
  seq->OnComplete([self, index, nextIndex] {
    if (!self) return;
    self->BowlsHome();
    self->mIsPlayChange = false;
    self->mChangeCount -= 1;
    std::swap(self->mTempIndexList[static_cast<size_t>(index)], self->mTempIndexList[static_cast<size_t>(nextIndex)]);
  });
  mSequeue = seq;
}

void SanYuanGuiDongDialog::OpenCallBack(int index) {
  // Picks are refused during the shuffle and while another pick is being handled. The checks below
  // allow two bowls a round and no bowl twice, and reject an index without a bowl.
  if (mIsOpenChoose || mChangeCount > 0) return;
  if (std::find(mIsOpenBoxs.begin(), mIsOpenBoxs.end(), index) != mIsOpenBoxs.end()) return;
  if (mIsOpenBoxs.size() >= 2) return;
  if (index < 0 || index >= static_cast<int>(mWanItems.size()) || !mWanItems[static_cast<size_t>(index)]) return;
  mIsOpenBoxs.push_back(index);
  // Stays set until ResetPos, which keeps ShuffleTick from bringing back its prompt after a pick.
  mIsPlayChange = true;
  mIsOpenChoose = true;
  if (mIsOpenBoxs.size() == 1) {
    mIsPlayOpenAnim = true;
    OpenBowl(index);
    return;
  }
  engine::Ref<SanYuanGuiDongDialog> self(this);
  // The first bowl is free, the second opens from the ad's callback. The opening flag is set
  // there, so closing isn't blocked while the ad is pending.
  GameFunction::ShowRewardAd(DataConstant::AdPosition_SanYuan_Add_OpenCount, [self, index] {
    if (!self) return;
    self->mIsPlayOpenAnim = true;
    self->OpenBowl(index);
  });
}

// Relies on OpenCallBack having checked the index and the bowl.
void SanYuanGuiDongDialog::OpenBowl(int index) {
  engine::Ref<SanYuanGuiDongDialog> self(this);
  mWanItems[static_cast<size_t>(index)]->OpenRewardSkeletonG([self](std::shared_ptr<GoodsInfo> goods) {
    if (self) self->OnOpened(goods);
  });
}

void SanYuanGuiDongDialog::OnOpened(const std::shared_ptr<GoodsInfo>& goods) {
  SetSpeech(goods ? "眼力不错嘛，它是你的了" : "差一点选中");
  // Read once here and passed on, because ResetPos empties mIsOpenBoxs.
  const bool second = mIsOpenBoxs.size() >= 2;
  auto opened = [this](size_t i) {
    return std::find(mIsOpenBoxs.begin(), mIsOpenBoxs.end(), static_cast<int>(i)) != mIsOpenBoxs.end();
  };
  // After the second pick the bowl left over is revealed, timed at 0.2 seconds so that it precedes
  // the 0.25 second step that may reset the round. After the first pick the unopened bowls get
  // their ad badge instead.
  if (second)
    StartSchedulerOnce(
        [this, opened] {
          for (size_t i = 0; i < mWanItems.size(); ++i)
            if (WanItem* bowl = mWanItems[i].get(); bowl && !opened(i)) {
              bowl->SetSkeletonState("kai");
              bowl->IsShowReward(true);
              bowl->ShowAdObj(false);
            }
        },
        0.2f);
  else
    for (size_t i = 0; i < mWanItems.size(); ++i)
      if (WanItem* bowl = mWanItems[i].get(); bowl && !opened(i)) bowl->ShowAdObj(true);
  engine::Ref<SanYuanGuiDongDialog> self(this);
  StartSchedulerOnce(
      [self, goods, second] {
        if (!self) return;
        // Continues after the result: a second pick ends the round, while a first one clears
        // mIsOpenChoose so another bowl can be picked and shows the button for passing.
        auto next = [self, second] {
          if (!self) return;
          if (second) {
            self->ResetPos();
            return;
          }
          self->SetSpeech("观看广告，再开一次~");
          self->mIsOpenChoose = false;
          activity::SetActive(self->mPassObj, true);
        };
        if (goods) {
          const auto list = ApiHelper::UpdateGoods(*goods);
          // With goods, the follow-up is handed to the reward dialog rather than run here, so the
          // next pick or the reset waits for that dialog; a miss goes on at once.
          GameFunction::OpenRewardDialog(list, next);
          self->mIsPlayOpenAnim = false;
        } else {
          self->mIsPlayOpenAnim = false;
          next();
        }
      },
      0.25f);
}

void SanYuanGuiDongDialog::ResetPos() {
  activity::SetActive(mPassObj, false);
  mIsOpenBoxs.clear();
  // Slot order and positions are reset together, so slot i holds bowl i again. The tween is killed
  // first, or it would go on moving bowls that have just been put back.
  mTempIndexList = {0, 1, 2};
  if (mSequeue) mSequeue->Kill(false);
  BowlsHome();
  for (size_t i = 0; i < mWanTrans.size() && i < mInitPos.size(); ++i)
    if (mWanTrans[i]) mWanTrans[i]->SetPosition(mInitPos[i]);
  for (auto& ref : mWanItems)
    if (WanItem* bowl = ref.get()) bowl->ResetEmptyData();
  mIsStart = false;
  // A placeholder above zero: it makes OpenCallBack refuse picks until StartOnce sets the real
  // number of moves.
  mChangeCount = 15;
  mIsPlayChange = false;
  mIsOpenChoose = false;
  activity::SetActive(mNoStartObj, true);
  activity::SetActive(mZunBeiStartObj, false);
  activity::SetActive(mCanOpenObj, false);
  SetStartTxt();
  RefreshUI();
}

void SanYuanGuiDongDialog::StartGuideEvent(const std::string& parameter) {
  // The flag travels with the next round request and is cleared once that succeeds.
  if (parameter == "guide1860") mIsGuide = true;
}

void SanYuanGuiDongDialog::GMButtonClick() {
  const GameSettings* settings = GameSettings::Instance();
  UserModel* user = UserModel::Instance();
  if (!settings || !settings->GM_TOOL_ENBALE || !user) return;
  DialogManager::AddTipDialog("GM 重置次数");
  // Clears only the free play count held in the user model; the ad count stays as it is.
  user->mSanXianGuiDongTimes = 0;
  RefreshUI();
}

void RegisterThreeBowlTypes() {
  using engine::ComponentRegistry;
  // Later calls return below, so the types this dialog depends on and its own three are registered
  // from here once.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterWidgetTypes();
  RegisterBreedTypes();  // the bowls are skeletal figures
  ComponentRegistry::Register<GoodsReward>("GoodsReward")
      .Field("mLightImg", &GoodsReward::mLightImg)
      .Field("mClickBtnObj", &GoodsReward::mClickBtnObj)
      .Field("mPropRootObj", &GoodsReward::mPropRootObj)
      .Field("mPropIconImg", &GoodsReward::mPropIconImg)
      .Field("mPropCountTxt", &GoodsReward::mPropCountTxt)
      .Field("mMantisRootObj", &GoodsReward::mMantisRootObj)
      .Field("mMantisQualitySignImg", &GoodsReward::mMantisQualitySignImg)
      .Field("mMantisSpineRoot", &GoodsReward::mMantisSpineRoot)
      .Field("mHeroMantisRootObj", &GoodsReward::mHeroMantisRootObj)
      .Field("mHeroMantisIcon", &GoodsReward::mHeroMantisIcon)
      .Field("mHeroMantisQualityLabelIcon", &GoodsReward::mHeroMantisQualityLabelIcon)
      .Method("ButtonClick", &GoodsReward::ButtonClick);
  ComponentRegistry::Register<WanItem>("WanItem", "BaseDialog")
      .Field("mWanBtn", &WanItem::mWanBtn)
      .Field("mGoodItemBtn", &WanItem::mGoodItemBtn)
      .Field("mAdObj", &WanItem::mAdObj)
      .Field("mGoodsReward", &WanItem::mGoodsReward)
      .Field("mIndexTxt", &WanItem::mIndexTxt)
      .Field("mSkeletonG", &WanItem::mSkeletonG)
      .Field("mOpenBeforeGoodItemTran", &WanItem::mOpenBeforeGoodItemTran)
      .Field("mOpenAfterGoodItemTran", &WanItem::mOpenAfterGoodItemTran)
      .Method("ButtonClick", &WanItem::ButtonClick);
  using D = SanYuanGuiDongDialog;
  // The curve settings are registered along with the object references, so the arcs can be tuned
  // in the dialog's data without touching code.
  ComponentRegistry::Register<D>("SanYuanGuiDongDialog", "BaseDialog")
      .Field("mWanTrans", &D::mWanTrans)
      .Field("mWanItems", &D::mWanItems)
      .Field("mDefaultTran", &D::mDefaultTran)
      .Field("mOtherTrans", &D::mOtherTrans)
      .Field("mPointCount", &D::mPointCount)
      .Field("mControlTwoOffsetY1", &D::mControlTwoOffsetY1)
      .Field("mControlTwoOffsetY2", &D::mControlTwoOffsetY2)
      .Field("mControlThreeOffsetY1", &D::mControlThreeOffsetY1)
      .Field("mControlThreeOffsetY2", &D::mControlThreeOffsetY2)
      .Field("mStartImg", &D::mStartImg)
      .Field("mStartlabelSprites", &D::mStartlabelSprites)
      .Field("mBtStartImg", &D::mBtStartImg)
      .Field("mBtSprites", &D::mBtSprites)
      .Field("mAdSignObj", &D::mAdSignObj)
      .Field("mRePlayCountTxt", &D::mRePlayCountTxt)
      .Field("mRemainTxt", &D::mRemainTxt)
      .Field("mNoStartObj", &D::mNoStartObj)
      .Field("mZunBeiStartObj", &D::mZunBeiStartObj)
      .Field("mCanOpenObj", &D::mCanOpenObj)
      .Field("mPassObj", &D::mPassObj)
      .Field("mGMButtonObj", &D::mGMButtonObj)
      .Method("ButtonClick", &D::ButtonClick)
      .Method("StartGuideEvent", &D::StartGuideEvent)
      .Method("GMButtonClick", &D::GMButtonClick);
}

}  // namespace game
