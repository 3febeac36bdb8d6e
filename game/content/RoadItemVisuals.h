#pragma once
// Models of what rides the road with the player: the six supply pickups, each shaped like what it
// gives (a clock, a rocket, a bullet box, a shield, a flame, a helmet) inside a glowing halo; the
// magnet; a coin; the spark bursts; and the four kinds of traffic with their silhouettes (a saloon,
// a pickup truck, a van, a bus). Parts as in Visuals.h; a model stands on y = 0 at its origin
// unless said otherwise; a vehicle's nose points to +z.

#include "game/content/Visuals.h"

#include <string_view>

namespace dr::game {

// A pickup's model by its kind in its name ("Clock", "missile", "ammo", "shield", "boost pickup",
// "life pickup"), centred on its origin (it hovers and turns).
const std::vector<VisualPart>& pickupModel(std::string_view name);
const std::vector<VisualPart>& pickupHaloModel();
const std::vector<VisualPart>& magnetModel();
const std::vector<VisualPart>& coinModel();      // centred, upright, facing the road
const std::vector<VisualPart>& coinSparkModel(); // the glint round a coin
// Sparks that fly out from the origin (ParticleBurst swells and spreads them), in `material`.
std::vector<VisualPart> sparkBurstModel(const char* material);
const std::vector<VisualPart>& brakeSmokeModel();

enum class TrafficKind { Saloon, PickupTruck, Van, Bus };
inline constexpr int kTrafficKinds = 4;

struct TrafficShape {
  TrafficKind kind;
  const char* name; // "saloon", "pickup", "van", "bus"
  Vec3 size;        // the collider: width, height, length
  float wheelX;     // wheel centres across, either side
  float wheelZ;     // and along, front and back
  float wheelRadius;
};

// The kind for the n-th car of the road: mostly saloons, a pickup or a van now and then, a bus
// now and again.
TrafficKind trafficKindFor(int serial);
const TrafficShape& trafficShape(TrafficKind kind);
// The body without its wheels (the wheels are their own parts so they can turn); `paint` 0..3.
std::vector<VisualPart> trafficBodyModel(TrafficKind kind, int paint);
const std::vector<VisualPart>& trafficWheelModel(float radius);
const std::vector<VisualPart>& indicatorModel();
const std::vector<VisualPart>& spotlightModel(); // a beam ahead of a headlamp, along +z

} // namespace dr::game
