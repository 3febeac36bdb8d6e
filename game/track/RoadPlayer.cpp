/*
 * Plays a one-shot clip through the audio source of the bike's heavyBikeTurns, once the saved
 * sound setting allows it. Without a settings store the sound counts as on.
 */
#include "game/track/RoadPlayer.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurns.h"

namespace dr::game {

void playOnBike(Engine& engine, SceneObject* bike, const std::string& clip) {
  const SettingsStore* store = engine.services().store;
  if (store && store->getInt(keys::SoundOff) != 0) return;
  heavyBikeTurns* b = bikeOf(bike);
  if (b && b->audioSource && b->audioSource->isActiveAndEnabled()) b->audioSource->playOneShot(clip);
}

} // namespace dr::game
