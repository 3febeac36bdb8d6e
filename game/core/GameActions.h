#pragma once
// The race's rebindable actions: their names (what settings files and the action map use), labels
// and default keys and controller buttons. The bike steers with steerLeft / steerRight (also the
// emulated tilt), punches and kicks with punch / kick, and pauses with pause (the Back key).

namespace dr {
class Input;
}

namespace dr::game::actions {

inline constexpr const char* steerLeft = "steerLeft";
inline constexpr const char* steerRight = "steerRight";
inline constexpr const char* punch = "punch";
inline constexpr const char* kick = "kick";
inline constexpr const char* pause = "pause";
// The weapons and consumables: the two melee swings, the gun, the boost and the shield.
inline constexpr const char* swingLeft = "swingLeft";
inline constexpr const char* swingRight = "swingRight";
inline constexpr const char* fire = "fire";
inline constexpr const char* boost = "boost";
inline constexpr const char* shield = "shield";

// Declares every action with its defaults on the input's action map (a binding already there is
// kept) and makes the steering pair drive the axis and the emulated tilt.
void declareGameActions(Input& input);

} // namespace dr::game::actions
