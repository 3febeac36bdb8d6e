#pragma once
// Models of the track patches' scenery and of the obstacles on the road, as parts (Visuals.h) in the
// named materials of Visuals.cpp and TrackMaterials.cpp. Sizes in units; a model stands on y = 0 at
// its origin unless said otherwise.

#include "game/content/Visuals.h"

#include <string_view>

namespace dr::game {

// Scenery by the names the patch tables use ("cactus", "house", "bridgeTower", ...); `variant`
// picks one of sceneryVariants(name) looks (colours of houses, billboards). Unknown names are
// empty.
const std::vector<VisualPart>& sceneryModel(std::string_view name, int variant = 0);
int sceneryVariants(std::string_view name);

// The turning rotor of a wind pump, in the hub's frame (it turns about z).
const std::vector<VisualPart>& windmillRotorModel();
// A vulture, wings spread, facing +z.
const std::vector<VisualPart>& vultureModel();
// A cross street at a crossroads, centred on the road: asphalt and zebra crossings.
const std::vector<VisualPart>& crossStreetModel();
// The deck under one road piece of the bridge (from z = 0 to `length` along +z).
std::vector<VisualPart> bridgeDeckModel(float length, float width);

// Obstacles.
const std::vector<VisualPart>& barrierModel();     // road-works barrier with a warning lamp
const std::vector<VisualPart>& barrierLampModel(); // the lamp alone (it blinks)
const std::vector<VisualPart>& roadBlockModel();   // striped concrete block
const std::vector<VisualPart>& cratesModel();
const std::vector<VisualPart>& mineModel(bool small);
const std::vector<VisualPart>& mineCraterModel(bool small); // the mine after it went off
const std::vector<VisualPart>& carWreckModel();
const std::vector<VisualPart>& targetMarkModel(); // the red ring over a car-hunt car
const std::vector<VisualPart>& missileStrikeModel();
// A flyover ramp: a deck rising `rise` over `run` along +z from its foot at the origin, `width`
// across, with chevrons and legs.
std::vector<VisualPart> flyoverRampModel(float run, float rise, float width);

} // namespace dr::game
