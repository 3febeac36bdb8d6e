#pragma once
// The level intro: on creation it picks the level's entry set-piece (game/content/IntroEntries),
// shows it with the dummy of the selected bike riding its anchor, and plays the entry's intro music
// at 0.35. The set-piece's AnimationEnd releases the dummy; the dummy's RayCastHitDummyBikes ends
// the intro when it lands (`finishIntro`): the race is then set up. Levels without an entry place
// nothing and the level set-up runs at once. One per race scene, published as `instance`; a second
// one destroys itself. The scene supplies the seven set-pieces, their anchors and cameras, the two
// dummies and the look-at camera.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

#include <array>

namespace dr::game {

class CutSceneManager : public Component, public LevelIntro {
public:
  static inline CutSceneManager* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  // `instance`, or the first one in the scene when it is unset; null when there is none.
  static CutSceneManager* find(Engine& engine);

  DR_COMPONENT_NAME(CutSceneManager)
  void inspect(Inspector& in) override;

  static constexpr int kEntries = 7;
  std::array<SceneObject*, kEntries> vehiclePosEntryWise{};      // bike-1 anchors (they ride)
  std::array<SceneObject*, kEntries> vehiclePosEntryWiseBike2{}; // bike-2 anchors
  std::array<SceneObject*, kEntries> totalEntriesObj{};          // the set-pieces
  std::array<SceneObject*, 2> dummyBothBikes{};                  // index = bike − 1
  std::array<SceneObject*, kEntries> cutSceneCameras{};
  SceneObject* cameraLookTarget = nullptr;
  SceneObject* bikePCam = nullptr;
  SceneObject* bikeCCam = nullptr;
  int levelNo = 1;

  // --- For the dump ---
  int entry = -1;             // the placed set-piece, -1 for none
  std::string phase = "none"; // "entry", "released", "landed" or "none"

  bool playsIntro(int level) const override;
  // The dummy of the selected bike.
  SceneObject* dummy() const;
  // The release at the end of the entry animation (AnimationEnd.AnimationEndEvent).
  void release();
  // The landing: the race set-up, once (RayCastHitDummyBikes).
  void finishIntro();
  // Both at once: the intro skipped.
  void skipIntro();

protected:
  void onCreate() override;
  void onDestroy() override;
  void onAppPause(bool paused) override;
};

} // namespace dr::game
