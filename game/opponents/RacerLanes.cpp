// The racer AI's lateral work: the lane it picks while the player rides in line with it, the
// obstacles and ramps it steers for, the nudges that close it in beside the player, the easing
// toward its target and the ground clamp.
#include "game/opponents/RivalRacerAI.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/core/RaceState.h"

#include <cmath>
#include <limits>

namespace dr::game {

namespace {

bool holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The hit part may not carry the tag itself, so the root's name is tried as well. Both are partial
// matches, and the root may be null.
bool isPlayerBike(const RaycastHit& h) {
  return holds(h.object->tag(), "Player") || (h.root && holds(h.root->name(), "bikeParent"));
}

constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};

} // namespace

// --- Lane choice (the player rides in line with the rival) ---

void RivalRacerAI::laneChoice() {
  const Vec3 p = playerPosition();
  const float dz = transform().position().z - p.z;
  if (rules_.lanes == RacerRules::Lanes::Narrow)
    narrowLaneChoice(p.x, dz);
  else if (rules_.lanes == RacerRules::Lanes::Wide)
    wideLaneChoice(p.x, dz);
}

// Sets the target x alone; the bike moves there later, through ease. With two rivals, `isleft`
// picks the set of rules and the first match wins. For `isleft` 1, the player at 3 and the rival
// at 2, the target is 3.5; for `isleft` 0 it is 2.5. Where no case matches, the old target stands.
void RivalRacerAI::narrowLaneChoice(float px, float dz) {
  const Vec3 at = transform().position();
  const float x = at.x;
  if (shared::tiltControl::twoBiker) {
    // Nearly level along the road the target is held, so the rival doesn't cut across the player's
    // bike.
    if (std::fabs(dz) < rules_.laneDz) return;
    if (isleft == 1) {
      if (px > 4.5f)
        xPosition = 4.7f;
      else if (px >= 4.45f)
        xPosition = extendedxPosition;
      else if (x > 4.5f)
        xPosition = 4.75f;
      else if (x > 1.0f && x < 4.5f)
        xPosition = px + 0.5f;
      else if (x < 1.0f)
        xPosition = px - 0.5f;
    } else if (isleft == 0) {
      if (px <= 1.2f)
        xPosition = extendedxPosition;
      else if (x > 4.75f || (x > 1.0f && x < 4.5f))
        xPosition = px - 0.5f;
      else if (x < 1.0f)
        xPosition = px + 0.5f;
    }
    return;
  }
  if (std::fabs(dz) < 2.0f) return;
  singleRivalLane({px, 0.1f, 0.5f, 0.5f, 4.0f, true});
}

void RivalRacerAI::singleRivalLane(const SingleLane& lane) {
  // A ray to the right says whether that side is taken; without a hit the rival keeps to the side
  // of `pivotX` it is on.
  const Vec3 at = transform().position();
  const PhysicsWorld* world = engine().services().physics;
  // The ray starts 0.6 to the right of the rival's position. Without a physics world it counts as
  // no hit, and the pivot decides.
  const auto h =
      world ? world->raycast(at + Vec3(0.6f, lane.rayHeight, 0.0f), kRight, lane.rayLength) : std::nullopt;
  if (h) {
    hit = *h;
    const std::string& tag = h->object->tag();
    // The player, a bike, a hurdle, a car or, where mines block, a mine sends the rival to the
    // player's left; anything else that was hit sends it to the right. With the player at 3 and
    // `beside` 0.5 that is 2.5 or 3.5.
    const bool keepLeft = holds(tag, "Player") || holds(tag, "newLevelHurdle") || holds(tag, "car") ||
                          (lane.minesBlock && holds(tag, "Mine")) ||
                          (h->root && holds(h->root->name(), "bikeParent"));
    xPosition = keepLeft ? lane.px - lane.beside : lane.px + lane.beside;
  } else if (at.x > lane.pivotX) {
    xPosition = lane.px - lane.beside;
  } else if (at.x < lane.pivotX) {
    xPosition = lane.px + lane.beside;
  }
}

// For `isleft` 1 the target is chosen at any distance along the road; the other cases wait until
// the two are at least laneDz apart. With `isleft` 1, the player at 5 and the rival at 3, the
// target is 7.25.
void RivalRacerAI::wideLaneChoice(float px, float dz) {
  const Vec3 at = transform().position();
  const float x = at.x;
  const bool offLevel = std::fabs(dz) >= rules_.laneDz;
  if (shared::tiltControl::twoBiker) {
    if (isleft == 1) {
      if (px > 7.25f)
        xPosition = 8.5f;
      else if (x > 7.75f)
        xPosition = px - 2.25f;
      else if (x > -1.5f && x < 7.75f)
        xPosition = px + 2.25f;
      else if (x < -1.5f)
        xPosition = px - 0.5f;
    } else if (isleft == 0 && offLevel) {
      if (px <= -1.5f)
        xPosition = extendedxPosition;
      else if (x > -1.5f && x != 7.75f)
        xPosition = px - 2.25f;
      else if (x < -1.5f)
        xPosition = px - 0.5f;
    }
    return;
  }
  if (offLevel) singleRivalLane({px, 1.0f, 4.0f, 2.25f, 6.0f, false});
}

