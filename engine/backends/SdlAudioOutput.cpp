/*
 * Opens a playback device whose callback pulls sound from the inherited mixer, or falls back to
 * silence with the reason kept in failure_. From then on device_ decides everything: non-zero
 * means SDL's thread drives the mixing and lock() is real, zero means advance() does and locking
 * is a no-op.
 */
#include "engine/backends/SdlAudioOutput.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace dr {

SdlAudioOutput::SdlAudioOutput(Log* log) {
  // Only a subsystem started here is shut down here; if the program already had audio running,
  // ownsSubsystem_ stays false.
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure_ = std::string("SDL audio did not start: ") + SDL_GetError();
    } else {
      ownsSubsystem_ = true;
    }
  }
  if (failure_.empty()) {
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = 1024; // ~23 ms: short enough for hits, long enough for a busy machine
    want.callback = &SdlAudioOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card wants, the mixer stays simple.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) failure_ = std::string("no sound device opened: ") + SDL_GetError();
  }
  if (device_ != 0) {
    if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
    // SDL opens devices paused, so the callback starts only now, after device_ and driver_ are
    // set.
    SDL_PauseAudioDevice(device_, 0);
    if (log) log->info("audio: playing through SDL driver '" + driver_ + "'");
  } else {
    if (ownsSubsystem_) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      ownsSubsystem_ = false;
    }
    if (log) log->warning("audio: " + failure_ + "; continuing without sound");
  }
}

// Closing the device ends the callbacks, which use this object, before the mixer in the base class
// is destroyed.
SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::advance(double seconds) {
  if (device_ == 0) MixingAudioOutput::advance(seconds);
}

void SdlAudioOutput::lock() const {
  if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudioOutput::unlock() const {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::fill(void* self, std::uint8_t* stream, int bytes) {
  // SDL holds the device lock around this callback.
  const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kChannels);
  static_cast<SdlAudioOutput*>(self)->mixLocked(reinterpret_cast<float*>(stream), frames);
}

} // namespace dr
