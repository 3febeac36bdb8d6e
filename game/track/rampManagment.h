#pragma once
// Spreads a patch's flyover ramps along its road when it starts: it switches on `hurdlesParent`,
// builds 25 slots after `zPosition` (16 of them 300 apart, then 9 of them 250 apart), puts
// `hurdles[0]` on slot 12 and `hurdles[1]` on slot 16, and shuffles the others into the 23 slots
// left, on the ground (y 0), drawing from the race's seeded random numbers. Ramps that land behind
// the start line or at or beyond the level's finish are switched off. It reads "levels" but lays out every
// level as level 3, as it always has. Units: z in world units.

#include "engine/core/Component.h"

#include "game/track/SlotShuffle.h"

#include <string>
#include <vector>

namespace dr::game {

class rampManagment : public Component {
public:
  static constexpr int kWideSlots = 16;
  static constexpr float kWideSpacing = 300.0f;
  static constexpr int kNarrowSlots = 9;
  static constexpr float kNarrowSpacing = 250.0f;
  static constexpr int kFirstFixedSlot = 12;
  static constexpr int kSecondFixedSlot = 16;
  static constexpr int kShuffledSlots = 23;

  DR_COMPONENT_NAME(rampManagment)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  std::vector<SceneObject*> hurdles; // at least two
  SceneObject* hurdlesParent = nullptr;
  float zPosition = 0.0f;

  // --- Working state ---
  SlotRow Zpos;
  int totalPosition = 0;
  int level = 0;
  std::string layout; // "ramp x 2.10 @ -600.00; ...", for the dump
  int offTheRoad = 0; // ramps switched off: behind the start line or at or past the finish

protected:
  void onStart() override;
};

} // namespace dr::game
