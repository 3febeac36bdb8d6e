#pragma once
// Finish detection and the finish celebration, on the player's bike. Once the bike is 1 unit or
// more past the finish marker (or enters a trigger tagged with "Finish") the level's goal is
// checked once: met, the rider celebrates with the level's finish clip, the camera takes one of the
// three finish views and 3 s later the race state becomes "LevelComplete"; missed, both rider
// classes get `timeover` (the rider brakes and the game ends). One per race scene, published as
// `instance`. The scene supplies the references.

#include "engine/core/Component.h"

namespace dr::game {

class CameraViews;
class RaceControl;

class desertTrack : public Component {
public:
  static inline desertTrack* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  // `instance`, or the first one in the scene when it is unset.
  static desertTrack* find(Engine& engine);

  static constexpr float kPastFinish = -1.0f;       // marker z − bike z at which the check runs
  static constexpr float kLevelClearSeconds = 3.0f; // game time to "LevelComplete"

  DR_COMPONENT_NAME(desertTrack)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  RaceControl* levelClearMode = nullptr;
  CameraViews* mainCamera = nullptr;
  SceneObject* jeep = nullptr;
  SceneObject* levelClearObject = nullptr; // the finish marker
  SceneObject* TimeFinishLine = nullptr;
  SceneObject* trackfinale = nullptr;

  // --- State ---
  SceneObject* player = nullptr;      // the bike's root
  SceneObject* childPlayer = nullptr; // the rider object
  int levelNo = 0;
  float distance = 0.0f;
  bool playOnce = true;
  bool goalMet = false; // the outcome of the finish check

  // Whether the level's goal is met at the finish: levels 11, 20, 23, 24 need every target car
  // destroyed, level 9 the jeep; every other level just the finish.
  bool goalMetAtFinish() const;

  void finishCheck();
  void AnimationChangeATLC();
  void levelclear();
  void gameOver();

protected:
  void onCreate() override;
  void onDestroy() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(const Contact& contact) override;
};

} // namespace dr::game
