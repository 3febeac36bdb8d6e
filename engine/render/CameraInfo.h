#pragma once
// This frame's and the previous frame's matrices of the camera it sits on (world to camera,
// camera to clip, and their product), for the per-object motion blur. All identity until the
// first frame. The camera's MotionBlurEffect moves them on once a frame, when the camera's
// picture is drawn, so they belong to exactly the pose that was drawn.

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

#include <cstdint>

namespace dr {

class CameraInfo : public Component {
public:
  std::string_view className() const override { return "CameraInfo"; }
  void inspect(Inspector& in) override;

  Mat4 ViewMatrix{1.0f};
  Mat4 ProjectionMatrix{1.0f};
  Mat4 ViewProjectionMatrix{1.0f};
  Mat4 PrevViewMatrix{1.0f};
  Mat4 PrevProjectionMatrix{1.0f};
  Mat4 PrevViewProjMatrix{1.0f};
  // The device takes Direct3D's clip space (depth 0..1, y flipped in targets). Never on OpenGL.
  bool m_d3d = false;
  int framesSeen = 0;

  // On a new `frame` the current matrices become the previous ones; then `view` at `aspect`
  // (width / height) gives the current ones. Drawing a frame again (a screenshot) keeps the
  // previous ones. The very first call sets both from `view`.
  void advance(const CameraView& view, float aspect, std::uint64_t frame);

protected:
  void onCreate() override;

private:
  std::uint64_t frame_ = 0;
};

} // namespace dr
