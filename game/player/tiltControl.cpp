/*
 * Turns button, tilt or axis input into sideways steps of `parentPlayer`, and sends the two close
 * rivals away and back around crashes and boosts. A frame takes the buttons first, then copies the
 * rider's dead and crash flags, handles the rivals, clamps the bike to its limits and, only in a
 * running race, reads the tilt. A step leans the bike, moves it and records the new x in
 * `z_position`. A running frame without a tilt step eases the lean out and puts the bike back on
 * that x.
 */
#include "game/player/tiltControl.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiSlider.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"
#include "game/player/RightLeftBtnControls.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/turnLevelcontrols.h"

#include <algorithm>
#include <cmath>

namespace dr::game {

namespace {

float lerpAngle(float from, float to, float t) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return from + delta * std::clamp(t, 0.0f, 1.0f);
}

Transform* rootOf(Transform* t) { return t ? &t->root() : nullptr; }

} // namespace

void tiltControl::inspect(Inspector& in) {
  DR_FIELD(in, z_position);
  DR_FIELD(in, tiltSpeed);
  DR_FIELD(in, levelID);
  DR_FIELD(in, playerdead);
  DR_FIELD(in, crash);
  DR_FIELD(in, setOnce);
  DR_FIELD(in, full);
  DR_OPERATION(in, changeSliderFtn);
  DR_OPERATION(in, LeftBtnControlFunc);
  DR_OPERATION(in, RightBtnControlFunc);
  DR_OPERATION(in, LeftTouchControlFunc);
  DR_OPERATION(in, RightTouchControlFunc);
  DR_OPERATION(in, resetFollowing);
}

void tiltControl::onCreate() {
  // Only the script of the chosen rig is looked up; the other pointer stays null, and `levelID`
  // tells onFrame which one to read.
  const bool harley = shared::bikeSelection::bikeCount == 2;
  heavyBikeScript = nullptr;
  harleyBikescript = nullptr;
  if (harley) {
    player = fatguy;
    levelID = 0;
    if (fatguy) {
      if (auto* clips = fatguy->get<ClipPlayer>())
        if (ClipState* s = clips->state("race")) s->speed = 0.2f;
      harleyBikescript = fatguy->get<turnLevelcontrols>();
    }
  } else {
    player = tallguy;
    levelID = 1;
    if (tallguy) heavyBikeScript = tallguy->get<heavyBikeTurnControls>();
  }
  if (tallguy) tallguy->setActive(!harley);
  if (fatguy) fatguy->setActive(harley);
}

void tiltControl::onStart() {
  if (SettingsStore* store = engine().services().store) {
    // The default is written only when the key is missing, so a sensitivity the player has chosen
    // survives.
    if (!store->hasKey(keys::tiltSpeed)) {
      store->setFloat(keys::tiltSpeed, kDefaultTiltSpeed);
      store->save();
    }
    tiltSpeed = store->getFloat(keys::tiltSpeed);
  }
  if (sal) sal->setValue(tiltSpeed, false);
  startTiltAfterCam = false;
  setOnce = false;
  position = 5;
  showPosition = 6;
  totalOppo = 10;
  // Start from where the scene put the bike; otherwise the first straighten() would pull it to x =
  // 0.
  if (parentPlayer) z_position = parentPlayer->position().x;
  playerCrashed = false;
  twoBiker = true;
}

void tiltControl::changeSliderFtn() {
  if (!sal) return;
  const float v = sal->value();
  if (SettingsStore* store = engine().services().store) {
    store->setFloat(keys::tiltSpeed, v);
    store->save();
  }
  tiltSpeed = v;
}

RightLeftBtnControls* tiltControl::buttons() {
  return rightLeftControl ? rightLeftControl : RightLeftBtnControls::Instance(engine());
}

