#pragma once
// The attackers' looks: the helicopter (its body and the two rotors that turn on their own
// objects), the armed jeep with its rocket launcher, its wreck and its health bar images, the
// jeep's rockets and the helicopter's missiles, the falling bomb, the gangster split into body and
// swinging arm with the axe, and the burning drum beside the gangsters. Units: engine units;
// noses of missiles and the front of the jeep look down +z.

#include "game/content/Visuals.h"

#include <string>
#include <vector>

namespace dr::game {

const std::vector<VisualPart>& helicopterModel();
const std::vector<VisualPart>& helicopterRotorModel();     // turns about its y axis
const std::vector<VisualPart>& helicopterTailRotorModel(); // turns about its x axis
const std::vector<VisualPart>& jeepModel();           // parts of material "jeepPaint" take the level's paint
const std::vector<VisualPart>& rocketLauncherModel(); // tubes along +z
const std::vector<VisualPart>& jeepWreckModel();
const std::vector<VisualPart>& jeepHitFlashModel();
// The health bar image `name` ("new13", "new9", "new1", "new0"), from full to empty.
std::vector<VisualPart> jeepHealthImage(const std::string& name);
const std::vector<VisualPart>& rocketModel();
const std::vector<VisualPart>& heliMissileModel();
const std::vector<VisualPart>& bombModel();
const std::vector<VisualPart>& gangsterBodyModel(); // without the right arm
const std::vector<VisualPart>& gangsterArmModel();  // the right arm and the axe, from the shoulder
const std::vector<VisualPart>& fireDrumModel();
const std::vector<VisualPart>& laserBeamModel();

} // namespace dr::game
