/*
 * Describes the attackers, their weapons and their effects as lists of simple shapes, each with a
 * material name, a position, a size and sometimes a rotation. Fixed models are built once, on the
 * first call, and handed out by const reference, so callers share one list. The health bar is the
 * exception: it is worked out from an image name and returned by value. Across the models y points
 * up and z forward, and those that stand on the road have it at y = 0.
 */
#include "game/content/AttackerVisuals.h"

namespace dr::game {

namespace {

using Parts = std::vector<VisualPart>;

// The axle lies along x, so the width goes into x and the diameter into y and z. For a wheel to
// touch the road its centre must be half a diameter up, as with 0.4 for the jeep's 0.8.
VisualPart wheel(Vec3 at, float diameter, float width) {
  return {"wheel", "tyre", at, Vec3(0.0f), {width, diameter, diameter}};
}

// Cylinders stand along y unless turned, as the mast and the drum do; 90 degrees about x lays them
// along z.
constexpr Vec3 kAlongZ{90.0f, 0.0f, 0.0f}; // a cylinder lying along the road

} // namespace

// The blades are in the two rotor models below, not here, so they can turn while the body stays
// still. The tail boom runs from z = -0.7 to -3.9, which puts its end under the fin, and the cross
// bar at y = -0.3 is 1.7 wide to reach both pods at x = ±0.85.
const std::vector<VisualPart>& helicopterModel() {
  static const Parts parts = {
      sphere("heliBody", {0, 0, 0.3f}, {1.5f, 1.4f, 3.0f}),
      sphere("glass", {0, 0.15f, 1.25f}, {1.1f, 0.9f, 1.2f}),
      cylinder("heliBody", {0, 0.2f, -2.3f}, 0.35f, 3.2f, kAlongZ), // tail boom
      box("heliBody", {0, 0.75f, -3.75f}, {0.08f, 1.1f, 0.6f}),     // fin
      box("heliBody", {0, 0.3f, -3.5f}, {1.2f, 0.06f, 0.4f}),       // tail plane
      box("heliDark", {0, 0.8f, 0.2f}, {0.6f, 0.35f, 1.2f}),        // engine
      cylinder("heliDark", {0, 1.05f, 0.2f}, 0.15f, 0.3f),          // mast
      box("heliDark", {-0.6f, -0.95f, 0.3f}, {0.07f, 0.07f, 2.6f}), // skids
      box("heliDark", {0.6f, -0.95f, 0.3f}, {0.07f, 0.07f, 2.6f}),
      box("heliDark", {-0.45f, -0.75f, 0.9f}, {0.05f, 0.4f, 0.05f}, {0, 0, -20}),
      box("heliDark", {0.45f, -0.75f, 0.9f}, {0.05f, 0.4f, 0.05f}, {0, 0, 20}),
      box("heliDark", {-0.45f, -0.75f, -0.3f}, {0.05f, 0.4f, 0.05f}, {0, 0, -20}),
      box("heliDark", {0.45f, -0.75f, -0.3f}, {0.05f, 0.4f, 0.05f}, {0, 0, 20}),
      cylinder("launcherTube", {-0.85f, -0.3f, 0.5f}, 0.22f, 1.2f, kAlongZ), // missile pods
      cylinder("launcherTube", {0.85f, -0.3f, 0.5f}, 0.22f, 1.2f, kAlongZ),
      box("heliDark", {0, -0.3f, 0.5f}, {1.7f, 0.06f, 0.15f}),
      sphere("tailLamp", {0, 1.35f, -3.95f}, {0.1f, 0.1f, 0.1f}),
  };
  return parts;
}

const std::vector<VisualPart>& helicopterRotorModel() {
  static const Parts parts = {
      cylinder("heliDark", {0, 0, 0}, 0.3f, 0.12f),
      box("rotorBlade", {0, 0.03f, 0}, {7.0f, 0.03f, 0.28f}),
      box("rotorBlade", {0, 0.03f, 0}, {0.28f, 0.03f, 7.0f}),
  };
  return parts;
}

// Thin along x with arms along y and z, so this one has to turn about x.
const std::vector<VisualPart>& helicopterTailRotorModel() {
  static const Parts parts = {
      box("rotorBlade", {0, 0, 0}, {0.04f, 1.2f, 0.14f}),
      box("rotorBlade", {0, 0, 0}, {0.04f, 0.14f, 1.2f}),
  };
  return parts;
}

// The lamps at positive z mark the front. The tub is 3.6 long and ends at z = -1.8, so the tail
// lamps at -1.82 just stand out of it; moving or resizing the tub means moving them too.
const std::vector<VisualPart>& jeepModel() {
  static const Parts parts = {
      box("jeepPaint", {0, 0.7f, 0}, {1.7f, 0.55f, 3.6f}),      // tub
      box("jeepPaint", {0, 0.95f, 1.25f}, {1.6f, 0.25f, 1.1f}), // bonnet
      box("jeepTrim", {0, 0.75f, 1.85f}, {1.5f, 0.4f, 0.08f}),  // grille
      sphere("lamp", {-0.55f, 0.85f, 1.9f}, {0.22f, 0.22f, 0.08f}),
      sphere("lamp", {0.55f, 0.85f, 1.9f}, {0.22f, 0.22f, 0.08f}),
      box("glass", {0, 1.35f, 0.6f}, {1.5f, 0.55f, 0.06f}, {-15, 0, 0}), // windscreen
      box("jeepTrim", {-0.78f, 1.45f, -0.3f}, {0.08f, 0.08f, 1.6f}),     // roll bar
      box("jeepTrim", {0.78f, 1.45f, -0.3f}, {0.08f, 0.08f, 1.6f}),
      box("jeepTrim", {0, 1.45f, -1.1f}, {1.6f, 0.08f, 0.08f}),
      box("jeepTrim", {-0.78f, 1.2f, -1.1f}, {0.08f, 0.5f, 0.08f}),
      box("jeepTrim", {0.78f, 1.2f, -1.1f}, {0.08f, 0.5f, 0.08f}),
      box("seat", {0, 1.05f, 0.0f}, {1.3f, 0.3f, 0.5f}),
      box("jeepTrim", {-0.9f, 0.55f, 1.2f}, {0.12f, 0.2f, 1.0f}), // wheel arches
      box("jeepTrim", {0.9f, 0.55f, 1.2f}, {0.12f, 0.2f, 1.0f}),
      box("jeepTrim", {-0.9f, 0.55f, -1.2f}, {0.12f, 0.2f, 1.0f}),
      box("jeepTrim", {0.9f, 0.55f, -1.2f}, {0.12f, 0.2f, 1.0f}),
      wheel({-0.85f, 0.4f, 1.2f}, 0.8f, 0.3f),
      wheel({0.85f, 0.4f, 1.2f}, 0.8f, 0.3f),
      wheel({-0.85f, 0.4f, -1.2f}, 0.8f, 0.3f),
      wheel({0.85f, 0.4f, -1.2f}, 0.8f, 0.3f),
      wheel({0, 0.95f, -1.9f}, 0.7f, 0.25f), // spare
      sphere("tailLamp", {-0.7f, 0.8f, -1.82f}, {0.12f, 0.12f, 0.05f}),
      sphere("tailLamp", {0.7f, 0.8f, -1.82f}, {0.12f, 0.12f, 0.05f}),
  };
  return parts;
}

// Four tubes in a two by two block, 0.32 apart across and 0.2 apart in height. They end at z =
// 0.55, and the red heads at 0.56 poke out of two opposite corners.
const std::vector<VisualPart>& rocketLauncherModel() {
  static const Parts parts = {
      box("launcherTube", {0, -0.25f, 0}, {0.3f, 0.3f, 0.3f}), // turret
      cylinder("launcherTube", {-0.16f, 0.08f, 0}, 0.2f, 1.1f, kAlongZ),
      cylinder("launcherTube", {0.16f, 0.08f, 0}, 0.2f, 1.1f, kAlongZ),
      cylinder("launcherTube", {-0.16f, -0.12f, 0}, 0.2f, 1.1f, kAlongZ),
      cylinder("launcherTube", {0.16f, -0.12f, 0}, 0.2f, 1.1f, kAlongZ),
      sphere("hazardRed", {-0.16f, 0.08f, 0.56f}, {0.12f, 0.12f, 0.04f}),
      sphere("hazardRed", {0.16f, -0.12f, 0.56f}, {0.12f, 0.12f, 0.04f}),
  };
  return parts;
}

// Keeps the jeep's origin and rough size, so it can take the jeep's place without a shift. The
// tilted boxes and the two remaining wheels make it look broken, and the scorch disc is 0.02 thick
// with its centre at 0.01, so it lies on the road instead of sinking into it.
const std::vector<VisualPart>& jeepWreckModel() {
  static const Parts parts = {
      box("wreck", {0, 0.45f, 0}, {1.7f, 0.5f, 3.5f}, {4, 8, 6}),
      box("wreck", {0, 0.75f, 1.2f}, {1.6f, 0.25f, 1.0f}, {12, 8, 6}),
      box("jeepTrim", {0.5f, 1.1f, -0.6f}, {0.08f, 0.08f, 1.5f}, {30, 20, 40}),
      wheel({-0.85f, 0.35f, 1.2f}, 0.8f, 0.3f),
      wheel({0.9f, 0.3f, -1.25f}, 0.8f, 0.3f),
      cylinder("scorch", {0, 0.01f, 0}, 4.0f, 0.02f),
      sphere("fire", {0.2f, 0.9f, 0.4f}, {0.7f, 0.9f, 0.7f}),
      sphere("fire", {-0.4f, 0.8f, -0.8f}, {0.5f, 0.7f, 0.5f}),
  };
  return parts;
}

// Given in the jeep's own coordinates, around the tail end of the tub.
const std::vector<VisualPart>& jeepHitFlashModel() {
  static const Parts parts = {sphere("hitFlash", {0, 1.0f, -1.6f}, {1.2f, 1.0f, 0.6f})};
  return parts;
}

// A name other than the three tested here gives a full bar in the good colour.
std::vector<VisualPart> jeepHealthImage(const std::string& name) {
  // How full the bar is and in what colour, by image.
  float fill = 1.0f;
  const char* colour = "healthGood";
  if (name == "new9") fill = 0.7f;
  if (name == "new1") fill = 0.4f, colour = "healthLow";
  if (name == "new0") fill = 0.12f, colour = "healthCritical";
  constexpr float width = 1.6f;
  // The bar shrinks toward its left end: for "new9" it is 1.12 wide and centred at -0.24, so its
  // left edge is at -0.8, the same as for a full bar. The plate is 0.05 wider on each side as a
  // border. The bar's face at z = -0.015 stands before the plate's at 0, so the picture is meant
  // to be seen from negative z.
  return {box("healthBack", {0, 0, 0.01f}, {width + 0.1f, 0.22f, 0.02f}),
          box(colour, {-0.5f * width * (1.0f - fill), 0, 0}, {width * fill, 0.15f, 0.03f})};
}

// The nose points along positive z, the direction of flight, with the crossed fins and the flame
// at the other end. The body ends at z = 0.4, and the nose is centred just past it so that half of
// it shows.
const std::vector<VisualPart>& rocketModel() {
  static const Parts parts = {
      cylinder("rocketBody", {0, 0, 0}, 0.14f, 0.8f, kAlongZ),
      sphere("hazardRed", {0, 0, 0.42f}, {0.14f, 0.14f, 0.24f}),
      box("jeepTrim", {0, 0, -0.32f}, {0.36f, 0.03f, 0.16f}),
      box("jeepTrim", {0, 0, -0.32f}, {0.03f, 0.36f, 0.16f}),
      sphere("rocketFlame", {0, 0, -0.5f}, {0.16f, 0.16f, 0.35f}),
  };
  return parts;
}

// Laid out like the rocket but larger: the body's half length is 0.55, so the nose at 0.58 and the
// flame at -0.7 move out with it.
const std::vector<VisualPart>& heliMissileModel() {
  static const Parts parts = {
      cylinder("heliDark", {0, 0, 0}, 0.2f, 1.1f, kAlongZ),
      sphere("rocketBody", {0, 0, 0.58f}, {0.2f, 0.2f, 0.32f}),
      box("heliBody", {0, 0, -0.42f}, {0.5f, 0.03f, 0.22f}),
      box("heliBody", {0, 0, -0.42f}, {0.03f, 0.5f, 0.22f}),
      sphere("rocketFlame", {0, 0, -0.7f}, {0.22f, 0.22f, 0.5f}),
  };
  return parts;
}

// One stretched sphere with crossed tail fins and no flame, as it has no motor.
const std::vector<VisualPart>& bombModel() {
  static const Parts parts = {
      sphere("mineMetal", {0, 0, 0}, {0.35f, 0.35f, 0.8f}),
      box("hazardRed", {0, 0, -0.45f}, {0.4f, 0.03f, 0.2f}),
      box("hazardRed", {0, 0, -0.45f}, {0.03f, 0.4f, 0.2f}),
  };
  return parts;
}

// The feet are at y = 0, since the legs are 0.9 high and centred at 0.45. Only the arm at negative
// x is included; the other, with the axe, is gangsterArmModel.
const std::vector<VisualPart>& gangsterBodyModel() {
  static const Parts parts = {
      box("gangsterTrousers", {-0.12f, 0.45f, 0}, {0.16f, 0.9f, 0.18f}),
      box("gangsterTrousers", {0.12f, 0.45f, 0}, {0.16f, 0.9f, 0.18f}),
      box("gangsterShirt", {0, 1.2f, 0}, {0.48f, 0.62f, 0.26f}),
      sphere("skin", {0, 1.68f, 0}, {0.26f, 0.3f, 0.26f}),
      box("helmet", {0, 1.8f, 0}, {0.28f, 0.1f, 0.28f}),
      box("gangsterShirt", {-0.32f, 1.2f, 0.08f}, {0.13f, 0.55f, 0.14f}, {-30, 0, 0}),
  };
  return parts;
}

const std::vector<VisualPart>& gangsterArmModel() {
  // From the shoulder: the arm hangs down −y, the axe's handle runs on along it.
  static const Parts parts = {
      box("gangsterShirt", {0, -0.25f, 0}, {0.13f, 0.5f, 0.14f}),
      cylinder("wood", {0, -0.8f, 0}, 0.07f, 0.9f),
      box("axeBlade", {0, -1.15f, 0.16f}, {0.05f, 0.38f, 0.32f}),
  };
  return parts;
}

// The barrel stands on y = 0 and is 0.9 high. The flame reaches from 0.7 to 1.3, so its base is
// hidden inside the rim.
const std::vector<VisualPart>& fireDrumModel() {
  static const Parts parts = {
      cylinder("barrel", {0, 0.45f, 0}, 0.6f, 0.9f),
      cylinder("barrelBand", {0, 0.7f, 0}, 0.62f, 0.06f),
      sphere("fire", {0, 1.0f, 0}, {0.5f, 0.6f, 0.5f}),
      sphere("hazardLight", {0.05f, 1.3f, 0.02f}, {0.25f, 0.4f, 0.25f}),
  };
  return parts;
}

// A cube of side 1 about the origin, so an object's scale is directly the beam's size. It grows
// both ways from the centre, which matters when placing one end.
const std::vector<VisualPart>& laserBeamModel() {
  static const Parts parts = {box("laserBeam", {0, 0, 0}, {1, 1, 1})};
  return parts;
}

} // namespace dr::game
