// A small scene to look at until the game's own start scene exists: a camera over a
// placeholder ground with two mantis figures of different types and a spark emitter, and a
// UI canvas with a rich-text title, a button with a click counter, a radial timer, a masked
// scroll list of placeholder icons and a frame-rate line.
#pragma once
#include "engine/core/Scene.hpp"

namespace demo {
void BuildDemoScene(engine::Scene& scene);
}
