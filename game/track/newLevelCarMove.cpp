/*
 * Splits a traffic car in two: the root carries its position along and across the road, while the
 * body leans. Lane changes form a loop: chooseLane turns the moveTowardLane flags into `target`,
 * checkForIndicator sets the direction, changeLane slides there, and laneReset, 20 s after the
 * choice, sets the next flags. The loop depends on `startMoving` alone, so it goes on after
 * `keepMoving` has ended the driving.
 */
#include "game/track/newLevelCarMove.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/track/RoadPlayer.h"
#include "game/track/startMove.h"

#include <cmath>

namespace dr::game {

namespace {

void show(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

// The signed angle in (−180, 180] of an Euler angle in [0, 360).
float signedAngle(float a) { return a > 180.0f ? a - 360.0f : a; }

} // namespace

bool clearedByTraffic(const std::string& name) {
  return name.find("Car") != std::string::npos || name.find("barrel") != std::string::npos;
}

void newLevelCarMove::inspect(Inspector& in) {
  DR_FIELD(in, currentLane);
  DR_FIELD(in, target);
  DR_FIELD(in, checkForLaneChange);
  DR_FIELD(in, movingLeft);
  DR_FIELD(in, movingRight);
  DR_FIELD(in, turnLeftIndicatorOn);
  DR_FIELD(in, turnrightIndicatorOn);
  DR_FIELD(in, keepMoving);
  DR_FIELD(in, levelNumber);
  DR_FIELD(in, move);
  DR_FIELD(in, cleared);
  DR_OPERATION(in, laneReset);
  DR_OPERATION(in, turnOffIndicator);
}

SceneObject& newLevelCarMove::root() const {
  SceneObject* p = object().parent();
  return p ? *p : object();
}

void newLevelCarMove::onStart() {
  if (const SettingsStore* store = engine().services().store) levelNumber = selectedLevel(*store);
  keepMoving = true;
  currentLane = root().transform().position().x;
  move = "start";
  for (SceneObject* o : {leftIndicator, rightIndicator, leftspotlight, rightspotlight}) show(o, false);
  myTimer = 1.0f;
  // On other levels this stays false, so chooseLane returns at once and never schedules laneReset.
  checkForLaneChange = levelNumber == 4 || levelNumber == 14;
  roadPlayer(engine(), player);
  if (!script) script = root().get<startMove>();
}

void newLevelCarMove::onFrame() {
  const float dt = engine().time().delta();
  const bool moving = script && script->startMoving;
  // Only a car on the move can run into something: a standing one spares its ray.
  if (moving && keepMoving) clearTheWay();
  if (moving) {
    chooseLane();
    blink();
    changeLane(dt);
  }
  const GameModeState& mode = shared::endlessmodeGraphics::gameMode;
  move = std::string(mode.name());
  if (moving && keepMoving) drive(dt);
}

void newLevelCarMove::clearTheWay() {
  PhysicsWorld* world = engine().services().physics;
  if (!world) return;
  const Vec3 p = transform().position();
  // Down the road: the way the car drives.
  const Vec3 ahead = -root().transform().forward();
  const auto hit = world->raycast(p + Vec3(0.0f, 0.2f, 0.0f) + ahead * rayStart, ahead, kRayLength,
                                  LayerMask(1u) << layers::PushedBack);
  if (!hit || !hit->object || hit->object->layer() != layers::PushedBack) return;
  if (!clearedByTraffic(hit->object->name())) return;
  // The parent of the object hit is what gets moved and switched off; a hit without a parent is
  // left alone, and so is this car itself.
  SceneObject* other = hit->object->parent();
  if (!other || other == &object()) return;
  other->transform().translate({0.0f, 0.0f, -kClearAhead});
  other->setActive(false);
  ++cleared;
}

void newLevelCarMove::chooseLane() {
  if (!checkForLaneChange) return;
  // Cleared at once so that each laneReset leads to one choice. On the first pass no
  // moveTowardLane flag is set by default, so it picks no lane and just starts the 20 s wait.
  checkForLaneChange = false;
  if (moveTowardLane1 || moveTowardLane2) {
    target = moveTowardLane1 ? Lane1 : Lane2;
    checkForIndicator();
  } else if (moveTowardLane3) {
    target = Lane3;
    checkForIndicator();
  }
  if (moveTowardLane4) {
    target = Lane4;
    checkForIndicator();
  }
  callAfter("laneReset", kLaneSeconds, [this] { laneReset(); });
}

void newLevelCarMove::blink() {
  SceneObject* lamp = turnLeftIndicatorOn ? leftIndicator : turnrightIndicatorOn ? rightIndicator : nullptr;
  if (!turnLeftIndicatorOn && !turnrightIndicatorOn) return;
  myTimer -= engine().time().delta();
  // The timer restarts from 1 and fires below 0.8, so the lamp changes about every 0.2 s. `reset`
  // starts out true, so the very first change shows a lamp that checkForIndicator has already lit.
  if (myTimer >= 0.8f) return;
  myTimer = 1.0f;
  show(lamp, reset);
  reset = !reset;
}

void newLevelCarMove::changeLane(float dt) {
  Transform& r = root().transform();
  const float x = r.position().x;
  if (movingLeft) {
    if (x > target) {
      // The root's right axis points to −x, so a positive step lowers x. Lane 2 to lane 1 is 0.96
      // units, about 3.2 s at 0.3 per second, well within the 20 s between choices.
      r.translate(kRight * (tiltSpeed * dt));
      ease(-kLean, -kRoll, dt);
    } else {
      callAfter("turnOffIndicator", kIndicatorOffSeconds, [this] { turnOffIndicator(); });
      movingLeft = false;
    }
  } else if (movingRight) {
    if (x < target) {
      r.translate(-kRight * (tiltSpeed * dt));
      ease(kLean, kRoll, dt);
    } else {
      callAfter("turnOffIndicator", kIndicatorOffSeconds, [this] { turnOffIndicator(); });
      movingRight = false;
    }
  } else {
    ease(0.0f, 0.0f, dt);
  }
}

void newLevelCarMove::ease(float yaw, float roll, float dt) {
  const Vec3 e = transform().localEulerAngles();
  // Covers 3·dt of the remaining angle, 6% in a 0.02 s frame; the cap at 1 keeps a long frame from
  // overshooting. The angles must be signed: 356 degrees reads as −4, so easing to 0 turns 4
  // degrees and not 356.
  const float t = std::min(1.0f, 3.0f * dt);
  const float y = signedAngle(e.y), z = signedAngle(e.z);
  transform().setLocalEulerAngles({e.x, y + (yaw - y) * t, z + (roll - z) * t});
}

void newLevelCarMove::drive(float dt) {
  const GameModeState& mode = shared::endlessmodeGraphics::gameMode;
  if (mode == GameMode::Pause || mode == GameMode::GameOver) return;
  for (SceneObject* w : wheels)
    if (w) w->transform().rotate({kWheelSpin * dt, 0.0f, 0.0f});
  root().transform().translate({0.0f, 0.0f, -normalSpeed * dt});
  if (roadPlayer(engine(), player) &&
      root().transform().position().z - player->transform().position().z <= -1.0f) {
    show(leftspotlight, false);
    show(rightspotlight, false);
    keepMoving = false;
  }
}

void newLevelCarMove::checkForIndicator() {
  show(leftIndicator, false);
  show(rightIndicator, false);
  // Lower x is left: from 3.32 to 2.42 sets `movingLeft`. The side comes from the recorded lane,
  // not from the root's actual x.
  if (currentLane > target) {
    movingLeft = true;
    turnLeftIndicatorOn = true;
    show(leftIndicator, true);
    show(leftspotlight, true);
  } else if (currentLane < target) {
    movingRight = true;
    turnrightIndicatorOn = true;
    show(rightIndicator, true);
    show(rightspotlight, true);
  } else {
    movingLeft = movingRight = false;
    turnLeftIndicatorOn = turnrightIndicatorOn = false;
    for (SceneObject* o : {leftspotlight, rightspotlight}) show(o, false);
  }
}

void newLevelCarMove::laneReset() {
  checkForLaneChange = true;
  show(leftspotlight, false);
  show(rightspotlight, false);
  moveTowardLane1 = moveTowardLane2 = moveTowardLane3 = moveTowardLane4 = false;
  // Must come before the tests below, which go by the lane the car was last sent to. Until a lane
  // is chosen `target` is 0, which leads to lane 2.
  currentLane = target;
  Random& random = engine().gameplayRandom();
  const auto odd = [&random] { return random.range(0, 10) % 2 != 0; };
  // At a lane's own x these tests set a single flag: 2.42 gives lane 1 or 3 by the draw, 3.32
  // gives lane 2 or 4, and the outer lanes lead inward, 1.46 to lane 2 and 4.11 to lane 3.
  if (Lane2 < currentLane && currentLane < Lane4) (odd() ? moveTowardLane4 : moveTowardLane2) = true;
  if (Lane1 < currentLane && currentLane < Lane3) (odd() ? moveTowardLane3 : moveTowardLane1) = true;
  if (currentLane <= Lane1 || currentLane < Lane2) moveTowardLane2 = true;
  if (currentLane >= Lane4 || currentLane > Lane3) moveTowardLane3 = true;
}

void newLevelCarMove::turnOffIndicator() {
  show(leftIndicator, false);
  show(rightIndicator, false);
  turnLeftIndicatorOn = turnrightIndicatorOn = false;
}

} // namespace dr::game
