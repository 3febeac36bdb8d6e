/*
 * Puts the game's time scale back to 1 on start.
 */
#include "game/menu/bikeSelection.h"

#include "engine/core/Engine.h"

namespace dr::game {

void bikeSelection::onStart() { engine().time().setScale(1.0f); }

} // namespace dr::game
