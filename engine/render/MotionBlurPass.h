#pragma once
// The screen pass of the per-object motion blur: reads a velocity picture (see
// MotionVectorMaterialFactory) as "_Velocity" and averages the frame from each pixel forward
// along its velocity. Where the velocity is under half a pixel the frame passes through unchanged,
// so only `area` is shaded.

#include "engine/render/PostEffect.h"

namespace dr {

class MotionBlurPass : public PostEffect {
public:
  enum class Output { Full = 0, Velocity = 1 }; // the blurred frame, or the velocity picture

  TextureId velocity{}; // none: no velocities were drawn this frame
  Output output = Output::Full;
  float shutter = 1.0f;    // share of a frame's movement smeared over, 0..2
  float maxLength = 0.06f; // longest smear, in view widths
  bool active = false;
  ViewportRect area; // what the moving objects' velocities can cover (see MotionBlurRegion)

  std::string fragmentShader() const override;
  Parameters parameters() const override;
  // On for the whole frame while the blur is; whether there is anything to blur is only known
  // once the velocities are drawn (see region()).
  bool enabled() const override { return active; }
  std::vector<Input> inputs() const override { return {{"_Velocity", velocity}}; }
  // Nothing without this frame's velocities; the velocity picture is shown whole.
  ViewportRect region() const override;
  // Its smear never leaves the region by more than the longest smear.
  float reach() const override;
};

} // namespace dr
