#pragma once
// One named material of the game's look: a linear colour, how it is lit and blended, and for
// ground surfaces a grainy texture between two colours. Tables of these live in Visuals.cpp (the
// shared materials) and TrackMaterials.cpp (the places of the track patches).

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace dr::game {

struct MaterialRecipe {
  const char* name;
  Vec4 colour;
  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  bool grain = false; // a tileable noise texture from grainDark to grainLight (colour tints it)
  Vec4 grainDark{0.0f};
  Vec4 grainLight{1.0f};
};

// The recipe of that name in the track patches' table, or nullptr.
const MaterialRecipe* trackMaterial(const char* name);

} // namespace dr::game