void tiltControl::onFrame() {
  if (RightLeftBtnControls* b = buttons()) {
    // The exact float comparison works because setX() stores the very constant that is tested
    // here. Left is tried first when both buttons are down.
    if (b->leftClick && z_position != kMinX)
      LeftBtnControlFunc();
    else if (b->rightClick && z_position != kMaxX)
      RightBtnControlFunc();
  }
  if (levelID == 1) {
    playerdead = shared::heavyBikeTurnControls::isdead;
    crash = heavyBikeScript && heavyBikeScript->crash;
  } else {
    playerdead = shared::turnLevelcontrols::isdead;
    crash = harleyBikescript && harleyBikescript->crash;
  }
  // `playerCrashed` is a one-shot request: clearing it here parks the rivals once per crash and
  // not on every frame.
  if (playerCrashed) {
    parkRivals(-3.8f, 8.4f);
    callAfter("resetFollowing", kCrashReturnSeconds, [this] { resetFollowing(); });
    playerCrashed = false;
  }
  // Catches the end of a boost: `setOnce` stays true while the boost lasts, and the first frame
  // without it parks the rivals. A return still pending is cancelled first, so the rivals come
  // back 1.5 s after the boost and not at the older time.
  if (shared::heavyBikeTurns::boostbool) {
    setOnce = true;
  } else if (setOnce) {
    parkRivals(-5.0f, 9.0f);
    cancelCall("resetFollowing");
    callAfter("resetFollowing", kBoostReturnSeconds, [this] { resetFollowing(); });
    setOnce = false;
  }
  // Pulls back a step that overshot: from x = 1.2 a step of 0.11 gives 1.09, which becomes 1.15.
  // Tilt steps come later in the frame, so theirs are corrected on the next one.
  if (parentPlayer) {
    const float x = parentPlayer->position().x;
    if (x <= kMinX)
      setX(kMinX);
    else if (x >= kMaxX)
      setX(kMaxX);
  }
  const bool running = shared::heavyBikeTurns::startRace && !crash && !playerdead &&
                       shared::endlessmodeGraphics::gameMode == GameMode::Idle && startTiltAfterCam &&
                       engine().time().scale() > 0.0f;
  if (!running) return;
  ConstAndVarClass* flags = ConstAndVarClass::find(engine());
  if (flags && flags->tiltControl) {
    if (Input* input = engine().services().input) {
      const bool device = input->hasAccelerometer();
      // Without an accelerometer the horizontal axis stands in for the tilt and uses the button
      // steps, whose rival distances differ from the touch ones.
      const float tilt = device ? input->accelerationX() : input->horizontalAxis();
      if (tilt > kTiltDeadBand && z_position != kMaxX) {
        device ? RightTouchControlFunc() : RightBtnControlFunc();
        // Leaving here skips straighten(), which would work against the lean just applied. At a
        // limit no step is taken, so the bike straightens there even while tilted.
        return;
      }
      if (tilt < -kTiltDeadBand && z_position != kMinX) {
        device ? LeftTouchControlFunc() : LeftBtnControlFunc();
        return;
      }
    }
  }
  straighten();
}

void tiltControl::straighten() {
  const float dt = engine().time().delta();
  Vec3 e = transform().eulerAngles();
  // The factors are shares of the remaining angle: at 0.02 s a frame, yaw loses 16% and roll 10%,
  // so a roll of 20 becomes 18.
  e.y = lerpAngle(e.y, 0.0f, 8.0f * dt);
  e.z = lerpAngle(e.z, 0.0f, 5.0f * dt);
  transform().setEulerAngles(e);
  if (parentPlayer) {
    Vec3 p = parentPlayer->position();
    // Rewriting x undoes any sideways drift since the last step; code that moves the bike sideways
    // must therefore update `z_position` too.
    p.x = z_position;
    parentPlayer->setPosition(p);
  }
}

// --- Steps ---

bool tiltControl::alongside(const Transform* rival) const {
  if (!rival) return false;
  // Positive when the bike is in front: with the bike at z = 100, a rival at 95 gives 5 and
  // counts, one at 103 gives -3 and does not.
  const float d = transform().position().z - rootOf(const_cast<Transform*>(rival))->position().z;
  return d > kAlongsideBehind && d < kAlongsideAhead;
}

// Positive when the bike is to the right of the rival. The rival must not be null, so callers test
// alongside() first.
float tiltControl::dx(const Transform* rival) const {
  return transform().position().x - rootOf(const_cast<Transform*>(rival))->position().x;
}

void tiltControl::leanLeft() {
  // At 0.02 s a frame this is 0.06 of the remaining angle, so an upright bike leans 1.2 degrees in
  // its first step.
  const float f = 3.0f * engine().time().delta();
  Vec3 e = transform().eulerAngles();
  e.z = lerpAngle(e.z, kLeanDegrees, f);
  e.y = lerpAngle(e.y, 0.0f, f);
  transform().setEulerAngles(e);
}

