#pragma once
// Darkens the picture towards its corners with a warm tone; the simplest PostEffect.

#include "engine/render/PostEffect.h"

namespace dr {

class VignetteEffect : public PostEffect {
public:
  float strength = 0.45f; // 0 none .. 1 fully toned corners
  float radius = 0.55f;   // where darkening starts: 0 centre .. 1 corner
  Vec3 tone{0.25f, 0.12f, 0.05f};
  bool active = true;

  std::string fragmentShader() const override;
  Parameters parameters() const override;
  bool enabled() const override { return active && strength > 0.0f; }
};

} // namespace dr
