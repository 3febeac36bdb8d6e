#pragma once
// Small helpers the race cameras share.

namespace dr::game {

// Moves an angle in degrees towards `target` along the shorter way round, as a critically damped
// spring with the given smoothing time; `velocity` (degrees per second) carries the spring's state
// between calls. A smoothing time of 0 or less jumps to the target.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaSeconds);
// The same spring for a plain value, without the turn.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaSeconds);

} // namespace dr::game
