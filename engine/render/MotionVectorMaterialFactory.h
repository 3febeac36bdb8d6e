#pragma once
// Makes the materials that draw an object's screen velocity for the per-object motion blur, and
// fixes how a velocity is stored in an RGBA8 picture: each axis in two bytes, x in red (whole
// steps) and green (the fraction), y in blue and alpha, as 127.5 + v / kVelocityRange * 127.5
// steps, v in view widths (heights) per frame. Zero is the clear colour kZeroVelocity.

#include "engine/render/Material.h"

namespace dr {

class Renderer;

class MotionVectorMaterialFactory {
public:
  static constexpr Vec4 kZeroVelocity{0.4980392f, 0.5f, 0.4980392f, 0.5f};
  static constexpr float kVelocityRange = 0.5f; // faster is stored as this fast

  // The renderer draws motion vectors itself; this is what asks for them.
  static constexpr Shading m_motionVectorShader = Shading::MotionVectors;

  // A new motion-vector material registered with `renderer`, its matrices identity.
  static MaterialId NewMaterial(Renderer& renderer);
  // Reads a velocity back from a stored pixel (tests and tools).
  static Vec2 decode(Vec4 stored);
};

} // namespace dr
