/*
 * Reads the level number from the object's name, then sets the marker's children and ring colour
 * from the unlock flags of that level and the next.
 */
#include "game/menu/preferenceAndTexture.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "game/core/ProfileRules.h"
#include "game/menu/Shown.h"

#include <charconv>

namespace dr::game {

void preferenceAndTexture::inspect(Inspector& in) { DR_FIELD(in, level); }

void preferenceAndTexture::onStart() {
  const std::string& name = object().name();
  level = 0;
  // Skips five characters, so "level12" gives 12; a shorter name or one without digits there
  // leaves 0.
  if (name.size() > 5) std::from_chars(name.data() + 5, name.data() + name.size(), level);
  SettingsStore* store = engine().services().store;
  if (!store) return;
  // Comes before the read below, so that level 1 has a value on a fresh store.
  writeStringIfAbsent(*store, levelUnlockedKey(1), kTrue);
  const bool open = isFlagSet(*store, levelUnlockedKey(level));
  SceneObject* lock = object().child("Lock");
  SceneObject* ring = object().child("Ring");
  show(lock, !open);
  show(ring, open);
  if (!open || !ring) return;
  if (UiImage* image = ring->get<UiImage>())
    image->setColour(isFlagSet(*store, levelUnlockedKey(level + 1)) ? green : orange);
}

} // namespace dr::game
