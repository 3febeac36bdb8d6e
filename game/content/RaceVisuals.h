#pragma once
// Models of the race scene beyond the shared ones: the finish arch, the level-1 checkpoint gate and
// a pond and the bay under the bridge. Parts as in Visuals.h, in its named materials. And the
// desert's light: sun, sky and the haze the far road fades into.

#include "engine/render/Lighting.h"
#include "game/content/Visuals.h"

namespace dr::game {

const std::vector<VisualPart>& finishArchModel();
const std::vector<VisualPart>& checkpointModel();
const std::vector<VisualPart>& waterModel(); // a pond off the road
const std::vector<VisualPart>& bayModel();   // the open water under the bridge

// A clear blue sky over a pale haze on the horizon; the fog is that haze, so the sand and the road
// fade into the sky where they end.
Lighting desertLighting();

} // namespace dr::game
