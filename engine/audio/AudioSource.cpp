/*
 * Turns calls on one source into voice calls on its output, remembering only the ids it got back:
 * main_ for the clip and oneShots_ for the sounds laid over it. Setters store the cleaned value
 * first and then push it to those voices, so they also work with no output, and the next start
 * picks the value up. A voice belongs to one source at a time, so a move hands the ids over, while
 * switching output, disabling and destruction stop the voices through releaseAll().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace dr {

namespace {

float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

} // namespace

AudioSource::~AudioSource() { releaseAll(); }

AudioSource::AudioSource(AudioSource&& other) noexcept
    : output_(other.output_), clip_(std::move(other.clip_)), volume_(other.volume_), pitch_(other.pitch_),
      loop_(other.loop_), group_(other.group_), enabled_(other.enabled_),
      playOnActivation_(other.playOnActivation_), paused_(other.paused_), main_(other.main_),
      oneShots_(std::move(other.oneShots_)) {
  // The ids now belong to this source. The moved-from one keeps its output pointer, so an id left
  // behind would let its destructor stop a voice that this source still plays.
  other.main_ = kNoVoice;
  other.oneShots_.clear();
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
  if (this == &other) return *this;
  // Must come before output_ is overwritten, because the old ids mean something only to the old
  // output.
  releaseAll();
  output_ = other.output_;
  clip_ = std::move(other.clip_);
  volume_ = other.volume_;
  pitch_ = other.pitch_;
  loop_ = other.loop_;
  group_ = other.group_;
  enabled_ = other.enabled_;
  playOnActivation_ = other.playOnActivation_;
  paused_ = other.paused_;
  main_ = other.main_;
  oneShots_ = std::move(other.oneShots_);
  other.main_ = kNoVoice;
  other.oneShots_.clear();
  return *this;
}

void AudioSource::setOutput(AudioOutput* output) {
  if (output == output_) return;
  releaseAll();
  output_ = output;
}

void AudioSource::setVolume(float volume) {
  volume_ = clampVolume(volume);
  if (!output_) return;
  if (main_ != kNoVoice) output_->setVoiceVolume(main_, volume_);
  // Each one-shot keeps its own scale so its volume can be worked out again here: a source volume
  // of 0.5 and a scale of 0.5 give 0.25.
  for (const OneShot& s : oneShots_) output_->setVoiceVolume(s.id, volume_ * s.scale);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 8.0f) : 1.0f;
  if (!output_) return;
  if (main_ != kNoVoice) output_->setVoicePitch(main_, pitch_);
  for (const OneShot& s : oneShots_) output_->setVoicePitch(s.id, pitch_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (output_ && main_ != kNoVoice) output_->setVoiceLoop(main_, loop_);
}

void AudioSource::setEnabled(bool enabled) {
  if (enabled_ && !enabled) stop();
  enabled_ = enabled;
}

void AudioSource::play() {
  if (!output_ || !enabled_) return;
  if (main_ != kNoVoice) output_->stopVoice(main_);
  main_ = kNoVoice;
  // Cleared even when there is no clip to start, so later one-shots do not start paused.
  paused_ = false;
  // Restarting also continues any one-shots held by an earlier pause().
  for (const OneShot& s : oneShots_) output_->setVoicePaused(s.id, false);
  if (!clip_) return;
  main_ = output_->startVoice(VoiceStart{clip_, volume_, pitch_, loop_, false, false, group_});
}

void AudioSource::pause() {
  if (!output_) return;
  paused_ = true;
  if (main_ != kNoVoice) output_->setVoicePaused(main_, true);
  for (const OneShot& s : oneShots_) output_->setVoicePaused(s.id, true);
}

void AudioSource::resume() {
  if (!output_ || !paused_) return;
  paused_ = false;
  if (main_ != kNoVoice) output_->setVoicePaused(main_, false);
  for (const OneShot& s : oneShots_) output_->setVoicePaused(s.id, false);
}

void AudioSource::stop() {
  releaseAll();
  paused_ = false;
}

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) {
  if (!output_ || !enabled_ || !clip) return;
  // Drops the ids of one-shots that have ended, so the list does not grow with every sound played.
  pruneOneShots();
  const float scale = clampVolume(volumeScale);
  const VoiceId id =
      output_->startVoice(VoiceStart{clip, volume_ * scale, pitch_, false, true, paused_, group_});
  if (id != kNoVoice) oneShots_.push_back(OneShot{id, scale});
}

void AudioSource::onActivated() {
  if (playOnActivation_) play();
}

bool AudioSource::isPlaying() const {
  if (!output_ || paused_) return false;
  if (main_ != kNoVoice && output_->isVoiceActive(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [this](const OneShot& s) { return output_->isVoiceActive(s.id); });
}

void AudioSource::pruneOneShots() {
  // Needs an output; playOneShot() has checked for one before it calls this.
  std::erase_if(oneShots_, [this](const OneShot& s) { return !output_->isVoiceActive(s.id); });
}

void AudioSource::releaseAll() {
  if (output_) {
    if (main_ != kNoVoice) output_->stopVoice(main_);
    for (const OneShot& s : oneShots_) output_->stopVoice(s.id);
  }
  main_ = kNoVoice;
  oneShots_.clear();
}

} // namespace dr
