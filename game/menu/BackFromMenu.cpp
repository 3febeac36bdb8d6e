/*
 * Turns a pending `backToMode` request into an open level map and the matching
 * `levelSelectionActive` flag, without clearing the request itself.
 */
#include "game/menu/BackFromMenu.h"

#include "engine/core/Engine.h"
#include "game/core/RaceState.h"
#include "game/menu/Shown.h"

namespace dr::game {

void BackFromMenu::onStart() {
  if (!shared::bikeSelection::backToMode) return;
  show(bikeSelectionModel, false);
  engine().time().setScale(1.0f);
  show(levelSelection, true);
  shared::storeBtnHandlers::levelSelectionActive = true;
}

} // namespace dr::game
