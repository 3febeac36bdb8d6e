#pragma once
// The wheel every bike of the race rides on: 0.3 m, on a strut that gives 0.1 m under its share of
// the bike's weight (so that the bike's root rests at road level) with a little under critical
// damping, firm grip, and a motor that carries the bike at 0.064 m/s per N·m of torque. The tyres
// pull at the centre of mass, 0.15 m up, so that neither the motor nor the brake tips the bike.

namespace dr {
class SceneObject;
class WheelCollider;
} // namespace dr

namespace dr::game {

inline constexpr float kBikeCentreOfMassHeight = 0.15f;

// `share` of `massKg` rests on this wheel.
WheelCollider& addBikeWheel(SceneObject& at, float massKg, float share);

} // namespace dr::game
