#include "game/core/SceneHelper.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/core/Log.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/SceneTransitionHooks.hpp"

namespace game {

void SceneHelper::Awake() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void SceneHelper::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool SceneHelper::LoadSceneAsync(const std::string& sceneName, std::shared_ptr<ParamMap> parameters, bool autoHideMask,
                                 const std::vector<std::string>& preloadResList, std::function<void()> completed) {
  auto& st = State();
  if (st.switching) {
    Log::Warning("场景切换中，忽略切换到：" + sceneName + "（正在切换到：" + st.target + "）");
    return false;
  }
  st.switching = true;
  st.target = sceneName;
  const std::string previous = SceneTransitionHooks::GetCurScene();

  SceneTransitionHooks::ShowMask();
  SceneTransitionHooks::AddLoading(kLoadingCircleDelay);
  st.mSceneParameters = std::move(parameters);
  SceneTransitionHooks::SetCurScene("");

  auto load = [sceneName, autoHideMask, completed, previous] {
    ResourceManager::LoadSceneAsync(sceneName, [sceneName, autoHideMask, completed, previous](engine::Scene* scene) {
      State().switching = false;
      State().target.clear();
      SceneTransitionHooks::RemoveLoading();
      if (!scene) {
        // Without this the mask and the spinner would stay up and block input for good.
        SceneTransitionHooks::MaskOut(nullptr);
        SceneTransitionHooks::SetCurScene(previous);
        Log::Error("场景切换失败：" + sceneName);
        return;
      }
      SceneTransitionHooks::SetCurScene(sceneName);
      if (autoHideMask) SceneTransitionHooks::MaskOut(nullptr);
      if (completed) completed();
    });
  };
  if (!preloadResList.empty()) {
    ResourceManager::PreloadLoadResourceAsync<engine::Asset>(
        preloadResList, [load](const std::map<std::string, std::shared_ptr<engine::Asset>>&) { load(); });
  } else {
    load();
  }
  return true;
}

}  // namespace game
