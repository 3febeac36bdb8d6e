/*
 * Turns the race state into wheel torque and turns contacts into calls on the active rider.
 * onCreate() must choose the rig first, since onStart() and the clip code reach it through
 * `player`. From then on onPhysicsStep() copies the rider's dead and crash flags and sets the
 * target torque, and onFrame() moves the wheel towards it, casts the forward rays and times the
 * end of a flight. Trigger and collision handlers sort hits by tag. Flights and launches are
 * guarded by one-shot latches, which boolFalse() and resetLatches() arm again.
 */
#include "game/player/heavyBikeTurns.h"
#include "game/core/RacePorts.h"

#include "engine/anim/CameraShake.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/tiltControl.h"
#include "game/player/turnLevelcontrols.h"

#include <algorithm>

namespace dr::game {

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Traffic, hurdles and gangsters: a trigger volume with one of these tags is a crash.
bool crashTriggerTag(const std::string& tag) {
  // The search is case-sensitive, so "newLevelHurdle" does not match "hurdle" and needs its own
  // test. Partial matches let numbered tags such as "hurdle2" through.
  return tag == "car" || tag == "Gangster" || tag == "newLevelHurdle" || contains(tag, "chowkCar") ||
         contains(tag, "hurdle") || contains(tag, "gangsterAttack");
}

// Narrower than the trigger list: tags that merely contain "chowkCar" or "hurdle" are not a crash
// here.
bool crashCollisionTag(const std::string& tag) {
  return tag == "car" || tag == "newLevelHurdle" || tag == "Gangster" || contains(tag, "gangsterAttack");
}

// The levels on which a mine shows and sounds its explosion; elsewhere it still hits the rider.
bool mineLevel(int level) { return level == 13 || level == 22; }

void show(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

} // namespace

int heavyBikeTurns::powerForLevel(int level) {
  switch (level) {
  case 2:
    return 250;
  case 5:
    return 230;
  case 17:
    return 280;
  default:
    return kNormalPower;
  }
}

void heavyBikeTurns::inspect(Inspector& in) {
  DR_FIELD(in, levelID);
  DR_FIELD(in, currentPower);
  DR_FIELD(in, boost_power);
  DR_FIELD(in, shieldCounter);
  DR_FIELD(in, counter);
  DR_FIELD(in, z_position);
  DR_FIELD(in, playerdead);
  DR_FIELD(in, crash);
  DR_FIELD(in, flyoverStart);
  DR_FIELD(in, isJumping);
  DR_FIELD(in, rampOnce);
  DR_FIELD(in, Ramponce);
  DR_FIELD(in, once);
  DR_FIELD(in, velocityOnce);
  DR_FIELD(in, rampControl);
  DR_FIELD(in, newRamp);
  DR_FIELD(in, jump);
  DR_FIELD(in, layerMask);
  DR_FIELD(in, explosionSound);
  DR_OPERATION(in, revivalStart);
  DR_OPERATION(in, turnShieldOn);
  DR_OPERATION(in, isShieldedFtn);
  DR_OPERATION(in, boolFalse);
  DR_OPERATION(in, adjustCam);
  DR_OPERATION(in, RampStarted);
  DR_OPERATION(in, rampJumpStart);
  DR_OPERATION(in, rampJump);
  // setVelocity() is a routine that waits between pushes, so it has to be handed to
  // startRoutine().
  in.operation("setVelocity", [this](const std::string&) { startRoutine(setVelocity()); });
}

// --- Lifecycle ---

void heavyBikeTurns::onCreate() {
  // An unknown count is only logged; the else branch below then takes the heavy bike.
  if (shared::bikeSelection::bikeCount != 1 && shared::bikeSelection::bikeCount != 2)
    engine().log().warning("bikeCount " + std::to_string(shared::bikeSelection::bikeCount) +
                           " unknown; heavy bike");
  if (shared::bikeSelection::bikeCount == 2) {
    player = fatguy;
    show(fatguy, true);
    show(tallguy, false);
    // Selects the rider script in every later branch, so it must agree with the script pointer
    // filled here. It has nothing to do with the race level.
    levelID = 0;
    if (ClipPlayer* clips = rigClips())
      if (ClipState* race = clips->state("race")) race->speed = 0.2f;
    harleyBikescript = fatguy ? fatguy->get<turnLevelcontrols>() : nullptr;
  } else {
    player = tallguy;
    show(tallguy, true);
    show(fatguy, false);
    levelID = 1;
    heavyBikeScript = tallguy ? tallguy->get<heavyBikeTurnControls>() : nullptr;
  }
  boost_power = kBoostPower;
}

void heavyBikeTurns::onStart() {
  if (SettingsStore* store = engine().services().store) writeIntIfAbsent(*store, keys::singelLevelScore, 0);
  // These fields are class-level and outlive the scene, so a new race has to clear them.
  isShielded = activateShield = Onramp = isdead = boostbool = startRace = false;
  score = coins = coinCash = opponentCrashedCash = 0;
  speed_now = 0.0f;
  resetLatches();
  layerMask = 2304;
  if (RigidBody* rb = body()) {
    rb->setKinematic(false);
    if (COM) rb->setCenterOfMass(COM->localPosition());
  }
  if (wheel_r) wheel_r->motorTorque = kIdleTorque;
  // Holds a torque figure until onFrame() writes the measured speed during the race.
  speed_now = kIdleTorque;
  if (ClipPlayer* clips = rigClips())
    if (ClipState* jumpClip = clips->state("bikejump")) jumpClip->speed = 0.5f;

  const LevelSetup* levels = engine().findComponent<LevelSetup>();
  // Without a LevelSetup the level counts as 1, which gives the normal target of 185.
  const int level = levels ? levels->levelNumber() : 1;
  motor_power = powerForLevel(level);
  if (level == 2 || level == 5 || level == 17)
    if (ConstAndVarClass* flags = ConstAndVarClass::find(engine())) flags->timeCounter = 0.0f;
  // Keeps the level's own target, so that motor_power can return to it after a boost.
  currentPower = motor_power;
}

// True means armed for the four "once" latches. Shared by the start and the revival, so both begin
// with the launch and the ramps available.
void heavyBikeTurns::resetLatches() {
  velocityOnce = once = Ramponce = rampOnce = true;
  jump = flyoverStart = rampControl = false;
  counter = 0;
  // Despite its name this holds the parent's x; the side colliders of a barrel shift it by 1.
  if (parent) z_position = parent->transform().position().x;
}

void heavyBikeTurns::onPhysicsStep() {
  // Refreshed on every step from the active rider, so the values used below and in onFrame() are
  // copies, not the source of the state.
  if (levelID == 1) {
    playerdead = shared::heavyBikeTurnControls::isdead;
    crash = heavyBikeScript && heavyBikeScript->crash;
  } else {
    playerdead = shared::turnLevelcontrols::isdead;
    crash = harleyBikescript && harleyBikescript->crash;
  }
  // One launch per arming: the torque jumps to 40 and then climbs by 1 per frame, which takes 145
  // frames to reach 185.
  if (shared::handleArrow::start && velocityOnce) {
    if (wheel_r) wheel_r->motorTorque = kLaunchTorque;
    speed_now = kLaunchTorque;
    velocityOnce = false;
  }
  if (!startRace || playerdead || crash) return;
  // The boost target of 70 is lower than the level's, so the wheel torque creeps down during a
  // boost.
  motor_power = boostbool ? boost_power : currentPower;
  // Both riders' flags are raised, whichever rig is active.
  shared::heavyBikeTurnControls::startGame = true;
  shared::turnLevelcontrols::startGame = true;
}

// Besides the bike's own state the game mode must be Idle; in any other mode the wheel is braked.
bool heavyBikeTurns::racing() const {
  return startRace && !crash && !playerdead && shared::endlessmodeGraphics::gameMode == GameMode::Idle;
}

void heavyBikeTurns::onFrame() {
  // A request flag: it is cleared before the shield goes up, so one request gives one full charge.
  if (activateShield) {
    activateShield = false;
    turnShieldOn();
  }
  if (wheel_r) {
    float& torque = wheel_r->motorTorque;
    if (!racing()) {
      // The brake exceeds the motor by 150, for example 335 against 185. The motor torque itself
      // is kept, so driving resumes from the same value.
      wheel_r->brakeTorque = torque + kBrakeMargin;
    } else {
      if (RigidBody* rb = parent ? parent->get<RigidBody>() : nullptr)
        speed_now = glm::length(rb->velocity());
      wheel_r->brakeTorque = 0.0f;
      // Exactly one step per frame, whichever way the target lies; this rule never takes it below 0.
      if (torque < motor_power)
        torque += 1.0f;
      else if (torque > motor_power && torque >= 0.0f)
        torque = std::max(0.0f, torque - 1.0f);
    }
  }
  if (shared::handleArrow::start && !isdead && !crash) lookAhead();
  // `once` limits this to one timer per flight; without it each frame of the flight would queue
  // another boolFalse().
  if (flyoverStart && once) {
    callAfter("boolFalse", kFlightSeconds, [this] { boolFalse(); });
    once = false;
  }
}

void heavyBikeTurns::lookAhead() {
  const PhysicsWorld* world = engine().services().physics;
  if (!world) return;
  const Vec3 at = transform().position();
  const Vec3 ahead = transform().forward();
  const auto mask = static_cast<LayerMask>(layerMask);

  // The offset is in world axes while the direction follows the bike. This ray starts at chest
  // height, 0.5 up, and reaches 1 unit.
  if (const auto h = world->raycast(at + Vec3(0.0f, 0.5f, 0.75f), ahead, 1.0f, mask)) {
    hit = *h;
    if (contains(h->object->tag(), "Gangster") || contains(h->body->tag(), "gangsterAttack")) {
      // Not every gangster stands in a capsule; only a capsule has a radius to widen.
      if (auto* capsule = h->body->get<CapsuleCollider>()) capsule->setRadius(0.4f);
      riderCarCrash();
    }
  }
  // The second ray runs close to the ground, 0.07 up and 0.3 long, to find the foot of a ramp.
  if (const auto h = world->raycast(at + Vec3(0.0f, 0.07f, 0.5f), ahead, 0.3f, mask)) {
    hit = *h;
    if (contains(h->root->name(), "Ramp") && at.z - h->point.z <= 0.2f && rampOnce) {
      // Two latches: rampOnce stops the same ramp from being noticed again, and Ramponce stops a
      // second flight from starting before boolFalse() ends the first.
      if (Ramponce) {
        flyoverStart = newRamp = true;
        Ramponce = false;
      }
      rampOnce = false;
    }
  }
}

// --- Contacts ---

bool heavyBikeTurns::takesContacts() const { return shared::handleArrow::start && !isdead && !crash; }

void heavyBikeTurns::onTriggerEnter(const Contact& contact) {
  if (!takesContacts()) return;
  SceneObject& touched = *contact.otherObject;
  const std::string& tag = touched.tag();
  if (tag == "rampStart" && rampOnce) {
    startFlight();
    rampOnce = false;
  } else if (tag == "barrel") {
    hurdlePosition = touched.transform().position().z;
    Time& time = engine().time();
    // Scale and step shrink together: 0.004 / 0.2 = 0.02 real seconds per step, so physics stays
    // as smooth as at normal speed. The 0.25 game seconds last 1.25 real ones.
    time.setScale(kBarrelSlowScale);
    time.setFixedStep(kBarrelSlowStep);
    callAfter("adjustCam", kBarrelSlowSeconds, [this] { adjustCam(); });
    if (touched.name() == "rightCollider") z_position -= 1.0f;
    if (touched.name() == "leftCollider") z_position += 1.0f;
    riderColliding();
  } else if (crashTriggerTag(tag)) {
    hurdlePosition = touched.transform().position().z;
    riderCarCrash();
    pushBack(touched);
  }
}

void heavyBikeTurns::onCollisionEnter(const Contact& contact) {
  if (!takesContacts()) return;
  // A collision names the other side by its rigid body's object, as traffic carries its tag there.
  SceneObject& other = *contact.otherBody;
  // The tag and position come from the body's object, but the collider's own object gives the name
  // and layer tested below.
  SceneObject& touched = *contact.otherObject;
  const std::string& tag = other.tag();
  const float z = other.transform().position().z;
  const int level = storedLevel();

  if (tag == "Mine") {
    // Switched off before anything else, so the same mine cannot hit again.
    if (contact.otherCollider) contact.otherCollider->setEnabled(false);
    // A mine uses up the whole shield, whatever charges are left.
    if (shieldOn) {
      spendShield();
      return;
    }
    isShielded = shieldOn = false;
    shieldCounter = 0;
    if (mineLevel(level)) {
      explosionFeedback();
      show(explosion, true);
      if (Transform* holder = other.transform().parent()) {
        // The order of the holder's children matters: the first is the burst to show, the second
        // the shell to hide.
        if (Transform* burst = holder->child(0)) burst->object().setActive(true);
        if (Transform* shell = holder->child(1)) shell->object().setActive(false);
      }
    }
    hurdlePosition = z;
    riderCarCrash();
    pushBack(touched);
  } else if (tag == "smallMine") {
    if (contact.otherCollider) contact.otherCollider->setEnabled(false);
    // Comes before the shield test, so a small mine bursts even when the shield absorbs it.
    if (mineLevel(level)) {
      explosionFeedback();
      if (Transform* holder = other.transform().parent()) {
        if (Transform* burst = holder->child(0)) burst->object().setActive(true);
        if (Transform* shell = holder->child(1)) shell->object().setActive(false);
      }
    }
    // Costs one charge; unshielded, the small mine causes a wobble and not a crash.
    if (shieldOn) {
      shieldHit();
      return;
    }
    isShielded = false;
    hurdlePosition = z;
    riderColliding();
    pushBack(touched);
  } else if (tag == "barrel") {
    if (shieldOn) {
      shieldHit();
      return;
    }
    isShielded = false;
    hurdlePosition = z;
    if (touched.name() == "barrier hurdle" && contact.otherCollider) contact.otherCollider->setEnabled(false);
    if (touched.name() == "rightCollider") z_position -= 1.0f;
    if (touched.name() == "leftCollider") z_position += 1.0f;
    riderColliding();
  } else if (crashCollisionTag(tag)) {
    if (shieldOn) {
      shieldHit();
      return;
    }
    isShielded = false;
    hurdlePosition = z;
    riderCarCrash();
    pushBack(touched);
  } else if (tag == "rocket") {
    // Like a mine, a rocket takes the whole shield at once.
    if (shieldOn) {
      spendShield();
      return;
    }
    isShielded = shieldOn = false;
    shieldCounter = 0;
    if (level == 6) {
      playExplosionSound();
      show(explosion, true);
    }
    hurdlePosition = z;
    riderCarCrash();
    pushBack(touched);
  }
}

void heavyBikeTurns::pushBack(SceneObject& touched) {
  // Only objects on layer 14 are moved, and through their parent, so that the whole assembly
  // shifts. With a delta of 0.02 the single step is 15 * 0.02 = 0.3 units back along world z.
  if (touched.layer() != 14) return;
  if (Transform* holder = touched.transform().parent())
    holder->translate({0.0f, 0.0f, -kPushBackSpeed * engine().time().delta()}, Space::World);
}

// A missing script on the active rig makes the hit a no-op; the other rig is not tried.
void heavyBikeTurns::riderColliding() {
  if (levelID == 1) {
    if (heavyBikeScript) heavyBikeScript->colliding();
  } else if (harleyBikescript) {
    harleyBikescript->colliding();
  }
}

void heavyBikeTurns::riderCarCrash() {
  if (levelID == 1) {
    if (heavyBikeScript) heavyBikeScript->carCrash();
  } else if (harleyBikescript) {
    harleyBikescript->carCrash();
  }
}

// --- Shield ---

void heavyBikeTurns::turnShieldOn() {
  shieldOn = true;
  shieldCounter = kShieldCharges;
  show(shieldEffect, true);
}

// Absorbs one hit: the charges go 3, 2, 1, 0, and the third hit drops the shield. isShielded
// records that this hit was absorbed.
void heavyBikeTurns::shieldHit() {
  isShielded = true;
  if (shieldCounter > 0) --shieldCounter;
  if (shieldCounter == 0) {
    shieldOn = false;
    show(shieldEffect, false);
  }
}

// Drops the shield in one blow, while isShielded still reports this hit as absorbed.
void heavyBikeTurns::spendShield() {
  isShielded = true;
  shieldOn = false;
  shieldCounter = 0;
  show(shieldEffect, false);
}

// The result is left in isShielded: true when the shield took the hit, possibly with its last
// charge, false when it was down.
void heavyBikeTurns::isShieldedFtn() {
  if (shieldOn)
    shieldHit();
  else
    isShielded = false;
}

// --- Effects ---

void heavyBikeTurns::playExplosionSound() {
  const SettingsStore* store = engine().services().store;
  // Read at each explosion, so a change of the setting takes effect during the race.
  if (store && store->getInt(keys::SoundOff) != 0) return;
  if (audioSource) audioSource->playOneShot(explosionSound);
}

void heavyBikeTurns::explosionFeedback() {
  playExplosionSound();
  // The shake does not depend on the sound setting.
  if (camshakeScript) camshakeScript->shake(0.2f, 0.1f);
}

// --- Flights ---

void heavyBikeTurns::startFlight() {
  // While a flight is running a further call changes nothing; boolFalse() arms the latch again.
  if (!Ramponce) return;
  flyoverStart = newRamp = true;
  Ramponce = false;
}

void heavyBikeTurns::RampStarted() { startFlight(); }

void heavyBikeTurns::boolFalse() {
  if (boostbool) motor_power = boost_power;
  // The camera and time scale are restored only if a flight was running. rampOnce is armed here
  // too, while `once` and Ramponce below are armed in either case.
  if (flyoverStart) {
    flyoverStart = false;
    rampOnce = true;
    shared::PhycamViews::counter = 2;
    if (mainCamera) mainCamera->changeCamView();
    engine().time().setScale(1.0f);
  }
  once = true;
  flyoverStart = rampControl = false;
  Onramp = true;
  show(heavyBike_shadow, true);
  show(harleyBike_shadow, true);
  Ramponce = true;
}

void heavyBikeTurns::adjustCam() {
  // Undoes both halves of the barrel slow motion. A step of 0.004 left at normal scale would make
  // physics run 250 steps per second.
  engine().time().setScale(1.0f);
  engine().time().setFixedStep(0.02f);
}

void heavyBikeTurns::rampJumpStart() {
  if (ClipPlayer* clips = rigClips()) {
    // Clears the running clips so that the jump is not blended with them.
    clips->stopAll();
    if (ClipState* jumpClip = clips->state("bikejump")) jumpClip->speed = 2.5f;
    clips->play("bikejump");
  }
  jumpAnim = true;
  // At speed 2.5 the 0.35 seconds cover 0.875 seconds of the clip; rampJump() then returns to the
  // race clip.
  callAfter("rampJump", 0.35f, [this] { rampJump(); });
}

void heavyBikeTurns::rampJump() {
  jumpAnim = false;
  if (ClipPlayer* clips = rigClips()) {
    // Back to the speed set in onStart().
    if (ClipState* jumpClip = clips->state("bikejump")) jumpClip->speed = 0.5f;
    clips->play("race");
  }
}

// --- Revival ---

void heavyBikeTurns::revivalStart() {
  if (camshakeScript) camshakeScript->setEnabled(false);
  show(explosion, false);
  Onramp = isdead = boostbool = false;
  // Arms velocityOnce again. As the race-begin marker is still set, the next physics step raises
  // the idle torque set below to the launch torque.
  resetLatches();
  startRace = true;
  shared::tiltControl::startTiltAfterCam = true;
  speed_now = kIdleTorque;
  if (RigidBody* rb = body()) {
    // Must come before the force, because a kinematic body does not respond to forces.
    rb->setKinematic(false);
    transform().setRotation(identityRotation());
    // One push of 500 now and three of 100 from setVelocity(), 0.33 seconds apart: 800 in all
    // within about a second.
    rb->applyForce({0.0f, 0.0f, 500.0f});
    startRoutine(setVelocity());
  }
  if (wheel_r) wheel_r->motorTorque = kIdleTorque;
  speed_now = kIdleTorque;
}

Routine heavyBikeTurns::setVelocity() {
  for (int push = 0; push < 3; ++push) {
    co_await WaitGameSeconds{0.33f};
    // The body is looked up after each wait instead of being held across it, so one removed
    // meanwhile is skipped.
    if (RigidBody* rb = body()) rb->applyForce({0.0f, 0.0f, 100.0f});
  }
}

// --- Helpers ---

int heavyBikeTurns::storedLevel() const {
  // The level saved in the settings, whereas onStart() asks LevelSetup. Without a store it is 0,
  // which matches none of the level-specific effects.
  const SettingsStore* store = engine().services().store;
  return store ? store->getInt(keys::levels) : 0;
}

RigidBody* heavyBikeTurns::body() const { return object().get<RigidBody>(); }

// Null until onCreate() has set `player`, or when the rig has no clip player, so callers test the
// result.
ClipPlayer* heavyBikeTurns::rigClips() const {
  return player ? player->getInChildren<ClipPlayer>(true) : nullptr;
}

} // namespace dr::game
