/*
 * Applies the sound setting to the fire's emitter once, at start, so a later change of the setting
 * is not noticed here.
 */
#include "game/combat/fireSound.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"

namespace dr::game {

void fireSound::onStart() {
  SoundEmitter* sound = object().get<SoundEmitter>();
  if (!sound) return;
  const SettingsStore* store = engine().services().store;
  // Without a settings store, sound counts as on.
  if (store && store->getInt(keys::SoundOff) == 1) {
    sound->source().pause();
    sound->setEnabled(false);
    return;
  }
  sound->source().setPlayOnActivation(true);
  sound->source().play();
  sound->setEnabled(true);
}

} // namespace dr::game
