/*
 * Builds a row of numbered road slots and deals objects onto them at random. The vectors z and
 * numbers run in parallel, so each insertion and removal must touch both at the same index.
 */
#include "game/track/SlotShuffle.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace dr::game {

// From start 0 with spacing -50 and count 3 this adds -50, -100 and -150 and returns -150, ready
// to pass to the next call.
float SlotRow::extend(float start, float spacing, int count) {
  for (int k = 0; k < count; ++k) {
    start += spacing;
    add(start);
  }
  return start;
}

void SlotRow::add(float slotZ) {
  // Numbering continues from the last slot still in the row, so build the row before taking slots
  // out.
  numbers.push_back(numbers.empty() ? 0 : numbers.back() + 1);
  z.push_back(slotZ);
}

void SlotRow::take(int number) {
  const auto it = std::find(numbers.begin(), numbers.end(), number);
  if (it == numbers.end()) return;
  z.erase(z.begin() + (it - numbers.begin()));
  numbers.erase(it);
}

float SlotRow::zOf(int number) const {
  const auto it = std::find(numbers.begin(), numbers.end(), number);
  return it == numbers.end() ? std::numeric_limits<float>::quiet_NaN()
                             : z[static_cast<std::size_t>(it - numbers.begin())];
}

std::vector<Placement> shuffleIntoSlots(Random& random, SlotRow& row, int& totalPosition,
                                        const std::vector<SceneObject*>& objects, const float* y) {
  std::vector<Placement> placed;
  for (SceneObject* o : objects) {
    const int free = std::min(totalPosition, static_cast<int>(row.z.size()));
    if (free <= 0) break;
    // Erasing closes the gap while the limit drops by one, so the window keeps to the same slots:
    // with a limit of 3, drawing index 1 leaves old slots 0 and 2, and old slot 3 stays out.
    const auto i = static_cast<std::size_t>(random.range(0, free));
    Vec3 p = o->transform().position();
    p.z = row.z[i];
    if (y) p.y = *y;
    o->transform().setPosition(p);
    placed.push_back({row.numbers[i], row.z[i], o});
    row.z.erase(row.z.begin() + static_cast<std::ptrdiff_t>(i));
    row.numbers.erase(row.numbers.begin() + static_cast<std::ptrdiff_t>(i));
    --totalPosition;
  }
  return placed;
}

std::string describeOccupant(const SceneObject& object) {
  char x[32];
  std::snprintf(x, sizeof x, " x %.2f", object.transform().position().x);
  return object.name() + x;
}

std::string describePlacements(const std::vector<Placement>& placed, const char* slotWord) {
  std::string out;
  for (const Placement& p : placed) {
    char head[48];
    std::snprintf(head, sizeof head, "%s %d z %.2f: ", slotWord, p.slot, p.z);
    out += (out.empty() ? "" : "; ") + std::string(head) + describeOccupant(*p.object);
  }
  return out;
}

} // namespace dr::game