// Closes the share kEase of the remaining gap on each call, so the steps shrink near the target.
// If kEase were 0.1, a rival at 2 with its target at 3 would move to 2.1 and then to 2.19.
void RivalRacerAI::ease() {
  Vec3 at = transform().position();
  at.x += kEase * (xPosition - at.x);
  moveTo(at);
}

// Catches a rival that fell through the road or was thrown too high. A height of exactly the
// ceiling is already put back. The rival keeps its z, so it loses no place in the race.
void RivalRacerAI::groundClamp() {
  const Vec3 at = transform().position();
  const float ceiling = rules_.level5HighCeiling && levelID == 5 ? 7.0f : rules_.clampCeiling;
  if (at.y < -0.1f || at.y >= ceiling) {
    moveTo({laneX(rules_.clampX), rules_.clampY, at.z});
    // Put back, it must not keep the speed of its fall (or it falls through again at once).
    if (RigidBody* rb = body()) {
      const Vec3 v = rb->velocity();
      rb->setVelocity({v.x, 0.0f, v.z});
    }
  }
}

// --- Obstacles and ramps ---

SceneObject* RivalRacerAI::nearestAhead(const char* tag) const {
  // Candidates level with the rival or behind it are skipped, and the rest compare by squared
  // distance, which gives the same order without a root. The distance counts sideways offset too,
  // so the winner isn't necessarily the next one along the road. Null when nothing lies ahead.
  const Vec3 at = transform().position();
  SceneObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (SceneObject* o : engine().findAllWithTag(tag)) {
    const Vec3 q = o->transform().position();
    if (q.z <= at.z) continue;
    const Vec3 d = q - at;
    const float squared = glm::dot(d, d);
    if (squared < bestDistance) {
      bestDistance = squared;
      best = o;
    }
  }
  return best;
}

SceneObject* RivalRacerAI::GetTarget() {
  // nearestAhead takes a plain C string, so wideTag has to end in a null character.
  if (rules_.avoidance == RacerRules::Avoidance::Wide) return nearestAhead(rules_.wideTag.data());
  return nearestAhead(levelID == 12 ? "Mine" : levelID == 11 ? "smallMine" : "newLevelHurdle");
}

SceneObject* RivalRacerAI::GetRamp() { return nearestAhead("rampStart"); }

// Asks whether the player is in the way, not whether the side is empty: a hit on a hurdle or a car
// still returns false. `bikeBlocks` widens the test to parts known just by their root's name. No
// physics world means not blocked.
bool RivalRacerAI::sideBlocked(Vec3 from, Vec3 direction, float length, bool bikeBlocks) const {
  const PhysicsWorld* world = engine().services().physics;
  const auto h =
      world ? world->raycast(from, direction, length, static_cast<LayerMask>(layerMask)) : std::nullopt;
  if (!h) return false;
  if (bikeBlocks) return isPlayerBike(*h);
  return holds(h->object->tag(), "Player");
}

// Chooses the source of the sideways target: ramps on level 5 of the narrow rules, nothing new on
// level 6, and otherwise the nearest obstacle. The handlers below set xPosition and avoidCar, and
// the easing at the end does the moving.
void RivalRacerAI::obstacles() {
  if (rules_.avoidance == RacerRules::Avoidance::None) return;
  if (rules_.avoidance == RacerRules::Avoidance::Narrow && levelID == 5) {
    rampSeeking();
  } else if (!(rules_.avoidance == RacerRules::Avoidance::Narrow && levelID == 6)) {
    targetObj = GetTarget();
    if (targetObj) {
      dist = glm::length(targetObj->transform().position() - transform().position());
      if (rules_.avoidance == RacerRules::Avoidance::Narrow)
        narrowAvoidance(*targetObj);
      else
        wideAvoidance(*targetObj);
    }
  }
  // avoidCar works as a latch. While it is set the handlers pick no new side, and the rival eases
  // on until it is within avoidDoneBand of the target, even if the obstacle has gone by then.
  if (avoidCar) {
    ease();
    if (std::fabs(transform().position().x - xPosition) < rules_.avoidDoneBand) avoidCar = false;
  }
}

