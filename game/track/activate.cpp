/*
 * Schedules a single delayed call at start; shown becomes true even without biker3.
 */
#include "game/track/activate.h"

#include "engine/core/SceneObject.h"

namespace dr::game {

void activate::inspect(Inspector& in) { DR_FIELD(in, shown); }

void activate::onStart() {
  callAfter("show", kDelay, [this] {
    if (biker3) biker3->setActive(true);
    shown = true;
  });
}

} // namespace dr::game
