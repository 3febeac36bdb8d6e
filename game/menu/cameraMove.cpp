/*
 * Glides the camera to a viewpoint while turning it towards the paired look target.
 * cameraSwitchFtn picks the pair and onFrame does the moving, carrying each axis's speed in
 * velocity_ between frames. A switch keeps that speed, so the path bends instead of starting from
 * rest.
 */
#include "game/menu/cameraMove.h"

#include "engine/core/Engine.h"
#include "game/camera/CameraMath.h"

#include <algorithm>

namespace dr::game {

void cameraMove::inspect(Inspector& in) {
  DR_FIELD(in, viewpoint);
  DR_FIELD(in, target);
  DR_FIELD(in, moving);
  DR_FIELD(in, RotationSpeed);
  in.operation("cameraSwitchFtn", [this](const std::string& n) { cameraSwitchFtn(std::stoi(n)); });
}

void cameraMove::onCreate() {
  instance = this;
  viewpoint = target = 0;
  moving = true;
}

void cameraMove::onDestroy() {
  // Clears the pointer only while it is still this one, so a newer camera's registration survives.
  if (instance == this) instance = nullptr;
}

void cameraMove::cameraSwitchFtn(int n) {
  if (n < 0 || n >= static_cast<int>(cameras.size()) || n >= static_cast<int>(carsTar.size())) return;
  viewpoint = target = n;
  moving = true;
}

void cameraMove::onFrame() {
  if (!moving || cameras.empty() || carsTar.empty()) return;
  const SceneObject* to = cameras[static_cast<std::size_t>(viewpoint)];
  const SceneObject* look = carsTar[static_cast<std::size_t>(target)];
  if (!to || !look) return;
  const float dt = engine().time().delta();
  Transform& t = transform();
  const Vec3 towards = look->transform().position() - t.position();
  if (glm::length(towards) > 1e-4f) {
    // At speed 3 a 0.1 s frame covers 0.3 of the remaining turn; the clamp keeps a long frame from
    // overshooting.
    const float step = std::clamp(dt * RotationSpeed, 0.0f, 1.0f);
    t.setRotation(glm::slerp(t.rotation(), lookRotation(glm::normalize(towards)), step));
  }
  const Vec3 from = t.position();
  const Vec3 goal = to->transform().position();
  t.setPosition({smoothDamp(from.x, goal.x, velocity_.x, kSmoothTime, dt),
                 smoothDamp(from.y, goal.y, velocity_.y, kSmoothTime, dt),
                 smoothDamp(from.z, goal.z, velocity_.z, kSmoothTime, dt)});
}

} // namespace dr::game
