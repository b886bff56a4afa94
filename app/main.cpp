// The executable: picks a backend, boots "StartScene" and runs the frame loop.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"

int main(int argc, char** argv) {
  int frames = 600;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::stoi(argv[++i]);

  engine::HeadlessBackend backend;
  engine::SceneManager::RegisterScene("StartScene", [](engine::Scene&) {});
  backend.engine().Boot("StartScene");
  for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) backend.Step();
  std::printf("Ran %d frames of %s headless.\n", frames, engine::SceneManager::GetActiveScene()->name().c_str());
  return 0;
}
