/*
 * Turns a camera's pose and lens values into view and projection matrices, first forcing them into
 * ranges that give a usable projection.
 */
#include "engine/render/CameraView.h"

#include <algorithm>

namespace dr {

float CameraView::safeNear() const { return std::max(nearClip, 0.001f); }
// Keeps far beyond near: with both clips at 0, near is 0.001 and far about 0.011.
float CameraView::safeFar() const { return std::max(farClip, safeNear() * 1.001f + 0.01f); }

Mat4 CameraView::viewMatrix() const {
  // Normalised because a quaternion of another length would not convert to a pure rotation.
  const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(glm::normalize(rotation));
  return glm::inverse(cameraToWorld);
}

Mat4 CameraView::projectionMatrix(float aspect) const {
  const float fov = glm::radians(std::clamp(fieldOfViewDegrees, 1.0f, 179.0f));
  if (!(aspect > 1e-4f)) aspect = 1.0f;
  // Left-handed: view space looks along +z, matching the camera's local axes.
  return glm::perspectiveLH_NO(fov, aspect, safeNear(), safeFar());
}

} // namespace dr
