/*
 * Turns pickup names, traffic kinds and paint numbers into lists of primitive parts, each a mesh,
 * a material, a position, a rotation in degrees and a size. Fixed models are function-local
 * statics, built on the first call and handed out by reference, so callers share one copy. Models
 * that vary with a material or a paint are built afresh and returned by value. Traffic goes from a
 * serial number to a kind, from the kind to its shape, and from shape and paint to a body; wheels
 * are separate and cached by radius.
 */
#include "game/content/RoadItemVisuals.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace dr::game {

namespace {

// The search is case-sensitive: "Clock" needs its capital, while the other pickup words are
// matched in lower case.
bool has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// A disc facing the road (the cylinder's axis along z).
VisualPart disc(const char* material, Vec3 at, float diameter, float thickness) {
  // The size acts along the cylinder's own axes before the turn, so the thickness goes in the y
  // slot; the quarter turn about x then brings that axis onto z.
  return {"cylinder", material, at, {90, 0, 0}, {diameter, thickness, diameter}};
}

// The layers step towards -z, the front of the clock: the rim ends at z = -0.05, the dial at
// -0.08, and the hands fill -0.08 to -0.10. Moving one layer means moving those in front of it, or
// it is swallowed.
const std::vector<VisualPart>& clockModel() {
  static const std::vector<VisualPart> parts = {
      disc("pickupWhite", {0, 0, 0}, 0.78f, 0.10f),
      disc("clockFace", {0, 0, -0.06f}, 0.64f, 0.04f),
      {"box", "pickupDark", {0, 0.13f, -0.09f}, {0, 0, 0}, {0.05f, 0.26f, 0.02f}},
      {"box", "pickupDark", {0.09f, 0, -0.09f}, {0, 0, 0}, {0.18f, 0.05f, 0.02f}},
      {"sphere", "pickupWhite", {-0.24f, 0.40f, 0}, {0, 0, 0}, {0.18f, 0.18f, 0.12f}},
      {"sphere", "pickupWhite", {0.24f, 0.40f, 0}, {0, 0, 0}, {0.18f, 0.18f, 0.12f}},
      {"box", "pickupWhite", {-0.22f, -0.42f, 0}, {0, 0, 25}, {0.06f, 0.14f, 0.06f}},
      {"box", "pickupWhite", {0.22f, -0.42f, 0}, {0, 0, -25}, {0.06f, 0.14f, 0.06f}},
  };
  return parts;
}

// The two side fins mirror each other in x and in the sign of their z turn. The third stands at
// +z, so it leans about x and has its thin side along x instead.
const std::vector<VisualPart>& rocketModel() {
  static const std::vector<VisualPart> parts = {
      {"cylinder", "pickupWhite", {0, 0, 0}, {0, 0, 0}, {0.22f, 0.62f, 0.22f}},
      {"sphere", "magnetRed", {0, 0.34f, 0}, {0, 0, 0}, {0.22f, 0.30f, 0.22f}},
      {"box", "pickupCyan", {0.14f, -0.24f, 0}, {0, 0, -20}, {0.16f, 0.22f, 0.03f}},
      {"box", "pickupCyan", {-0.14f, -0.24f, 0}, {0, 0, 20}, {0.16f, 0.22f, 0.03f}},
      {"box", "pickupCyan", {0, -0.24f, 0.14f}, {20, 0, 0}, {0.03f, 0.22f, 0.16f}},
      {"sphere", "flame", {0, -0.42f, 0}, {0, 0, 0}, {0.16f, 0.24f, 0.16f}},
  };
  return parts;
}

// The crate's top is at y = -0.18 + 0.17 = -0.01, which is also where the cartridges start (0.12 -
// 0.13), so they stand on it. Raising or resizing the crate means shifting cartridges and tips
// too.
const std::vector<VisualPart>& bulletBoxModel() {
  static const std::vector<VisualPart> parts = {
      {"box", "truckTeal", {0, -0.18f, 0}, {0, 0, 0}, {0.70f, 0.34f, 0.42f}},
      {"box", "pickupGreen", {0, -0.18f, -0.22f}, {0, 0, 0}, {0.40f, 0.12f, 0.02f}},
      {"cylinder", "coinGold", {-0.20f, 0.12f, 0}, {0, 0, 0}, {0.13f, 0.26f, 0.13f}},
      {"cylinder", "coinGold", {0, 0.12f, 0}, {0, 0, 0}, {0.13f, 0.26f, 0.13f}},
      {"cylinder", "coinGold", {0.20f, 0.12f, 0}, {0, 0, 0}, {0.13f, 0.26f, 0.13f}},
      {"sphere", "pickupWhite", {-0.20f, 0.27f, 0}, {0, 0, 0}, {0.13f, 0.16f, 0.13f}},
      {"sphere", "pickupWhite", {0, 0.27f, 0}, {0, 0, 0}, {0.13f, 0.16f, 0.13f}},
      {"sphere", "pickupWhite", {0.20f, 0.27f, 0}, {0, 0, 0}, {0.13f, 0.16f, 0.13f}},
  };
  return parts;
}

// The box turned by 45 degrees gives the shield its point: half its diagonal is about 0.30, so the
// tip reaches y = -0.50. The white cross starts at z = -0.04, just where the plate's front ends.
const std::vector<VisualPart>& shieldModel() {
  static const std::vector<VisualPart> parts = {
      disc("pickupCyan", {0, 0.08f, 0}, 0.70f, 0.08f),
      {"box", "pickupCyan", {0, -0.20f, 0}, {0, 0, 45}, {0.42f, 0.42f, 0.08f}},
      {"box", "pickupWhite", {0, 0.02f, -0.05f}, {0, 0, 0}, {0.10f, 0.50f, 0.02f}},
      {"box", "pickupWhite", {0, 0.10f, -0.05f}, {0, 0, 0}, {0.40f, 0.10f, 0.02f}},
  };
  return parts;
}

// The three spheres nest (0.46, 0.30 and 0.14 across) from the outer flame to a white core. The
// capsules are the tongues; the signs of the side ones' turns make them lean outwards.
const std::vector<VisualPart>& flameModel() {
  static const std::vector<VisualPart> parts = {
      {"sphere", "flame", {0, -0.16f, 0}, {0, 0, 0}, {0.46f, 0.46f, 0.46f}},
      {"sphere", "fire", {0, -0.14f, 0}, {0, 0, 0}, {0.30f, 0.30f, 0.30f}},
      {"capsule", "flame", {0, 0.14f, 0}, {0, 0, 0}, {1.1f, 0.55f, 1.1f}},
      {"capsule", "flame", {0.12f, 0.10f, 0}, {0, 0, -18}, {0.6f, 0.40f, 0.6f}},
      {"capsule", "flame", {-0.12f, 0.08f, 0}, {0, 0, 18}, {0.6f, 0.36f, 0.6f}},
      {"sphere", "pickupWhite", {0, -0.12f, 0}, {0, 0, 0}, {0.14f, 0.14f, 0.14f}},
  };
  return parts;
}

// This is also what pickupModel falls back on. The visor is on the -z side, the same front as the
// clock's dial.
const std::vector<VisualPart>& helmetModel() {
  static const std::vector<VisualPart> parts = {
      {"sphere", "pickupGreen", {0, 0.04f, 0}, {0, 0, 0}, {0.62f, 0.58f, 0.66f}},
      {"box", "pickupGreen", {0, -0.20f, 0.04f}, {0, 0, 0}, {0.56f, 0.10f, 0.52f}},
      {"box", "visor", {0, 0.0f, -0.30f}, {0, 0, 0}, {0.44f, 0.16f, 0.04f}},
      {"box", "pickupWhite", {0, 0.30f, 0}, {0, 0, 0}, {0.08f, 0.04f, 0.56f}},
  };
  return parts;
}

} // namespace

