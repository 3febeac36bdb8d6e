#pragma once
// An audio source placed on a scene object: it plays through the engine's audio output, starts
// its clip when the object becomes active if "play on activation" is set, and stops when the
// object is deactivated or destroyed. Clips come from the engine's clip library by name.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <string>

namespace dr {

class SoundEmitter : public Component {
public:
  std::string_view className() const override { return "SoundEmitter"; }
  void inspect(Inspector& in) override;

  AudioSource& source() { return source_; }
  // Looks the clip up in the engine's library; false (clip unchanged) for an unknown name.
  bool setClip(const std::string& name);
  // Plays a library clip once; false for an unknown name.
  bool playOneShot(const std::string& name, float volumeScale = 1.0f);
  const std::string& clipName() const { return clipName_; }

protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

private:
  AudioSource source_;
  std::string clipName_;
};

} // namespace dr
