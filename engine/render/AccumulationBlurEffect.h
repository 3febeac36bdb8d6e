#pragma once
// The full-screen blur of a speed boost: each frame keeps `amount` of the previous finished
// picture, so fast movement leaves a fading trail. A PostEffect that reads the history.

#include "engine/render/PostEffect.h"

namespace dr {

class AccumulationBlurEffect : public PostEffect {
public:
  float amount = 0.65f; // share of the previous frame kept, 0 none .. 0.95 at most
  bool active = false;  // switched on for the boost

  std::string fragmentShader() const override;
  Parameters parameters() const override;
  bool enabled() const override { return active && amount > 0.0f; }
  bool needsHistory() const override { return true; }
};

} // namespace dr
