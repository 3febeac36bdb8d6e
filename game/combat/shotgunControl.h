#pragma once
// The shotgun's launcher: one bullet a shot, a heavier report.

#include "game/combat/ProjectileLauncher.h"

namespace dr::game {

class shotgunControl : public ProjectileLauncher {
public:
  DR_COMPONENT_NAME(shotgunControl)
  shotgunControl() : ProjectileLauncher(true, "shotgun") {}
};

} // namespace dr::game
