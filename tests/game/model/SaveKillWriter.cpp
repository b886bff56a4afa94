// The save crash test's writer: boots the model on the shipped tables over the folder it is
// given, prints "start <counter>", then adds one gold and saves through UserModel::SaveData in a
// loop, printing each counter once its save has returned. Runs until it is killed.
#include <unistd.h>

#include <string>

#include "engine/backend/headless/Headless.hpp"
#include "game/staticdata/StaticGuide.hpp"
#include "tests/engine/save/KillProcess.hpp"
#include "tests/game/model/SaveKillBoot.hpp"

using killtest::Say;

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  engine::HeadlessBackend backend;
  savekill::Boot();
  game::UserModel::Instance(savekill::LoadFolder(argv[1]));
  game::UserModel::OnCloudRestoreFinished();
  game::UserModel* model = game::UserModel::Instance();
  model->Init();
  // A player past the first tutorial: the model saves nothing before that.
  model->mFinishedGuideGroupList.push_back(game::StaticDataInterface::Guide.GetStartGuideGroupID());
  Say("start " + std::to_string(savekill::Counter(*model)));
  for (;;) {
    model->UpdateProps(std::string(game::Constant::Gold_ID), 1);
    model->SaveData();
    if (model->mDataIsChanged) {
      Say("save failed");
      return 1;
    }
    Say(std::to_string(savekill::Counter(*model)));
  }
}
