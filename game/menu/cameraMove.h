#pragma once
// The garage camera: it glides to the viewpoint it is sent to (a critically damped spring of 0.2 s on
// each axis) while turning towards that viewpoint's look target (a spherical step of frame time ×
// RotationSpeed each frame). Starts moving to viewpoint 0. Published as `instance`. The scene
// supplies the viewpoints and look targets, in pairs.

#include "engine/core/Component.h"

#include <vector>

namespace dr::game {

class cameraMove : public Component {
public:
  static inline cameraMove* instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { instance = nullptr; });
  }
  static constexpr float kSmoothTime = 0.2f; // seconds

  DR_COMPONENT_NAME(cameraMove)
  void inspect(Inspector& in) override;

  std::vector<SceneObject*> cameras; // viewpoints
  std::vector<SceneObject*> carsTar; // look targets
  float RotationSpeed = 3.0f;

  int viewpoint = 0;
  int target = 0;
  bool moving = false;

  // Viewpoint and look target `n` (outside the lists: nothing changes).
  void cameraSwitchFtn(int n);

protected:
  void onCreate() override;
  void onDestroy() override;
  void onFrame() override;

private:
  Vec3 velocity_{0.0f};
};

} // namespace dr::game
