#pragma once
// The race scene's sound manager: the race music, the intro music, a shared one-shot effects
// channel and the two bikes' engine loops. Music plays only while "MusicOff" is 0; the one-shots
// do not check "SoundOff" (the race controller mutes the whole scene instead). One per race scene,
// published as `instance`; a second one switches itself off. The scene supplies the sources;
// clips are names in the engine's clip library.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace dr {
class SoundEmitter;
}

namespace dr::game {

class NewSoundsManager : public Component {
public:
  static inline NewSoundsManager* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  // `instance`, or the first one in the scene when it is unset; null when there is none.
  static NewSoundsManager* find(Engine& engine);

  DR_COMPONENT_NAME(NewSoundsManager)
  void inspect(Inspector& in) override;

  // --- Sources (the scene supplies them) ---
  SoundEmitter* genericSource = nullptr;        // one-shot effects
  SoundEmitter* genericSourceForLoop = nullptr; // intro music
  SoundEmitter* generalSourceForGP = nullptr;   // race music
  SoundEmitter* heavyBikeSound = nullptr;       // engine loop of the heavy bike
  SoundEmitter* harleyBikeSound = nullptr;      // engine loop of the Harley

  // --- Clips ---
  std::string checkPointSound = "checkpoint";
  std::string bikeSound = "engineRev";
  std::string victorySound1 = "victory1";
  std::string victorySound2 = "victory2";
  std::string victorySound3 = "victory3";
  std::string yeahClip = "cheerYeah";
  std::string wowClip = "cheerWow";
  std::string boostClip = "boost";
  std::vector<std::string> entriesClip{"introMusic0", "introMusic1", "introMusic2", "introMusic3",
                                       "introMusic4", "introMusic5", "introMusic6"};
  std::vector<std::string> gpClips{"raceMusic0", "raceMusic1", "raceMusic2", "raceMusic3", "raceMusic4"};

  // --- Operations ---
  // An index outside the list keeps the current clip.
  void AssignMusicGPFunc(int clipNo);
  void PlayMusicGPFunc();
  void StopMusicGPFunc();
  void PlayMusicFunc(int clipNo, float volume);
  void StopMusicFunc();
  // Plays a clip by name once on the effects channel.
  void OneShotAudioFunc(const std::string& clip, float volume);
  void OneShotAudioStop();
  // Stops both engine loops (level complete).
  void StopBikeSounds();

protected:
  void onCreate() override;
  void onDestroy() override;

private:
  bool musicOff() const;
};

} // namespace dr::game