// The first match wins, so a name holding two of these words takes the earlier one. "life pickup"
// matches none of the tests and reaches the helmet by falling through, as does an empty or unknown
// name.
const std::vector<VisualPart>& pickupModel(std::string_view name) {
  if (has(name, "Clock")) return clockModel();
  if (has(name, "missile")) return rocketModel();
  if (has(name, "ammo")) return bulletBoxModel();
  if (has(name, "shield")) return shieldModel();
  if (has(name, "boost")) return flameModel();
  return helmetModel();
}

// The disc is placed relative to the pickup's centre, not to the road, so its clearance depends on
// the height at which the pickup hovers.
const std::vector<VisualPart>& pickupHaloModel() {
  static const std::vector<VisualPart> parts = {
      {"sphere", "pickupHalo", {0, 0, 0}, {0, 0, 0}, {1.15f, 1.15f, 1.15f}},
      // A glow on the road under it, clear of the road's surface (no two surfaces at one depth).
      {"cylinder", "pickupHalo", {0, -0.55f, 0}, {0, 0, 0}, {1.1f, 0.02f, 1.1f}},
  };
  return parts;
}

// A horseshoe open at the bottom: the legs' outer faces lie at 0.22 + 0.08 = 0.30, half the
// bridge's width of 0.60. The white tips are 0.01 thicker than the legs, so their faces do not
// coincide where they overlap. The halo is part of this model, unlike a pickup's.
const std::vector<VisualPart>& magnetModel() {
  static const std::vector<VisualPart> parts = {
      {"box", "magnetRed", {-0.22f, -0.05f, 0}, {0, 0, 0}, {0.16f, 0.50f, 0.16f}},
      {"box", "magnetRed", {0.22f, -0.05f, 0}, {0, 0, 0}, {0.16f, 0.50f, 0.16f}},
      {"box", "magnetRed", {0, 0.24f, 0}, {0, 0, 0}, {0.60f, 0.16f, 0.16f}},
      {"box", "pickupWhite", {-0.22f, -0.36f, 0}, {0, 0, 0}, {0.17f, 0.14f, 0.17f}},
      {"box", "pickupWhite", {0.22f, -0.36f, 0}, {0, 0, 0}, {0.17f, 0.14f, 0.17f}},
      {"sphere", "pickupHalo", {0, 0, 0}, {0, 0, 0}, {1.1f, 1.1f, 1.1f}},
  };
  return parts;
}

