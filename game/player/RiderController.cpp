#include "game/player/RiderController.h"
#include "game/core/RacePorts.h"
#include "game/player/RiderControllerDetail.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/UiSystem.h"
#include "game/content/RiderClips.h"
#include "game/core/GameMode.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurns.h"

#include <cmath>

namespace dr::game {

using namespace rider_detail;

// --- Set-up ---

void RiderController::inspectShared(Inspector& in) {
  DR_FIELD(in, desertLevel);
  DR_FIELD(in, bike);
  DR_FIELD(in, biker);
  DR_FIELD(in, bikerMat);
  DR_FIELD(in, bikeMat);
  DR_FIELD(in, punchOnce);
  DR_FIELD(in, attackOnce);
  DR_FIELD(in, leftPunchbool);
  DR_FIELD(in, leftAttackbool);
  DR_FIELD(in, isAttacking);
  DR_FIELD(in, callOnce);
  DR_FIELD(in, isStunting);
  DR_FIELD(in, stuntbool);
  DR_FIELD(in, stuntCount);
  DR_FIELD(in, setTimeScale);
  DR_FIELD(in, brakeOnce);
  DR_FIELD(in, layerMask);
  DR_FIELD(in, crash);
  DR_FIELD(in, unstability);
  DR_FIELD(in, attackCount);
  DR_FIELD(in, countonce);
  DR_FIELD(in, collideOnce);
  DR_FIELD(in, audioplayOnce);
  DR_FIELD(in, skipClicked);
  DR_OPERATION(in, starting);
  DR_OPERATION(in, soundOn);
  DR_OPERATION(in, dressCode);
  DR_OPERATION(in, setter);
  DR_OPERATION(in, punchOn);
  DR_OPERATION(in, attackOn);
  DR_OPERATION(in, stuntOn);
  DR_OPERATION(in, shadowsOn);
  DR_OPERATION(in, shadowsOff);
  DR_OPERATION(in, colliding);
  DR_OPERATION(in, carCrash);
  DR_OPERATION(in, unstablebike);
  DR_OPERATION(in, setTime);
  DR_OPERATION(in, revivalScreen);
  DR_OPERATION(in, gameover);
  DR_OPERATION(in, playerSurvivalDeath);
  DR_OPERATION(in, playerDeath);
  DR_OPERATION(in, crashOn);
  DR_OPERATION(in, deathOn);
  in.operation("stunt", [this](const std::string&) { stuntbool = true; });
}

// --- Every physics step: touches ---

// --- Every frame ---

void RiderController::onFrame() {
  if (!rules_.ridingInPhysicsStep) {
    timeOverAndFinish();
    riding();
  }
  recoverTime();
  readAttackKeys();
  raceFrame();
}

void RiderController::timeOverAndFinish() {
  const bool isdead = *cls_.isdead;
  if (*cls_.timeover) {
    setLoopVisible(raceSound, false);
    if (rules_.brakeHidesRampSound) setLoopVisible(rampSound, false);
    if (brakeOnce) {
      playOnly(brake);
      if (rules_.brakeStopsBike)
        if (RigidBody* rb = bikeBody()) rb->setVelocity(Vec3(0.0f));
      const ClipPlayer* c = clips();
      callAfter("gameover", c ? c->length(brake) : 0.0f, [this] { gameover(); });
      brakeOnce = false;
    }
  }
  if (*cls_.timeover || *cls_.levelClear) setLoopVisible(raceSound, false);
  if (*cls_.levelClear) {
    setLoopVisible(rampSound, true);
    if (rules_.finishSpinsWheels) {
      if (shared::endlessmodeGraphics::gameMode == GameMode::Idle) {
        if (frontWheel) frontWheel->rotate({0.0f, 0.0f, kFinishWheelDegrees});
        if (rearWheel) rearWheel->rotate({0.0f, 0.0f, kFinishWheelDegrees});
      }
    } else if (player) {
      setActive(player->child("shadowLevelClear"), true);
      setActive(player->child("shadow"), false);
    }
  }
  if (rules_.spinsRigWheels && player && *cls_.startGame && !isdead && !*cls_.levelClear) {
    const float turn = kRigWheelDegreesPerSecond * engine().time().delta();
    for (const char* name : {"WheelFL", "WheelRL"})
      if (SceneObject* w = player->child(name)) w->transform().rotate({0.0f, 0.0f, turn});
    if (player->transform().localPosition().y < kRigLowestY) {
      Vec3 at = player->transform().position();
      at.y = kRigRestY;
      player->transform().setPosition(at);
    }
  }
  if (isdead) {
    setLoopVisible(rampSound, false);
    setLoopVisible(raceSound, false);
  }
}

void RiderController::recoverTime() {
  if (!*cls_.startGame || *cls_.isdead || crash || *cls_.levelClear || !setTimeScale) return;
  Time& time = engine().time();
  if (time.scale() < 1.0f) time.setScale(time.scale() + (1.0f - time.scale()) * 0.1f);
  if (time.fixedStep() < kNormalStep)
    time.setFixedStep(time.fixedStep() + (kNormalStep - time.fixedStep()) * 0.1f);
  if (time.scale() >= kRecoveredScale && time.fixedStep() >= kRecoveredStep) {
    // Easing alone never gets there; land on normal speed exactly.
    time.setScale(1.0f);
    time.setFixedStep(kNormalStep);
    setTimeScale = false;
  }
}

void RiderController::riding() {
  if (isAttacking || !*cls_.startGame || *cls_.isdead || *cls_.timeover || unstability || crash ||
      *cls_.levelClear)
    return;
  if (!inAir()) {
    setLoopVisible(raceSound, true);
    setLoopVisible(rampSound, false);
    if (shared::heavyBikeTurns::Onramp) {
      if (heavyBikeTurns* b = bikeScript()) b->rampControl = false;
      shared::heavyBikeTurns::Onramp = false;
    }
  } else {
    setLoopVisible(raceSound, false);
    setLoopVisible(rampSound, true);
  }
  if (!isStunting && !shared::heavyBikeTurns::jumpAnim) {
    ClipPlayer* c = clips();
    if (shared::heavyBikeTurns::boostbool) {
      if (c && !c->isPlaying(boost)) playOnly(boost);
      setFlames(true);
      setEnginePitch(rules_.boostPitch);
    } else {
      if (c && !c->isPlaying(race)) playOnly(race);
      setEnginePitch(rules_.normalPitch);
      setFlames(false);
    }
    if (shared::PhycamViews::slowingDown) setEnginePitch(rules_.slowPitch);
  }
  if (!shared::heavyBikeTurns::boostbool) setFlames(false);
}

void RiderController::raceFrame() {
  if (!*cls_.startGame || *cls_.isdead || crash || *cls_.levelClear) return;
  if (isAttacking) attackRays();
  const heavyBikeTurns* b = bikeScript();
  const bool busy = b && (b->flyoverStart || b->isJumping);
  if (leftPunchbool) {
    if (!busy) {
      isAttacking = true;
      playSound(rules_.punchHasOwnSound ? punchSound : kickSound);
      playSound(grunt);
      if (ClipPlayer* c = clips()) c->play(punch);
      callAfter("punchOn", rules_.punchEnd, [this] { punchOn(); });
    }
    leftPunchbool = false;
  }
  if (leftAttackbool) {
    if (!busy) {
      isAttacking = true;
      playSound(kickSound);
      playSound(grunt);
      if (ClipPlayer* c = clips()) c->play(std::string(rules_.kickClip));
      callAfter("attackOn", rules_.kickEnd, [this] { attackOn(); });
    }
    leftAttackbool = false;
  }
  if (stuntbool) requestStunt();
}

// --- Hits ---

// --- Revival ---

// --- Handlers for the scene ---

// --- Helpers ---

void RiderController::playSound(const std::string& clip) {
  SoundEmitter* own = ownSound();
  if (!own) return;
  if (rules_.attackSoundsNeedSource && !own->source().enabled()) return;
  own->playOneShot(clip);
}

void RiderController::playOnly(const std::string& clip) {
  ClipPlayer* c = clips();
  if (!c || !c->hasClip(clip)) return;
  c->stopAll();
  c->play(clip);
}

void RiderController::setLoopVisible(SceneObject* loop, bool on) { setActive(loop, on); }

void RiderController::setFlames(bool on) {
  setActive(nitroLeft, on);
  setActive(nitroRight, on);
}

void RiderController::setEnginePitch(float pitch) {
  if (raceSound)
    if (auto* s = raceSound->get<SoundEmitter>()) s->source().setPitch(pitch);
}

void RiderController::setAudioEnabled(SceneObject* loop, bool on) {
  if (loop)
    if (auto* s = loop->get<SoundEmitter>()) s->source().setEnabled(on);
}

Vec2 RiderController::screenSize() const {
  if (const UiSystem* ui = engine().services().ui) return ui->windowSize();
  return {1280.0f, 720.0f};
}

ClipPlayer* RiderController::clips() const { return player ? player->get<ClipPlayer>() : nullptr; }

heavyBikeTurns* RiderController::bikeScript() const {
  return transform().root().object().get<heavyBikeTurns>();
}

RiderWeapons* RiderController::weapons() const { return transform().root().object().get<RiderWeapons>(); }

RigidBody* RiderController::bikeBody() const { return transform().root().object().get<RigidBody>(); }

bool RiderController::ownsAudioSource() const {
  SoundEmitter* own = ownSound();
  return own && *cls_.audioSource == &own->source();
}

SoundEmitter* RiderController::ownSound() const { return object().get<SoundEmitter>(); }

bool RiderController::inAir() const {
  const bool frontDown = !front || front->isGrounded();
  const bool rearDown = !rear || rear->isGrounded();
  return !(frontDown && rearDown);
}

} // namespace dr::game
