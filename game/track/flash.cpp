/*
 * Toggles both indicators together on a timer that onStart resets.
 */
#include "game/track/flash.h"

#include "engine/core/Engine.h"

namespace dr::game {

void flash::inspect(Inspector& in) {
  DR_FIELD(in, lit);
  DR_FIELD(in, timer);
}

void flash::onStart() {
  timer = 0.0f;
  light(false);
}

void flash::onFrame() {
  timer += engine().time().delta();
  if (timer < kPhase) return;
  // The excess carries over: 0.52 s leaves 0.02 s, so the rhythm does not drift.
  timer -= kPhase;
  light(!lit);
}

void flash::light(bool on) {
  lit = on;
  for (SceneObject* o : {leftIndicator, rightIndicator})
    if (o) o->setActive(on);
}

} // namespace dr::game
