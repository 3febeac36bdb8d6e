#pragma once
// For tests of any folder: the registry of every game class (built on the top floor), so a test
// can read class-level fields by name and put them all back to their application-start values.

#include "engine/core/ClassRegistry.h"
#include "game/scenes/GameClasses.h"

namespace dr::test {

inline ClassRegistry gameClassRegistry() {
  ClassRegistry registry;
  game::registerGameClasses(registry);
  return registry;
}

} // namespace dr::test
