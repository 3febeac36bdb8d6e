/*
 * Passes the public calls on to one Mixer under a scoped Guard, which calls lock() when built and
 * unlock() on the way out. Voices, volumes and pause flags live in the Mixer; the state added here
 * is frameCarry_, the part of a frame that advance() has not yet handed over. Getters take the
 * guard too, because a subclass may be mixing on another thread.
 */
#include "engine/audio/MixingAudioOutput.h"

#include <cmath>

namespace dr {

VoiceId MixingAudioOutput::startVoice(const VoiceStart& start) {
  const Guard guard(*this);
  const VoiceId id = mixer_.start(start);
  // Refused starts are reported too, with id equal to kNoVoice. The guard is still held, so an
  // override that calls a public method here would take the lock a second time.
  onVoiceStarted(start, id);
  return id;
}

void MixingAudioOutput::stopVoice(VoiceId id) {
  const Guard guard(*this);
  mixer_.stop(id);
}

void MixingAudioOutput::setVoicePaused(VoiceId id, bool paused) {
  const Guard guard(*this);
  mixer_.setPaused(id, paused);
}

void MixingAudioOutput::setVoiceVolume(VoiceId id, float volume) {
  const Guard guard(*this);
  mixer_.setVolume(id, volume);
}

void MixingAudioOutput::setVoicePitch(VoiceId id, float pitch) {
  const Guard guard(*this);
  mixer_.setPitch(id, pitch);
}

void MixingAudioOutput::setVoiceLoop(VoiceId id, bool loop) {
  const Guard guard(*this);
  mixer_.setLoop(id, loop);
}

bool MixingAudioOutput::isVoiceActive(VoiceId id) const {
  const Guard guard(*this);
  return mixer_.isActive(id);
}

bool MixingAudioOutput::isVoicePaused(VoiceId id) const {
  const Guard guard(*this);
  return mixer_.isPaused(id);
}

void MixingAudioOutput::setListenerVolume(float volume) {
  const Guard guard(*this);
  mixer_.setMasterVolume(volume);
}

float MixingAudioOutput::listenerVolume() const {
  const Guard guard(*this);
  return mixer_.masterVolume();
}

void MixingAudioOutput::setGroupVolume(SoundGroup group, float volume) {
  const Guard guard(*this);
  mixer_.setGroupVolume(group, volume);
}

float MixingAudioOutput::groupVolume(SoundGroup group) const {
  const Guard guard(*this);
  return mixer_.groupVolume(group);
}

void MixingAudioOutput::setAllPaused(bool paused) {
  const Guard guard(*this);
  mixer_.setAllPaused(paused);
}

bool MixingAudioOutput::allPaused() const {
  const Guard guard(*this);
  return mixer_.allPaused();
}

void MixingAudioOutput::advance(double seconds) {
  // A NaN let through would stay in frameCarry_ and spoil all later calls.
  if (!std::isfinite(seconds) || seconds <= 0.0) return;
  const double frames = frameCarry_ + seconds * kAudioSampleRate;
  // A hair of tolerance keeps 1/60 s from losing a frame to rounding.
  const double whole = std::floor(frames + 1e-6);
  // With 0.5 carried and 100.7 new frames, 101 are run and 0.2 is kept. When the tolerance rounds
  // up, the carry turns slightly negative and the next call pays it back.
  frameCarry_ = frames - whole;
  const Guard guard(*this);
  mixer_.advance(static_cast<long>(whole));
}

void MixingAudioOutput::mix(float* out, int frames) {
  const Guard guard(*this);
  mixer_.mix(out, frames);
}

std::size_t MixingAudioOutput::activeVoiceCount() const {
  const Guard guard(*this);
  return mixer_.activeVoiceCount();
}

double MixingAudioOutput::voicePositionSeconds(VoiceId id) const {
  const Guard guard(*this);
  return mixer_.positionSeconds(id);
}

} // namespace dr
