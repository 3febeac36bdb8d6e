/*
 * Recycles one prop along the road by jumping it forward whenever the player has passed it.
 */
#include "game/track/staminaBarCollision.h"

#include "engine/core/Engine.h"
#include "game/player/RiderLookup.h"
#include "game/track/RoadPlayer.h"

namespace dr::game {

void staminaBarCollision::onStart() {
  roadPlayer(engine(), player);
  const std::string& scene = engine().sceneName();
  if ((scene == "level5" || scene == "KnockOut") && player)
    if (SceneObject* rider = activeRiderOf(player)) player = rider;
}

void staminaBarCollision::onFrame() {
  if (!roadPlayer(engine(), player)) return;
  const float z = transform().position().z;
  // With the player at z 100, a prop at 99.5 stays and one at 99.4 goes to 499.4, counted from its
  // own z.
  if (z - player->transform().position().z >= -0.5f) return;
  const float x = xAxisLanes[static_cast<std::size_t>(engine().gameplayRandom().range(0, 3))];
  transform().setPosition({x, kHeight, z + distance});
}

} // namespace dr::game
