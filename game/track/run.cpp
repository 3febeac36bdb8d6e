/*
 * Chains a start clip to an orbit through one delayed callback.
 */
#include "game/track/run.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "game/track/Rotate1.h"

namespace dr::game {

void run::inspect(Inspector& in) { DR_FIELD(in, orbiting); }

void run::onStart() {
  ClipPlayer* clips = object().get<ClipPlayer>();
  if (clips) clips->play("race1");
  // Without a ClipPlayer the length counts as 0, so the callback is due after 0.25 s.
  callAfter("orbit", (clips ? clips->length("race1") : 0.0f) + kAfter, [this] {
    if (Rotate1* orbit = object().get<Rotate1>()) orbit->setEnabled(true);
    orbiting = true;
  });
}

} // namespace dr::game
