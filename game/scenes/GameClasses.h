#pragma once
// Every game class that keeps class-level fields (most of them in game/core/RaceState.h) or a
// singleton, registered so that scripts can read and set them
// by "Class.field" and tests can put them all back to their application-start values. A class that
// gains class-level fields adds itself to registerGameClasses.

#include "engine/core/ClassRegistry.h"

namespace dr::game {

void registerGameClasses(ClassRegistry& registry);

} // namespace dr::game
