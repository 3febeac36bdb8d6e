#pragma once
// How the five members of the rival racer family differ: newLevelHarley (the narrow road's close
// rivals), level1Harley, followPlayer, newlevelHeavy and enemy_movement run the same racer logic
// with these numbers and switches. Distances in engine units (x lateral, z along the road), times
// in seconds of game time, torques in N·m at the rear wheel.

#include <string_view>

namespace dr::game {

// Where a lateral position comes from: the rival's scene values, its lateral target `xPosition`,
// a fixed x, or where it is.
struct LaneX {
  enum class From { Intended, Extended, Original, Target, Fixed, Unchanged };
  From from = From::Unchanged;
  float value = 0.0f; // for Fixed
};

struct RacerRules {
  std::string_view member; // the class name

  bool lateralControl;  // false: the rival keeps no lane (x is forced by `lateralFollowing`)
  bool hasFollowSwitch; // false: it always races (no parked state, no 170 rule)
  LaneX startX;         // `xPosition` at set-up
  float patchupSpeed;   // fraction of the player's speed while dropping back

  // Entry routine: after `entryDelay` the rival is placed at (entryX, y, player z + entryDz).
  bool hasEntry;
  float entryDelay;
  LaneX entryX;
  float entryDz;
  bool parkedUnlessIsleft0; // `isleft` ≠ 0: parked at player z + parkedDz instead
  float parkedDz;

  enum class Lanes { Narrow, Wide, None } lanes; // lane choice while the player is in line
  float laneDz;                                  // lane choice only when |dz| ≥ this (narrow)

  // Ground clamp: y < −0.1 or y ≥ ceiling puts the rival at (clampX, clampY, z).
  float clampCeiling;
  bool level5HighCeiling; // the ceiling is 7 on level 5 (ramps)
  float clampY;
  LaneX clampX;

  // Obstacle avoidance.
  enum class Avoidance { Narrow, Wide, None } avoidance;
  std::string_view wideTag; // what the wide-road rule avoids
  float avoidRange;
  float avoidWindow; // |dx| within this
  float avoidRayLength;
  bool avoidBlockedByBike; // a hit whose root is "bikeParent" blocks the side too
  float avoidOffset;       // target x ± this
  float avoidDoneBand;     // avoidCar clears once |x − xPosition| < this
  bool rampSeeking;        // level 5 ramps

  bool knockOutLane;   // `isCrashed` puts it on `extendedxPosition`
  float catchUpMargin; // speed_up when z < player z − this
  float catchUpStep;   // torque per frame

  float playerCrashResetDelay; // resetPosition after the player's crash
  bool ownCrashResets;         // a crashed rival is reset 100 behind after ownCrashResetDelay
  float ownCrashResetDelay;
  float level6OwnCrashResetDelay;
  LaneX boostX; // xPosition while dropping back from a boosting player

  // Speed matching.
  float snapLead;        // a lead below this snaps to the player's z
  float paceFactor;      // × the player's speed once level
  float brakeTorqueStep; // first approach, per frame
  float brakeSpeedStep;
  bool brakeNeedsSpeed; // the first-approach braking also needs own speed > 0

  enum class Following { Narrow, Wide, OwnLane, ForcedX } following;
  LaneX farX; // target while more than 3 off the player's z (ForcedX: x itself)

  LaneX resetX;           // x of resetPosition
  bool narrowSetPos;      // guarded respawn 1.5 ahead with +50 speed (else 20 ahead, no guard)
  bool allCollisionRules; // rules 1–4 and the level 5/6 triggers (else rule 1 only)
  float carCrashSetPosDelay;

  enum class Looks { ByOppoBikeID, Fat, Tall, ByRootNameAtRandom } looks;
};

const RacerRules& newLevelHarleyRules();
const RacerRules& level1HarleyRules();
const RacerRules& followPlayerRules();
const RacerRules& newlevelHeavyRules();
const RacerRules& enemyMovementRules();

} // namespace dr::game
