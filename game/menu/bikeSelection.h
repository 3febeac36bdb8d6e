#pragma once
// Holds the process-wide bike choice and the flag that opens the garage on its level map; in the scene
// it only sets the time scale to 1 when it starts.
// Class-level fields: in shared::bikeSelection (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

namespace dr::game {

class bikeSelection : public Component, public shared::bikeSelection {
public:
  DR_COMPONENT_NAME(bikeSelection)

protected:
  void onStart() override;
};

} // namespace dr::game
