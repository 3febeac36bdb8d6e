#pragma once
// The shuffle the level set-up uses to spread objects along the road: each object in turn goes to a
// slot drawn uniformly from those still free, and that slot is taken out. Slots are z values (world,
// units) with the number they had when the row was built, so that a dump can say which slot holds
// what after some were taken out.

#include "engine/core/Random.h"

#include <string>
#include <vector>

namespace dr {
class SceneObject;
}

namespace dr::game {

struct SlotRow {
  std::vector<float> z;     // the free slots (`Zpos`)
  std::vector<int> numbers; // the number of each free slot in the row as built

  // Appends `count` slots `spacing` apart after `start` (start + spacing, start + 2·spacing, ...)
  // and returns the last z.
  float extend(float start, float spacing, int count);
  void add(float slotZ);
  // Takes slot number `number` out of the row (nothing if it is not free).
  void take(int number);
  float zOf(int number) const; // z of a free slot by number, NaN if taken
};

struct Placement {
  int slot; // number in the row
  float z;
  SceneObject* object;
};

// Moves each object in turn to a free slot drawn uniformly from the first `totalPosition` of `row`
// (keeping its x; its y too unless `y` is given), takes that slot out and lowers `totalPosition`.
// Stops early when no slot is left; what was placed is returned in order.
std::vector<Placement> shuffleIntoSlots(Random& random, SlotRow& row, int& totalPosition,
                                        const std::vector<SceneObject*>& objects, const float* y = nullptr);

// "laneCar x 2.00", for the dump's slot lines.
std::string describeOccupant(const SceneObject& object);
// "slot 12 z -600.00: flyoverRamp0 x 2.10; slot 3 ...", each placement named by `slotWord`.
std::string describePlacements(const std::vector<Placement>& placed, const char* slotWord);

} // namespace dr::game