// The white disc's back and the gold disc's front meet at z = -0.035, so it lies on the coin's -z
// face only.
const std::vector<VisualPart>& coinModel() {
  static const std::vector<VisualPart> parts = {
      disc("coinGold", {0, 0, 0}, 0.46f, 0.07f),
      disc("pickupWhite", {0, 0, -0.04f}, 0.22f, 0.01f),
  };
  return parts;
}

// At 0.62 across it is wider than the 0.46 coin, so it shows all round the edge.
const std::vector<VisualPart>& coinSparkModel() {
  static const std::vector<VisualPart> parts = {
      {"sphere", "coinSpark", {0, 0, 0}, {0, 0, 0}, {0.62f, 0.62f, 0.62f}},
  };
  return parts;
}

std::vector<VisualPart> sparkBurstModel(const char* material) {
  std::vector<VisualPart> parts;
  constexpr int kSparks = 8;
  for (int i = 0; i < kSparks; ++i) {
    // Eight sparks at steps of 45 degrees round the y axis.
    const float a = 6.2831853f * static_cast<float>(i) / kSparks;
    // Alternate sparks point up and down, so the burst is not a flat ring. Normalising then puts
    // each one 0.3 from the origin whatever its slope: spark 0 goes from (1, 0.5, 0) to about
    // (0.27, 0.13, 0).
    const float up = i % 2 == 0 ? 0.5f : -0.2f;
    parts.push_back({"sphere",
                     material,
                     glm::normalize(Vec3{std::cos(a), up, std::sin(a)}) * 0.3f,
                     {0, 0, 0},
                     Vec3(0.16f)});
  }
  return parts;
}

// The first puff spans y = 0 to 0.6 and so rests on the ground; the other two sit higher, to
// either side and further back, which gives the cloud a trailing shape.
const std::vector<VisualPart>& brakeSmokeModel() {
  static const std::vector<VisualPart> parts = {
      {"sphere", "smoke", {0, 0.3f, 0}, {0, 0, 0}, {1.0f, 0.6f, 1.0f}},
      {"sphere", "smoke", {0.5f, 0.45f, -0.4f}, {0, 0, 0}, {0.9f, 0.7f, 0.9f}},
      {"sphere", "smoke", {-0.5f, 0.4f, -0.5f}, {0, 0, 0}, {0.8f, 0.6f, 0.8f}},
  };
  return parts;
}

// The kind depends on the serial alone, so the same serial gives the same vehicle. One round of
// eight holds four saloons, two pickup trucks, a van and a bus.
TrafficKind trafficKindFor(int serial) {
  static constexpr std::array<TrafficKind, 8> kRotation = {
      TrafficKind::Saloon, TrafficKind::PickupTruck, TrafficKind::Saloon, TrafficKind::Van,
      TrafficKind::Saloon, TrafficKind::Bus,         TrafficKind::Saloon, TrafficKind::PickupTruck};
  // In C++ the remainder of a negative number is negative, so 8 is added before the second
  // remainder: serial -1 gives -1, then 7, the last entry, instead of an index below zero.
  return kRotation[static_cast<std::size_t>(((serial % 8) + 8) % 8)];
}

