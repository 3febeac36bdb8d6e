#pragma once
// A piece of debris: when it starts, its rigid body gets a velocity of three whole numbers drawn
// from 1 … 6 and a push of three more, so a broken crate scatters differently each time.

#include "engine/core/Component.h"

namespace dr::game {

class brokenCrate : public Component {
public:
  DR_COMPONENT_NAME(brokenCrate)
  void inspect(Inspector& in) override;

  Vec3 velocity{0.0f}; // as given, units per second
  Vec3 force{0.0f};    // N

protected:
  void onStart() override;
};

} // namespace dr::game
