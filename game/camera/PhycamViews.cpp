/*
 * Chooses how the race camera frames the rider and runs the slow-motion moments. A view number
 * goes through switchTo into counter; changeCamView looks it up in kViews and writes its framing
 * to the camFollow script on the same object. After each frame, onAfterFrame reads the race flags
 * and sets tint, health bar and view for slow motion, boost or normal riding. SlowMotion and
 * oppoCrashCam slow the engine's clock and schedule adjustCam or changeBack to bring it back. Once
 * a finish view sets finishLocked, later view changes are ignored.
 */
#include "game/camera/PhycamViews.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCamera.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/camera/camFollow.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"

#include <algorithm>
#include <cmath>

namespace dr::game {

namespace {

// How each numbered view frames the rider. A negative smoothing or blend leaves the value as it is.
struct View {
  int number;
  float smooth;
  float lerpTime;
  float backAngle;
  bool framing; // height, distance, side offset and pitch below apply
  float height;
  float distance;
  float side;
  float pitch;
  bool locks; // a finish view: no later view changes the camera
};

// Rows 11 and 12 change only the back angle here; changeCamView treats them apart for the health
// bar and the mounts.
constexpr View kViews[] = {
    {1, 0.3f, 0.25f, 0.0f, true, 0.35f, 1.1f, 0.0f, PhycamViews::kRacingPitch, false},
    {2, 0.3f, -1.0f, 0.0f, true, 0.35f, 1.1f, 0.0f, PhycamViews::kRacingPitch, false},
    {11, -1.0f, -1.0f, 0.0f, false, 0, 0, 0, 0, false},
    {12, -1.0f, -1.0f, 0.0f, false, 0, 0, 0, 0, false},
    // The finish views circle the rider from far enough out that neither rider nor bike reaches the
    // camera's near plane (the Harley's bars and fender stand out furthest).
    {15, -1.0f, -1.0f, 180.0f, true, 0.15f, 3.2f, 0.0f, 12.0f, true},
    {19, -1.0f, -1.0f, 150.0f, true, 0.25f, 3.6f, 0.0f, 12.0f, true},
    {20, -1.0f, -1.0f, 220.0f, true, 0.2f, 3.4f, 0.0f, 14.0f, true},
};

// Null for a number without a row, such as the 9 that SlowMotion stores; changeCamView then leaves
// height, distance and pitch alone.
const View* findView(int number) {
  for (const View& v : kViews)
    if (v.number == number) return &v;
  return nullptr;
}

bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }

} // namespace

void PhycamViews::inspect(Inspector& in) {
  DR_FIELD(in, levelID);
  DR_FIELD(in, crash);
  DR_FIELD(in, isdead);
  DR_FIELD(in, levelClear);
  DR_FIELD(in, boostOn);
  DR_FIELD(in, isSlowed);
  DR_FIELD(in, deathThroughFire);
  DR_FIELD(in, randomCameras);
  DR_FIELD(in, cameraSwitchTime);
  DR_FIELD(in, finishLocked);
  DR_OPERATION(in, changeCamView);
  DR_OPERATION(in, startCameras);
  DR_OPERATION(in, SlowMotion);
  DR_OPERATION(in, adjustCam);
  DR_OPERATION(in, closeTimerBundle);
  DR_OPERATION(in, oppoCrashCam);
  DR_OPERATION(in, showCockpitView);
}

void PhycamViews::onCreate() {
  if (!instance) instance = this;
  // onAfterFrame uses this as the number under which it asks for the rider's dead and level-clear
  // flags.
  levelID = shared::bikeSelection::bikeCount == 2 ? 0 : 1;
  makeSideViews();
}

void PhycamViews::onDestroy() {
  if (instance == this) instance = nullptr;
  if (Renderer* r = engine().services().renderer) {
    if (leftCamView) r->removeRenderTarget(leftCamView);
    if (rightCamView) r->removeRenderTarget(rightCamView);
  }
}

void PhycamViews::makeSideViews() {
  Renderer* renderer = engine().services().renderer;
  if (!renderer) return; // headless: the side views stay off
  leftCamView = renderer->addRenderTarget(kSideViewSize, kSideViewSize);
  rightCamView = renderer->addRenderTarget(kSideViewSize, kSideViewSize);
  if (leftViewCamera) leftViewCamera->target = leftCamView;
  if (rightViewCamera) rightViewCamera->target = rightCamView;
}

