// The rider controller's blows and crash: wobbles counted towards a crash, the crash and death
// with the ragdoll, the revival screen, game over, and the revival that puts the rider back.
#include "game/player/RiderController.h"

#include "game/player/RiderControllerDetail.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/SettingsStore.h"
#include "game/content/RiderClips.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"
#include "game/player/RiderRigs.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"

#include <cmath>

namespace dr::game {

using namespace rider_detail;

// Each hit counts as one, and a weapon adds a bonus to both this count and the bike's own counter.
// On a fresh rider a bat takes attackCount from 0 to 2 and counter up by 2; an axe takes
// attackCount to 3, which blow() already treats as a crash. When the raised count lands on 3, 6 or
// 9 no bonus is added. A name holding both words counts as a bat.
void RiderController::countBlow(const std::string& weaponName, bool& crashNow) {
  heavyBikeTurns* b = bikeScript();
  int bonusCount = 0, bonusCounter = 0;
  ++attackCount;
  if (holds(weaponName, "bat")) {
    if (!onThreeStep(attackCount)) bonusCount = bonusCounter = 1;
  } else if (holds(weaponName, "axe")) {
    if (onThreeStep(attackCount)) {
      crashNow = rules_.axeCrashesOnThree;
    } else {
      bonusCount = 2;
      bonusCounter = 1;
    }
  }
  attackCount += bonusCount;
  if (b) b->counter += 1 + bonusCounter;
}

void RiderController::colliding() {
  if (crash || *cls_.isdead) return;
  if (rules_.collidingIgnoredAtFinish && (*cls_.timeover || *cls_.levelClear)) return;
  // countonce lets one wobble count one hit. Contacts that follow while it runs skip the count,
  // until unstablebike() opens it again.
  if (countonce) {
    bool crashNow = false;
    countBlow("", crashNow);
    countonce = false;
  }
  if (rules_.collidingSetsFlyover)
    if (heavyBikeTurns* b = bikeScript()) b->flyoverStart = true;
  // Bare hits 1 and 2 wobble the rider; the third makes the count 3 and crashes.
  if (attackCount > 2) {
    playerSurvivalDeath();
    return;
  }
  unstability = true;
  if (audioplayOnce) {
    playSound(hurdleHit);
    playSound(hitgrunt);
    audioplayOnce = false;
    if (!rules_.collidingSlowsTime) callAfter("setTime", 0.1f, [this] { setTime(); });
  }
  // Each new contact restarts the 0.1 s wait, so the slow motion is held from the latest contact,
  // not the first.
  if (rules_.collidingSlowsTime) {
    cancelCall("setTime");
    callAfter("setTime", 0.1f, [this] { setTime(); });
    engine().time().setScale(kWobbleScale);
    engine().time().setFixedStep(kCrashStep);
  }
  wobble("");
}

void RiderController::blow() { blow(""); }

// Blows are ignored while the rider is attacking or shielded, after the race is decided, and once
// he is down.
void RiderController::blow(const std::string& weaponName) {
  if (isAttacking || *cls_.timeover || *cls_.levelClear || crash || *cls_.isdead ||
      shared::heavyBikeTurns::isShielded)
    return;
  // A blow landing during a wobble is dropped, or, if the rules allow it, replays the wobble
  // without raising the count.
  if (!countonce && !rules_.uncountedBlowStillWobbles) return;
  bool crashNow = false;
  if (countonce) {
    countBlow(weaponName, crashNow);
    countonce = false;
  }
  if (crashNow || attackCount > 2) {
    playerSurvivalDeath();
    return;
  }
  unstability = true;
  if (audioplayOnce) {
    playSound(hitSound);
    playSound(hitgrunt);
    audioplayOnce = false;
  }
  wobble("");
}

// The wobble lasts as long as its clip. Without a clip player the delay is 0, but unstablebike()
// is still scheduled, because only it ends the wobble and lets the next hit count.
void RiderController::wobble(const std::string&) {
  playOnly(unstable);
  const ClipPlayer* c = clips();
  callAfter("unstablebike", c ? c->length(unstable) : 0.0f, [this] { unstablebike(); });
}

void RiderController::carCrash() {
  if (crash || *cls_.isdead) return;
  if (rules_.carCrashFullGuards && (*cls_.timeover || *cls_.levelClear || shared::heavyBikeTurns::isShielded))
    return;
  // 3 is past the limit of two wobbles, so a car brings the rider down whatever he had taken
  // before.
  attackCount = 3;
  playerSurvivalDeath();
}

void RiderController::unstablebike() {
  unstability = false;
  audioplayOnce = countonce = true;
}

// Only raises a flag; the time scale and step are not touched here.
void RiderController::setTime() { setTimeScale = true; }

void RiderController::playerSurvivalDeath() {
  // collideOnce is shared with playerDeath(), so whichever runs first shuts out the other until
  // revival() or deathOn() sets it again.
  if (!collideOnce) return;
  SettingsStore* store = engine().services().store;
  if (audioplayOnce) {
    if (!(store && store->getInt(keys::SoundOff) != 0)) {
      SoundEmitter* at =
          rules_.crashSoundOnBike ? transform().root().object().get<SoundEmitter>() : ownSound();
      if (at) at->playOneShot(deathSound);
    }
    audioplayOnce = false;
  }
  Time& time = engine().time();
  if (rules_.crashSlowMotion) {
    time.setScale(kCrashScale);
    time.setFixedStep(kCrashStep);
  }
  Transform& root = transform().root();
  Vec3 at = root.position();
  // A bike at x 1.0 or less is nudged right: 0.9 becomes 1.05. A rig with x scale 1.5 or more is
  // also mirrored, 1.5 becoming -1.5, which revival() turns back.
  if (at.x <= 1.0f) {
    at.x += 0.15f;
    root.setPosition(at);
    if (at.x <= 1.2f && player && player->transform().localScale().x >= 1.5f) {
      Vec3 s = player->transform().localScale();
      s.x = -s.x;
      player->transform().setLocalScale(s);
    }
  }
  if (heavyBikeTurns* b = bikeScript()) b->counter = 3;
  shared::heavyBikeTurns::isdead = true;
  setFlames(false);
  callAfter("shadowsOff", 3.0f, [this] { shadowsOff(); });
  root.setRotation(identityRotation());
  at = root.position();
  at.y = 0.1f;
  root.setPosition(at);
  // The body gets the same upright pose as the root, so physics and transform agree, and its
  // speeds are cleared so the bike does not slide or spin on from the crash.
  if (RigidBody* rb = bikeBody()) {
    rb->setFrozen(Freeze::All);
    rb->setFrozen(Freeze::PositionY | Freeze::Rotation);
    rb->teleport(at, identityRotation());
    rb->setVelocity(Vec3(0.0f));
    rb->setAngularVelocity(Vec3(0.0f));
  }
  // Speed is set before the clip starts, and stopAll() ends the wobble or riding clip so that
  // survive plays alone.
  if (ClipPlayer* c = clips()) {
    if (ClipState* s = c->state(survive)) s->speed = rules_.surviveSpeed;
    c->stopAll();
    c->play(survive);
  }
  // With no delay the screen opens inside this call, before crash and the dead flag are raised
  // below.
  if (rules_.revivalScreenDelay > 0.0f)
    callAfter("revivalScreen", rules_.revivalScreenDelay, [this] { revivalScreen(); });
  else
    revivalScreen();
  if (rules_.crashSlowMotion) time.setScale(1.0f); // the step stays short until revival
  crash = true;
  *cls_.isdead = true;
  setLoopVisible(raceSound, false);
  collideOnce = false;
}

void RiderController::revivalScreen() {
  // Under this rule a delayed call is dropped if the game has left Idle in the meantime, so the
  // revival screen cannot replace another mode.
  if (rules_.revivalScreenOnlyWhenIdle && shared::endlessmodeGraphics::gameMode != GameMode::Idle) return;
  shared::endlessmodeGraphics::gameMode.to(GameMode::Revival, engine().log());
  if (script) script->revivePlayer();
  if (SoundEmitter* own = ownSound()) own->source().setEnabled(false);
  setAudioEnabled(raceSound, false);
}

// Unlike revivalScreen(), this switches the mode without checking the current one.
void RiderController::gameover() {
  shared::endlessmodeGraphics::gameMode.to(GameMode::GameOver, engine().log());
  if (script) script->gameOverFtn();
  if (SoundEmitter* own = ownSound()) own->source().setEnabled(false);
  setAudioEnabled(raceSound, false);
  if (rules_.gameoverMutesRampSound) setAudioEnabled(rampSound, false);
}

// Ends the one-second window that deathOn() opens.
void RiderController::skipp() { skipClicked = false; }

void RiderController::revival() {
  if (player) {
    Vec3 s = player->transform().localScale();
    // Undoes the mirroring left by a crash; a rig with positive x scale is left alone.
    if (s.x <= -1.0f) {
      s.x = -s.x;
      player->transform().setLocalScale(s);
    }
  }
  if (RigidBody* rb = bikeBody()) {
    rb->setFrozen(Freeze::None);
    rb->setFrozen(Freeze::RotationZ);
  }
  shared::handleArrow::start = shared::heavyBikeTurns::startRace = shared::tiltControl::startTiltAfterCam =
      true;
  shadowsOff();
  startRoutine(flash());
  // The new life again allows two wobbles before a crash.
  attackCount = 0;
  // playerDeath() may have hidden the rider behind a ragdoll. The ragdoll is switched off, not
  // destroyed, and setActive() accepts null when none was made.
  if (player) setActive(player->child("biker-v3"), true);
  setActive(ragdoll, false);
  setTimeScale = skipClicked = false;
  *cls_.levelClear = *cls_.timeover = false;
  crash = false;
  *cls_.startGame = false;
  isAttacking = false;
  *cls_.isdead = false;
  // These gates must all reopen: with collideOnce still false, for example, the next crash would
  // be ignored.
  brakeOnce = collideOnce = countonce = attackOnce = punchOnce = audioplayOnce = true;
  // The crash left the physics step short; a new life runs at the normal step.
  engine().time().setFixedStep(kNormalStep);
  callAfter("soundOn", rules_.revivalSoundDelay, [this] { soundOn(); });
  // Both figures are reloaded from the stored cash, so an amount not yet stored is overwritten;
  // without a store both become 0.
  SettingsStore* store = engine().services().store;
  *cls_.cash = *cls_.score = store ? store->getInt(keys::cash) : 0;
  if (ClipPlayer* c = clips()) {
    if (rules_.raceAndBoostPlayOnce) {
      if (ClipState* s = c->state(race)) s->wrap = WrapMode::Once;
      if (ClipState* s = c->state(boost)) s->wrap = WrapMode::Once;
    }
  }
  playOnly(race);
  if (rules_.revivalSetsSoundOnce && cls_.soundOnce) *cls_.soundOnce = true;
}

// Nine toggles 0.05 s apart blink the rider and bike for 0.45 game seconds, starting hidden. Only
// the renderers are switched, so the objects stay active.
Routine RiderController::flash() {
  SceneObject* riderBody = player ? player->child("biker-v3") : nullptr;
  SceneObject* bikeBody = player ? player->child(std::string(rules_.blinkBikeChild)) : nullptr;
  bool on = false;
  for (int i = 0; i < kBlinkToggles; ++i) {
    setRendered(riderBody, on);
    setRendered(bikeBody, on);
    on = !on;
    co_await WaitGameSeconds{kBlinkInterval};
  }
  // The toggle count is odd, so the loop ends with both hidden; these calls make them visible
  // again.
  setRendered(riderBody, true);
  setRendered(bikeBody, true);
}

// The harder end of a life: where playerSurvivalDeath() stands the bike upright and plays survive,
// this plays the death clip and, where it can, throws a ragdoll.
void RiderController::playerDeath() {
  if (!collideOnce) return;
  if (audioplayOnce) {
    playSound(deathSound);
    audioplayOnce = false;
  }
  engine().time().setScale(rules_.deathTimeScale);
  if (rules_.crashSlowMotion) engine().time().setFixedStep(kCrashStep);
  if (heavyBikeTurns* b = bikeScript()) b->counter = 3;
  shared::heavyBikeTurns::isdead = true;
  setFlames(false);
  shadowsOff();
  if (RigidBody* rb = bikeBody()) {
    rb->setVelocity(Vec3(0.0f));
    rb->setAngularVelocity(Vec3(0.0f));
  }
  if (rules_.deathClearsStunt) isStunting = false;
  playOnly(death);
  SettingsStore* store = engine().services().store;
  const int level = store ? store->getInt(keys::levels) : 0;
  // Without a ragdoll, on levels 11 and 12 or when the prefab is absent, the rider stays visible
  // and the rest of the death still runs.
  if (level != 11 && level != 12 && player && engine().prefabs().has(ragdollTemplate)) {
    const Vec3 at = player->transform().position();
    ragdoll = engine().instantiate(ragdollTemplate, at + Vec3{0.0f, 0.5f, 0.0f},
                                   quatFromEulerDegrees(rules_.ragdollRotation));
    if (ragdoll) {
      ragdoll_rigid = ragdoll->child("Bip01");
      if (SceneObject* skin =
              ragdoll_rigid ? ragdoll_rigid->child(std::string(rules_.ragdollTexturedChild)) : nullptr)
        dressSkin(skin, biker);
      if (rules_.deathHidesRider) setActive(player->child("biker-v3"), false);
      Vec3 p = ragdoll->transform().position();
      // Keeps the spawned x but sets the ragdoll half a unit above and one unit ahead of the
      // rider: from y 0, z 50 it goes to y 0.5, z 51.
      ragdoll->transform().setPosition({p.x, at.y + 0.5f, at.z + 1.0f});
      if (ragdoll_rigid)
        if (RigidBody* bone = ragdoll_rigid->get<RigidBody>()) {
          // Throws the body forward along z, the direction of travel, so it flies on while the
          // bike is stopped.
          bone->setVelocity({0.0f, 0.0f, 20.0f});
          bone->applyForce({0.0f, 0.0f, 20.0f});
        }
      if (SceneObject* cam = engine().find("Main Camera"))
        if (auto* follow = cam->get<CameraFollower>()) follow->followTarget(ragdoll_rigid);
    }
  }
  callAfter("revivalScreen", rules_.deathRevivalDelay, [this] { revivalScreen(); });
  *cls_.isdead = true;
  setLoopVisible(raceSound, false);
  collideOnce = false;
}

// Puts the bike back into its riding state: the hit gates reopen, the race clip and engine loop
// return, and the flames put out by the crash are relit only if boost is still on.
void RiderController::crashOn() {
  shared::tiltControl::playerCrashed = true;
  // The last increase happens at 9, so this code does not take the count past 10.
  if (shared::tiltControl::totalOppo <= 9) ++shared::tiltControl::totalOppo;
  if (RigidBody* rb = bikeBody()) rb->setFrozen(Freeze::RotationZ);
  countonce = audioplayOnce = true;
  crash = false;
  setActive(shadow, false);
  playOnly(race);
  setLoopVisible(raceSound, true);
  if (heavyBikeTurns* b = bikeScript()) b->counter = 0;
  if (shared::heavyBikeTurns::boostbool) setFlames(true);
}

void RiderController::deathOn() {
  // Runs first because it restores the riding state; the steps below add what a death needs, such
  // as reopening collideOnce, which crashOn() leaves alone.
  crashOn();
  if (heavyBikeTurns* b = bikeScript()) {
    b->flyoverStart = false;
    b->jump = false;
  }
  skipClicked = true;
  callAfter("skipp", 1.0f, [this] { skipp(); });
  collideOnce = true;
  // With the rule off the bike is moved in every scene; with it on, only in level5.
  const bool moves = !rules_.deathOnMovesOnlyInLevel5 || engine().sceneName() == "level5";
  if (moves) {
    if (!rules_.deathOnMovesOnlyInLevel5 && player) player->transform().setLocalPosition(Vec3(0.0f));
    Transform& root = transform().root();
    // The bike reappears 130 units past the last hurdle: a hurdle at z 400 gives z 530.
    const Vec3 to{kLevel5Respawn.x, kLevel5Respawn.y,
                  shared::heavyBikeTurns::hurdlePosition + kLevel5Respawn.z};
    if (RigidBody* rb = bikeBody())
      rb->teleport(to, root.rotation());
    else
      root.setPosition(to);
  }
  // Clears both the slowed scale and the short physics step that a death may have left behind.
  engine().time().setScale(1.0f);
  engine().time().setFixedStep(kNormalStep);
  startRoutine(flash());
}

} // namespace dr::game