// Shifts the target 0.15 at a time towards a ramp at most 30 away, unless the player rides in
// line. With the ramp at x 2, the rival at 3 and its target at 3, the target becomes 2.85. Less
// than 0.1 off the ramp's line nothing changes.
void RivalRacerAI::rampSeeking() {
  if (!rules_.rampSeeking || !FollowPlayer || itselfCrashed) return;
  targetObj = GetRamp();
  if (!targetObj) return;
  const Vec3 at = transform().position();
  dist = glm::length(targetObj->transform().position() - at);
  if (!(dist > 0.0f && dist <= 30.0f) || playerAhead) return;
  const float dx = at.x - targetObj->transform().position().x;
  const Vec3 from = at + Vec3(0.1f, 0.2f, 0.0f);
  if (dx >= 0.1f) {
    if (avoidCar) return;
    avoidCar = true;
    // With the player on that side the target stays put, but the latch is already set, so the next
    // step waits until the rival has settled there.
    if (!sideBlocked(from, kLeft, 0.5f, true)) xPosition -= 0.15f;
  } else if (dx < -0.1f) {
    if (avoidCar) return;
    avoidCar = true;
    if (!sideBlocked(from, kRight, 0.5f, true)) xPosition += 0.15f;
  }
}

// Goes round on the side the rival is already on, unless the player blocks it. A rival 0.2 right
// of the obstacle, inside the window, passes right when that side is free and left when it isn't.
// Outside the window it is clear already and keeps its target.
void RivalRacerAI::narrowAvoidance(SceneObject& target) {
  if (!(dist > 0.0f && dist <= rules_.avoidRange)) return;
  const Vec3 at = transform().position();
  const float tx = target.transform().position().x;
  const float dx = at.x - tx;
  const Vec3 from = at + Vec3(0.1f, 0.2f, 0.0f);
  if (dx >= 0.0f && dx <= rules_.avoidWindow) {
    if (avoidCar) return;
    avoidCar = true;
    if (sideBlocked(from, kRight, rules_.avoidRayLength, true))
      passLeft(tx);
    else
      passRight(tx);
  } else if (dx >= -rules_.avoidWindow && dx < 0.0f) {
    if (avoidCar) return;
    avoidCar = true;
    if (sideBlocked(from, kLeft, rules_.avoidRayLength, true))
      passRight(tx);
    else
      passLeft(tx);
  }
}

// Tries a gap of 0.5, then a tighter 0.4 nearer the road's edge. An obstacle at 4 gives a target
// of 4.5 and one at 4.3 gives 4.7; at 4.6 neither fits, and the rival is set back 5 along the road
// instead.
void RivalRacerAI::passRight(float tx) {
  if (tx + 0.5f <= 4.5f) {
    xPosition = tx + 0.5f;
  } else if (tx + 0.4f <= 4.9f) {
    xPosition = tx + 0.4f;
  } else {
    const Vec3 at = transform().position();
    moveTo({at.x - extendedxPosition, at.y, at.z - 5.0f});
  }
}

// The mirror case against the left edge: an obstacle at 2 gives 1.5 and one at 1.3 gives 0.9,
// while at 1 there is no room and the rival is set back 5.
void RivalRacerAI::passLeft(float tx) {
  if (tx - 0.5f >= 1.1f) {
    xPosition = tx - 0.5f;
  } else if (tx - 0.4f >= 0.8f) {
    xPosition = tx - 0.4f;
  } else {
    const Vec3 at = transform().position();
    moveTo({at.x - extendedxPosition, at.y, at.z - 5.0f});
  }
}

// The same choice of side as on the narrow road, but with one fixed offset and no check against
// the edges. With the obstacle at 2 and an offset of 3 the target is 5 or -1.
void RivalRacerAI::wideAvoidance(SceneObject& target) {
  if (dist > rules_.avoidRange) return;
  const Vec3 at = transform().position();
  const float tx = target.transform().position().x;
  const float dx = at.x - tx;
  const Vec3 from = at + Vec3(0.6f, 1.0f, 0.0f);
  const auto go = [&](bool right) { xPosition = right ? tx + rules_.avoidOffset : tx - rules_.avoidOffset; };
  if (dx >= 0.0f && dx <= rules_.avoidWindow) {
    if (avoidCar) return;
    avoidCar = true;
    go(!sideBlocked(from, kRight, rules_.avoidRayLength, rules_.avoidBlockedByBike));
  } else if (dx >= -rules_.avoidWindow && dx < 0.0f) {
    if (avoidCar) return;
    avoidCar = true;
    // Left of the obstacle the result is used as it comes: blocked on the left means go right.
    go(sideBlocked(from, kLeft, rules_.avoidRayLength, rules_.avoidBlockedByBike));
  }
}

// --- Lateral following (while matching speed) ---

