#pragma once
// How the two rider controllers differ: the heavy-bike rider ("tallguy") and the Harley rider
// ("fatguy") run the same logic with these numbers, names and switches. Times in seconds of game
// time, areas as fractions of the screen width, pitches as playback rates.

#include "engine/core/Math.h"

#include <array>
#include <string_view>

namespace dr::game {

struct RiderRules {
  std::string_view bikePrefix; // "heavy" / "harley": colour keys are prefix + "bikeColor"

  // Bare-hand attack areas (bottom corners), side lengths × screen width.
  float punchAreaSize;
  float kickAreaWidth;
  float kickAreaHeight;
  float punchRearm; // the touch may start another punch after this
  float kickRearm;
  bool attackTouchNeedsSteering; // touches count only with steering on and no level clear
  std::string_view kickClip;     // "kick" / "attack"
  float punchEnd;                // punchOn after
  float kickEnd;                 // attackOn after
  bool punchHasOwnSound;         // punchSound for a punch instead of kickSound
  bool attackSoundsNeedSource;   // attack sounds only while the rider's source is enabled
  float rayLength;
  bool raysFindTallguys; // "opponentTallguys" is a rival name too
  bool kickOnlyInDesert;
  bool kickClearsCallOnce;
  bool soundOnceOnAttackEnd; // punchOn / attackOn set the class flag `soundOnce`

  // Clips at start.
  int idleLayer, raceLayer, kickLayer, punchLayer, deathLayer;
  std::string_view startClip;
  bool raceAndBoostPlayOnce;
  float raceSpeed, punchSpeed, kickSpeed, surviveSpeed;

  bool ridingInPhysicsStep; // the clip, sound and brake handling runs in the physics step
  bool brakeStopsBike;
  bool brakeHidesRampSound;
  float boostPitch, normalPitch, slowPitch;
  bool finishSpinsWheels; // level clear turns the wheels 80° a frame (else shadow swap)
  bool spinsRigWheels;    // "WheelFL"/"WheelRL" turn 700°/s while racing, the rig is kept up
  bool desertStuntCycle;  // oneWheeling, stunt2, stunt4, stunt5 (else always oneWheeling)
  float oneWheelingSeconds;
  bool stuntEndPays; // stuntOn adds 50 and shows "+50"

  // Hits, crash and revival.
  bool axeCrashesOnThree;         // an axe on count 3/6/9 crashes at once
  bool uncountedBlowStillWobbles; // a blow with `countonce` clear replays the wobble
  bool collidingSetsFlyover;
  bool collidingSlowsTime;       // every wobble: scale 0.3, step 0.006, setTime re-timed
  bool collidingIgnoredAtFinish; // also ignored when time is over or the level is clear
  bool carCrashFullGuards;       // also ignored at time over, level clear, shield
  bool crashSlowMotion;          // 0.2 / 0.006 s during the crash
  bool crashSoundOnBike;         // death sound on the bike's source (else the rider's)
  float revivalScreenDelay;      // 0 = at once
  bool revivalScreenOnlyWhenIdle;
  bool gameoverMutesRampSound;
  float deathTimeScale;
  Vec3 ragdollRotation;
  std::string_view ragdollTexturedChild;
  bool deathHidesRider; // "biker-v3" hidden on a ragdoll death
  float deathRevivalDelay;
  bool deathClearsStunt;
  bool deathOnMovesOnlyInLevel5;
  float revivalSoundDelay;
  bool revivalSetsSoundOnce;
  std::string_view blinkBikeChild; // "bike_crb" / "bike_body"
};

const RiderRules& heavyRiderRules();
const RiderRules& harleyRiderRules();

// Bike colour suffixes, index = texture slot.
inline constexpr std::array<std::string_view, 5> kBikeColours{"yellow", "red", "grey", "blue", "black"};
inline constexpr int kShirtCount = 10;

} // namespace dr::game
