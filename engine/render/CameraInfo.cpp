/*
 * Keeps a camera's current and previous matrices in step with the frame number, for effects that
 * compare two poses. onCreate has to run before advance, since it decides whether projections are
 * converted to Direct3D's clip space.
 */
#include "engine/render/CameraInfo.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

#include <string_view>

namespace dr {

void CameraInfo::inspect(Inspector& in) {
  in.field("m_d3d", &m_d3d);
  in.field("framesSeen", &framesSeen);
}

void CameraInfo::onCreate() {
  const Renderer* renderer = engine().services().renderer;
  m_d3d = renderer && std::string_view(renderer->backendName()).find("Direct3D") != std::string_view::npos;
}

void CameraInfo::advance(const CameraView& view, float aspect, std::uint64_t frame) {
  // The framesSeen test makes the first call count as new even for frame 0, which equals frame_'s
  // initial value.
  const bool newFrame = framesSeen == 0 || frame != frame_;
  frame_ = frame;
  if (newFrame) {
    PrevViewMatrix = ViewMatrix;
    PrevProjectionMatrix = ProjectionMatrix;
    PrevViewProjMatrix = ViewProjectionMatrix;
  }
  ViewMatrix = view.viewMatrix();
  ProjectionMatrix = view.projectionMatrix(aspect);
  if (m_d3d) {
    // Rows of a column-major matrix: element [column][row].
    for (int c = 0; c < 4; ++c) {
      ProjectionMatrix[c][1] = -ProjectionMatrix[c][1];
      // Remaps depth from -w..w to 0..w: at w = 1, z = -1 becomes 0 and z = 1 stays 1.
      ProjectionMatrix[c][2] = 0.5f * ProjectionMatrix[c][2] + 0.5f * ProjectionMatrix[c][3];
    }
  }
  ViewProjectionMatrix = ProjectionMatrix * ViewMatrix;
  // On the first call the copies made above were only identity, so they are replaced here and the
  // first frame shows no motion.
  if (newFrame && framesSeen++ == 0) {
    PrevViewMatrix = ViewMatrix;
    PrevProjectionMatrix = ProjectionMatrix;
    PrevViewProjMatrix = ViewProjectionMatrix;
  }
}

} // namespace dr
