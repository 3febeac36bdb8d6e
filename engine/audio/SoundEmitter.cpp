/*
 * Ties an AudioSource to its scene object: the engine's services supply the output and the clips,
 * and enabling or disabling the object starts or stops the source.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"

namespace dr {

void SoundEmitter::inspect(Inspector& in) {
  in.field("clip", &clipName_);
  // Local copies: edits to them do not reach source_.
  bool playing = source_.isPlaying();
  in.field("isPlaying", &playing);
  float volume = source_.volume(), pitch = source_.pitch();
  in.field("volume", &volume);
  in.field("pitch", &pitch);
}

void SoundEmitter::onCreate() { source_.setOutput(engine().services().audio); }

bool SoundEmitter::setClip(const std::string& name) {
  ClipLibrary* clips = engine().services().clips;
  // Without a library, any name counts as unknown.
  ClipRef clip = clips ? clips->get(name) : nullptr;
  if (!clip) return false;
  source_.setClip(std::move(clip));
  clipName_ = name;
  return true;
}

bool SoundEmitter::playOneShot(const std::string& name, float volumeScale) {
  ClipLibrary* clips = engine().services().clips;
  ClipRef clip = clips ? clips->get(name) : nullptr;
  if (!clip) return false;
  source_.playOneShot(clip, volumeScale);
  return true;
}

void SoundEmitter::onEnable() {
  // Tries again if onCreate() found no output, before onActivated() may need one to play.
  if (!source_.output()) source_.setOutput(engine().services().audio);
  source_.onActivated();
}

void SoundEmitter::onDisable() { source_.stop(); }

} // namespace dr
