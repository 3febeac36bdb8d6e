#pragma once
// An explosion's look and life, the stand-in for a particle system: `play()` starts a burst (a
// white-hot flash that swells and is gone in 0.3 s, a fireball that swells and fades over 0.6 s,
// and four smoke puffs that rise, grow and thin out over `duration`); `stop()` ends it at once.
// The looks are made on the first burst and only when the game draws; a headless run keeps the
// timing alone, so `isPlaying()` reads the same either way. Units: engine units, game seconds.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace dr {
class MeshRenderer;
}

namespace dr::game {

class BlastEffect : public Component {
public:
  static constexpr float kFlashSeconds = 0.3f;
  static constexpr float kFireSeconds = 0.6f;
  static constexpr int kPuffs = 4;

  DR_COMPONENT_NAME(BlastEffect)
  void inspect(Inspector& in) override;

  float size = 1.5f;     // across the fireball at its largest
  float duration = 1.6f; // seconds until the smoke is gone
  float age = 0.0f;
  bool playing = false;
  int bursts = 0; // bursts started, for scripts
  bool playOnEnable = false;
  std::string debris; // prefab; none when empty
  std::string sound;  // played on the object's sound emitter at each burst; none when empty
  int debrisCount = 0;

  void play();
  void stop();
  bool isPlaying() const { return playing; }

protected:
  void onEnable() override;
  void onFrame() override;

private:
  struct Part {
    SceneObject* object = nullptr;
    MeshRenderer* renderer = nullptr;
    Vec3 drift{0.0f}; // units per second (smoke)
  };
  void buildLooks();
  void pose();
  void showParts(bool on);

  Part flash_, fire_;
  std::vector<Part> smoke_;
  bool built_ = false;
};

} // namespace dr::game
