#pragma once
// The pistol's launcher: one bullet a shot.

#include "game/combat/ProjectileLauncher.h"

namespace dr::game {

class pistolControl : public ProjectileLauncher {
public:
  DR_COMPONENT_NAME(pistolControl)
  pistolControl() : ProjectileLauncher(true, "pistol") {}
};

} // namespace dr::game
