#pragma once
// Spreads the crossing traffic of a patch over its sixteen crossroads when it is created: each
// element of `hurdles` goes to a crossroads drawn uniformly from those still free (keeping its x and
// y), at most sixteen of them, drawing from the race's seeded random numbers. Units: world z.

#include "engine/core/Component.h"

#include "game/track/SlotShuffle.h"

#include <string>
#include <vector>

namespace dr::game {

class chowkTrafficManagement : public Component {
public:
  static constexpr int kCrossroads = 16;

  DR_COMPONENT_NAME(chowkTrafficManagement)
  void inspect(Inspector& in) override;

  std::vector<SceneObject*> hurdles; // the crossing car groups

  SlotRow Zpos;
  int totalPosition = 0;
  std::string layout; // for the dump

  // The crossroads' z (world), in order.
  static const std::vector<float>& crossroads();

protected:
  void onCreate() override;
};

} // namespace dr::game
