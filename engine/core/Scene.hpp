// Scenes: built by registered builders by name; loading one replaces the active scene, and a
// persistent scene keeps the objects marked to survive loads.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }
  // The roots themselves, for walks that must not copy the list every frame.
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  friend class SceneManager;
  void DestroyAll();
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using LoadedCallback = std::function<void(Scene*)>;

  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  static Scene* GetActiveScene();
  static Scene* persistentScene();
  // Replaces the active scene at the end of the current frame (at once outside a frame).
  // False and an error for a scene nobody registered.
  static bool LoadScene(const std::string& name);
  // Completes on the next frame's load point; the callback gets the new scene, or null when
  // the scene does not exist.
  static void LoadSceneAsync(const std::string& name, LoadedCallback done);
  static int AddSceneLoadedListener(LoadedCallback cb);
  static void RemoveSceneLoadedListener(int id);
  static void DontDestroyOnLoad(GameObject* go);
};

}  // namespace engine
