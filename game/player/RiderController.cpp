/*
 * Runs the rider on the player's bike from the start of a race through attacks, stunts and hits to
 * the crash and the return to riding. What differs between riders comes from rules_, and race
 * state is reached through the pointers in cls_. Input only raises request flags; raceFrame turns
 * them into timed actions, and named delayed calls lower the busy flags afterwards. Hits add up in
 * attackCount until playerSurvivalDeath stops the bike and leads to the revival screen. One-shot
 * flags such as collideOnce and countonce keep repeated contacts from counting twice, so each way
 * back to riding must re-arm them.
 */
#include "game/player/RiderController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/camera/PhycamViews.h"
#include "game/camera/camFollow.h"
#include "game/combat/weaponAI.h"
#include "game/content/RiderClips.h"
#include "game/content/RiderRigs.h"
#include "game/core/GameModes.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/opponents/level1Crashed.h"
#include "game/opponents/newLevelCrashed.h"
#include "game/player/handleArrow.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"
#include "game/race/ConstAndVarClass.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/race/startAnimation.h"

#include <cmath>

namespace dr::game {

namespace {

bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Totals at which a bat or axe blow earns no bonus points in countBlow.
bool onThreeStep(int count) { return count == 3 || count == 6 || count == 9; }

// Switches the renderers through the whole subtree instead of deactivating objects, so a hidden
// rider or bike stays active while it blinks.
void setRendered(SceneObject* o, bool on) {
  if (!o) return;
  for (MeshRenderer* r : o->getAll<MeshRenderer>()) r->setEnabled(on);
  for (Transform* c : o->transform().children()) setRendered(&c->object(), on);
}

// Callers ask for the same state on every frame, so an object already in that state is left alone.
void setActive(SceneObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

constexpr Vec3 kPopupOffset{0.0f, 2.0f, 6.0f};
constexpr float kFinishWheelDegrees = 80.0f; // per frame
constexpr float kRigWheelDegreesPerSecond = 700.0f;
constexpr float kRigLowestY = -0.05f;
constexpr float kRigRestY = 0.0294692f;
constexpr Vec3 kLevel5Respawn{2.2f, -0.01882806f, 130.0f}; // z is added to the last hurdle's
constexpr float kRecoveredScale = 0.985f;
constexpr float kRecoveredStep = 0.0195f;

} // namespace

// --- Set-up ---

void RiderController::inspectShared(Inspector& in) {
  in.field("desertLevel", &desertLevel);
  in.field("bike", &bike);
  in.field("biker", &biker);
  in.field("bikerMat", &bikerMat);
  in.field("bikeMat", &bikeMat);
  in.field("punchOnce", &punchOnce);
  in.field("attackOnce", &attackOnce);
  in.field("leftPunchbool", &leftPunchbool);
  in.field("leftAttackbool", &leftAttackbool);
  in.field("isAttacking", &isAttacking);
  in.field("callOnce", &callOnce);
  in.field("isStunting", &isStunting);
  in.field("stuntbool", &stuntbool);
  in.field("stuntCount", &stuntCount);
  in.field("setTimeScale", &setTimeScale);
  in.field("brakeOnce", &brakeOnce);
  in.field("layerMask", &layerMask);
  in.field("crash", &crash);
  in.field("unstability", &unstability);
  in.field("attackCount", &attackCount);
  in.field("countonce", &countonce);
  in.field("collideOnce", &collideOnce);
  in.field("audioplayOnce", &audioplayOnce);
  in.field("skipClicked", &skipClicked);
  // The operations ignore the string they are given. Their lambdas capture this, so they must not
  // be called after the component is gone.
  in.operation("starting", [this](const std::string&) { starting(); });
  in.operation("soundOn", [this](const std::string&) { soundOn(); });
  in.operation("dressCode", [this](const std::string&) { dressCode(); });
  in.operation("setter", [this](const std::string&) { setter(); });
  in.operation("punchOn", [this](const std::string&) { punchOn(); });
  in.operation("attackOn", [this](const std::string&) { attackOn(); });
  in.operation("stuntOn", [this](const std::string&) { stuntOn(); });
  in.operation("shadowsOn", [this](const std::string&) { shadowsOn(); });
  in.operation("shadowsOff", [this](const std::string&) { shadowsOff(); });
  in.operation("colliding", [this](const std::string&) { colliding(); });
  in.operation("carCrash", [this](const std::string&) { carCrash(); });
  in.operation("unstablebike", [this](const std::string&) { unstablebike(); });
  in.operation("setTime", [this](const std::string&) { setTime(); });
  in.operation("revivalScreen", [this](const std::string&) { revivalScreen(); });
  in.operation("gameover", [this](const std::string&) { gameover(); });
  in.operation("playerSurvivalDeath", [this](const std::string&) { playerSurvivalDeath(); });
  in.operation("playerDeath", [this](const std::string&) { playerDeath(); });
  in.operation("crashOn", [this](const std::string&) { crashOn(); });
  in.operation("deathOn", [this](const std::string&) { deathOn(); });
  in.operation("stunt", [this](const std::string&) { stuntbool = true; });
}

// The flags behind cls_ are reached by pointer and not owned here, so they are cleared by hand
// along with the members; otherwise a finished or lost race could leak into the next one.
void RiderController::onStart() {
  Engine& e = engine();
  desertLevel = holds(e.sceneName(), "desert") ? 1 : 0;
  attackCount = stuntCount = 0;
  setTimeScale = false;
  layerMask = kAttackMask;
  *cls_.levelClear = *cls_.timeover = *cls_.startGame = *cls_.isdead = false;
  skipClicked = false;
  brakeOnce = collideOnce = countonce = attackOnce = punchOnce = audioplayOnce = true;
  isAttacking = false;
  script = nullptr;
  // The graphics object in the scene is preferred; the class-level instance is the fallback, and
  // script may still be null, which its users check.
  if (SceneObject* graphics = e.find("graphics")) script = graphics->get<endlessmodeGraphics>();
  if (!script) script = endlessmodeGraphics::instance;
  if (!mainCamera) mainCamera = PhycamViews::instance;
  // Score starts from the stored cash and not from 0, so pay earned in the race is added on top.
  // Without a store both start at 0.
  const int stored = e.services().store ? e.services().store->getInt(keys::cash) : 0;
  *cls_.cash = *cls_.score = stored;

  const Vec2 screen = screenSize();
  const float w = screen.x, h = screen.y;
  // Both areas are sized from the screen width alone. With a factor of 0.25 on a 1280 by 720
  // screen the punch square has sides of 320 and its top edge is at y 400.
  const float punchSide = rules_.punchAreaSize * w;
  punchRect = {0.0f, h - punchSide, punchSide, punchSide};
  const float kickH = rules_.kickAreaHeight * w;
  kickRect = {w - rules_.punchAreaSize * w, h - kickH, rules_.kickAreaWidth * w, kickH};

  if (ClipPlayer* c = clips()) {
    // A rider without one of these clips simply skips its set-up, so the clip lists of the bikes
    // may differ.
    const auto setUp = [c](const std::string& name, int layer, float speed) {
      if (ClipState* s = c->state(name)) {
        s->layer = layer;
        s->speed = speed;
      }
    };
    setUp(idle, rules_.idleLayer, 1.0f);
    setUp(race, rules_.raceLayer, rules_.raceSpeed);
    setUp(std::string(rules_.kickClip), rules_.kickLayer, rules_.kickSpeed);
    setUp(punch, rules_.punchLayer, rules_.punchSpeed);
    setUp(death, rules_.deathLayer, 1.0f);
    if (ClipState* s = c->state(survive)) s->speed = rules_.surviveSpeed;
    if (rules_.raceAndBoostPlayOnce) {
      if (ClipState* s = c->state(race)) s->wrap = WrapMode::Once;
      if (ClipState* s = c->state(boost)) s->wrap = WrapMode::Once;
    }
    playOnly(std::string(rules_.startClip));
  }
  callAfter("starting", kStartDelay, [this] { starting(); });
  callAfter("soundOn", kSoundDelay, [this] { soundOn(); });
  dressCode();
}

// Only desert scenes start the race from this timer. Elsewhere startGame goes up in onPhysicsStep
// once handleArrow::start is set.
void RiderController::starting() {
  if (desertLevel != 1) return;
  if (RigidBody* rb = bikeBody()) rb->setFrozen(Freeze::RotationZ);
  handleArrow::start = true;
  heavyBikeTurns::startRace = true;
  *cls_.startGame = true;
  if (SceneObject* cam = engine().find("AnimationCamera"))
    if (auto* intro = cam->get<startAnimation>()) intro->startanimating();
}

// Applies the stored sound setting in both directions, so it can also be called again after a
// revival. A missing store counts as sound on.
void RiderController::soundOn() {
  SettingsStore* store = engine().services().store;
  SoundEmitter* own = ownSound();
  const bool off = store && store->getInt(keys::SoundOff) != 0;
  if (off) {
    if (own) {
      own->source().pause();
      own->source().setEnabled(false);
    }
  } else if (own) {
    *cls_.audioSource = &own->source();
    own->source().setPlayOnActivation(true);
    own->source().setEnabled(true);
    own->source().play();
  }
  setAudioEnabled(raceSound, !off);
  setAudioEnabled(rampSound, !off);
}

// Turns the stored colour names into materials. A name that matches nothing leaves the material
// chosen before, and without a store nothing is dressed at all.
void RiderController::dressCode() {
  SettingsStore* store = engine().services().store;
  if (!store) return;
  bike = std::string(rules_.bikePrefix) + store->getString(keys::bikeColor);
  biker = store->getString(keys::shirtColor);
  // Names count from 1 and the list from 0: shirt2 takes shirts[1]. The size check keeps a shirt
  // that has no material from reading past the end.
  for (int n = 1; n <= kShirtCount; ++n)
    if (biker == "shirt" + std::to_string(n) && n <= static_cast<int>(shirts.size()))
      bikerMat = shirts[n - 1];
  // kBikeColours and bikeTexture are matched by index, so both must keep the same order; colours
  // beyond the end of bikeTexture are passed over.
  for (std::size_t i = 0; i < kBikeColours.size(); ++i)
    if (bike == std::string(rules_.bikePrefix) + std::string(kBikeColours[i]) && i < bikeTexture.size())
      bikeMat = bikeTexture[i];
  applyRiderLooks(player, bikerMat, bikeMat);
}

// Frees both attacks, whichever of the two requests started the timer.
void RiderController::setter() { attackOnce = punchOnce = true; }

// Ends a punch: riding animations may resume, and callOnce is set so that the next attack can land
// a blow.
void RiderController::punchOn() {
  isAttacking = false;
  callOnce = punchOnce = true;
  if (rules_.soundOnceOnAttackEnd && cls_.soundOnce) *cls_.soundOnce = true;
}

void RiderController::attackOn() {
  isAttacking = false;
  callOnce = attackOnce = true;
  if (rules_.soundOnceOnAttackEnd && cls_.soundOnce) *cls_.soundOnce = true;
}

// Ends a stunt. Flames come back if the boost is still on, and clearing oneWheeling lets the HUD
// button ask again. The pay uses a saturating add, so a very large score stays at its limit
// instead of wrapping.
void RiderController::stuntOn() {
  if (heavyBikeTurns::boostbool) setFlames(true);
  isStunting = false;
  if (auto* flags = ConstAndVarClass::find(engine())) flags->oneWheeling = false;
  if (!rules_.stuntEndPays) return;
  *cls_.score = saturatingAdd(*cls_.score, kStuntPay);
  if (engine().prefabs().has(scorePopup) && player) {
    if (SceneObject* popup = engine().instantiate(scorePopup, player->transform().position() + kPopupOffset,
                                                  identityRotation()))
      popup->setName("+50");
  }
}

void RiderController::shadowsOn() { setActive(shadow, true); }
void RiderController::shadowsOff() { setActive(shadow, false); }

// --- Every physics step: touches ---

void RiderController::onPhysicsStep() {
  // The same rule is tested the other way round in onFrame, so this pair runs in one of the two
  // callbacks and not in both.
  if (rules_.ridingInPhysicsStep) {
    timeOverAndFinish();
    riding();
  }
  if (handleArrow::start) *cls_.startGame = true;
  readAttackInput();
}

bool RiderController::attackGateOpen() const {
  if (!*cls_.startGame || *cls_.isdead) return false;
  if (rules_.attackTouchNeedsSteering && (*cls_.levelClear || !tiltControl::startTiltAfterCam)) return false;
  return true;
}

// A root without a bike script or a weapon component has nothing that could hold the attack back.
bool RiderController::bikeLetsAttack() const {
  const heavyBikeTurns* b = bikeScript();
  if (b && (b->flyoverStart || b->isJumping)) return false;
  const weaponAI* w = weapons();
  return !(w && w->isAttacking);
}

// Both requests call this before looking at their re-arm flag, so a press leaves views 11 and 12
// even when no new attack starts.
void RiderController::cameraRule() {
  if (PhycamViews::counter == 11 || PhycamViews::counter == 12) {
    PhycamViews::counter = 2;
    if (mainCamera) mainCamera->changeCamView();
  }
}

void RiderController::requestPunch() {
  if (!bikeLetsAttack()) return;
  cameraRule();
  if (!punchOnce) return;
  leftPunchbool = true;
  punchOnce = false;
  callAfter("setter", rules_.punchRearm, [this] { setter(); });
}

void RiderController::requestKick() {
  if (!bikeLetsAttack()) return;
  cameraRule();
  if (!attackOnce) return;
  leftAttackbool = true;
  attackOnce = false;
  callAfter("setter", rules_.kickRearm, [this] { setter(); });
}

void RiderController::readAttackInput() {
  Input* input = engine().services().input;
  if (!input || !attackGateOpen()) return;
  // The desktop's mouse is touch 0, so the same areas serve both.
  const float h = screenSize().y;
  // The touches are taken in order, so an ended one also clears a request that an earlier touch in
  // the same list has just made.
  for (const Touch& t : input->touches()) {
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      leftPunchbool = leftAttackbool = false;
      continue;
    }
    const Vec2 p{t.position.x, h - t.position.y};
    if (punchRect.contains(p))
      requestPunch();
    else if (kickRect.contains(p))
      requestKick();
  }
}

void RiderController::readAttackKeys() {
  Input* input = engine().services().input;
  if (!input || !attackGateOpen()) return;
  // Releases come before held keys: letting go of Z while X is down clears both requests, and X
  // can ask again at once only if attackOnce is armed.
  if (input->keyWentUp(Key::Z) || input->keyWentUp(Key::X)) leftPunchbool = leftAttackbool = false;
  if (input->keyHeld(Key::Z)) requestPunch();
  if (input->keyHeld(Key::X)) requestKick();
}

// --- Every frame ---

void RiderController::onFrame() {
  if (!rules_.ridingInPhysicsStep) {
    timeOverAndFinish();
    riding();
  }
  recoverTime();
  // Keys are read before raceFrame so that a press can start its attack in the same frame.
  readAttackKeys();
  raceFrame();
}

void RiderController::timeOverAndFinish() {
  const bool isdead = *cls_.isdead;
  if (*cls_.timeover) {
    setLoopVisible(raceSound, false);
    if (rules_.brakeHidesRampSound) setLoopVisible(rampSound, false);
    // The timeover flag stays set on later ticks; brakeOnce makes the brake clip and the game-over
    // timer start a single time.
    if (brakeOnce) {
      playOnly(brake);
      if (rules_.brakeStopsBike)
        if (RigidBody* rb = bikeBody()) rb->setVelocity(Vec3(0.0f));
      const ClipPlayer* c = clips();
      // Game over waits for the brake clip to play out. Without a clip player the length is 0 and
      // no extra wait is added.
      callAfter("gameover", c ? c->length(brake) : 0.0f, [this] { gameover(); });
      brakeOnce = false;
    }
  }
  if (*cls_.timeover || *cls_.levelClear) setLoopVisible(raceSound, false);
  if (*cls_.levelClear) {
    setLoopVisible(rampSound, true);
    if (rules_.finishSpinsWheels) {
      if (endlessmodeGraphics::gameMode == GameMode::Idle) {
        if (frontWheel) frontWheel->rotate({0.0f, 0.0f, kFinishWheelDegrees});
        if (rearWheel) rearWheel->rotate({0.0f, 0.0f, kFinishWheelDegrees});
      }
    } else if (player) {
      setActive(player->child("shadowLevelClear"), true);
      setActive(player->child("shadow"), false);
    }
  }
  if (rules_.spinsRigWheels && player && *cls_.startGame && !isdead && !*cls_.levelClear) {
    // Scaling by the frame time keeps the spin rate independent of the frame rate: a frame of 0.02
    // s turns the wheels by 14 degrees.
    const float turn = kRigWheelDegreesPerSecond * engine().time().delta();
    for (const char* name : {"WheelFL", "WheelRL"})
      if (SceneObject* w = player->child(name)) w->transform().rotate({0.0f, 0.0f, turn});
    // A rig that has sunk below local y -0.05 is set back to its resting height in world space; x
    // and z are kept.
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

// Eases time back to normal after a collision. It waits for setTimeScale, and the crash and death
// guards keep it from undoing a crash's own time settings.
void RiderController::recoverTime() {
  if (!*cls_.startGame || *cls_.isdead || crash || *cls_.levelClear || !setTimeScale) return;
  Time& time = engine().time();
  // Each frame closes a tenth of the remaining gap: 0.5 becomes 0.55, then 0.595. Starting from
  // 0.5, the scale passes 0.985 after 34 frames.
  if (time.scale() < 1.0f) time.setScale(time.scale() + (1.0f - time.scale()) * 0.1f);
  if (time.fixedStep() < kNormalStep)
    time.setFixedStep(time.fixedStep() + (kNormalStep - time.fixedStep()) * 0.1f);
  // Both values must be close before the snap, so neither the scale nor the step jumps while the
  // other is still easing.
  if (time.scale() >= kRecoveredScale && time.fixedStep() >= kRecoveredStep) {
    // Easing alone never gets there; land on normal speed exactly.
    time.setScale(1.0f);
    time.setFixedStep(kNormalStep);
    setTimeScale = false;
  }
}

// Picks the loops, riding clip, engine pitch and flames for normal riding. It stands back during
// attacks, wobbles and crashes so that it does not replace their clips.
void RiderController::riding() {
  if (isAttacking || !*cls_.startGame || *cls_.isdead || *cls_.timeover || unstability || crash ||
      *cls_.levelClear)
    return;
  if (!inAir()) {
    setLoopVisible(raceSound, true);
    setLoopVisible(rampSound, false);
    // With both wheels down, a ramp flag that is still set is cleared together with the bike's own
    // rampControl.
    if (heavyBikeTurns::Onramp) {
      if (heavyBikeTurns* b = bikeScript()) b->rampControl = false;
      heavyBikeTurns::Onramp = false;
    }
  } else {
    setLoopVisible(raceSound, false);
    setLoopVisible(rampSound, true);
  }
  if (!isStunting && !heavyBikeTurns::jumpAnim) {
    ClipPlayer* c = clips();
    if (heavyBikeTurns::boostbool) {
      // playOnly stops every clip first, so it is called only when the wanted clip is not playing;
      // otherwise the animation would restart on every tick.
      if (c && !c->isPlaying(boost)) playOnly(boost);
      setFlames(true);
      setEnginePitch(rules_.boostPitch);
    } else {
      if (c && !c->isPlaying(race)) playOnly(race);
      setEnginePitch(rules_.normalPitch);
      setFlames(false);
    }
    // Set last because slowing down overrides both the boost pitch and the normal pitch.
    if (PhycamViews::slowingDown) setEnginePitch(rules_.slowPitch);
  }
  // This also runs during stunts and jumps, when the block above is skipped, so the flames go out
  // if the boost ends in the middle of one.
  if (!heavyBikeTurns::boostbool) setFlames(false);
}

void RiderController::raceFrame() {
  if (!*cls_.startGame || *cls_.isdead || crash || *cls_.levelClear) return;
  // The rays run before new requests are handled, so an attack that starts in this frame first
  // reaches for a rival in the next.
  if (isAttacking) attackRays();
  const heavyBikeTurns* b = bikeScript();
  const bool busy = b && (b->flyoverStart || b->isJumping);
  if (leftPunchbool) {
    // A punch asked for in a flyover or a jump is dropped, not postponed: the request flag is
    // cleared below in either case.
    if (!busy) {
      isAttacking = true;
      playSound(rules_.punchHasOwnSound ? punchSound : kickSound);
      playSound(grunt);
      if (ClipPlayer* c = clips()) c->play(punch);
      // The end comes from the rules' time and not from the clip, so isAttacking also falls when
      // no clip player exists.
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

// Casts one ray from the hand and one from the leg on each frame of an attack. Neither ray asks
// whether it is a punch or a kick; whichever meets a rival first uses up callOnce where its rules
// say so.
void RiderController::attackRays() {
  PhysicsWorld* world = engine().services().physics;
  if (!world) return;
  const auto isRival = [this](const SceneObject* root) {
    const std::string& n = root->name();
    return holds(n, "opponentFatguy") || holds(n, "heavybike endless") ||
           (rules_.raysFindTallguys && holds(n, "opponentTallguys"));
  };
  const float playerX = transform().root().position().x;
  if (hand) {
    if (auto hit = world->raycast(hand->position(), {-1.0f, 0.0f, 0.0f}, rules_.rayLength,
                                  static_cast<LayerMask>(layerMask));
        hit && hit->root && isRival(hit->root)) {
      if (hit->root->transform().position().x - playerX <= kRivalPunchDx && callOnce) {
        hitRival(*hit->root, "punch");
        callOnce = false;
      }
    }
  }
  if (leg) {
    // The leg reaches to the right and the hand to the left. The start point is moved 0.1 along
    // the ray, away from the leg's own position.
    if (auto hit = world->raycast(leg->position() + Vec3{0.1f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
                                  rules_.rayLength, static_cast<LayerMask>(layerMask));
        hit && hit->root && isRival(hit->root)) {
      // The gap is the rival's x minus the player's: a rival at 4.5 beside a player at 2 gives
      // 2.5, which is then compared with kRivalKickDx.
      if (hit->root->transform().position().x - playerX <= kRivalKickDx && callOnce) {
        if (!rules_.kickOnlyInDesert || desertLevel == 1) hitRival(*hit->root, "kick");
        if (rules_.kickClearsCallOnce) callOnce = false;
      }
    }
  }
}

void RiderController::hitRival(SceneObject& rivalRoot, const char* how) {
  // A level-one Harley rival carries level1Crashed instead of newLevelCrashed.
  if (auto* crashed = rivalRoot.get<newLevelCrashed>())
    crashed->opponentAttacked(how);
  else if (auto* first = rivalRoot.get<level1Crashed>())
    first->opponentAttacked(how);
}

// Starts the stunt that stuntbool asked for. The request survives while a weapon is in use and is
// consumed only once the stunt can begin.
void RiderController::requestStunt() {
  const weaponAI* w = weapons();
  if (w && w->isAttacking) return; // the request waits for the weapon
  stuntbool = false;
  auto* flags = ConstAndVarClass::find(engine());
  if (flags) flags->oneWheeling = true;
  isStunting = true;
  ClipPlayer* c = clips();
  // Schedules stuntOn even when there is no clip player; without that call isStunting and
  // oneWheeling would stay set and block riding clips and further wheelies.
  const auto play = [&](const std::string& clip, float seconds) {
    if (c) c->play(clip);
    callAfter("stuntOn", seconds, [this] { stuntOn(); });
  };
  if (!rules_.desertStuntCycle || desertLevel != 1) {
    if (heavyBikeTurns::boostbool) setFlames(false);
    play(oneWheeling, rules_.oneWheelingSeconds);
    return;
  }
  const int old = stuntCount;
  // The count runs from 1 to 4 and wraps: 3 becomes 4, and 4 becomes 1. The stunt is chosen below
  // by the old value, so the first one uses 0.
  stuntCount = old + 1 >= 5 ? 1 : old + 1;
  // A boost replaces the cycle with a wheelie and puts the count back to 1, so the next stunt
  // without boost is the one for 1.
  if (heavyBikeTurns::boostbool) {
    stuntCount = 1;
    play(oneWheeling, rules_.oneWheelingSeconds);
    return;
  }
  const DesertStunt& stunt = desertStuntFor(old);
  if (stunt.clip == "stunt2") mirrorForStunt();
  play(std::string(stunt.clip), stunt.seconds);
}

// Turns the rig to face the way the second stunt needs, judged by height. At y 0 an x scale of
// -1.5 becomes 1.5; at y 15 a scale of 1.5 becomes -1.5; a rig already facing the right way is
// left alone.
void RiderController::mirrorForStunt() {
  if (!player) return;
  Transform& t = player->transform();
  const float y = t.position().y;
  Vec3 s = t.localScale();
  if ((y > -5.495418f && y < 14.03454f && s.x <= -1.5f) || (y >= 14.03454f && y < 17.64518f && s.x >= 1.5f)) {
    s.x = -s.x;
    t.setLocalScale(s);
  }
}

// --- Hits ---

void RiderController::countBlow(const std::string& weaponName, bool& crashNow) {
  heavyBikeTurns* b = bikeScript();
  int bonusCount = 0, bonusCounter = 0;
  // The total is raised before the three-step test. From 0, a plain hit gives 1, a bat reaches 1
  // and gains a point to make 2, and an axe reaches 1 and gains two to make 3, which is enough for
  // a crash.
  ++attackCount;
  if (holds(weaponName, "bat")) {
    if (!onThreeStep(attackCount)) bonusCount = bonusCounter = 1;
  } else if (holds(weaponName, "axe")) {
    // An axe blow that lands exactly on a step adds no bonus; instead the rules decide whether it
    // knocks the rider off outright.
    if (onThreeStep(attackCount)) {
      crashNow = rules_.axeCrashesOnThree;
    } else {
      bonusCount = 2;
      bonusCounter = 1;
    }
  }
  attackCount += bonusCount;
  // The bike keeps its own tally, in which a bonus blow from bat or axe weighs 2 and any other
  // blow 1.
  if (b) b->counter += 1 + bonusCounter;
}

// Handles a bump against an obstacle. It counts like a blow without a weapon and ends in a wobble,
// or in a crash once the total passes 2.
void RiderController::colliding() {
  if (crash || *cls_.isdead) return;
  if (rules_.collidingIgnoredAtFinish && (*cls_.timeover || *cls_.levelClear)) return;
  // Contacts that follow during the same wobble do not add damage; unstablebike arms the count
  // again when the wobble ends.
  if (countonce) {
    bool crashNow = false;
    countBlow("", crashNow);
    countonce = false;
  }
  if (rules_.collidingSetsFlyover)
    if (heavyBikeTurns* b = bikeScript()) b->flyoverStart = true;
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
  if (rules_.collidingSlowsTime) {
    // The earlier timer is dropped so that the return to normal speed is counted from the latest
    // contact, not from the first.
    cancelCall("setTime");
    callAfter("setTime", 0.1f, [this] { setTime(); });
    engine().time().setScale(kWobbleScale);
    engine().time().setFixedStep(kCrashStep);
  }
  wobble("");
}

void RiderController::blow() { blow(""); }

// Handles a rival's hit. Unlike colliding, it is ignored while the rider is attacking or shielded.
void RiderController::blow(const std::string& weaponName) {
  if (isAttacking || *cls_.timeover || *cls_.levelClear || crash || *cls_.isdead ||
      heavyBikeTurns::isShielded)
    return;
  // Once a wobble has used up countonce, a further blow is either ignored or, under this rule,
  // restarts the wobble without adding damage.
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

// The wobble lasts as long as its clip. Callers set unstability first, which keeps riding from
// replacing the clip, and unstablebike clears it at the end.
void RiderController::wobble(const std::string&) {
  playOnly(unstable);
  const ClipPlayer* c = clips();
  callAfter("unstablebike", c ? c->length(unstable) : 0.0f, [this] { unstablebike(); });
}

void RiderController::carCrash() {
  if (crash || *cls_.isdead) return;
  if (rules_.carCrashFullGuards && (*cls_.timeover || *cls_.levelClear || heavyBikeTurns::isShielded)) return;
  // Three is the first total that means a crash, so a car ends the ride whatever damage came
  // before.
  attackCount = 3;
  playerSurvivalDeath();
}

void RiderController::unstablebike() {
  unstability = false;
  audioplayOnce = countonce = true;
}

// Only gives permission; recoverTime does the easing over the following frames.
void RiderController::setTime() { setTimeScale = true; }

// Knocks the rider off: settles the bike upright, plays the survive clip alone and leads to the
// revival screen. collideOnce lets it run once per life, because several contacts can report the
// same crash.
void RiderController::playerSurvivalDeath() {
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
  // At the left edge the bike is moved inwards: x 0.9 becomes 1.05. A rig with an x scale of 1.5
  // or more is mirrored as well, so 1.5 becomes -1.5; revival turns it back.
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
  heavyBikeTurns::isdead = true;
  setFlames(false);
  callAfter("shadowsOff", 3.0f, [this] { shadowsOff(); });
  root.setRotation(identityRotation());
  at = root.position();
  at.y = 0.1f;
  root.setPosition(at);
  if (RigidBody* rb = bikeBody()) {
    rb->setFrozen(Freeze::All);
    rb->setFrozen(Freeze::PositionY | Freeze::Rotation);
    // The body gets the same position and rotation as the root transform, and its speeds are
    // zeroed, so physics does not carry the old motion into the crash.
    rb->teleport(at, identityRotation());
    rb->setVelocity(Vec3(0.0f));
    rb->setAngularVelocity(Vec3(0.0f));
  }
  if (ClipPlayer* c = clips()) {
    if (ClipState* s = c->state(survive)) s->speed = rules_.surviveSpeed;
    c->stopAll();
    c->play(survive);
  }
  // A delay of 0 or less opens the screen within this call, before crash and the death flag are
  // set below.
  if (rules_.revivalScreenDelay > 0.0f)
    callAfter("revivalScreen", rules_.revivalScreenDelay, [this] { revivalScreen(); });
  else
    revivalScreen();
  if (rules_.crashSlowMotion) time.setScale(1.0f); // the step stays short until revival
  // From here on crash stops riding, raceFrame and the easing of time until a way back clears it.
  crash = true;
  *cls_.isdead = true;
  setLoopVisible(raceSound, false);
  collideOnce = false;
}

// The call may have been waiting on a timer. Where the rule asks for it, a mode that has changed
// in the meantime, such as game over, is not overwritten.
void RiderController::revivalScreen() {
  if (rules_.revivalScreenOnlyWhenIdle && endlessmodeGraphics::gameMode != GameMode::Idle) return;
  endlessmodeGraphics::gameMode = GameMode::Revival;
  if (script) script->revivePlayer();
  // The source is disabled here and not just paused; soundOn is what enables it again.
  if (SoundEmitter* own = ownSound()) own->source().setEnabled(false);
  setAudioEnabled(raceSound, false);
}

void RiderController::gameover() {
  endlessmodeGraphics::gameMode = GameMode::GameOver;
  if (script) script->gameOverFtn();
  if (SoundEmitter* own = ownSound()) own->source().setEnabled(false);
  setAudioEnabled(raceSound, false);
  if (rules_.gameoverMutesRampSound) setAudioEnabled(rampSound, false);
}

void RiderController::skipp() { skipClicked = false; }

// --- Revival ---

void RiderController::revival() {
  if (player) {
    Vec3 s = player->transform().localScale();
    // Undoes the mirroring of a crash: -1.5 becomes 1.5, and a rig that already has a positive
    // scale keeps it.
    if (s.x <= -1.0f) {
      s.x = -s.x;
      player->transform().setLocalScale(s);
    }
  }
  if (RigidBody* rb = bikeBody()) {
    rb->setFrozen(Freeze::None);
    rb->setFrozen(Freeze::RotationZ);
  }
  // startGame is set to false further down, but with start raised here the next physics step sets
  // it again, which puts the rider back in the race.
  handleArrow::start = heavyBikeTurns::startRace = tiltControl::startTiltAfterCam = true;
  shadowsOff();
  startRoutine(flash());
  attackCount = 0;
  if (player) setActive(player->child("biker-v3"), true);
  setActive(ragdoll, false);
  setTimeScale = skipClicked = false;
  *cls_.levelClear = *cls_.timeover = false;
  crash = false;
  *cls_.startGame = false;
  isAttacking = false;
  *cls_.isdead = false;
  // Arms every one-shot guard; one left false would silence sounds, block attacks or make the
  // rider ignore crashes in the new life.
  brakeOnce = collideOnce = countonce = attackOnce = punchOnce = audioplayOnce = true;
  // The crash left the physics step short; a new life runs at the normal step.
  engine().time().setFixedStep(kNormalStep);
  callAfter("soundOn", rules_.revivalSoundDelay, [this] { soundOn(); });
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

// Blinks the rider and the bike after a return. The first pass hides them, and the two calls after
// the loop show them whatever the number of toggles was.
Routine RiderController::flash() {
  SceneObject* riderBody = player ? player->child("biker-v3") : nullptr;
  // Inside this routine the name means the model being blinked and hides the method bikeBody.
  SceneObject* bikeBody = player ? player->child(std::string(rules_.blinkBikeChild)) : nullptr;
  bool on = false;
  for (int i = 0; i < kBlinkToggles; ++i) {
    setRendered(riderBody, on);
    setRendered(bikeBody, on);
    on = !on;
    co_await WaitGameSeconds{kBlinkInterval};
  }
  setRendered(riderBody, true);
  setRendered(bikeBody, true);
}

// --- Handlers for the scene ---

void RiderController::playerDeath() {
  // Shares its guard with playerSurvivalDeath, so a crash is handled by one of the two and not by
  // both.
  if (!collideOnce) return;
  if (audioplayOnce) {
    playSound(deathSound);
    audioplayOnce = false;
  }
  engine().time().setScale(rules_.deathTimeScale);
  if (rules_.crashSlowMotion) engine().time().setFixedStep(kCrashStep);
  if (heavyBikeTurns* b = bikeScript()) b->counter = 3;
  heavyBikeTurns::isdead = true;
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
  // Levels 11 and 12 go without a ragdoll, as does a missing prefab; the death clip and the
  // revival timer still run.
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
      // The ragdoll is placed half a unit above the rider and one unit ahead: a rider at y 0 and z
      // 100 gives y 0.5 and z 101.
      ragdoll->transform().setPosition({p.x, at.y + 0.5f, at.z + 1.0f});
      if (ragdoll_rigid)
        if (RigidBody* bone = ragdoll_rigid->get<RigidBody>()) {
          bone->setVelocity({0.0f, 0.0f, 20.0f});
          bone->applyForce({0.0f, 0.0f, 20.0f});
        }
      // The camera is handed to the ragdoll's bone, since the bike itself has been stopped.
      if (SceneObject* cam = engine().find("Main Camera"))
        if (auto* follow = cam->get<camFollow>()) follow->target = follow->player = ragdoll_rigid;
    }
  }
  callAfter("revivalScreen", rules_.deathRevivalDelay, [this] { revivalScreen(); });
  *cls_.isdead = true;
  setLoopVisible(raceSound, false);
  collideOnce = false;
}

void RiderController::crashOn() {
  tiltControl::playerCrashed = true;
  // The count rises to 10 and stays there: 9 becomes 10, and 10 is left alone.
  if (tiltControl::totalOppo <= 9) ++tiltControl::totalOppo;
  if (RigidBody* rb = bikeBody()) rb->setFrozen(Freeze::RotationZ);
  countonce = audioplayOnce = true;
  crash = false;
  setActive(shadow, false);
  playOnly(race);
  setLoopVisible(raceSound, true);
  if (heavyBikeTurns* b = bikeScript()) b->counter = 0;
  if (heavyBikeTurns::boostbool) setFlames(true);
}

// Puts the rider back after a crash: crashOn restores the riding state, and this adds the move,
// normal time and the blinking. skipClicked stays set for one second, until skipp clears it.
void RiderController::deathOn() {
  crashOn();
  if (heavyBikeTurns* b = bikeScript()) {
    b->flyoverStart = false;
    b->jump = false;
  }
  skipClicked = true;
  callAfter("skipp", 1.0f, [this] { skipp(); });
  collideOnce = true;
  const bool moves = !rules_.deathOnMovesOnlyInLevel5 || engine().sceneName() == "level5";
  if (moves) {
    if (!rules_.deathOnMovesOnlyInLevel5 && player) player->transform().setLocalPosition(Vec3(0.0f));
    Transform& root = transform().root();
    // With the last hurdle at z 500 the bike returns at z 630, beyond the obstacle.
    const Vec3 to{kLevel5Respawn.x, kLevel5Respawn.y, heavyBikeTurns::hurdlePosition + kLevel5Respawn.z};
    // A bike with a physics body is moved through that body and keeps its rotation; only one
    // without a body has its transform set directly.
    if (RigidBody* rb = bikeBody())
      rb->teleport(to, root.rotation());
    else
      root.setPosition(to);
  }
  engine().time().setScale(1.0f);
  engine().time().setFixedStep(kNormalStep);
  startRoutine(flash());
}

// --- Helpers ---

void RiderController::playSound(const std::string& clip) {
  SoundEmitter* own = ownSound();
  if (!own) return;
  // Under this rule a source that soundOn has disabled keeps one-shot sounds silent too.
  if (rules_.attackSoundsNeedSource && !own->source().enabled()) return;
  own->playOneShot(clip);
}

void RiderController::playOnly(const std::string& clip) {
  ClipPlayer* c = clips();
  // An unknown clip leaves the current one playing, so the rider does not freeze with every clip
  // stopped.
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
  // Without a UI system the attack areas are still laid out, for a screen of 1280 by 720.
  return {1280.0f, 720.0f};
}

ClipPlayer* RiderController::clips() const { return player ? player->get<ClipPlayer>() : nullptr; }

// Looked up on the root at each call, so the result can be null and callers must check it.
heavyBikeTurns* RiderController::bikeScript() const {
  return transform().root().object().get<heavyBikeTurns>();
}

weaponAI* RiderController::weapons() const { return transform().root().object().get<weaponAI>(); }

RigidBody* RiderController::bikeBody() const { return transform().root().object().get<RigidBody>(); }

// Compares addresses, so it holds only while the shared pointer refers to this object's source, as
// soundOn sets it when sound is on.
bool RiderController::ownsAudioSource() const {
  SoundEmitter* own = ownSound();
  return own && *cls_.audioSource == &own->source();
}

SoundEmitter* RiderController::ownSound() const { return object().get<SoundEmitter>(); }

// One lifted wheel is enough: front up and rear down gives true. A wheel that is not set counts as
// grounded, so a bike without wheel colliders is not in the air.
bool RiderController::inAir() const {
  const bool frontDown = !front || front->isGrounded();
  const bool rearDown = !rear || rear->isGrounded();
  return !(frontDown && rearDown);
}

} // namespace dr::game
