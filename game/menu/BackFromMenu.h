#pragma once
// Opens the garage scene straight on its level map when the race asked for it (menu or next level):
// at start, with `bikeSelection.backToMode` set, the model stand goes, time runs and the map shows.
// The scene supplies the stand and the map.

#include "engine/core/Component.h"

namespace dr::game {

class BackFromMenu : public Component {
public:
  DR_COMPONENT_NAME(BackFromMenu)

  SceneObject* bikeSelectionModel = nullptr;
  SceneObject* levelSelection = nullptr;

protected:
  void onStart() override;
};

} // namespace dr::game
