#pragma once
// The light of the scene it sits in (sun, ambient, fog, sky); the first active one wins.
// A full-screen tint can be laid over the picture from here too (alpha is its strength).

#include "engine/core/Component.h"
#include "engine/render/Lighting.h"

namespace dr {

class SceneLighting : public Component {
public:
  std::string_view className() const override { return "SceneLighting"; }

  Lighting lighting;
  Vec4 screenTint{0.0f};
};

} // namespace dr
