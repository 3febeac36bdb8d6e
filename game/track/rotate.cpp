/*
 * Adds the same step whatever the frame time, so turning speed follows the frame rate.
 */
#include "game/track/rotate.h"

#include "engine/core/Transform.h"

namespace dr::game {

void rotate::onFrame() { transform().rotate({0.0f, kDegreesPerFrame, 0.0f}, Space::Self); }

} // namespace dr::game
