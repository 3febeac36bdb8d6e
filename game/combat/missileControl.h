#pragma once
// The missile launcher's tube: its flash and exhaust; the missile itself flies on its own.

#include "game/combat/ProjectileLauncher.h"

namespace dr::game {

class missileControl : public ProjectileLauncher {
public:
  DR_COMPONENT_NAME(missileControl)
  missileControl() : ProjectileLauncher(false, "missile") {}
};

} // namespace dr::game