// The rows are indexed by the enum's value without a bounds check, so their order must match
// TrafficKind, and a new kind needs a row here as well as a larger kTrafficKinds.
const TrafficShape& trafficShape(TrafficKind kind) {
  static const std::array<TrafficShape, kTrafficKinds> shapes = {{
      {TrafficKind::Saloon, "saloon", {1.8f, 1.4f, 4.2f}, 0.85f, 1.35f, 0.34f},
      {TrafficKind::PickupTruck, "pickup", {1.9f, 1.7f, 4.8f}, 0.90f, 1.60f, 0.40f},
      {TrafficKind::Van, "van", {1.9f, 2.1f, 4.6f}, 0.88f, 1.50f, 0.38f},
      {TrafficKind::Bus, "bus", {2.1f, 2.9f, 7.2f}, 0.95f, 2.55f, 0.48f},
  }};
  return shapes[static_cast<std::size_t>(kind)];
}

// Width and length follow the shape, but the heights are written out by hand: changing size.y in
// trafficShape does not change the body drawn here.
std::vector<VisualPart> trafficBodyModel(TrafficKind kind, int paint) {
  static const char* saloonPaints[] = {"carRed", "carBlue", "carWhite", "carGreen"};
  // Brings any paint number into 0..3, negatives included (-1 gives 3). The saloon uses all four
  // values, the pickup truck and the van only whether it is odd, and the bus ignores it.
  const int p = ((paint % 4) + 4) % 4;
  const TrafficShape& s = trafficShape(kind);
  const float w = s.size.x, l = s.size.z, halfL = 0.5f * l;
  std::vector<VisualPart> parts;
  // Appends to `parts`, so it has to be called after a case has assigned its list; the assignment
  // would wipe out lamps added earlier. Each lamp is centred 0.01 beyond the body's end and is
  // 0.04 thick, so it stands 0.03 proud of the paint.
  const auto lamps = [&](float y) {
    parts.push_back({"box", "lamp", {-0.34f * w, y, halfL + 0.01f}, {0, 0, 0}, {0.2f * w, 0.14f, 0.04f}});
    parts.push_back({"box", "lamp", {0.34f * w, y, halfL + 0.01f}, {0, 0, 0}, {0.2f * w, 0.14f, 0.04f}});
    parts.push_back(
        {"box", "tailLamp", {-0.34f * w, y + 0.05f, -halfL - 0.01f}, {0, 0, 0}, {0.2f * w, 0.12f, 0.04f}});
    parts.push_back(
        {"box", "tailLamp", {0.34f * w, y + 0.05f, -halfL - 0.01f}, {0, 0, 0}, {0.2f * w, 0.12f, 0.04f}});
  };
  switch (kind) {
  case TrafficKind::Saloon: {
    const char* body = saloonPaints[p];
    // The glass is 0.04 wider than the cabin but shorter and lower, so it shows as side windows
    // only, standing out 0.02 on each side.
    parts = {
        {"box", body, {0, 0.62f, 0}, {0, 0, 0}, {w, 0.65f, l}},
        {"box", body, {0, 1.18f, -0.25f}, {0, 0, 0}, {w - 0.2f, 0.55f, 2.2f}},
        {"box", "glass", {0, 1.18f, -0.25f}, {0, 0, 0}, {w - 0.16f, 0.42f, 2.05f}},
    };
    lamps(0.7f);
    break;
  }
  case TrafficKind::PickupTruck: {
    const char* body = p % 2 == 0 ? "truckTeal" : "carRed";
    // The side walls are inset by half their thickness, which keeps their outer faces flush with
    // the body. The bed's floor starts at y = 1.07, exactly the top of the lower body (0.72 +
    // 0.35).
    parts = {
        {"box", body, {0, 0.72f, 0}, {0, 0, 0}, {w, 0.70f, l}},
        // The cab up front, the open bed behind with its low walls.
        {"box", body, {0, 1.40f, 0.85f}, {0, 0, 0}, {w - 0.1f, 0.66f, 1.6f}},
        {"box", "glass", {0, 1.44f, 1.66f}, {-12, 0, 0}, {w - 0.3f, 0.46f, 0.04f}},
        {"box", "glass", {0, 1.44f, 0.85f}, {0, 0, 0}, {w - 0.06f, 0.40f, 1.3f}},
        {"box", "cargoBed", {0, 1.08f, -1.2f}, {0, 0, 0}, {w - 0.3f, 0.02f, 2.2f}},
        {"box", body, {0, 1.28f, -halfL + 0.06f}, {0, 0, 0}, {w, 0.40f, 0.10f}},
        {"box", body, {-0.5f * w + 0.05f, 1.28f, -1.2f}, {0, 0, 0}, {0.1f, 0.40f, 2.3f}},
        {"box", body, {0.5f * w - 0.05f, 1.28f, -1.2f}, {0, 0, 0}, {0.1f, 0.40f, 2.3f}},
    };
    lamps(0.82f);
    break;
  }
  case TrafficKind::Van: {
    const char* body = p % 2 == 0 ? "vanWhite" : "carBlue";
    // The tall box is 0.4 shorter than the van and shifted back by 0.2, so its rear is flush and
    // its front stops 0.4 short of the nose; the low box fills that gap as a bonnet.
    parts = {
        {"box", body, {0, 1.15f, -0.2f}, {0, 0, 0}, {w, 1.80f, l - 0.4f}},
        {"box", body, {0, 0.65f, halfL - 0.35f}, {0, 0, 0}, {w, 0.80f, 0.7f}},
        {"box", "glass", {0, 1.45f, halfL - 0.42f}, {-25, 0, 0}, {w - 0.2f, 0.70f, 0.04f}},
        {"box", "glass", {0, 1.55f, 1.2f}, {0, 0, 0}, {w + 0.02f, 0.45f, 0.9f}},
        {"box", "carBlue", {0, 1.0f, -0.4f}, {0, 0, 0}, {w + 0.02f, 0.18f, l - 1.4f}},
    };
    lamps(0.75f);
    break;
  }
  case TrafficKind::Bus: {
    // The window band and the black stripe are 0.02 wider than the body so that they show on its
    // sides. The grey roof unit is sunk 0.01 into the roof at y = 2.90, leaving no gap.
    parts = {
        {"box", "busYellow", {0, 1.65f, 0}, {0, 0, 0}, {w, 2.50f, l}},
        {"box", "glass", {0, 2.15f, -0.3f}, {0, 0, 0}, {w + 0.02f, 0.75f, l - 1.8f}},
        {"box", "glass", {0, 2.0f, halfL}, {0, 0, 0}, {w - 0.25f, 1.1f, 0.04f}},
        {"box", "paintBlack", {0, 1.2f, 0}, {0, 0, 0}, {w + 0.02f, 0.12f, l}},
        {"box", "paintGrey", {0, 2.95f, -0.5f}, {0, 0, 0}, {w - 0.6f, 0.12f, 1.6f}},
    };
    lamps(0.8f);
    break;
  }
  }
  return parts;
}

