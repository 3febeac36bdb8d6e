#include "engine/render/AccumulationBlurEffect.h"

#include <algorithm>

namespace dr {

std::string AccumulationBlurEffect::fragmentShader() const {
  return R"(
void main() {
  vec3 now = texture(uFrame, vUv).rgb;
  vec3 before = texture(uHistory, vUv).rgb;
  fragColour = vec4(mix(now, before, uParams[0].x), 1.0);
}
)";
}

// Capped below 1 so a trail always fades out.
PostEffect::Parameters AccumulationBlurEffect::parameters() const {
  return {Vec4(std::clamp(amount, 0.0f, 0.95f), 0.0f, 0.0f, 0.0f), Vec4(0.0f), Vec4(0.0f), Vec4(0.0f)};
}

} // namespace dr
