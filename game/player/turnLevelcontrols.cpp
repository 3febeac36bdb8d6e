/*
 * Binds the shared rider controller to the Harley's rules and hands it the addresses of the
 * class-level race fields.
 */
#include "game/player/turnLevelcontrols.h"

namespace dr::game {

turnLevelcontrols::turnLevelcontrols()
    : RiderController(harleyRiderRules(), {&startGame, &isdead, &levelClear, &timeover, &cash, &score,
                                           &audioSource, &soundOnce}) {}

void turnLevelcontrols::inspect(Inspector& in) {
  inspectShared(in);
  DR_OPERATION_ARG(in, crashPlayer);
  DR_OPERATION(in, revivalStart);
}

void turnLevelcontrols::onDestroy() {
  // The pointer belongs to the class, so only the instance owning the source clears it.
  if (audioSource && ownsAudioSource()) audioSource = nullptr;
}

} // namespace dr::game