void RivalRacerAI::lateralFollowing() {
  Vec3 at = transform().position();
  // Sets x outright on each call, with no easing and no regard for the player.
  if (rules_.following == RacerRules::Following::ForcedX) {
    at.x = laneX(rules_.farX);
    moveTo(at);
    return;
  }
  const Vec3 p = playerPosition();
  const float d = p.z - at.z;
  // Out of the level band, in front or behind, the rival drifts to its far lane; the closing in
  // below is for riding side by side.
  if (d < -kLevelBand || d >= kLevelBand) {
    xPosition = laneX(rules_.farX);
    ease();
    return;
  }
  // obstacles() eases towards its own target while this is set; a nudge here would move that
  // target, and a second ease would double the step.
  if (avoidCar) return;
  if (rules_.following == RacerRules::Following::Narrow)
    narrowFollowing(p.x, at.x);
  else if (rules_.following == RacerRules::Following::Wide)
    wideFollowing(p.x, at.x);
  ease();
}

// Lets one change through and then ignores further ones until the timer sets xOnce again. Without
// that wait the step would add up on every call. A nudge of 0 changes nothing and just starts the
// wait.
void RivalRacerAI::nudge(float by, float seconds) {
  if (!xOnce) return;
  xPosition += by;
  xOnce = false;
  callAfter("resetXonce", seconds, [this] { resetXonce(); });
}

void RivalRacerAI::narrowFollowing(float px, float x) {
  const float dx = px - x;
  if (playerLeftSide) {
    // At the right edge the target is set from the player's x, and the empty nudge then shuts out
    // the steps below for this call. With the player at 4 and the rival at 5 the target is 3.6,
    // and the -0.4 step that would follow is ignored.
    if (x >= 4.8f && xOnce) {
      xPosition = px - 0.4f;
      nudge(0.0f, 1.5f);
    }
    // The wider the gap, the bigger the step: with the player at 2 and the rival at 3 the target
    // moves 0.4 left and rests 1.5 seconds. Between about 0.3 and 0.49 the gap is left alone, and
    // closer than 0.3 the rival backs off by 0.1 if the target stays within 4.75.
    if (dx <= -1.0f)
      nudge(-0.4f, 1.5f);
    else if (dx <= -0.6f)
      nudge(-0.15f, 1.0f);
    else if (dx <= -0.53f)
      nudge(-0.1f, 1.0f);
    else if (dx > -0.53f && dx < -0.49f)
      nudge(-0.05f, 1.0f);
    else if (dx > -0.3f && dx < -0.01f && xPosition + 0.1f <= 4.75f)
      nudge(0.1f, 1.0f);
  } else if (playerRightSide) {
    if (x >= 4.5f && xOnce) {
      xPosition = px - 0.4f;
      nudge(0.0f, 1.5f);
    }
    if (dx >= 1.0f)
      nudge(0.4f, 1.5f);
    else if (dx >= 0.6f)
      nudge(0.15f, 1.0f);
    else if (dx >= 0.53f)
      nudge(0.1f, 1.0f);
    else if (dx > 0.47f && dx < 0.53f)
      nudge(0.05f, 1.0f);
    else if (dx > 0.01f && dx < 0.3f) {
      // The limit is tested inside the branch on purpose of flow: joined to the condition above, a
      // failed test would fall through to the last branch and send the rival to extendedxPosition.
      if (xPosition - 0.1f >= 0.95f) nudge(-0.1f, 1.0f);
    } else if (xOnce) {
      xPosition = extendedxPosition;
    }
  }
}

void RivalRacerAI::wideFollowing(float px, float x) {
  const float dx = px - x;
  if (!playerLeftSide && !playerRightSide) return;
  // Applies with the player on either side, and comes first so that its wait blocks the steps
  // below in the same call.
  if (x >= 8.8f && xOnce) {
    xPosition = px - 2.0f;
    nudge(0.0f, 2.0f);
  }
  if (playerLeftSide) {
    // Works in wider steps than the narrow road: with the player at 4 and the rival at 8 the
    // target moves 2 left. A gap under 2.2 is close enough and brings no step.
    if (dx <= -4.0f)
      nudge(-2.0f, 1.5f);
    else if (dx <= -3.0f)
      nudge(-1.0f, 1.0f);
    else if (dx > -2.7f && dx <= -2.2f)
      nudge(-0.25f, 1.0f);
  } else {
    if (dx >= 4.0f)
      nudge(2.0f, 1.5f);
    else if (dx >= 3.0f)
      nudge(1.0f, 1.0f);
    else if (dx >= 2.2f && dx < 2.7f)
      nudge(0.25f, 1.0f);
  }
}

void RivalRacerAI::resetXonce() { xOnce = true; }

} // namespace dr::game
