/*
 * Turns the car's z distance from the player into glow and a wake flag each frame, and derives the
 * reported state from the flags.
 */
#include "game/track/startMove.h"

#include "engine/core/Engine.h"
#include "game/track/RoadPlayer.h"

#include <algorithm>

namespace dr::game {

void startMove::inspect(Inspector& in) {
  DR_FIELD(in, startMoving);
  DR_FIELD(in, missileHit);
  DR_FIELD(in, hitCounter);
  DR_FIELD(in, laserBrightness);
  DR_FIELD(in, subtleBrightness);
  DR_FIELD(in, model);
}

void startMove::onStart() { roadPlayer(engine(), player); }

void startMove::glow(SceneObject* flare, float& brightness, bool close) {
  // Climbs from 0.15 by 0.01 a frame, so the 0.33 cap takes about 18 frames; leaving the range
  // drops it back at once.
  brightness = close ? std::min(kGlowMax, brightness + kGlowStep) : kGlowIdle;
  if (flare) flare->transform().setLocalScale(Vec3(brightness * 3.0f));
}

void startMove::onFrame() {
  if (!roadPlayer(engine(), player)) return;
  const float dz = transform().position().z - player->transform().position().z;
  const bool close = dz >= -0.5f && dz <= 10.0f;
  glow(laser, laserBrightness, close);
  glow(subtle, subtleBrightness, close);
  // There is no lower bound, so a car the player has passed stays awake.
  startMoving = !missileHit && dz <= kWakeDistance;
}

RoadItemStatus startMove::roadStatus() const {
  RoadItemStatus s;
  s.kind = object().name().rfind("targetCar", 0) == 0 ? "targetCar" : "laneCar";
  s.what = model;
  const SceneObject* body = transform().childCount() > 0 ? &transform().child(0)->object() : nullptr;
  // The first match wins: a wreck whose body is hidden reads "wrecked", not "cleared".
  s.state = missileHit                     ? "wrecked"
            : !body || !body->activeSelf() ? "cleared"
            : startMoving                  ? "driving"
                                           : "waiting";
  return s;
}

} // namespace dr::game
