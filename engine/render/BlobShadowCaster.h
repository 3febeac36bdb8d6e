#pragma once
// Lays a soft round shadow on the ground under its object (ground height `groundY`), fading as
// the object rises: at `fadeHeight` units above the ground the shadow is gone.

#include "engine/core/Component.h"

namespace dr {

class BlobShadowCaster : public Component {
public:
  std::string_view className() const override { return "BlobShadowCaster"; }

  float radius = 1.0f;     // units
  float darkness = 0.55f;  // 0..1
  float groundY = 0.02f;   // units
  float fadeHeight = 6.0f; // units
};

} // namespace dr
