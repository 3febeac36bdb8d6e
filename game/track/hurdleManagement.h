#pragma once
// The hurdles and pickups of a race. After the intro (at once on a level without one) it switches
// on the coins and the level's hurdle set, adds 15 "ammos" on the levels that give them (written
// without a save; the ammunition pickup `hurdles[4]` is hidden elsewhere), and lays the road out:
// on the pickup-layout levels the pickups go to fixed places; on the others it builds evenly spaced
// slots after `zPosition` (the level's spacing × count, plus four), puts the pickups on slots 2, 5
// and 8, keeps slot 11 empty and shuffles the set's pieces into the rest, drawing uniformly from the
// race's seeded random numbers. Pieces that land at or beyond the finish are switched off, so the
// run-out stays clear for the celebration. Then it asks for the standard banner at the top right and
// hides the medium rectangle. One per race scene, published as `instance`.
// Units: z in world units along the road.

#include "engine/core/Component.h"

#include "game/track/SlotShuffle.h"

#include <array>
#include <string>
#include <vector>

namespace dr::game {

class hurdleManagement : public Component {
public:
  static inline hurdleManagement* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  static hurdleManagement* find(Engine& engine);

  static constexpr int kPickupCount = 5; // hurdles[0..4]
  static constexpr int kExtraSlots = 4;  // slots for the pickups and the empty one
  static constexpr int kPickupSlots[3] = {2, 5, 8};
  static constexpr int kEmptySlot = 11;
  // Where the pickup-layout levels put their pickups (world z).
  static constexpr float kLayoutZ2 = -600.0f, kLayoutZ1 = -300.0f, kLayoutZ0 = 0.0f, kLayoutZ4 = -450.0f;

  DR_COMPONENT_NAME(hurdleManagement)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  std::array<SceneObject*, 12> TotalHurdles{}; // the hurdle sets
  std::vector<SceneObject*> hurdles;           // the pickups (at least five)
  SceneObject* coins1 = nullptr;
  SceneObject* coins2 = nullptr;
  float zPosition = 0.0f; // the z before the first slot; advanced slot by slot as they are built

  // --- Working state ---
  SlotRow Zpos; // free slots
  std::vector<SceneObject*> levelHurdles;
  SceneObject* currentHurdle = nullptr;
  float distance = 0.0f; // slot spacing
  int totalPosition = 0; // slots left to draw from
  int level = 1;

  // For the dump: the set in use, each slot of the row as built ("z -737.5 | barrel x 1.60"), how
  // many pieces were placed and how many were switched off past the finish.
  int hurdleSet = -1;
  std::vector<std::string> slots;
  int placed = 0;
  int pastFinish = 0;
  bool afterCutSceneDone = false;

  void FuncAfterCutScene();

protected:
  void onCreate() override;
  void onDestroy() override;

private:
  void pickupLayout();
  void shuffledLayout();
  void clearRunOut();
  void showBanner();

  std::vector<Placement> placements_;
};

} // namespace dr::game
