/*
 * Registers the double-sided materials that ask the renderer for motion vectors, and turns stored
 * RGBA pixels back into velocities.
 */
#include "engine/render/MotionVectorMaterialFactory.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace dr {

MaterialId MotionVectorMaterialFactory::NewMaterial(Renderer& renderer) {
  Material m;
  m.shading = m_motionVectorShader;
  m.doubleSided = true; // stretched faces may turn round
  return renderer.addMaterial(m);
}

Vec2 MotionVectorMaterialFactory::decode(Vec4 stored) {
  auto axis = [](float whole, float fraction) {
    // The clear colour gives round(0.4980392 * 255) + 0.5 = 127.5 steps, which decodes to zero.
    const float steps = std::round(whole * 255.0f) + fraction;
    return (steps - 127.5f) / 127.5f * kVelocityRange;
  };
  return {axis(stored.x, stored.y), axis(stored.z, stored.w)};
}

} // namespace dr
