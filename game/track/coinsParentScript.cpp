/*
 * Reuses one group of coins by moving it ahead whenever the bike has left it behind. resetChild is
 * the signal to the coins, which poll it in their own onFrame, so it is held for a while and then
 * dropped by a delayed resetOff. For the road status, coinsLeft reads the coins' animationOnce
 * back.
 */
#include "game/track/coinsParentScript.h"

#include "engine/core/Engine.h"
#include "game/track/RoadPlayer.h"
#include "game/track/coinManager.h"

#include <string>

namespace dr::game {

void coinsParentScript::inspect(Inspector& in) {
  DR_FIELD(in, resetChild);
  DR_FIELD(in, lowerRange);
  DR_FIELD(in, upperRange);
  DR_FIELD(in, xValue);
  DR_FIELD(in, recycled);
  DR_OPERATION(in, resetOff);
}

void coinsParentScript::onStart() { roadPlayer(engine(), player); }

void coinsParentScript::onFrame() {
  if (!roadPlayer(engine(), player)) return;
  const Vec3 at = transform().position();
  // With the group at z 100 the bike must be beyond 120; the group then goes to 300 and this test
  // fails until the bike is beyond 320.
  if (player->transform().position().z <= at.z + kPassedBy) return;
  resetChild = true;
  ++recycled;
  xValue = engine().gameplayRandom().range(lowerRange, upperRange);
  transform().setPosition({xValue, at.y, at.z + kAhead});
  if (levelClearCheckPoint && levelClearCheckPoint->transform().position().z - (at.z + kAhead) < 0.0f)
    object().setActive(false);
  callAfter("resetOff", kResetSeconds, [this] { resetOff(); });
}

int coinsParentScript::coinsLeft() const {
  int left = 0;
  // Coins are looked for two levels down, because each sits in a holder of its own.
  for (Transform* holder : transform().children())
    for (Transform* c : holder->children())
      if (const coinManager* coin = c->object().get<coinManager>(); coin && coin->animationOnce) ++left;
  return left;
}

RoadItemStatus coinsParentScript::roadStatus() const {
  RoadItemStatus s;
  s.kind = "coins";
  const int left = coinsLeft();
  s.what = std::to_string(left) + " coins";
  s.state = resetChild ? "recycling" : left > 0 ? "waiting" : "collected";
  s.collectable = left > 0;
  s.halfWidth = 0.4f;
  return s;
}

} // namespace dr::game
