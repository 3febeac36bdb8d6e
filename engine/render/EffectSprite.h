#pragma once
// A camera-facing quad at its object's position: flames, explosions, the shield bubble, coin
// sparkle. Its size follows the object's scale.

#include "engine/core/Component.h"
#include "engine/render/RenderIds.h"

namespace dr {

class EffectSprite : public Component {
public:
  std::string_view className() const override { return "EffectSprite"; }

  MaterialId material{};
  Vec2 size{1.0f};              // units at scale 1
  float rotationDegrees = 0.0f; // about the view axis
  float spinDegreesPerSecond = 0.0f;
  Vec4 tint{1.0f};
};

} // namespace dr
