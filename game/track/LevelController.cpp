/*
 * Sets a race level up on creation and then runs the timed goals of levels 1 and 8. onCreate
 * publishes the instance and prepares patch, music and water; the player and rivals wait for
 * FuncAfterCutScene, which onCreate calls itself unless an intro is going to play. The goals work
 * on ConstAndVarClass's timeCounter, which the time-bonus token also raises, and report through
 * the scene's LevelOutcome.
 */
#include "game/track/LevelController.h"
#include "game/core/RacePorts.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiText.h"
#include "game/content/LevelTable.h"
#include "game/content/TrackPatches.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/ProfileRules.h"
#include "game/core/UIObjectHandling.h"
#include "game/track/hurdleManagement.h"

#include <cmath>

namespace dr::game {

LevelController* LevelController::find(Engine& engine) {
  if (!instance) instance = engine.findComponent<LevelController>();
  return instance;
}

std::string LevelController::patchName(int level) {
  return kPatchPrefix + std::to_string(levels::trackPatch(level));
}

float LevelController::patchZ(int level) { return patches::placedZ(levels::trackPatch(level)); }

void LevelController::inspect(Inspector& in) {
  DR_FIELD(in, level);
  DR_FIELD(in, patchIndex);
  DR_FIELD(in, patchLoaded);
  DR_FIELD(in, musicClip);
  DR_FIELD(in, water);
  DR_FIELD(in, intro);
  DR_FIELD(in, introWaits);
  DR_FIELD(in, objToInstantiate);
  DR_FIELD(in, afterCutSceneDone);
  DR_OPERATION(in, FuncAfterCutScene);
}

void LevelController::onCreate() {
  if (const SettingsStore* store = engine().services().store) level = selectedLevel(*store);
  // A second controller switches itself off before it loads anything. find may already have
  // published this one, hence the comparison with this.
  if (instance && instance != this) {
    setEnabled(false);
    return;
  }
  instance = this;

  patchIndex = levels::trackPatch(level);
  const std::string name = patchName(level);
  if (engine().prefabs().has(name)) {
    patch = engine().instantiate(name, {0.0f, 0.0f, patchZ(level)}, identityRotation());
    if (patch) patchLoaded = name;
  }

  musicClip = levels::musicClip(level);
  if (NewSoundsManager* sounds = NewSoundsManager::find(engine())) sounds->AssignMusicGPFunc(musicClip);
  water = levels::row(level).water;
  // Index 0 or 1 shows that water and hides the other; a value outside that range hides both.
  for (int i = 0; i < 2; ++i)
    if (waters[static_cast<std::size_t>(i)]) waters[static_cast<std::size_t>(i)]->setActive(i == water);
  if (level1ChkPoint) level1ChkPoint->setActive(level == 1);

  intro = levels::row(level).intro;
  const LevelIntro* cutScene = engine().findComponent<LevelIntro>();
  introWaits = intro && cutScene && cutScene->playsIntro(level);
  if (introWaits) return;
  FuncAfterCutScene();
  if (hurdleManagement* hurdles = hurdleManagement::find(engine())) hurdles->FuncAfterCutScene();
}

void LevelController::onDestroy() {
  if (instance == this) instance = nullptr;
}

void LevelController::FuncAfterCutScene() {
  afterCutSceneDone = true;
  if (player) player->setActive(true);
  // A bit mask: 1 is opponent1, 2 is opponent2, 3 is both and 0 is neither.
  const int rivals = levels::row(level).rivals;
  if (opponent1 && (rivals & 1)) opponent1->setActive(true);
  if (opponent2 && (rivals & 2)) opponent2->setActive(true);
  if (NewSoundsManager* sounds = NewSoundsManager::find(engine())) sounds->PlayMusicGPFunc();
}

LevelOutcome* LevelController::levelOutcome() { return engine().findComponent<LevelOutcome>(); }

void LevelController::onFrame() {
  if (level != 1 && level != 8) return;
  ConstAndVarClass* flags = ConstAndVarClass::find(engine());
  if (!flags) return;
  UIObjectHandling* ui = UIObjectHandling::find(engine());
  // Rounds to the nearest second, so 9.6 reads 10.
  const auto showTime = [ui, flags] {
    if (ui && ui->timeCounterTxt) ui->timeCounterTxt->setText(std::to_string(std::lrint(flags->timeCounter)));
  };
  if (level == 1) {
    if (flags->timeCounter > 0.0f && !flags->oneTimeLC) {
      flags->timeCounter -= engine().time().delta();
      // With 0.01 s left, a 0.016 s frame would take the counter below zero; clamped, it shows 0.
      if (flags->timeCounter < 0.0f) flags->timeCounter = 0.0f;
      showTime();
    }
    if (flags->timeCounter <= 0.0f && !flags->oneTimeLF && !flags->oneTimeLC) {
      // Set before the call, and even when the scene has no LevelOutcome, so the next frame does
      // not report the failure again.
      flags->oneTimeLF = true;
      if (LevelOutcome* trigger = levelOutcome()) trigger->LevelFailFunc();
    }
    return;
  }
  // Once the total reaches 20 this test fails, so completion is not reported again on the next
  // frame.
  if (flags->timeCounter < kOneWheelGoalSeconds && flags->oneWheeling) {
    flags->timeCounter += engine().time().delta();
    showTime();
    if (flags->timeCounter >= kOneWheelGoalSeconds)
      if (LevelOutcome* trigger = levelOutcome()) trigger->LevelCompleteFunc();
  }
}

} // namespace dr::game
