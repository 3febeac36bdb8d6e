// The rider controller's stunts: the one-wheel stunt asked for by the wheelie button and the
// rig mirrored for it.
#include "game/player/RiderController.h"

#include "game/player/RiderControllerDetail.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "game/content/RiderClips.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/ProfileRules.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurns.h"

#include <cmath>

namespace dr::game {

using namespace rider_detail;

// Runs when the stunt's time is up, through the delayed call made in requestStunt(). It ends the
// stunt state first, so the flags are cleared even under rules that pay nothing.
void RiderController::stuntOn() {
  // Brings back the flames that requestStunt() may have hidden, provided the boost is still on.
  if (shared::heavyBikeTurns::boostbool) setFlames(true);
  isStunting = false;
  if (auto* flags = ConstAndVarClass::find(engine())) flags->oneWheeling = false;
  if (!rules_.stuntEndPays) return;
  *cls_.score = saturatingAdd(*cls_.score, kStuntPay);
  if (engine().prefabs().has(scorePopup) && player) {
    if (SceneObject* popup = engine().instantiate(scorePopup, player->transform().position() + kPopupOffset,
                                                  identityRotation()))
      popup->setName("+50");
  }
}

void RiderController::requestStunt() {
  const RiderWeapons* w = weapons();
  if (w && w->attackRunning()) return; // the request waits for the weapon
  // Cleared only after the weapon test; clearing it earlier would lose the waiting request.
  stuntbool = false;
  auto* flags = ConstAndVarClass::find(engine());
  if (flags) flags->oneWheeling = true;
  isStunting = true;
  ClipPlayer* c = clips();
  // The end is scheduled even when the rig has no clip player, otherwise isStunting and
  // oneWheeling would stay set.
  const auto play = [&](const std::string& clip, float seconds) {
    if (c) c->play(clip);
    callAfter("stuntOn", seconds, [this] { stuntOn(); });
  };
  if (!rules_.desertStuntCycle || desertLevel != 1) {
    if (shared::heavyBikeTurns::boostbool) setFlames(false);
    play(oneWheeling, rules_.oneWheelingSeconds);
    return;
  }
  const int old = stuntCount;
  // Runs 1, 2, 3, 4 and back to 1: from 4, 4 + 1 reaches 5 and gives 1. The stunt is chosen by the
  // old value, so the first request uses 0.
  stuntCount = old + 1 >= 5 ? 1 : old + 1;
  if (shared::heavyBikeTurns::boostbool) {
    // A boosted request plays the one-wheel clip and restarts the cycle at 1.
    stuntCount = 1;
    play(oneWheeling, rules_.oneWheelingSeconds);
    return;
  }
  const DesertStunt& stunt = desertStuntFor(old);
  if (stunt.clip == "stunt2") mirrorForStunt();
  play(std::string(stunt.clip), stunt.seconds);
}

// Flips the rig only when its x scale has the wrong sign for its height band, so a repeated call
// changes nothing. At y = 10 a scale of -2 becomes 2 and then stays; at y = 15 a scale of 2
// becomes -2.
void RiderController::mirrorForStunt() {
  if (!player) return;
  Transform& t = player->transform();
  const float y = t.position().y;
  Vec3 s = t.localScale();
  if ((y > -5.495418f && y < 14.03454f && s.x <= -1.5f) || (y >= 14.03454f && y < 17.64518f && s.x >= 1.5f)) {
    s.x = -s.x;
    t.setLocalScale(s);
  }
}

} // namespace dr::game
