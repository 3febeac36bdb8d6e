/*
 * Ties the shared rider controller to the heavy bike's rules and class-level fields, which it
 * reaches through pointers.
 */
#include "game/player/heavyBikeTurnControls.h"

namespace dr::game {

heavyBikeTurnControls::heavyBikeTurnControls()
    : RiderController(heavyRiderRules(),
                      {&startGame, &isdead, &levelClear, &timeover, &cash, &score, &audioSource, nullptr}) {}

void heavyBikeTurnControls::inspect(Inspector& in) {
  inspectShared(in);
  DR_OPERATION_ARG(in, CrashPlayer);
  DR_OPERATION(in, RevivalStart);
}

void heavyBikeTurnControls::onDestroy() {
  // The pointer is class-level and would outlive this rider's source.
  if (audioSource && ownsAudioSource()) audioSource = nullptr;
}

} // namespace dr::game
