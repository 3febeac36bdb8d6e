/*
 * Each press looks up its helpers afresh and does the parts it can: a missing UI, flag or sound
 * object skips only its own step. The wheelie handler does not run the stunt itself; it raises
 * stuntbool and leaves the rider to act on it.
 */
#include "game/player/ButtonController.h"

#include "engine/core/Engine.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/RaceState.h"
#include "game/core/UIObjectHandling.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/turnLevelcontrols.h"

namespace dr::game {

namespace {

void show(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

} // namespace

void ButtonController::inspect(Inspector& in) {
  DR_OPERATION(in, TiltButtonClick);
  DR_OPERATION(in, TouchButtonClick);
  DR_OPERATION(in, OneWheelingFunc);
}

void ButtonController::TiltButtonClick() {
  if (UIObjectHandling* ui = UIObjectHandling::find(engine())) {
    show(ui->tiltBtn, false);
    show(ui->touchBtn, true);
    show(ui->rightLeftControl, false);
  }
  if (ConstAndVarClass* flags = ConstAndVarClass::find(engine())) flags->tiltControl = true;
}

void ButtonController::TouchButtonClick() {
  if (UIObjectHandling* ui = UIObjectHandling::find(engine())) {
    show(ui->tiltBtn, true);
    show(ui->touchBtn, false);
    show(ui->rightLeftControl, true);
  }
  if (ConstAndVarClass* flags = ConstAndVarClass::find(engine())) flags->tiltControl = false;
}

// The oneWheeling flag goes up when the rider begins the stunt and down when it ends. Without a
// flags object no press is held back.
void ButtonController::OneWheelingFunc() {
  ConstAndVarClass* flags = ConstAndVarClass::find(engine());
  if (flags && flags->oneWheeling) return;
  if (heavyBikeTurns* bike = bikeOf(engine().findWithTag("Player"))) {
    if (shared::bikeSelection::bikeCount == 2) {
      if (auto* rider = bike->fatguy ? bike->fatguy->get<turnLevelcontrols>() : nullptr)
        rider->stuntbool = true;
    } else if (auto* rider = bike->tallguy ? bike->tallguy->get<heavyBikeTurnControls>() : nullptr) {
      rider->stuntbool = true;
    }
  }
  NewSoundsManager* sounds = NewSoundsManager::find(engine());
  // The counter is class-level and alternates: at 0 yeahClip plays and it becomes 1, at 1 wowClip
  // plays and it returns to 0. It advances even without a sound manager.
  if (ConstAndVarClass::wheelingSound <= 0) {
    if (sounds) sounds->OneShotAudioFunc(sounds->yeahClip, kCheerVolume);
    ++ConstAndVarClass::wheelingSound;
  } else {
    if (sounds) sounds->OneShotAudioFunc(sounds->wowClip, kCheerVolume);
    ConstAndVarClass::wheelingSound = 0;
  }
}

} // namespace dr::game
