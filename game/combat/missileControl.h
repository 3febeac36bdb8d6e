#pragma once
// The missile launcher's tube: its flash; the missile flies on its own and the weapons sound the launch.

#include "game/combat/ProjectileLauncher.h"

namespace dr::game {

class missileControl : public ProjectileLauncher {
public:
  DR_COMPONENT_NAME(missileControl)
  missileControl() : ProjectileLauncher(false, "") {} // the weapons play the launch
};

} // namespace dr::game