void tiltControl::leanRight() {
  const float f = 3.0f * engine().time().delta();
  Vec3 e = transform().eulerAngles();
  e.z = lerpAngle(e.z, -kLeanDegrees, f);
  e.y = lerpAngle(e.y, 0.0f, f);
  transform().setEulerAngles(e);
}

// Moves by k × speed_now per call: 0.0055 at speed 20 gives 0.11. Without `parentPlayer` only the
// lean changes.
void tiltControl::stepLeft(float k) {
  leanLeft();
  if (!parentPlayer) return;
  Vec3 p = parentPlayer->position();
  p.x -= k * shared::heavyBikeTurns::speed_now;
  parentPlayer->setPosition(p);
  z_position = p.x;
}

void tiltControl::stepRight(float k) {
  leanRight();
  if (!parentPlayer) return;
  Vec3 p = parentPlayer->position();
  p.x += k * shared::heavyBikeTurns::speed_now;
  parentPlayer->setPosition(p);
  z_position = p.x;
}

// The edge is tested before the step, so one step may still end beyond it: 4.45 + 0.11 gives 4.56,
// and the next call snaps to 4.5.
void tiltControl::stepRightWithin(float k) {
  if (targetX() < kMaxX)
    stepRight(k);
  else
    setX(kMaxX);
}

void tiltControl::stepLeftWithin(float k) {
  if (targetX() > kMinX)
    stepLeft(k);
  else
    setX(kMinX);
}

// Writes the transform and `z_position` together, so that straighten() does not move the bike back
// to the old x.
void tiltControl::setX(float v) {
  if (parentPlayer) {
    Vec3 p = parentPlayer->position();
    p.x = v;
    parentPlayer->setPosition(p);
  }
  z_position = v;
}

float tiltControl::targetX() const { return parentPlayer ? parentPlayer->position().x : z_position; }

void tiltControl::LeftBtnControlFunc() {
  const float t = tiltSpeed;
  const auto freeStep = [&] {
    if (targetX() > kMinX)
      stepLeft(t);
    else if (targetX() < kMinX)
      setX(kMinX);
  };
  // A left rival alongside decides alone; the right one counts only when the left is not
  // alongside. For a bike at x = 2.0, a left rival at 1.5 (d = 0.5) still allows the step, one at
  // 1.7 (0.3) refuses it, and one at 1.9 (0.1) pushes the bike right.
  if (alongside(leftBike) && (dx(leftBike) > 0.55f || dx(leftBike) < 0.0f)) {
    if (targetX() > kMinX)
      stepLeft(t + 0.0001f);
    else if (targetX() < kMinX)
      setX(kMinX);
  } else if (alongside(leftBike)) {
    const float d = dx(leftBike);
    if (d > 0.45f) {
      freeStep();
    } else if (d > 0.0f && d < 0.25f) {
      if (targetX() < kMaxX)
        stepRight(t + 0.0005f);
      else if (targetX() > kMaxX)
        setX(kMaxX);
    }
  } else if (alongside(rightBike)) {
    // Here d is positive only if the right rival is on the bike's left; below 0.35 it pushes the
    // bike right, and from 0.35 to 0.44 the bike holds its place.
    const float d = dx(rightBike);
    if (d > 0.44f || d < 0.0f) {
      freeStep();
    } else if (d > 0.0f && d < 0.35f) {
      if (targetX() < kMaxX)
        stepRight(t - 0.001f);
      else if (targetX() > kMaxX)
        setX(kMaxX);
    }
  } else {
    freeStep();
  }
  // A push to the right may cross the far limit, which the left-hand tests do not cover.
  if (targetX() >= kMaxX) setX(kMaxX);
}

