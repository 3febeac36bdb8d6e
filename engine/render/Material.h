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
};

enum class Blend {
  Opaque,      // depth-written, drawn first
  Transparent, // alpha blended, drawn after opaque, back to front, no depth writes
  Additive,    // added onto what is behind (glows, flames), sorted with Transparent
};

struct Material {
  Vec4 colour{1.0f};   // multiplies the texture, the vertex colour and the item tint
  TextureId texture{}; // none: plain white
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool doubleSided = false; // draw back faces too (planes seen from both sides)
};

} // namespace dr
