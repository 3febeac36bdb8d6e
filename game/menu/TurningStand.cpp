/*
 * Adds speed times frame time as yaw; at 12, a 0.5 s frame turns 6 degrees.
 */
#include "game/menu/TurningStand.h"

#include "engine/core/Engine.h"

namespace dr::game {

void TurningStand::inspect(Inspector& in) { DR_FIELD(in, degreesPerSecond); }

void TurningStand::onFrame() { transform().rotate({0.0f, degreesPerSecond * engine().time().delta(), 0.0f}); }

} // namespace dr::game