void PhycamViews::onStart() {
  instance = instance ? instance : this;
  script = object().get<camFollow>();
  heavyBikeScript = bikeOf(player ? player : parentBike);
  childPlayer = activeRiderOf(player ? player : parentBike);
  // The mounts sit on the rider's "Bone01", wherever the rig nests it.
  if (Transform* bones = childPlayer ? childPlayer->transform().findDeep("Bone01") : nullptr) {
    if (Transform* l = bones->find("leftCube")) leftCam = &l->object();
    if (Transform* r = bones->find("Cube")) rightCam = &r->object();
  }
  if (leftCam) leftCam->setActive(false);
  if (rightCam) rightCam->setActive(false);
  if (leftViewCamera) leftViewCamera->setEnabled(false);
  if (rightViewCamera) rightViewCamera->setEnabled(false);

  const SettingsStore* store = engine().services().store;
  startedValue = store ? static_cast<float>(store->getInt(keys::timers)) : 0.0f;
  if (startedValue == 0.0f && timerFG) timerFG->setFillAmount(0.0f);
  updatedValue = 0.0f;
  slowBundleOpened = slowingDown = levelClear = deathThroughFire = boostOn = false;
  finishLocked = false;
  level = store ? selectedLevel(*store) : 1;
  // How long cam11View holds its shot. Without a store the level is 1, so 6 seconds.
  cameraSwitchTime = level == 6 ? 2.0f : 6.0f;
  currentBlendColor = Vec4(0.0f);
  const UiSystem* ui = engine().services().ui;
  // Five percent of the window width, in whole units: 1280 gives 64.
  labelStyle.size = std::round((ui ? ui->windowSize().x : 1280.0f) * 0.05f);
  // The race starts on the standard view, so the chase camera has its framing from the first frame.
  switchTo(2);
}

bool PhycamViews::soundOn() const {
  const SettingsStore* store = engine().services().store;
  return !store || store->getInt(keys::SoundOff) != 1;
}

void PhycamViews::setListenerVolume(float volume) {
  if (AudioOutput* audio = engine().services().audio) audio->setListenerVolume(volume);
}

void PhycamViews::showHealthBar(bool on) {
  if (healthBar) healthBar->setActive(on);
}

void PhycamViews::switchTo(int view) {
  // Kept even when changeCamView refuses the change, so counter can differ from the view on
  // screen.
  counter = view;
  changeCamView();
}

bool PhycamViews::bikeInFlight() const { return heavyBikeScript && heavyBikeScript->flyoverStart; }
bool PhycamViews::bikeJumping() const { return heavyBikeScript && heavyBikeScript->isJumping; }

void PhycamViews::changeCamView() {
  if (levelClear || finishLocked) return;
  const View* view = findView(counter);
  if (script) {
    if (counter != 15) script->intendedBackAngle = 0.0f;
    // After a death the camera keeps the target it has.
    if (!isdead && script->player) script->target = script->player;
  }
  if (counter == 11) {
    showHealthBar(false);
  } else {
    if (leftCam) leftCam->setActive(false);
    if (rightCam) rightCam->setActive(false);
    if (counter != 12) showHealthBar(true);
  }
  if (!view || !script) {
    // The finish locks even when there is no camera script.
    if (view && view->locks) finishLocked = levelClear = true;
    return;
  }
  if (view->smooth >= 0.0f) script->smooth = view->smooth;
  if (view->lerpTime >= 0.0f) script->lerpTime = view->lerpTime;
  script->intendedBackAngle = view->backAngle;
  if (view->framing) {
    script->intendedHaight = view->height;
    script->intendedDistance = view->distance;
    script->intendedxPosition = view->side;
    script->Angle = view->pitch;
  }
  if (view->locks) {
    // finishLocked is the lasting one: onAfterFrame works levelClear out again each frame from the
    // rider's flag or this one.
    finishLocked = levelClear = true;
    if (finishTarget) script->target = finishTarget;
  }
}

void PhycamViews::startCameras() { switchTo(1); }