void tiltControl::LeftTouchControlFunc() {
  const float t = tiltSpeed;
  // Beyond 0.55, or with the bike left of the rival, the step is free. Between 0.45 and 0.55 it is
  // slowed, from 0.0055 to 0.005 at the default sensitivity.
  const bool leftNear = alongside(leftBike) && dx(leftBike) >= 0.0f && dx(leftBike) <= 0.55f;
  if (leftNear) {
    const float d = dx(leftBike);
    if (d > 0.45f) {
      if (targetX() > kMinX)
        stepLeft(t - 0.0005f);
      else if (targetX() < kMinX)
        setX(kMinX);
    } else if (d > 0.0f && d < 0.2f) {
      if (targetX() < kMaxX)
        stepRight(t + 0.0005f);
      else if (targetX() > kMaxX)
        setX(kMaxX);
    }
  } else if (!alongside(leftBike) && alongside(rightBike) && dx(rightBike) >= 0.0f &&
             dx(rightBike) <= 0.44f) {
    const float d = dx(rightBike);
    if (d > 0.0f && d < 0.35f) {
      if (targetX() < kMaxX)
        stepRight(t - 0.0005f);
      else if (targetX() > kMaxX)
        setX(kMaxX);
    }
  } else {
    if (targetX() > kMinX)
      stepLeft(t);
    else if (targetX() < kMinX)
      setX(kMinX);
  }
  if (targetX() >= kMaxX) setX(kMaxX);
}

void tiltControl::RightBtnControlFunc() {
  const float t = tiltSpeed;
  const auto freeStep = [&] { stepRightWithin(t); };
  if (alongside(rightBike)) {
    // d is measured once, before any step, so both tests below see the same distance. A rival 0.6
    // to the right gives two steps, 0.5 gives one, 0.3 none, and 0.1 pushes the bike left.
    const float d = dx(rightBike);
    if (d <= -0.57f || d > 0.0f) freeStep();
    if (d <= -0.45f || d > 0.0f) {
      freeStep(); // a clear right rival gives a second step
    } else if (d > -0.2f && d < 0.0f) {
      stepLeftWithin(t + 0.0005f);
    }
  } else if (alongside(leftBike) && dx(leftBike) >= -0.44f && dx(leftBike) <= 0.185f) {
    const float d = dx(leftBike);
    if (d > -0.3f && d < 0.0f) {
      stepLeftWithin(t);
    }
  } else {
    freeStep();
  }
  if (targetX() <= kMinX) setX(kMinX);
}

void tiltControl::RightTouchControlFunc() {
  const float t = tiltSpeed;
  if (alongside(rightBike)) {
    const float d = dx(rightBike);
    // At the default sensitivity a rival 0.6 to the right allows 0.0055 + 0.005 = 0.0105 times the
    // speed, and one at 0.5 only the second part.
    if (d < -0.55f || d > 0.0f) {
      stepRightWithin(t);
    }
    if (d < -0.45f || d > 0.0f) {
      stepRightWithin(t - 0.0005f);
    } else if (d > -0.2f && d < 0.0f) {
      stepLeftWithin(t + 0.0005f);
    }
  } else if (alongside(leftBike) && dx(leftBike) >= -0.44f && dx(leftBike) <= 0.185f) {
    const float d = dx(leftBike);
    if (d > -0.3f && d < 0.0f) {
      stepLeftWithin(t);
    }
  } else {
    stepRightWithin(t);
  }
  if (targetX() <= kMinX) setX(kMinX);
}

// --- Rivals ---

void tiltControl::parkRivals(float leftX, float rightX) {
  if (leftbikeScript) leftbikeScript->setFollowPlayer(false);
  if (rightbikeScript) rightbikeScript->setFollowPlayer(false);
  const float z = transform().root().position().z - kParkBehind;
  for (auto [rival, x] : {std::pair{leftBike, leftX}, std::pair{rightBike, rightX}}) {
    if (!rival) continue;
    Transform* r = rootOf(rival);
    r->setPosition({x, r->position().y, z});
  }
}

void tiltControl::resetFollowing() {
  for (Transform* rival : {leftBike, rightBike}) {
    if (!rival) continue;
    if (auto* crashed = rootOf(rival)->object().get<RivalCrash>()) crashed->resetHealth(full);
  }
  if (leftbikeScript) leftbikeScript->setFollowPlayer(true);
  if (rightbikeScript) rightbikeScript->setFollowPlayer(true);
  // The rivals return 20 in front, outside the alongside range, so they do not block steering at
  // once.
  const float z = transform().root().position().z + kReturnAhead;
  for (auto [rival, x] : {std::pair{leftBike, 1.0f}, std::pair{rightBike, kMaxX}}) {
    if (!rival) continue;
    Transform* r = rootOf(rival);
    r->setPosition({x, r->position().y, z});
  }
}

} // namespace dr::game
