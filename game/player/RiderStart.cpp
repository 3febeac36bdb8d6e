// The rider controller's start sequence: taking the rig and its references, the sound, the
// outfit, and the delayed calls that arm the attacks and the stunts as the race begins.
#include "game/player/RiderController.h"

#include "game/player/RiderControllerDetail.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/SettingsStore.h"
#include "game/content/RiderClips.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"
#include "game/player/RiderRigs.h"
#include "game/player/heavyBikeTurns.h"

#include <cmath>

namespace dr::game {

using namespace rider_detail;

void RiderController::onStart() {
  Engine& e = engine();
  // Kept as 1 or 0 because starting() and requestStunt() compare it with 1.
  desertLevel = holds(e.sceneName(), "desert") ? 1 : 0;
  attackCount = stuntCount = 0;
  setTimeScale = false;
  layerMask = kAttackMask;
  *cls_.levelClear = *cls_.timeover = *cls_.startGame = *cls_.isdead = false;
  skipClicked = false;
  // True means armed: each latch allows its action until something clears it. setter(), punchOn()
  // and attackOn() arm the attack ones again.
  brakeOnce = collideOnce = countonce = attackOnce = punchOnce = audioplayOnce = true;
  isAttacking = false;
  script = nullptr;
  if (SceneObject* graphics = e.find("graphics")) script = graphics->get<RaceControl>();
  // The object named "graphics" is preferred; the scene-wide search is the fallback when it is
  // absent or carries no RaceControl.
  if (!script) script = e.findComponent<RaceControl>();
  if (!mainCamera) mainCamera = e.findComponent<CameraViews>();
  // Without a settings store both cash and score begin at 0; otherwise both begin at the saved
  // cash, so the score is a running balance and not the gain of this race.
  const int stored = e.services().store ? e.services().store->getInt(keys::cash) : 0;
  *cls_.cash = *cls_.score = stored;

  const Vec2 screen = screenSize();
  const float w = screen.x, h = screen.y;
  // The areas are fractions of the screen width, heights included, so their shape stays the same
  // on any aspect ratio. With a fraction of 0.25 on a 1280 x 720 screen the punch square has a
  // side of 320 and runs from y = 400 to 720.
  const float punchSide = rules_.punchAreaSize * w;
  punchRect = {0.0f, h - punchSide, punchSide, punchSide};
  const float kickH = rules_.kickAreaHeight * w;
  kickRect = {w - rules_.punchAreaSize * w, h - kickH, rules_.kickAreaWidth * w, kickH};

  if (ClipPlayer* c = clips()) {
    // A rig that lacks a clip is skipped, so one set of rules can serve rigs with different clips.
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
  // Both calls are delayed, while the outfit is applied at once, before either of them runs.
  callAfter("starting", kStartDelay, [this] { starting(); });
  callAfter("soundOn", kSoundDelay, [this] { soundOn(); });
  dressCode();
}

void RiderController::starting() {
  // On other levels nothing here raises the start flags.
  if (desertLevel != 1) return;
  if (RigidBody* rb = bikeBody()) rb->setFrozen(Freeze::RotationZ);
  // heavyBikeTurns needs both flags: this one releases the launch torque and lets contacts count,
  // while startRace lets the bike drive.
  shared::handleArrow::start = true;
  shared::heavyBikeTurns::startRace = true;
  *cls_.startGame = true;
  if (SceneObject* cam = engine().find("AnimationCamera"))
    if (auto* intro = cam->get<StartSequence>()) intro->startanimating();
}

void RiderController::soundOn() {
  SettingsStore* store = engine().services().store;
  SoundEmitter* own = ownSound();
  // Sound counts as on when there is no store or the setting is 0.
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

void RiderController::dressCode() {
  SettingsStore* store = engine().services().store;
  // Without a store the rider keeps the materials already set.
  if (!store) return;
  // "black" and "orange" are one slot: the garage stores the one of the bike it showed last.
  const std::string colour = store->getString(keys::bikeColor);
  bike = std::string(rules_.bikePrefix) + (colour == "orange" ? "black" : colour);
  biker = store->getString(keys::shirtColor);
  // Names count from 1 and the list from 0, so "shirt3" picks shirts[2]. An unknown name, or a
  // list that is too short, leaves bikerMat as it was.
  for (int n = 1; n <= kShirtCount; ++n)
    if (biker == "shirt" + std::to_string(n) && n <= static_cast<int>(shirts.size()))
      bikerMat = shirts[n - 1];
  // bikeTexture runs parallel to kBikeColours: the index of the matching colour is the index of
  // the texture, so the two must keep the same order.
  for (std::size_t i = 0; i < kBikeColours.size(); ++i)
    if (bike == std::string(rules_.bikePrefix) + std::string(kBikeColours[i]) && i < bikeTexture.size())
      bikeMat = bikeTexture[i];
  applyRiderLooks(player, bikerMat, bikeMat);
}

// Arms both attacks again but leaves isAttacking alone, unlike the two methods below.
void RiderController::setter() { attackOnce = punchOnce = true; }

// Ends an attack and arms only the punch again; attackOnce keeps its state. The soundOnce pointer
// may be null, hence the test before writing through it.
void RiderController::punchOn() {
  isAttacking = false;
  callOnce = punchOnce = true;
  if (rules_.soundOnceOnAttackEnd && cls_.soundOnce) *cls_.soundOnce = true;
}

// The counterpart of punchOn(): it arms attackOnce and leaves punchOnce as it is.
void RiderController::attackOn() {
  isAttacking = false;
  callOnce = attackOnce = true;
  if (rules_.soundOnceOnAttackEnd && cls_.soundOnce) *cls_.soundOnce = true;
}

void RiderController::shadowsOn() { setActive(shadow, true); }

void RiderController::shadowsOff() { setActive(shadow, false); }

} // namespace dr::game
