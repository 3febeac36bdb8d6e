#pragma once
// The intro's look-at camera: once the dummy bike is released it sits beside the selected dummy
// (target + (1, 0.3, 1.5) m on levels 7, 21 and 27, else target + (2, 0.3, −1) m) and looks at it.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class CameraLookTarget : public Component {
public:
  DR_COMPONENT_NAME(CameraLookTarget)
  void inspect(Inspector& in) override;

  SceneObject* target = nullptr;
  std::string targetName; // for the dump

protected:
  void onEnable() override;
  void onFrame() override;
};

} // namespace dr::game