void PhycamViews::onAfterFrame() {
  const int bikeNo = levelID == 1 ? 1 : 0;
  isdead = riderIsDead(bikeNo);
  crash = riderCrashed(childPlayer);
  levelClear = riderLevelClear(bikeNo) || finishLocked;

  if (timerBG)
    timerBG->setActive(shared::handleArrow::start && !isdead && !crash &&
                       shared::tiltControl::startTiltAfterCam && !levelClear);
  // Repeated on each frame of a crash or death, so no other view holds until it is over.
  if (crash || isdead) switchTo(2);

  const bool racing = shared::endlessmodeGraphics::gameMode == GameMode::Idle;
  if (slowingDown) {
    currentBlendColor = blueColor;
    // Both flags outlast slowingDown: when adjustCam clears it, the branch for normal riding still
    // sees them and switches the view once.
    boostOn = isSlowed = true;
    showHealthBar(false);
  } else if (shared::heavyBikeTurns::boostbool) {
    // A boost runs at full speed; a pause or the end of the race keeps its own time scale.
    if (racing) {
      engine().time().setScale(1.0f);
      engine().time().setFixedStep(0.02f);
    }
    currentBlendColor = orangeColor;
    boostOn = true;
    if (counter != 1 && counter != 2) switchTo(2);
  } else {
    currentBlendColor = Vec4(0.0f);
    showHealthBar(true);
    if (boostOn && isSlowed) {
      // The last number drawn by cam11View decides: 7 is odd and gives view 2, 4 gives view 1.
      // Clearing both flags skips the easing below.
      switchTo(randomCameras % 2 != 0 ? 2 : 1);
      boostOn = isSlowed = false;
    }
    if (boostOn && script) {
      const bool wide = counter == 1;
      const float height = wide ? 0.6f : 0.35f;
      const float dist = wide ? 1.3f : 1.1f;
      // At 60 frames a second t is 0.025, so each frame closes 2.5% of the gap. From height 0.35
      // to the wide 0.6, the gap falls from 0.25 to 0.01 in about 128 frames, some two seconds.
      // The cap at 1 keeps a long frame from overshooting.
      const float t = std::min(1.0f, 1.5f * engine().time().delta());
      script->intendedHaight += (height - script->intendedHaight) * t;
      script->intendedDistance += (dist - script->intendedDistance) * t;
      // Easing by a share of the gap only comes close to the goal, so a tolerance on both values
      // ends it.
      const bool settled =
          wide
              ? within(script->intendedDistance, 1.29f, 1.31f) && within(script->intendedHaight, 0.59f, 0.61f)
              : within(script->intendedDistance, 1.0f, 1.2f) && within(script->intendedHaight, 0.34f, 0.36f);
      if (settled) {
        boostOn = false;
        script->lerpTime = 0.25f;
      }
    }
  }
}

void PhycamViews::onGui() {
  UiSystem* ui = engine().services().ui;
  if (!ui) return;
  GuiPainter& painter = ui->painter();
  if (currentBlendColor.w > 0.0f) painter.tint(currentBlendColor);
  if (shared::endlessmodeGraphics::gameMode == GameMode::Idle) {
    const Vec2 screen = painter.screenSize();
    const float side = 0.12f * screen.x;
    // Measured in screen widths so it stays square: on 1280 by 720 it is 153.6 a side, at 12.8
    // across and 272 down.
    painter.invisibleButton({0.01f * screen.x, screen.y - 0.35f * screen.x, side, side}, "slowMotionArea");
  }
}

void PhycamViews::SlowMotion() {
  if (shared::endlessmodeGraphics::gameMode != GameMode::Idle || !shared::handleArrow::start || isdead ||
      crash || levelClear)
    return;
  // bikeJumping also holds during the rival-down shot, because oppoCrashCam sets isJumping.
  if (bikeInFlight() || bikeJumping() || slowingDown || shared::heavyBikeTurns::boostbool) return;
  SettingsStore* store = engine().services().store;
  if (!store) return;
  if (store->getInt(keys::timers) <= 0) {
    // With no timers left the clock stands still behind the panel until closeTimerBundle sets the
    // scale back to 1.
    engine().time().setScale(0.0f);
    if (soundOn()) setListenerVolume(0.0f);
    slowBundleOpened = true;
    if (timeSlowPanel) timeSlowPanel->setActive(true);
    return;
  }
  // Another slow moment (a barrel, the rival-down shot) is running: nothing starts, nothing is spent.
  if (engine().time().scale() != 1.0f) return;
  store->addInt(keys::boostTimerUsed, 1);
  // One timer's share of the gauge: with 4 at the start, 100 / 4 / 100 = 0.25. The lower bound of
  // 1 avoids dividing by zero.
  updatedValue = 100.0f / std::max(startedValue, 1.0f) / 100.0f;
  if (timerFG) timerFG->setFillAmount(timerFG->fillAmount() - updatedValue);
  store->addInt(keys::timers, -1);
  store->save();
  // No view has this number and none is applied here, but a boost that follows sees neither 1 nor
  // 2 and switches to view 2.
  counter = 9;
  slowDown();
}

