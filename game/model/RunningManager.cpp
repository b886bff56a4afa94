/*
 * Keeps the state of one run and turns the player's progress into global attribute totals. Init
 * computes the totals from UserModel and then starts the timers, so the player state has to be in
 * place before it; a refresh message later rebuilds them through the same method. Scene changes
 * arrive through hooks that write CurScene, which in turn decides whether queued dialogs may open
 * and whether an egg may be produced in the background. The language is static and shared by all
 * users of the class, and a change of it is announced by message.
 */
#include "game/model/RunningManager.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

// These names are also what SetGameLanguage stores in the preferences, so changing one changes the
// saved format. The last return covers a number outside the enum.
const char* RZ::Settings::LanguageName(LANGUAGE language) {
  switch (language) {
    case LANGUAGE::Default: return "Default";
    case LANGUAGE::CN: return "CN";
    case LANGUAGE::TW: return "TW";
    case LANGUAGE::EN: return "EN";
  }
  return "Default";
}

void RunningManager::Awake() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void RunningManager::Start() {
  CurScene = std::string(Constant::StartScene);
  // The scene switcher keeps the current scene here from now on: the queued dialogs and the
  // snail's away time read it.
  SceneTransitionHooks::setCurScene = [](const std::string& name) {
    // The hooks go through Instance instead of capturing this, so a call made when no manager
    // exists writes nothing, and the getter returns an empty string.
    if (Instance) Instance->CurScene = name;
  };
  SceneTransitionHooks::getCurScene = [] { return Instance ? Instance->CurScene : std::string(); };
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES, this);
}

void RunningManager::OnDestroy() {
  // Unregisters first, so that no message is delivered to a destroyed object.
  MessageManager::Instance().RemoveListenerAll(this);
  // An object that is no longer the current Instance must leave the pointer and the hooks to the
  // one that replaced it.
  if (Instance == this) {
    Instance = nullptr;
    SceneTransitionHooks::setCurScene = nullptr;
    SceneTransitionHooks::getCurScene = nullptr;
  }
}

void RunningManager::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES) UpdateAttributeValues();
}

void RunningManager::Init() {
  mIsInited = true;
  UpdateAttributeValues();
  StartTimeScheduler();
}


// Rebuilds the totals from nothing: strengthen levels, collected sample types, buildings, then the
// land's reward. Clearing first is what lets it run any number of times without counting a source
// twice.
void RunningManager::UpdateAttributeValues() {
  mAttributeValues.clear();
  // Mantis caches go together with the old totals, so the next GetRealData computes them afresh.
  ClearAllMyCacheMantisData();
  UserModel* user = UserModel::Instance();
  for (const auto& [line, level] : user->mStrengthInfos)
    if (const auto* row = StaticDataInterface::StrengthenLevel.GetStrength(static_cast<int>(line), level))
      AddAttribute(ToAttribute(row->ATRType), row->ATRValue);
  for (const auto& typeID : user->mSampleMantisTypeIDs) {
    const auto* t = StaticDataInterface::MantisType.GetMantisType(typeID);
    if (!t) continue;
    // Types and values are parallel columns; a type without a matching value adds 0 but still
    // creates its entry.
    for (size_t i = 0; i < t->SampleAddAttributyeType.size(); ++i)
      AddAttribute(ToAttribute(t->SampleAddAttributyeType[i]),
                   i < t->SampleAddAttributyeValue.size() ? t->SampleAddAttributyeValue[i] : 0.f);
  }
  for (const auto& [buildID, build] : user->mMantisBuildInfos) {
    if (!build) continue;
    const auto* row = StaticDataInterface::Build.GetBuild(buildID, build->buildLevel);
    if (!row) continue;
    for (size_t i = 0; i < row->AttributeTypes.size(); ++i)
      AddAttribute(ToAttribute(row->AttributeTypes[i]), i < row->AttributeValues.size() ? row->AttributeValues[i] : 0.f);
  }
  for (const auto& [code, value] : StaticDataInterface::Chapter.GetOnHookGoldReward(user->mUnlcokLandID))
    AddAttribute(ToAttribute(code), value);
  mFinialAttributes.clear();
  for (const auto& [code, value] : mAttributeValues) {
    // Integer division by 100 gives the family of a code: 1203 and 1207 both give 12. The first
    // code of a family computes the final value from the complete totals and the others are
    // skipped, so this loop must follow every AddAttribute above.
    const int32_t T = ToCode(code) / 100;
    if (!mFinialAttributes.Contains(ToAttribute(T)))
      mFinialAttributes[ToAttribute(T)] = GameFunction::GetAttributeMaxValue(T, mAttributeValues);
  }
}

void RunningManager::AddAttribute(AttributeType code, float value) { mAttributeValues[code] += value; }

float RunningManager::GetAttributeValue(AttributeType code) const {
  const float* v = mAttributeValues.Find(code);
  return v ? *v : 0.f;
}

