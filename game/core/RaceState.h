#pragma once
// The shared race state: every class-level field that components of different folders read, one
// copy per application run, with its application-start value. Fields keep their values across
// scene loads; they are reset only where their owner says so.
//
// Each struct carries the fields of the game class of the same name, which takes them from here
// (`class heavyBikeTurns : public Component, public shared::heavyBikeTurns`). Inside its own
// folder a class may spell them `heavyBikeTurns::speed_now`; elsewhere they are spelled
// `shared::heavyBikeTurns::speed_now`, so that reading a flag never needs a peer's or a higher
// floor's header. Structs for classes still to come stand alone until their class arrives.

#include "engine/core/Describe.h"
#include "game/core/GameMode.h"

#include <string>

namespace dr::game::shared {

// --- The race (race controller, HUD, finish) ---

struct endlessmodeGraphics {
#define DR_ENDLESSMODEGRAPHICS_FIELDS(X)                                                                     \
  X(int, crashedOpponent, 0)  /* rivals crashed this race */                                                 \
  X(int, leaderBoardScore, 0) /* run total */                                                                \
  X(int, reviveCounter, 0)    /* deaths in this level attempt */
  static constexpr std::string_view kClassName = "endlessmodeGraphics";
  static inline GameModeState gameMode{}; // "" until the first race; see GameMode.h
  DR_ENDLESSMODEGRAPHICS_FIELDS(DR_CLASS_FIELD_DECLARE_)
  static void describeClass(ClassFieldInspector& c) {
    c.field("gameMode", FieldRef{gameMode.nameRef()}, FieldValue{std::string()});
    c.onReset([] { gameMode.assume(GameMode::None); });
    DR_ENDLESSMODEGRAPHICS_FIELDS(DR_CLASS_FIELD_DESCRIBE_)
  }
#undef DR_ENDLESSMODEGRAPHICS_FIELDS
};

// The race flags object's class-level counters; its instance flags are on ConstAndVarClass.
struct ConstAndVarClass {
#define DR_FIELDS(X)                                                                                         \
  X(int, victoryCounter, 0) /* which victory sound plays */                                                  \
  X(int, wheelingSound, 0)  /* the wheelie cheers alternate */
  DR_CLASS_FIELDS(ConstAndVarClass, DR_FIELDS)
#undef DR_FIELDS
};

struct startAnimation {
#define DR_FIELDS(X) X(int, counter, 0) /* which start camera, 1..3 */
  DR_CLASS_FIELDS(startAnimation, DR_FIELDS)
#undef DR_FIELDS
};

struct changeQuitIcon {
#define DR_FIELDS(X)                                                                                         \
  X(float, deltaTime, 0.0f)      /* real seconds of the last frame */                                        \
  X(float, _lastframetime, 0.0f) /* real time of the last frame */
  DR_CLASS_FIELDS(changeQuitIcon, DR_FIELDS)
#undef DR_FIELDS
};

struct playerHealthBar {
#define DR_FIELDS(X) X(float, Remainingdistance, 0.0f) /* distance left to the finish */
  DR_CLASS_FIELDS(playerHealthBar, DR_FIELDS)
#undef DR_FIELDS
};

struct revivePlayer {
#define DR_FIELDS(X) X(bool, stopTimer, false) /* the revival countdown is held */
  DR_CLASS_FIELDS(revivePlayer, DR_FIELDS)
#undef DR_FIELDS
};

// --- The player's bike and rider ---

struct handleArrow {
#define DR_FIELDS(X) X(bool, start, false) /* the race has begun; never cleared during a run */
  DR_CLASS_FIELDS(handleArrow, DR_FIELDS)
#undef DR_FIELDS
};

struct heavyBikeTurns {
#define DR_FIELDS(X)                                                                                         \
  X(int, motor_power, 0)         /* the current torque target */                                             \
  X(bool, startRace, false)      /* the bike may be driven */                                                \
  X(bool, isdead, false)         /* the bike is wrecked */                                                   \
  X(int, score, 0)               /* race earnings counted by the bike */                                     \
  X(int, opponentCrashedCash, 0) /* cash from crashed rivals */                                              \
  X(int, coins, 0)               /* coins picked up */                                                       \
  X(int, coinCash, 0)            /* cash from coins */                                                       \
  X(bool, boostbool, false)      /* a boost is running */                                                    \
  X(bool, isShielded, false)     /* the last hit was absorbed by the shield */                               \
  X(bool, shieldOn, false)       /* the shield is up */                                                      \
  X(bool, activateShield, false) /* request to raise the shield */                                           \
  X(float, speed_now, 0.0f)      /* current speed, for steering limits */                                    \
  X(bool, Onramp, false)         /* a landing is pending */                                                  \
  X(float, hurdlePosition, 0.0f) /* forward position of the last hurdle hit */                               \
  X(bool, jumpAnim, false)       /* the ramp jump clip is playing */
  DR_CLASS_FIELDS(heavyBikeTurns, DR_FIELDS)
#undef DR_FIELDS
};

struct tiltControl {
#define DR_FIELDS(X)                                                                                         \
  X(bool, startTiltAfterCam, false) /* steering and pausing are enabled */                                   \
  X(bool, playerCrashed, false)     /* park the rivals; cleared when handled */                              \
  X(int, position, 5)               /* the player's race position */                                         \
  X(int, showPosition, 6)           /* the position on the HUD */                                            \
  X(int, totalOppo, 10)             /* riders ranked, at most 10 */                                          \
  X(bool, twoBiker, true)           /* two rivals ride beside the player */
  DR_CLASS_FIELDS(tiltControl, DR_FIELDS)
#undef DR_FIELDS
};

// Each rider controller keeps its own copy; the one of the selected bike is used.
#define DR_RIDER_FIELDS(X)                                                                                   \
  X(bool, startGame, false)  /* this rider's race is running */                                              \
  X(bool, isdead, false)     /* the rider is dead */                                                         \
  X(bool, levelClear, false) /* the finish was reached with the goal met */                                  \
  X(bool, timeover, false)   /* the finish was reached without it */                                         \
  X(int, score, 0)           /* the race's running cash balance */                                           \
  X(int, cash, 0)            /* the stored "cash" at the start of this life */

struct heavyBikeTurnControls {
  DR_CLASS_FIELDS(heavyBikeTurnControls, DR_RIDER_FIELDS)
};

struct turnLevelcontrols {
#define DR_FIELDS(X) DR_RIDER_FIELDS(X) X(bool, soundOnce, false) /* an attack sound may play again */
  DR_CLASS_FIELDS(turnLevelcontrols, DR_FIELDS)
#undef DR_FIELDS
};
#undef DR_RIDER_FIELDS

struct magnetScript {
#define DR_FIELDS(X) X(bool, magnetOn, false) /* coins fly to the bike */
  DR_CLASS_FIELDS(magnetScript, DR_FIELDS)
#undef DR_FIELDS
};

// --- Weapons and attackers ---

struct weaponAI {
#define DR_FIELDS(X)                                                                                         \
  X(bool, boostBundleOpened, false) /* an in-race offer panel is open */                                     \
  X(bool, ammoBundleOpened, false)                                                                           \
  X(bool, shieldBundleOpened, false)                                                                         \
  X(bool, missileBundleOpened, false)                                                                        \
  X(float, startedValue, 0.0f) /* boost gauge refill */                                                      \
  X(float, updatedValue, 0.0f)                                                                               \
  X(int, noOfCarsHit, 0) /* target cars still to destroy */
  DR_CLASS_FIELDS(weaponAI, DR_FIELDS)
#undef DR_FIELDS
};

// The player's missile: set by the weapons when one is launched, taken by the missile.
struct missileScript {
#define DR_FIELDS(X) X(bool, _enabled, false)
  DR_CLASS_FIELDS(missileScript, DR_FIELDS)
#undef DR_FIELDS
};

struct RocketDestroy {
#define DR_FIELDS(X) X(bool, hit, false)
  DR_CLASS_FIELDS(RocketDestroy, DR_FIELDS)
#undef DR_FIELDS
};

struct Rocketshoot {
#define DR_FIELDS(X)                                                                                         \
  X(bool, jeepRevive, false) /* a revival holds the jeep's fire */                                           \
  X(float, shootRange, 5.0f) /* seconds between the jeep's rockets */
  DR_CLASS_FIELDS(Rocketshoot, DR_FIELDS)
#undef DR_FIELDS
};

struct heliControls {
#define DR_FIELDS(X) X(bool, heliMove, false) X(bool, revive, false)
  DR_CLASS_FIELDS(heliControls, DR_FIELDS)
#undef DR_FIELDS
};

struct jeepControl {
#define DR_FIELDS(X)                                                                                         \
  X(std::string, gunName, "")  /* the weapon of the last shot at the jeep */                                 \
  X(bool, towardPlayer, false) /* the jeep still drives back to the player */
  DR_CLASS_FIELDS(jeepControl, DR_FIELDS)
#undef DR_FIELDS
};

struct gangsters {
#define DR_FIELDS(X) X(bool, firstAttackBike, true) X(bool, firstAttackWalk, true)
  DR_CLASS_FIELDS(gangsters, DR_FIELDS)
#undef DR_FIELDS
};

struct findTarget {
#define DR_FIELDS(X)                                                                                         \
  X(bool, carBrake, false)  /* the crossing car was halted before the road */                                \
  X(bool, startmove, false) /* a crossing car is within 25 */
  DR_CLASS_FIELDS(findTarget, DR_FIELDS)
#undef DR_FIELDS
};

// --- The camera ---

struct PhycamViews {
#define DR_FIELDS(X)                                                                                         \
  X(bool, slowBundleOpened, false) /* the timer offer panel is open */                                       \
  X(float, startedValue, 0.0f)     /* timer gauge refill */                                                  \
  X(float, updatedValue, 0.0f)                                                                               \
  X(int, counter, 0)          /* the active camera view */                                                   \
  X(bool, slowingDown, false) /* slow motion running */
  DR_CLASS_FIELDS(PhycamViews, DR_FIELDS)
#undef DR_FIELDS
};

// --- Across scenes ---

struct bikeSelection {
#define DR_FIELDS(X)                                                                                         \
  X(int, bikeCount, 1)       /* 1 heavy bike, 2 Harley; never stored */                                      \
  X(bool, backToMode, false) /* the garage opens on its level map */                                         \
  X(bool, backFromLevel, false)
  DR_CLASS_FIELDS(bikeSelection, DR_FIELDS)
#undef DR_FIELDS
};

struct MainMenuScript {
#define DR_FIELDS(X)                                                                                         \
  X(bool, showInterstitial, true)                                                                            \
  X(bool, isShowInterstitial, true)                                                                          \
  X(bool, openAdsCall, true)         /* the first-visit app-open ad is still due */                          \
  X(bool, bonusGiven, false)         /* the spin wheel is paying out */                                      \
  X(bool, insufficientTicket, false) /* the no-ticket notice is showing */
  DR_CLASS_FIELDS(MainMenuScript, DR_FIELDS)
#undef DR_FIELDS
};

// The garage's pending previews, one per tab: the price text of the unowned item last previewed and,
// kept with it, that item's name (empty when none is pending).
struct storeBtnHandlers {
#define DR_FIELDS(X)                                                                                         \
  X(bool, levelSelectionActive, false)   /* the level map is showing */                                      \
  X(std::string, lastSelectedBike, "")   /* colour tab */                                                    \
  X(std::string, lastSelectedValue, "")  /* shirt tab */                                                     \
  X(std::string, lastSelectedBat, "")    /* melee weapons */                                                 \
  X(std::string, lastSelectedPistol, "") /* guns */                                                          \
  X(std::string, lastSelectedBikeName, "")                                                                   \
  X(std::string, lastSelectedValueName, "")                                                                  \
  X(std::string, lastSelectedBatName, "")                                                                    \
  X(std::string, lastSelectedPistolName, "")
  DR_CLASS_FIELDS(storeBtnHandlers, DR_FIELDS)
#undef DR_FIELDS
};

struct menuBike2 {
#define DR_FIELDS(X) X(int, count, 0)
  DR_CLASS_FIELDS(menuBike2, DR_FIELDS)
#undef DR_FIELDS
};

// The advertising mediation layer's flag: a full-screen ad was shown a moment ago (10 s after an
// interstitial, 15 s after a rewarded video), so no app-open ad follows it.
struct AdMediation {
#define DR_FIELDS(X) X(bool, rewardonce, false)
  DR_CLASS_FIELDS(AdMediation, DR_FIELDS)
#undef DR_FIELDS
};

struct splash {
#define DR_FIELDS(X) X(bool, splashInter, false) /* suppresses the app-open ad right after the splash */
  DR_CLASS_FIELDS(splash, DR_FIELDS)
#undef DR_FIELDS
};

// --- Rewards ---

// The login bonus: day N has been paid while isDoneN is set (reset when a cycle starts).
struct fiveDayBonus {
#define DR_FIELDS(X)                                                                                         \
  X(bool, isDone1, false) X(bool, isDone2, false) X(bool, isDone3, false) X(bool, isDone4, false)
  DR_CLASS_FIELDS(fiveDayBonus, DR_FIELDS)
#undef DR_FIELDS
};

} // namespace dr::game::shared
