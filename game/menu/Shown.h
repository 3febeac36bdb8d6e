#pragma once
// Showing and hiding the optional scene objects the menus are wired to; a missing one is skipped.

#include "engine/core/SceneObject.h"

namespace dr::game {

inline void show(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}
inline bool shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

} // namespace dr::game
