// The boot scene's controller: the start hook that makes every launch begin in "StartScene",
// and the boot routine that brings the game up step by step behind the loading screen —
// settings, platform start-up, login, tables, preload beside the cloud-save download, the
// player model — then offers the enter button that switches to "MainScene".
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/Routine.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/platform/DataAnalyticsManager.hpp"

namespace game {

class StartScene : public CustomBehaviour {
 public:
  // The analytics codes of the start-up steps.
  using DataGameInitSetp = game::DataGameInitSetp;

  // Set by the start hook when the app was started in a scene whose name begins with "Test".
  static inline std::string EnterScene;
  static inline StartScene* Instance = nullptr;

  bool isPreloadResFinished = false;
  // Set when a step could not be done and start-up stopped (the text says which).
  std::string mStartError;
  // The boot routine has offered the enter button.
  bool mIsStartInitFinished = false;

  // The start hook, run once by the engine when the app has loaded.
  static void Initialize();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  engine::Routine StartInit();
  engine::Routine ExecLogin();
  engine::Routine PreloadRes(std::function<void(int64_t)> callback);
  void InitUserData();
  void EntryGame();
  void CheckLanguage() {}

 private:
  static void Report(DataGameInitSetp setp);
  void StopStartUp(const std::string& error);
  bool mLoginFinished = false;
  bool mEntered = false;
};

}  // namespace game
