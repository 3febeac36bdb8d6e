/*
 * Turns the player bike's contacts with tagged trigger volumes into race events, and passes early
 * completion and failure on to the track and the race controller. Entering a checkpoint uses it up
 * and spawns its bonus token. Entering a stunt ramp arms stuntOneTime, which onTriggerStay reads
 * while the bike is on the ramp to decide when to lock its rotation for a moment.
 */
#include "game/race/PlayerTriggerControler.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/GameMode.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/UIObjectHandling.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/track/LevelController.h"
#include "game/track/desertTrack.h"

namespace dr::game {

PlayerTriggerControler* PlayerTriggerControler::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<PlayerTriggerControler>();
  return instance;
}

void PlayerTriggerControler::inspect(Inspector& in) {
  DR_FIELD(in, stuntOneTime);
  DR_OPERATION(in, LevelCompleteFunc);
  DR_OPERATION(in, LevelFailFunc);
}

void PlayerTriggerControler::onCreate() {
  if (instance && instance != this) {
    setEnabled(false);
    return;
  }
  instance = this;
}

// Clears the pointer only if it is its own, so destroying a switched-off duplicate leaves the
// first one published.
void PlayerTriggerControler::onDestroy() {
  if (instance == this) instance = nullptr;
}

void PlayerTriggerControler::onTriggerEnter(const Contact& contact) {
  SceneObject* other = contact.otherObject;
  if (!other) return;
  if (other->hasTag("StuntRamp")) stuntOneTime = true;
  if (other->hasTag("CheckPoint")) {
    other->setActive(false);
    if (NewSoundsManager* sounds = NewSoundsManager::find(engine()))
      sounds->OneShotAudioFunc(sounds->checkPointSound, 1.0f);
    LevelController* lc = LevelController::find(engine());
    if (lc && lc->chkPointPickParticle) lc->chkPointPickParticle->setActive(true);
    // The time-bonus token flies from here to the time display and adds its seconds there.
    UIObjectHandling* ui = UIObjectHandling::find(engine());
    SceneObject* display = ui && ui->timeCounterImg ? ui->timeCounterImg->parent() : nullptr;
    if (lc && !lc->objToInstantiate.empty() && engine().prefabs().has(lc->objToInstantiate))
      engine().instantiate(lc->objToInstantiate, Vec3(0.0f), identityRotation(), display);
  }
}

void PlayerTriggerControler::onTriggerStay(const Contact& contact) {
  SceneObject* other = contact.otherObject;
  if (!other || !other->hasTag("StuntRamp")) return;
  const float x = transform().rotation().x;
  // For a pure turn about x, 0.196 is the sine of half the angle, so the limit is about 22.6
  // degrees. Tilt to the negative side locks at once; the positive side also needs the flag set on
  // entry.
  if (x <= -kStuntTilt || (x >= kStuntTilt && stuntOneTime)) {
    stuntOneTime = false;
    if (RigidBody* body = object().get<RigidBody>()) body->setFrozen(Freeze::Rotation);
    other->setActive(false);
    startRoutine(releaseStuntLock());
  }
}

Routine PlayerTriggerControler::releaseStuntLock() {
  co_await WaitRealSeconds{kStuntLockSeconds};
  if (RigidBody* body = object().get<RigidBody>()) body->setFrozen(Freeze::RotationZ);
}

// Setting oneTimeLC stops repeats; levelCompleteFtn sets it too on level 1, so a later call here
// does nothing.
void PlayerTriggerControler::LevelCompleteFunc() {
  ConstAndVarClass* flags = ConstAndVarClass::find(engine());
  if (flags) {
    if (flags->oneTimeLC) return;
    flags->oneTimeLC = true;
  }
  if (desertTrack* track = desertTrack::find(engine())) track->AnimationChangeATLC();
}

void PlayerTriggerControler::LevelFailFunc() {
  // gameOverFtn does not set the mode itself; GameOver also makes Paused refuse to toggle.
  shared::endlessmodeGraphics::gameMode.to(GameMode::GameOver, engine().log());
  if (endlessmodeGraphics* race = levelClear ? levelClear : endlessmodeGraphics::instance)
    race->gameOverFtn();
}

} // namespace dr::game
