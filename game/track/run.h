#pragma once
// Plays the clip "race1" on its object when it starts and, the clip's length + 0.25 s later, enables
// the `Rotate1` orbit on the same object.

#include "engine/core/Component.h"

namespace dr::game {

class run : public Component {
public:
  static constexpr float kAfter = 0.25f;

  DR_COMPONENT_NAME(run)
  void inspect(Inspector& in) override;

  bool orbiting = false;

protected:
  void onStart() override;
};

} // namespace dr::game