void PhycamViews::slowDown() {
  engine().time().setScale(kSlowScale);
  engine().time().setFixedStep(kSlowStep);
  slowingDown = true;
  // Drops a wait already pending under this name, so the slow motion ends once.
  cancelCall("adjustCam");
  callAfter("adjustCam", kSlowSeconds, [this] { adjustCam(); });
}

void PhycamViews::adjustCam() {
  slowingDown = false;
  currentBlendColor = Vec4(0.0f);
  engine().time().setScale(1.0f);
  engine().time().setFixedStep(0.02f);
}

void PhycamViews::closeTimerBundle() {
  if (timeSlowPanel) timeSlowPanel->setActive(false);
  slowBundleOpened = false;
  engine().time().setScale(1.0f);
  const SettingsStore* store = engine().services().store;
  // Read again because the count may have changed while the panel was open; the next gauge share
  // is worked out from it.
  startedValue = store ? static_cast<float>(store->getInt(keys::timers)) : 0.0f;
  // A player who turned the sound off stays muted.
  if (soundOn()) setListenerVolume(1.0f);
}

void PhycamViews::oppoCrashCam() {
  if (deathThroughFire || bikeInFlight()) return;
  shared::heavyBikeTurns::jumpAnim = true;
  if (ClipPlayer* clips = childPlayer ? childPlayer->getInChildren<ClipPlayer>(true) : nullptr) {
    if (ClipState* wave = clips->state("waveHand")) wave->speed = 1.7f;
    clips->play("waveHand");
  }
  // Stays set until cam11View ends, which keeps SlowMotion from starting during the shot.
  if (heavyBikeScript) heavyBikeScript->isJumping = true;
  engine().time().setScale(kSlowScale);
  engine().time().setFixedStep(kSlowStep);
  // Another rival going down meanwhile starts the wait afresh instead of adding a second
  // changeBack.
  cancelCall("changeBack");
  callAfter("changeBack", kRivalDownSeconds, [this] { changeBack(); });
}

void PhycamViews::changeBack() {
  if (isCallPending("adjustCam")) {
    // The shot takes over from a slow motion in progress, which must still end.
    cancelCall("adjustCam");
    slowingDown = false;
    currentBlendColor = Vec4(0.0f);
  }
  startRoutine(cam11View());
  deathThroughFire = false;
}

// Restores full speed, then holds view 11 or 12 for cameraSwitchTime if both rivals are down and
// the bike is not in flight. Either way it ends on view 2 with the jump flags cleared.
Routine PhycamViews::cam11View() {
  engine().time().setScale(1.0f);
  engine().time().setFixedStep(0.02f);
  co_await WaitGameSeconds{0.1f};
  shared::heavyBikeTurns::jumpAnim = false;
  if (rivalsDown() && !bikeInFlight()) {
    // A shot already running on 11 or 12 keeps its view and only gets the wait.
    if (counter != 11 && counter != 12) {
      randomCameras = engine().gameplayRandom().range(0, 10);
      switchTo(randomCameras % 2 != 0 ? 12 : 11);
    }
    co_await WaitGameSeconds{cameraSwitchTime};
  }
  if (heavyBikeScript) heavyBikeScript->isJumping = false;
  switchTo(2);
}

bool PhycamViews::rivalsDown() const {
  // A rival that is not on the road counts as down too.
  const auto down = [](const SceneObject* rival) {
    if (!rival || !rival->activeInHierarchy()) return true;
    const RivalRacer* racer = rival->get<RivalRacer>();
    return !racer || racer->crashed() || !racer->followsPlayer();
  };
  // Both sides must be down: one rival still racing makes cam11View skip the shot.
  return down(leftbike) && down(rightbike);
}

void PhycamViews::showCockpitView() {
  if (tiltPanel) tiltPanel->setActive(true);
  const bool harley = shared::bikeSelection::bikeCount == 2;
  // Both panels are set each time, so the one for the other bike is switched off.
  if (heavyPanel) heavyPanel->setActive(!harley);
  if (harleyPanel) harleyPanel->setActive(harley);
}

} // namespace dr::game
