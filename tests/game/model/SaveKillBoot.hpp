// What the save crash test's writer and the test itself share: the model booted the game's way
// on the shipped tables over one save folder, and the counter the writer saves.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "tests/game/model/ShippedTables.hpp"

namespace savekill {

// The counter is the record's gold: each writer step adds one and saves.
inline int64_t Counter(const game::UserModel& model) { return model.GetPropCount(std::string(game::Constant::Gold_ID)); }

// Points the store at `folder` and loads the record from it with the model's own loader (a new
// player when there is none).
inline std::unique_ptr<game::UserModel> LoadFolder(const std::string& folder) {
  engine::SaveFile::CloseDefault();
  engine::Application::SetPersistentDataPath(folder);
  return game::UserModel::Load();
}

inline void Boot() {
  engine::Log::SetEnabled(false);
  game::testing::LoadShippedTables();
  game::GameSettings::Replace(std::make_unique<game::GameSettings>());
}

}  // namespace savekill
