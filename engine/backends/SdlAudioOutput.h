#pragma once
// Sound through an SDL2 playback device: stereo float at kAudioSampleRate, pulled by
// SDL's callback thread from the mixer. Every change to mixer state from the game's
// thread takes the device lock, so the callback never sees half a change.
//
// If SDL's audio cannot start or no device opens, the reason is logged once and the
// output behaves exactly like SilentAudioOutput (advance() moves time), so the game
// runs on regardless.

#include "engine/audio/MixingAudioOutput.h"

#include <cstdint>
#include <string>

namespace dr {

class Log;

class SdlAudioOutput : public MixingAudioOutput {
public:
  // `log` may be null; it must outlive the constructor call only.
  explicit SdlAudioOutput(Log* log = nullptr);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool deviceOpen() const { return device_ != 0; }
  // Why the output is silent; empty while a device plays.
  const std::string& failure() const { return failure_; }
  // The driver SDL picked ("pulseaudio", "alsa", "dummy", ...); empty when silent.
  const std::string& driverName() const { return driver_; }

  // A live device keeps its own time; only the silent fallback follows the game's frames.
  void advance(double seconds) override;

protected:
  void lock() const override;
  void unlock() const override;

private:
  static void fill(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  bool ownsSubsystem_ = false;
  std::string failure_;
  std::string driver_;
};

} // namespace dr
