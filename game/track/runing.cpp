/*
 * Hands a rider over to a bike through one delayed callback after a start clip.
 */
#include "game/track/runing.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"

namespace dr::game {

void runing::inspect(Inspector& in) { DR_FIELD(in, seated); }

void runing::onStart() {
  ClipPlayer* clips = object().get<ClipPlayer>();
  if (clips) clips->play("race1");
  callAfter("seat", (clips ? clips->length("race1") : 0.0f) + kAfter, [this] {
    // Checked when the delay ends, not at start; with either one missing, seated stays false.
    if (!biker || !bike) return;
    biker->transform().setParent(&bike->transform());
    if (ClipPlayer* bikeClips = bike->get<ClipPlayer>()) bikeClips->play("heavyBike");
    seated = true;
  });
}

} // namespace dr::game
