// The breeding-ground and tutorial seams of the player model, served by today's BreedManager
// and GuideManager. Those folders take their seams over as they grow; until then start-up
// installs these.
#pragma once

namespace game {

void InstallStandInSeams();

}  // namespace game