// Keyed by whole thousandths, since floats make poor map keys; 0.3402 and 0.3407 share key 340 and
// get the model of whichever came first. A std::map does not move its entries, so references
// returned earlier stay valid when others are added.
const std::vector<VisualPart>& trafficWheelModel(float radius) {
  static std::map<int, std::vector<VisualPart>> cache;
  const int key = static_cast<int>(radius * 1000.0f);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // The axle runs along x. The chrome hub has half the tyre's diameter and is 0.02 wider, so it
  // shows on both faces of the wheel.
  return cache[key] = {{"wheel", "tyre", {0, 0, 0}, {0, 0, 0}, {0.3f, 2.0f * radius, 2.0f * radius}},
                       {"wheel", "chrome", {0, 0, 0}, {0, 0, 0}, {0.32f, radius, radius}}};
}

// Both parts are centred on the origin, so the model is to be placed at the lamp itself, not on
// the ground.
const std::vector<VisualPart>& indicatorModel() {
  static const std::vector<VisualPart> parts = {
      {"box", "indicator", {0, 0, 0}, {0, 0, 0}, {0.16f, 0.12f, 0.06f}},
      {"sphere", "headlampGlow", {0, 0, 0}, {0, 0, 0}, {0.45f, 0.45f, 0.45f}},
  };
  return parts;
}

// The cylinder is 3.2 long and centred at z = 1.6, so the beam starts at the lamp (z = 0). After
// the quarter turn its own z size is the height: 0.7 wide, 0.35 high.
const std::vector<VisualPart>& spotlightModel() {
  static const std::vector<VisualPart> parts = {
      {"cylinder", "headlampGlow", {0, -0.2f, 1.6f}, {90, 0, 0}, {0.7f, 3.2f, 0.35f}},
  };
  return parts;
}

} // namespace dr::game
