/*
 * Reads the sound settings from the store at every call and keeps no copy, so a changed setting
 * counts from the next call on; without a store, sound and music both count as on.
 */
#include "game/menu/MenuAudio.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/ProfileKeys.h"

namespace dr::game {

bool soundOff(Engine& engine) {
  const SettingsStore* store = engine.services().store;
  return store && store->getInt(keys::SoundOff) == 1;
}

bool musicOff(Engine& engine) {
  const SettingsStore* store = engine.services().store;
  return store && store->getInt(keys::MusicOff) != 0;
}

void playEffect(Engine& engine, SoundEmitter* source, const std::string& clip) {
  if (source && !soundOff(engine)) source->playOneShot(clip);
}

void followMusicSetting(Engine& engine, SoundEmitter* music) {
  if (!music) return;
  AudioSource& s = music->source();
  if (musicOff(engine)) return s.pause();
  // A source paused before it ever played has nothing to resume.
  if (s.isPaused()) s.resume();
  // Tested after the resume, so a source that is playing again is not started afresh.
  if (!s.isPlaying()) s.play();
}

void setListenerVolume(Engine& engine, float volume) {
  if (AudioOutput* out = engine.services().audio) out->setListenerVolume(volume);
}

} // namespace dr::game
