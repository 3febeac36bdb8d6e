/*
 * Drives the partner car while `translate` is set, after the housekeeping it shares with isMove
 * has had the chance to send it back and clear that flag.
 */
#include "game/track/oppositeCar.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "game/core/RaceState.h"
#include "game/track/RoadPlayer.h"
#include "game/track/isMove.h"

namespace dr::game {

void oppositeCar::inspect(Inspector& in) {
  DR_FIELD(in, translate);
  DR_FIELD(in, rotateTire);
  DR_FIELD(in, startPosition);
}

void oppositeCar::onStart() {
  roadPlayer(engine(), player);
  startPosition = transform().localPosition();
  const std::string& name = object().name();
  bike = name.find("bike") != std::string::npos;
  low = name.find("Low") != std::string::npos;
}

void oppositeCar::onFrame() {
  if (crossingHousekeeping(*this, player, startPosition)) translate = false;
  // A paused race holds it where it is.
  if (!translate || engine().time().delta() <= 0.0f) return;
  // The step does not shrink with the frame time, so the zero-delta test above is what stops it in
  // a pause. A physics step of 0.02 s would give 1 unit per frame.
  const float step = kSpeed * engine().time().fixedStep();
  transform().translate(bike || low ? Vec3{step, 0.0f, 0.0f} : Vec3{0.0f, 0.0f, -step});
  turnCrossingWheels(wheels, bike, low, engine().time().delta());
}

} // namespace dr::game
