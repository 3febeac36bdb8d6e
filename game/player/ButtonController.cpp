#include "game/player/ButtonController.h"

#include "engine/core/Engine.h"
#include "game/core/NewSoundsManager.h"
#include "game/menu/bikeSelection.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/turnLevelcontrols.h"
#include "game/race/ConstAndVarClass.h"
#include "game/race/UIObjectHandling.h"
#include "game/track/LevelController.h"

namespace dr::game {

namespace {

void show(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

} // namespace

void ButtonController::inspect(Inspector& in) {
  in.operation("TiltButtonClick", [this](const std::string&) { TiltButtonClick(); });
  in.operation("TouchButtonClick", [this](const std::string&) { TouchButtonClick(); });
  in.operation("OneWheelingFunc", [this](const std::string&) { OneWheelingFunc(); });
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

void ButtonController::OneWheelingFunc() {
  ConstAndVarClass* flags = ConstAndVarClass::find(engine());
  if (flags && flags->oneWheeling) return;
  if (LevelController* level = LevelController::find(engine())) {
    if (bikeSelection::bikeCount == 2) {
      if (level->fatGuy) level->fatGuy->stuntbool = true;
    } else if (level->heavyPlayer) {
      level->heavyPlayer->stuntbool = true;
    }
  }
  NewSoundsManager* sounds = NewSoundsManager::find(engine());
  if (ConstAndVarClass::wheelingSound <= 0) {
    if (sounds) sounds->OneShotAudioFunc(sounds->yeahClip, kCheerVolume);
    ++ConstAndVarClass::wheelingSound;
  } else {
    if (sounds) sounds->OneShotAudioFunc(sounds->wowClip, kCheerVolume);
    ConstAndVarClass::wheelingSound = 0;
  }
}

} // namespace dr::game
