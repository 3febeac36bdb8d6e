#pragma once
// The race scene's sound manager: the race music, the intro music, a shared one-shot effects
// channel and the two bikes' engine loops. Music plays only while "MusicOff" is 0; the one-shots
// do not check "SoundOff" (the race controller mutes the whole scene instead). The chosen bike's
// engine loop follows its rider's `raceSound` switch (shown while the engine sounds on the ground,
// its source disabled while "SoundOff" is 1, its pitch the rider's) with that pitch times the
// bike's speed share; the other bike's loop is silent. One per race scene,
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
  SceneObject* heavyRaceSound = nullptr;        // the heavy bike rider's `raceSound` switch
  SceneObject* harleyRaceSound = nullptr;       // the Harley rider's

  // The engine loop's pitch is the rider's times kIdleShare at a standstill, rising evenly to 1 at
  // kCruiseSpeed (units/s, a race's pace) and on to at most kTopShare.
  static constexpr float kCruiseSpeed = 12.0f;
  static constexpr float kIdleShare = 0.7f;
  static constexpr float kTopShare = 1.3f;
  static float speedShare(float speed);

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
  // Stops both engine loops (level complete); they stay silent for the rest of the race.
  void StopBikeSounds();

  // --- State ---
  bool bikeSoundsStopped = false;
  float bikeSpeed = 0.0f; // the player's bike, units/s, as the loop last heard it

protected:
  void onCreate() override;
  void onDestroy() override;
  void onAfterFrame() override;

private:
  bool musicOff() const;
  void followEngine(SoundEmitter* loop, SceneObject* raceSound, bool chosen);
};

} // namespace dr::game
