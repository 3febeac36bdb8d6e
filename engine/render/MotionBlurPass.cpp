#include "engine/render/MotionBlurPass.h"

#include "engine/render/MotionVectorMaterialFactory.h"

#include <algorithm>

namespace dr {

// Each pixel averages what lies ahead of it along its velocity, up to a frame's movement: the
// swept area behind a moving object (drawn into the velocity picture by the stretched
// silhouette) takes on its colour, fading towards where it was. The velocity picture is read
// texel by texel: filtering would mix the packed bytes.
std::string MotionBlurPass::fragmentShader() const {
  return R"(
uniform sampler2D _Velocity;
vec2 velocityAt(vec2 uv) {
  ivec2 size = textureSize(_Velocity, 0);
  vec4 e = texelFetch(_Velocity, clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1), 0);
  vec2 steps = floor(vec2(e.r, e.b) * 255.0 + 0.5) + vec2(e.g, e.a);
  return (steps - 127.5) / 127.5 * uParams[0].w;
}
void main() {
  if (uParams[0].x > 0.5) {
    ivec2 size = textureSize(_Velocity, 0);
    fragColour = texelFetch(_Velocity, clamp(ivec2(vUv * vec2(size)), ivec2(0), size - 1), 0);
    return;
  }
  vec2 v = velocityAt(vUv) * uParams[0].y;
  float len = length(v);
  if (len > uParams[0].z) v *= uParams[0].z / len;
  // One tap where nothing moves, else taps at most a pixel apart (filtered reads closer together
  // add nothing to see), 12 at most. A count, not a branch: a software rasteriser runs both sides
  // of a branch, but leaves a loop as soon as every pixel it shades at once is done.
  float pixels = length(v / uTexel);
  int taps = pixels < 0.5 ? 1 : min(12, int(ceil(pixels)) + 1);
  float step = 1.0 / float(max(taps - 1, 1));
  vec3 sum = vec3(0.0);
  for (int i = 0; i < taps; ++i) sum += texture(uFrame, vUv + v * (float(i) * step)).rgb;
  fragColour = vec4(sum / float(taps), 1.0);
}
)";
}

ViewportRect MotionBlurPass::region() const {
  if (!velocity.valid()) return {0.0f, 0.0f, 0.0f, 0.0f};
  return output == Output::Velocity ? ViewportRect{} : area;
}

float MotionBlurPass::reach() const { return std::max(maxLength, 0.0f); }

PostEffect::Parameters MotionBlurPass::parameters() const {
  return {Vec4(output == Output::Velocity ? 1.0f : 0.0f, std::clamp(shutter, 0.0f, 2.0f),
               std::max(maxLength, 0.0f), MotionVectorMaterialFactory::kVelocityRange),
          Vec4(0.0f), Vec4(0.0f), Vec4(0.0f)};
}

} // namespace dr