// Expects the family code, already divided by 100: 12, not 1203. A family with no entry gives 0.
float RunningManager::GetFinialAttribute(AttributeType baseCode) const {
  const float* v = mFinialAttributes.Find(baseCode);
  return v ? *v : 0.f;
}

void RunningManager::ClearAllMyCacheMantisData() {
  UserModel* user = UserModel::Instance();
  for (auto& [uid, info] : user->mMyMantisInfos)
    if (info) info->ClearCacheData();
  for (auto& [uid, hero] : user->mMyHeroMantisInfos)
    if (hero) hero->ClearCacheData();
}

// A dialog path may wait only once across all priorities. If it is already queued at 0, adding it
// at 5 neither raises its priority nor replaces its parameters.
void RunningManager::AddDelayDialog(const std::string& dialogRes, std::shared_ptr<ParamMap> parameters,
                                    int32_t priorityLevel) {
  for (const auto& [priority, list] : mDelayDialog)
    for (const auto& entry : list)
      if (entry->dialogRes == dialogRes) {
        Log::Warning("已经存在相同UI");
        return;
      }
  auto info = std::make_shared<DelayDialogInfo>();
  info->dialogRes = dialogRes;
  info->parameters = std::move(parameters);
  info->priorityLevel = priorityLevel;
  info->openType = 0;
  mDelayDialog[priorityLevel].push_back(std::move(info));
}

// Opens at most one dialog per call, and only on the main scene with no guide step running and no
// other dialog open. Otherwise the queue stays as it is.
void RunningManager::OpenDelayDialog() {
  if (mDelayDialog.empty() || CurScene != Constant::MainScene) return;
  if (GuideSeam::Get().HasCurrentStep() || DialogManager::IsDialogExist()) return;
  int32_t top = mDelayDialog.begin()->first;
  // The largest number wins, and the scan finds it without relying on the order of the map.
  for (const auto& [priority, list] : mDelayDialog) top = std::max(top, priority);
  auto& list = mDelayDialog.at(top);
  const int index = RandomHelper::RandomRange(0, static_cast<int>(list.size()));
  // The copied pointer keeps the entry alive after it leaves the list. Removing the emptied list
  // matters too, since the random pick needs at least one entry.
  std::shared_ptr<DelayDialogInfo> info = list[static_cast<size_t>(index)];
  list.erase(list.begin() + index);
  if (list.empty()) mDelayDialog.Erase(top);
  if (info->openType == 0) DialogManager::CreateDialog(info->dialogRes, info->parameters, nullptr);
}

void RunningManager::GenerateEggNotOnBreedScene(int32_t slotIndex) {
  if (CurScene == Constant::StartScene || CurScene == Constant::MainScene) return;
  auto candidates = GameFunction::GetMantisByFinialZiZhi(4);
  if (candidates.size() < 2) return;
  // Each pick removes its entry, so the second parent comes from the remaining ones. With two
  // candidates, the second pick has just one choice left.
  auto pick = [&] {
    const int i = RandomHelper::RandomRange(0, static_cast<int>(candidates.size()));
    auto chosen = candidates[static_cast<size_t>(i)];
    candidates.erase(candidates.begin() + i);
    return chosen;
  };
  const auto first = pick();
  const auto second = pick();
  ApiHelper::GenerateEgg(first->uid, second->uid, slotIndex);
}

void RunningManager::CheckIsUserAdvisedToRestByWX(const std::function<void(bool)>& callBack) {
  if (callBack) callBack(false);
}

void RunningManager::VersionLanguage(LANGUAGE language) {
  if (language == mVersionLanguage) return;
  Log::Warning(std::string("设置语言：") + RZ::Settings::LanguageName(language));
  // Set before the message goes out, so listeners that ask for the language already get the new
  // one.
  mVersionLanguage = language;
  MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_LANGUAGE);
}

void RunningManager::SetGameLanguage(LANGUAGE language, bool isSave) {
  // Choosing the current language returns here, so it is not written to the preferences either,
  // even with isSave.
  if (language == mVersionLanguage) return;
  VersionLanguage(language);
  if (isSave) PlayerPrefsEx::SetString(Constant::KEY_VERSION_LANGUARE, RZ::Settings::LanguageName(language));
}

// Replaces each "Assets/Game/" in the path. "Assets/Game/UI/a.png" becomes
// "TranslationImage/EN/UI/a.png" for EN and "UI/a.png" for other languages; a path without that
// text comes back unchanged.
std::string RunningManager::GetLanguageResPath(const std::string& path) {
  static const std::string from = "Assets/Game/";
  const std::string to = mVersionLanguage == LANGUAGE::EN ? "TranslationImage/EN/" : "";
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t at = path.find(from, start);
    if (at == std::string::npos) break;
    out.append(path, start, at - start);
    out += to;
    // Continues behind the match in the source path, so inserted text is never searched again.
    start = at + from.size();
  }
  out.append(path, start, std::string::npos);
  return out;
}

}  // namespace game
