// The save store's check of the stored player record: a record of this version that lacks a
// member the encoder always writes is damaged, and the later-saved of two good copies loads.
#pragma once
#include <string>
#include <string_view>

#include "engine/save/SaveJsonFwd.hpp"

namespace game {

// The first member the encoder always writes that the record j lacks; empty when none is missing.
std::string_view MissingDataModelField(const engine::SaveJson& j);
// Why a stored envelope is damaged, or empty.
std::string RecordProblem(const engine::SaveJson& envelope);
// Installs the check on the record's key; before the first read of the save.
void InstallRecordCheck();

}  // namespace game
