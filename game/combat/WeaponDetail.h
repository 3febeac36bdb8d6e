#pragma once
// A helper shared by weaponAI's files (weaponAI.cpp, WeaponAttacks, WeaponSupplies). Not for use
// outside them.

#include "engine/core/SceneObject.h"

namespace dr::game::weapon_detail {

// Shows or hides an optional scene object; a missing one is left alone.
inline void show(SceneObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

} // namespace dr::game::weapon_detail
