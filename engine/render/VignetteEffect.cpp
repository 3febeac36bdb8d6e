/*
 * Blends the frame towards a toned copy of itself with distance from the centre.
 */
#include "engine/render/VignetteEffect.h"

namespace dr {

std::string VignetteEffect::fragmentShader() const {
  return R"(
void main() {
  vec3 c = texture(uFrame, vUv).rgb;
  float d = length(vUv - 0.5) * 1.41421;
  float k = smoothstep(uParams[0].y, uParams[0].y + 0.6, d) * uParams[0].x;
  fragColour = vec4(mix(c, c * uParams[1].rgb, k), 1.0);
}
)";
}

PostEffect::Parameters VignetteEffect::parameters() const {
  // The shader reads these by position: strength and radius from the first vector, tone from the
  // second.
  return {Vec4(strength, radius, 0.0f, 0.0f), Vec4(tone, 1.0f), Vec4(0.0f), Vec4(0.0f)};
}

} // namespace dr
