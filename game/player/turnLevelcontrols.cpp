#include "game/player/turnLevelcontrols.h"

namespace dr::game {

turnLevelcontrols::turnLevelcontrols()
    : RiderController(harleyRiderRules(), {&startGame, &isdead, &levelClear, &timeover, &cash, &score,
                                           &audioSource, &soundOnce}) {}

void turnLevelcontrols::inspect(Inspector& in) {
  inspectShared(in);
  in.operation("crashPlayer", [this](const std::string& weapon) { crashPlayer(weapon); });
  in.operation("revivalStart", [this](const std::string&) { revivalStart(); });
}

void turnLevelcontrols::onDestroy() {
  if (audioSource && ownsAudioSource()) audioSource = nullptr;
}

} // namespace dr::game
