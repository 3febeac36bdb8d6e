/*
 * Plays the opening camera move and hands the view to the main camera. onStart picks the start
 * pose, and startanimating plays the clip for the same `counter`, so onStart has to run first. The
 * scheduled AnimationCompleted then places the main camera and ends in turnThisOff.
 */
#include "game/race/startAnimation.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "game/content/StartCameraClips.h"
#include "game/core/UIObjectHandling.h"
#include "game/player/tiltControl.h"
#include "game/track/LevelController.h"

namespace dr::game {

void startAnimation::inspect(Inspector& in) {
  DR_FIELD(in, startCounter);
  DR_OPERATION(in, startanimating);
  DR_OPERATION(in, AnimationCompleted);
  DR_OPERATION(in, turnThisOff);
}

void startAnimation::showRaceUi(bool on) {
  if (LevelController* lc = LevelController::find(engine()))
    if (lc->canvas) lc->canvas->setActive(on);
}

void startAnimation::onStart() {
  showRaceUi(false);
  if (!startCounter) return;
  // Goes 1, 2, 3 and back to 1.
  counter = counter >= 3 ? 1 : counter + 1;
  const startcams::StartPose pose = startcams::pose(counter);
  transform().setLocalPosition(pose.position);
  transform().setLocalEulerAngles(pose.euler);
  startCounter = false;
}

void startAnimation::startanimating() {
  if (healthbar) healthbar->setActive(false);
  ClipPlayer* clips = object().get<ClipPlayer>();
  if (!clips) clips = &object().add<ClipPlayer>();
  const std::string name = startcams::clipName(counter);
  if (!clips->hasClip(name)) clips->addClip(startcams::clip(counter));
  clips->play(name);
  // A repeated start cancels the pending end, so the handover follows the latest start by the full
  // time.
  cancelCall("AnimationCompleted");
  callAfter("AnimationCompleted", kAnimationSeconds, [this] { AnimationCompleted(); });
}

void startAnimation::AnimationCompleted() {
  if (MainCamera) {
    MainCamera->setActive(true);
    const Vec3 here = transform().position();
    Transform& main = MainCamera->transform();
    // Takes x and y from where the move ended but keeps the main camera's own z.
    main.setPosition({here.x, here.y, main.position().z});
    main.setEulerAngles({kMainCameraPitch, 0.0f, 0.0f});
  }
  if (healthbar) healthbar->setActive(true);
  shared::tiltControl::startTiltAfterCam = true;
  turnThisOff();
}

// Repeats the health bar and steering steps because it can also be invoked on its own, without
// AnimationCompleted.
void startAnimation::turnThisOff() {
  startCounter = true;
  if (healthbar) healthbar->setActive(true);
  showRaceUi(true);
  shared::tiltControl::startTiltAfterCam = true;
  if (UIObjectHandling* ui = UIObjectHandling::find(engine())) ui->ShowInfoDlgFunc();
  object().setActive(false);
}

} // namespace dr::game
