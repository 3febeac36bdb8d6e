#pragma once
// The level set-up of the race scene. On creation it reads "levels", loads the level's track patch
// ("1-ADataLoad/AllPatches" + the patch index, placed at z −69 for patch 0, −45 for patch 2, 0 for
// the others), selects the race music, switches on the water of the level and, on level 1, its
// checkpoint. On a level without an intro, or while the scene has no intro to wait for, it runs the
// after-intro set-up at once: its own (the player and the level's rivals on, the music started) and
// then hurdleManagement's (hurdles, pickups, banner). Every frame it runs the timed goals it owns:
// the level-1 countdown (fails the level at 0) and the level-8 one-wheel timer (completes it at
// 20 s). One per race scene, published as `instance`.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

#include <array>
#include <string>

namespace dr::game {

class heavyBikeTurnControls;
class turnLevelcontrols;

class LevelController : public Component, public LevelSetup {
public:
  static inline LevelController* instance = nullptr;

  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  // `instance`, or the first one in the scene when it is unset.
  static LevelController* find(Engine& engine);

  static constexpr const char* kPatchPrefix = "1-ADataLoad/AllPatches";
  static constexpr float kOneWheelGoalSeconds = 20.0f;

  // The track patch resource for a level and the z it is placed at.
  static std::string patchName(int level);
  static float patchZ(int level);

  DR_COMPONENT_NAME(LevelController)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  std::array<SceneObject*, 2> waters{};
  SceneObject* chkPointPickParticle = nullptr;
  SceneObject* lifeParticles = nullptr;
  SceneObject* coinsParticles = nullptr;
  SceneObject* shieldParticles = nullptr;
  SceneObject* bulletsParticles = nullptr;
  SceneObject* magnetParticles = nullptr;
  std::string objToInstantiate; // prefab of the time-bonus token
  SceneObject* player = nullptr;
  SceneObject* opponent1 = nullptr;
  SceneObject* opponent2 = nullptr;
  turnLevelcontrols* fatGuy = nullptr;          // the Harley rider
  heavyBikeTurnControls* heavyPlayer = nullptr; // the heavy-bike rider
  SceneObject* level1ChkPoint = nullptr;
  SceneObject* canvas = nullptr; // the race UI
  SceneObject* mainCam = nullptr;

  int level = 1; // the selected level, 1..30
  int levelNumber() const override { return level; }

  // --- What was set up, for the dump ---
  SceneObject* patch = nullptr; // the loaded track patch, if any
  int patchIndex = 0;
  std::string patchLoaded; // its resource name, "" when none is registered
  int musicClip = 0;
  int water = 0;
  bool intro = false;      // the level opens with an intro
  bool introWaits = false; // an intro in the scene runs the after-intro set-up
  bool afterCutSceneDone = false;

  void FuncAfterCutScene();

protected:
  void onCreate() override;
  void onDestroy() override;
  void onFrame() override;

private:
  LevelOutcome* levelOutcome();
};

} // namespace dr::game
