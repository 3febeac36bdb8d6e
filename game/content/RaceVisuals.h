#pragma once
// Models of the race scene beyond the shared ones: the finish arch, the level-1 checkpoint gate and
// a water pool beside the road. Parts as in Visuals.h, in its named materials.

#include "game/content/Visuals.h"

namespace dr::game {

const std::vector<VisualPart>& finishArchModel();
const std::vector<VisualPart>& checkpointModel();
const std::vector<VisualPart>& waterModel();

} // namespace dr::game
