/*
 * Holds the settings of the five rival kinds, which the shared racer logic reads. kWide names
 * every field and is itself the level1Harley set; the other four copy it on first call, change
 * what differs and keep the result as a constant. An edit to kWide therefore reaches each kind
 * that does not override that field, so check the other four before changing it.
 */
#include "game/content/RacerRules.h"

namespace dr::game {

namespace {

// Short names for the lane sources, so the tables below read as words; the value field matters
// only for Fixed, which at() builds.
constexpr LaneX intended{LaneX::From::Intended};
constexpr LaneX extended{LaneX::From::Extended};
constexpr LaneX original{LaneX::From::Original};
constexpr LaneX unchanged{LaneX::From::Unchanged};
constexpr LaneX at(float x) { return {LaneX::From::Fixed, x}; }

// level1Harley, followPlayer and newlevelHeavy share the wide-road shape.
constexpr RacerRules kWide{
    .member = "level1Harley",
    .lateralControl = true,
    .hasFollowSwitch = true,
    .startX = intended,
    .patchupSpeed = 0.75f,
    .hasEntry = true,
    .entryDelay = 2.0f,
    .entryX = intended,
    .entryDz = 50.0f,
    .parkedUnlessIsleft0 = true,
    .parkedDz = -200.0f,
    .lanes = RacerRules::Lanes::Wide,
    .laneDz = 2.0f,
    .clampCeiling = 2.0f,
    .level5HighCeiling = false,
    .clampY = 0.1f,
    .clampX = {LaneX::From::Target},
    .avoidance = RacerRules::Avoidance::Wide,
    .wideTag = "newLevelHurdle",
    .avoidRange = 35.0f,
    .avoidWindow = 3.0f,
    .avoidRayLength = 3.25f,
    .avoidBlockedByBike = true,
    .avoidOffset = 2.5f,
    .avoidDoneBand = 0.5f,
    .rampSeeking = false,
    .knockOutLane = true,
    .catchUpMargin = 3.0f,
    .catchUpStep = 2.0f,
    .playerCrashResetDelay = 5.0f,
    .ownCrashResets = true,
    .ownCrashResetDelay = 5.0f,
    .level6OwnCrashResetDelay = 5.0f,
    .boostX = intended,
    .snapLead = 0.25f,
    .paceFactor = 0.9992f,
    .brakeTorqueStep = 6.0f,
    .brakeSpeedStep = 2.0f,
    .brakeNeedsSpeed = true,
    .following = RacerRules::Following::Wide,
    .farX = extended,
    .resetX = extended,
    .narrowSetPos = false,
    .allCollisionRules = false,
    .carCrashSetPosDelay = 3.0f,
    .looks = RacerRules::Looks::ByOppoBikeID,
};

} // namespace

// The set furthest from kWide in its driving: it uses the narrow variants of lane choice,
// avoidance and following, so the distances tuned for the wide road are replaced along with them.
const RacerRules& newLevelHarleyRules() {
  static const RacerRules r = [] {
    RacerRules n = kWide;
    n.member = "newLevelHarley";
    n.entryDz = 30.0f;
    n.parkedUnlessIsleft0 = false;
    n.lanes = RacerRules::Lanes::Narrow;
    n.laneDz = 3.0f;
    // clampCeiling stays at 2 from kWide; this switch raises it on level 5, where a rival on a
    // ramp would otherwise be pulled back to the ground.
    n.level5HighCeiling = true;
    n.clampY = 0.08f;
    n.avoidance = RacerRules::Avoidance::Narrow;
    n.avoidRange = 25.0f;
    n.avoidWindow = 0.5f;
    n.avoidRayLength = 0.4f;
    n.avoidDoneBand = 0.1f;
    n.rampSeeking = true;
    n.playerCrashResetDelay = 4.0f;
    n.ownCrashResetDelay = 4.0f;
    n.level6OwnCrashResetDelay = 0.5f;
    n.snapLead = 0.32f;
    // Above 1, so a level rival creeps ahead: at a player speed of 30 it holds 30.3, where kWide's
    // 0.9992 gives 29.976 and lets it slip back.
    n.paceFactor = 1.01f;
    n.following = RacerRules::Following::Narrow;
    n.narrowSetPos = true;
    n.allCollisionRules = true;
    n.carCrashSetPosDelay = 0.5f;
    return n;
  }();
  return r;
}

// Returns the base itself, which is why kWide carries this member's name.
const RacerRules& level1HarleyRules() { return kWide; }

const RacerRules& followPlayerRules() {
  static const RacerRules r = [] {
    RacerRules f = kWide;
    f.member = "followPlayer";
    f.startX = at(-3.8f);
    f.entryDelay = 5.0f;
    f.entryX = original;
    // Negative, so the rival enters from behind: with the player at z 1000 it is placed at 600,
    // where kWide would put it at 1050.
    f.entryDz = -400.0f;
    f.parkedUnlessIsleft0 = false;
    f.lanes = RacerRules::Lanes::None;
    f.wideTag = "car";
    f.avoidWindow = 2.0f;
    f.avoidRayLength = 3.0f;
    f.avoidBlockedByBike = false;
    f.avoidOffset = 2.25f;
    f.knockOutLane = false;
    f.boostX = at(-4.0f);
    f.following = RacerRules::Following::OwnLane;
    f.farX = original;
    f.resetX = at(-5.0f);
    f.looks = RacerRules::Looks::Fat;
    return f;
  }();
  return r;
}

// A rival with a lane of its own. The start, entry, boost, far and reset positions all name x 8.5;
// change them together, or it will leave its lane in one of those situations.
const RacerRules& newlevelHeavyRules() {
  static const RacerRules r = [] {
    RacerRules h = kWide;
    h.member = "newlevelHeavy";
    h.startX = at(8.5f);
    h.entryX = at(8.5f);
    h.entryDz = -5.0f;
    h.parkedUnlessIsleft0 = false;
    h.lanes = RacerRules::Lanes::None;
    h.knockOutLane = false;
    h.boostX = at(8.5f);
    h.following = RacerRules::Following::OwnLane;
    h.farX = at(8.5f);
    h.resetX = at(8.5f);
    h.looks = RacerRules::Looks::Tall;
    return h;
  }();
  return r;
}

const RacerRules& enemyMovementRules() {
  static const RacerRules r = [] {
    RacerRules e = kWide;
    e.member = "enemy_movement";
    // With no lateral control, x is forced through farX below, which is why lane choice and
    // avoidance are switched off as well.
    e.lateralControl = false;
    e.hasFollowSwitch = false;
    e.startX = unchanged;
    e.patchupSpeed = 0.7f;
    // The entry delay, x and distance copied from kWide have no effect once this is false.
    e.hasEntry = false;
    e.parkedUnlessIsleft0 = false;
    e.lanes = RacerRules::Lanes::None;
    // The same x as farX, so a rival put back on the ground lands in the lane it is held to.
    e.clampX = at(-3.8f);
    e.avoidance = RacerRules::Avoidance::None;
    e.knockOutLane = false;
    // It speeds up as soon as it is behind: with the player at z 100 that is below 100, not below
    // 97 as in kWide.
    e.catchUpMargin = 0.0f;
    e.catchUpStep = 6.0f;
    e.ownCrashResets = false;
    e.boostX = unchanged;
    e.brakeTorqueStep = 2.0f;
    e.brakeSpeedStep = 0.5f;
    e.brakeNeedsSpeed = false;
    e.following = RacerRules::Following::ForcedX;
    e.farX = at(-3.8f);
    e.resetX = unchanged;
    e.looks = RacerRules::Looks::ByRootNameAtRandom;
    return e;
  }();
  return r;
}

} // namespace dr::game
