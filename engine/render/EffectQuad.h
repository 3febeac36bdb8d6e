#pragma once
// A camera-facing textured square for flames, explosions, sparks and glows.

#include "engine/core/Math.h"
#include "engine/render/RenderIds.h"

namespace dr {

struct EffectQuad {
  Vec3 position{0.0f};          // centre, world space
  Vec2 size{1.0f};              // width and height in units
  float rotationDegrees = 0.0f; // spin about the view axis
  MaterialId material{};        // usually Additive or Transparent with an effect texture
  Vec4 tint{1.0f};              // multiplies the material colour (alpha fades it)
};

} // namespace dr
