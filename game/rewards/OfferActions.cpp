/*
 * Maps the profile key of a granted offer to its effect in the running race; an unlisted key, or a
 * target absent from the scene, changes nothing.
 */
#include "game/rewards/OfferActions.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiImage.h"
#include "game/camera/PhycamViews.h"
#include "game/combat/weaponAI.h"
#include "game/core/ProfileKeys.h"
#include "game/race/revivePlayer.h"

namespace dr::game {

void applyInRace(Engine& engine, const std::string& key) {
  if (key == keys::helmets) {
    // Bypasses revival, so no stored helmet is deducted here. Outside the Revival state the call
    // does nothing.
    if (revivePlayer* r = revivePlayer::find(engine)) r->reStartPlayer();
  } else if (key == keys::timers) {
    if (PhycamViews* cam = PhycamViews::instance) cam->closeTimerBundle();
  } else if (key == keys::boosts || key == keys::shields || key == keys::ammos || key == keys::missile) {
    SceneObject* player = engine.findWithTag("Player");
    weaponAI* weapons = player ? player->get<weaponAI>() : nullptr;
    if (!weapons) return;
    if (key == keys::boosts && weapons->boostFG) weapons->boostFG->setFillAmount(1.0f);
    weapons->closeBundle();
  }
}

} // namespace dr::game
