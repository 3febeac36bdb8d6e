#pragma once
// The spin wheel's firework over a won prize: rings of sparks bursting from the display spot, one
// burst every kBurstSeconds of real time while it is shown. Pure looks; pointers pass through.

#include "engine/core/Component.h"

#include <vector>

namespace dr {
class UiImage;
}

namespace dr::game {

class SpinFirework : public Component {
public:
  static constexpr float kBurstSeconds = 0.9f;
  static constexpr float kReach = 230.0f; // reference pixels a spark flies in one burst

  // Sparks on `parent` (an element at the burst's centre).
  static SpinFirework& build(SceneObject& parent, int sparks = 14);

  DR_COMPONENT_NAME(SpinFirework)
  void inspect(Inspector& in) override;

  std::vector<UiImage*> sparks;
  float age = 0.0f; // s since it was shown

protected:
  void onEnable() override { age = 0.0f; }
  void onFrame() override;
};

} // namespace dr::game
