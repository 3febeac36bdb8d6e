#pragma once
// The level ring of the level map: when enabled it attaches itself under the marker of the stored
// level (`levels[n − 1]`, n from "levels"; a stored level out of 1..30 reads as 1 or 30) at local
// position (4.035, 0, 3.63).

#include "engine/core/Component.h"

#include <vector>

namespace dr::game {

class ringLocation : public Component {
public:
  static constexpr Vec3 kOffset{4.035f, 0.0f, 3.63f};

  DR_COMPONENT_NAME(ringLocation)
  void inspect(Inspector& in) override;

  std::vector<Transform*> levels; // the thirty level markers, index = level − 1
  int level = 0;

protected:
  void onEnable() override;
};

} // namespace dr::game
