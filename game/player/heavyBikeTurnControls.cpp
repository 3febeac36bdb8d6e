#include "game/player/heavyBikeTurnControls.h"

namespace dr::game {

heavyBikeTurnControls::heavyBikeTurnControls()
    : RiderController(heavyRiderRules(),
                      {&startGame, &isdead, &levelClear, &timeover, &cash, &score, &audioSource, nullptr}) {}

void heavyBikeTurnControls::inspect(Inspector& in) {
  inspectShared(in);
  in.operation("CrashPlayer", [this](const std::string& weapon) { CrashPlayer(weapon); });
  in.operation("RevivalStart", [this](const std::string&) { RevivalStart(); });
}

void heavyBikeTurnControls::onDestroy() {
  if (audioSource && ownsAudioSource()) audioSource = nullptr;
}

} // namespace dr::game
