#include "game/rewards/OfferActions.h"

#include "engine/core/Engine.h"
#include "game/camera/PhycamViews.h"
#include "game/core/ProfileKeys.h"
#include "game/race/revivePlayer.h"

namespace dr::game {

void applyInRace(Engine& engine, const std::string& key) {
  if (key == keys::helmets) {
    if (revivePlayer* r = revivePlayer::find(engine)) r->reStartPlayer();
  } else if (key == keys::timers) {
    if (PhycamViews* cam = PhycamViews::instance) cam->closeTimerBundle();
  }
}

} // namespace dr::game
