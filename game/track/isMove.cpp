/*
 * Runs the per-frame part of a crossing: the housekeeping comes first and may end the crossing,
 * and only then do the wheels turn and the partner get its start through `translate`. The two free
 * functions also serve oppositeCar, so a change to them alters both vehicles. `partnerSent_` keeps
 * the start from repeating until the way back clears it.
 */
#include "game/track/isMove.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "game/core/RaceState.h"
#include "game/track/RoadPlayer.h"
#include "game/track/oppositeCar.h"

namespace dr::game {

float isMove::wheelSpeed(bool bike, bool /*low*/) { return bike ? 400.0f : 200.0f; }

void turnCrossingWheels(const std::array<SceneObject*, 4>& wheels, bool bike, bool low, float dt) {
  const float turn = isMove::wheelSpeed(bike, low) * dt;
  const Vec3 about = bike || low ? Vec3{0.0f, 0.0f, turn} : Vec3{turn, 0.0f, 0.0f};
  for (SceneObject* w : wheels)
    if (w) w->transform().rotate(about);
}

bool crossingHousekeeping(Component& vehicle, SceneObject*& player, Vec3 start) {
  SoundEmitter* sound = vehicle.object().get<SoundEmitter>();
  const auto quiet = [sound] {
    if (!sound) return;
    sound->source().pause();
    sound->setEnabled(false);
  };
  Transform& t = vehicle.transform();
  // With the vehicle at z 90 and the player at z 100 the difference is −10 and it goes back. This
  // can hold for many frames in a row, so what callers do on true must bear repeating.
  const bool back = roadPlayer(vehicle.engine(), player) &&
                    t.position().z - player->transform().position().z <= -isMove::kResetBehind;
  if (back) {
    t.setLocalPosition(start);
    quiet();
  }
  // Idle is the one mode that leaves the sound alone; nothing here switches it on again.
  if (!(shared::endlessmodeGraphics::gameMode == GameMode::Idle)) quiet();
  return back;
}

void isMove::inspect(Inspector& in) {
  DR_FIELD(in, rotateTire);
  DR_FIELD(in, startPosition);
  DR_FIELD(in, opposite);
  DR_FIELD(in, bike);
  DR_FIELD(in, low);
  DR_FIELD(in, crossings);
}

void isMove::onStart() {
  roadPlayer(engine(), player);
  startPosition = transform().localPosition();
  const std::string& name = object().name();
  bike = name.find("bike") != std::string::npos;
  low = name.find("Low") != std::string::npos;
  SceneObject* parent = object().parent();
  opposite = parent && parent->name().find("opposite") != std::string::npos;
  if (opposite && parent->transform().childCount() > 0)
    oppositeCarToMove = parent->transform().child(0)->object().get<oppositeCar>();
}

void isMove::onFrame() {
  if (crossingHousekeeping(*this, player, startPosition)) {
    rotateTire = false;
    partnerSent_ = false;
    if (smoke) smoke->setActive(false);
  }
  if (!rotateTire) return;
  turnCrossingWheels(wheels, bike, low, engine().time().delta());
  if (oppositeCarToMove && !partnerSent_) {
    partnerSent_ = true;
    oppositeCarToMove->translate = true;
  }
}

RoadItemStatus isMove::roadStatus() const {
  RoadItemStatus s;
  s.kind = "crossingCar";
  s.what = object().name();
  // The 0.01 tolerance absorbs float rounding, so a car put back at its start reads as waiting.
  const bool home = glm::length(transform().localPosition() - startPosition) < 0.01f;
  s.state = rotateTire ? "crossing" : home ? "waiting" : "stopped";
  return s;
}

} // namespace dr::game
