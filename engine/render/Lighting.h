#pragma once
// The light of one scene: a sun, an ambient fill, distance fog and the sky gradient.
// Defaults are a warm afternoon desert.

#include "engine/core/Math.h"

namespace dr {

struct Lighting {
  Vec3 sunDirection{-0.35f, -0.8f, 0.45f}; // direction the light travels (need not be unit)
  Vec3 sunColour{1.0f, 0.92f, 0.78f};
  float sunIntensity = 0.95f;
  Vec3 ambientSky{0.42f, 0.46f, 0.56f};    // fill from above
  Vec3 ambientGround{0.36f, 0.29f, 0.22f}; // bounce from the sand, fill from below
  bool fog = true;
  Vec3 fogColour{0.93f, 0.80f, 0.62f};
  float fogStart = 60.0f; // units from the camera where fog begins
  float fogEnd = 450.0f;  // fully fogged
  Vec3 skyTop{0.16f, 0.38f, 0.80f};
  Vec3 skyHorizon{0.93f, 0.80f, 0.62f}; // keep close to fogColour so the far road melts into it
};

} // namespace dr
