/*
 * Moves the ring to the stored level's marker on each enable; with no marker for that level it
 * stays where it is.
 */
#include "game/track/ringLocation.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileRules.h"

namespace dr::game {

void ringLocation::inspect(Inspector& in) { DR_FIELD(in, level); }

void ringLocation::onEnable() {
  const SettingsStore* store = engine().services().store;
  level = store ? selectedLevel(*store) : 1;
  // A level of 0 would wrap to a huge index, which the size test rejects.
  const auto index = static_cast<std::size_t>(level - 1);
  if (index >= levels.size() || !levels[index]) return;
  transform().setParent(levels[index], false);
  transform().setLocalPosition(kOffset);
}

} // namespace dr::game
