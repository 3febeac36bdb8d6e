#include "game/race/GameOverReason.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiText.h"
#include "game/content/LevelTable.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"

namespace dr::game {

void GameOverReason::inspect(Inspector& in) {
  DR_FIELD(in, reason);
  DR_FIELD(in, detail);
}

void GameOverReason::refresh() {
  // Passing the finish without the goal sets the riders' time over; the level clock running out is
  // the level failure the level controller hands on; anything else was a crash.
  const ConstAndVarClass* flags = ConstAndVarClass::find(engine());
  if (shared::heavyBikeTurnControls::timeover || shared::turnLevelcontrols::timeover) {
    const SettingsStore* store = engine().services().store;
    reason = "GOAL MISSED";
    detail = levels::goalText(store ? selectedLevel(*store) : 1);
  } else if (flags && flags->oneTimeLF) {
    reason = "TIME OVER";
    detail = "The clock ran out before the finish";
  } else {
    reason = "CRASHED";
    detail = "No helmet brought you back";
  }
  if (reasonText) reasonText->setText(reason);
  if (detailText) detailText->setText(detail);
}

} // namespace dr::game
