/*
 * Supplies the two rule sets that let one rider logic serve both bikes. The heavy set is written
 * out in full; the Harley set starts as a copy of it and then overwrites what differs, so a heavy
 * value changed here also reaches the Harley unless it is overridden below. Both are built once,
 * on the first call, and handed out as constant references that stay valid until the program ends.
 */
#include "game/content/RiderRules.h"

namespace dr::game {

const RiderRules& heavyRiderRules() {
  // Designated initialisers have to follow the declaration order of RiderRules. A field left out
  // here compiles and becomes zero, false or an empty view, for the Harley as well, so a new field
  // needs its line.
  static const RiderRules r{
      .bikePrefix = "heavy",
      .punchAreaSize = 0.125f,
      .kickAreaWidth = 0.12f,
      .kickAreaHeight = 0.125f,
      .punchRearm = 1.0f,
      .kickRearm = 1.0f,
      .attackTouchNeedsSteering = true,
      .kickClip = "kick",
      .punchEnd = 1.0f,
      .kickEnd = 1.0f,
      .punchHasOwnSound = false,
      .attackSoundsNeedSource = false,
      .rayLength = 0.12f,
      .raysFindTallguys = true,
      .kickOnlyInDesert = true,
      .kickClearsCallOnce = true,
      .soundOnceOnAttackEnd = false,
      .idleLayer = 0,
      .raceLayer = 1,
      .kickLayer = 2,
      .punchLayer = 3,
      .deathLayer = 4,
      .startClip = "race",
      .raceAndBoostPlayOnce = false,
      .raceSpeed = 1.0f,
      .punchSpeed = 2.0f,
      .kickSpeed = 2.0f,
      .surviveSpeed = 3.0f,
      .ridingInPhysicsStep = false,
      .brakeStopsBike = true,
      .brakeHidesRampSound = false,
      .boostPitch = 1.45f,
      .normalPitch = 1.2f,
      .slowPitch = 0.4f,
      .finishSpinsWheels = true,
      .spinsRigWheels = false,
      .desertStuntCycle = true,
      .oneWheelingSeconds = 3.667f,
      .stuntEndPays = false,
      .axeCrashesOnThree = true,
      .uncountedBlowStillWobbles = false,
      .collidingSetsFlyover = true,
      .collidingSlowsTime = false,
      .collidingIgnoredAtFinish = false,
      .carCrashFullGuards = false,
      .crashSlowMotion = true,
      .crashSoundOnBike = true,
      .revivalScreenDelay = 1.0f,
      .revivalScreenOnlyWhenIdle = true,
      .gameoverMutesRampSound = false,
      .deathTimeScale = 0.2f,
      .ragdollRotation = {270.0f, 90.0f, 0.0f},
      .ragdollTexturedChild = "biker-v3",
      .deathHidesRider = false,
      .deathRevivalDelay = 1.5f,
      .deathClearsStunt = false,
      .deathOnMovesOnlyInLevel5 = false,
      .revivalSoundDelay = 0.25f,
      .revivalSetsSoundOnce = false,
      .blinkBikeChild = "bike_crb",
  };
  return r;
}

const RiderRules& harleyRiderRules() {
  static const RiderRules r = [] {
    // A real copy, so the heavy set stays as it is. Seven fields keep the heavy value: punchRearm,
    // punchEnd, the idle and race layers, and the punch, kick and survive speeds.
    RiderRules h = heavyRiderRules();
    h.bikePrefix = "harley";
    h.punchAreaSize = 0.14f;
    h.kickAreaWidth = 0.14f;
    h.kickAreaHeight = 0.14f;
    h.kickRearm = 0.92f;
    h.attackTouchNeedsSteering = false;
    // Only the Harley clip table has "attack", and its length of 0.92 s is repeated in kickRearm
    // and kickEnd; the three values belong together.
    h.kickClip = "attack";
    h.kickEnd = 0.92f;
    h.punchHasOwnSound = true;
    h.attackSoundsNeedSource = true;
    h.rayLength = 0.1f;
    h.raysFindTallguys = false;
    h.kickOnlyInDesert = false;
    h.kickClearsCallOnce = false;
    h.soundOnceOnAttackEnd = true;
    // Death lies above kick and punch on the heavy bike (4 over 2 and 3) but below them here (5
    // under 7 and 8), so no code may take it for the highest layer.
    h.deathLayer = 5;
    h.punchLayer = 7;
    h.kickLayer = 8;
    h.startClip = "idle";
    h.raceAndBoostPlayOnce = true;
    h.raceSpeed = 2.0f;
    h.ridingInPhysicsStep = true;
    h.brakeStopsBike = false;
    h.brakeHidesRampSound = true;
    h.boostPitch = 2.0f;
    h.normalPitch = 1.25f;
    h.slowPitch = 0.5f;
    h.finishSpinsWheels = false;
    h.spinsRigWheels = true;
    h.desertStuntCycle = false;
    // Equals the "one wheeling" length in the Harley clip table and has to change with it.
    h.oneWheelingSeconds = 3.33f;
    h.stuntEndPays = true;
    h.axeCrashesOnThree = false;
    h.uncountedBlowStillWobbles = true;
    h.collidingSetsFlyover = false;
    h.collidingSlowsTime = true;
    h.collidingIgnoredAtFinish = true;
    h.carCrashFullGuards = true;
    h.crashSlowMotion = false;
    h.crashSoundOnBike = false;
    h.revivalScreenDelay = 0.0f;
    h.revivalScreenOnlyWhenIdle = false;
    h.gameoverMutesRampSound = true;
    h.deathTimeScale = 0.5f;
    h.ragdollRotation = {0.0f, 90.0f, 0.0f};
    h.ragdollTexturedChild = "biker_fat-01";
    h.deathHidesRider = true;
    h.deathRevivalDelay = 1.7f;
    h.deathClearsStunt = true;
    h.deathOnMovesOnlyInLevel5 = true;
    h.revivalSoundDelay = 1.5f;
    h.revivalSetsSoundOnce = true;
    h.blinkBikeChild = "bike_body";
    return h;
  }();
  return r;
}

} // namespace dr::game
