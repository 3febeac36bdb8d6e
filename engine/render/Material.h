#pragma once
// How a surface is coloured. Registered with Renderer::addMaterial and referred to by
// MaterialId; draw items that share a mesh and a material are drawn in one batch.

#include "engine/core/Math.h"
#include "engine/render/RenderIds.h"

namespace dr {

enum class Shading {
  Lit,      // sun and ambient light, then fog
  Emissive, // full brightness, still fogged with distance (lamps, glowing pickups)
  Unlit,    // full brightness, no fog (screen-facing markers, render-target screens)
  // Writes the object's screen velocity instead of a colour, from `motion`; drawn only by
  // views that draw motion vectors (see MotionVectorMaterialFactory).
  MotionVectors,
};

enum class Blend {
  Opaque,      // depth-written, drawn first
  Transparent, // alpha blended, drawn after opaque, back to front, no depth writes
  Additive,    // added onto what is behind (glows, flames), sorted with Transparent
};

// One object's matrices for a motion-vector material: this frame's model-view, last frame's
// model-view, the inverse transpose of this frame's (for normals) and last frame's
// model-view-projection.
struct MotionVectorMatrices {
  Mat4 mv{1.0f};
  Mat4 mvPrev{1.0f};
  Mat4 mvInvTrans{1.0f};
  Mat4 mvpPrev{1.0f};
};

struct Material {
  Vec4 colour{1.0f};   // multiplies the texture, the vertex colour and the item tint
  TextureId texture{}; // none: plain white
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;      // draw back faces too (planes seen from both sides)
  MotionVectorMatrices motion{}; // read only with Shading::MotionVectors
};

} // namespace dr
