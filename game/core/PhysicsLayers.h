#pragma once
// The physics layers the race uses (0..31; layer 2 is skipped by plain raycasts).

namespace dr::game::layers {

inline constexpr int IntroDummy = 2;     // the intro's dummy bikes; their landing ray skips them
inline constexpr int Rivals = 8;         // rival bikes; hit by attack rays and the bike's forward rays
inline constexpr int RivalAvoidance = 9; // seen by the rivals' avoidance rays: the player's bike
inline constexpr int Ahead = 11;         // gangsters and ramps the bike's forward rays look for
inline constexpr int PushedBack = 14;    // traffic and obstacles moved back on contact
inline constexpr int Debris = 15;        // wreck pieces and ragdolls: the road only, never a rider

} // namespace dr::game::layers
