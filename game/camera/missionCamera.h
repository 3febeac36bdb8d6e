#pragma once
// A camera held `distance` behind a marker object along the marker's forward direction, looking at
// it, after all frame updates. Without a target set at start it follows the object "CamHelper".

#include "engine/core/Component.h"

namespace dr::game {

class missionCamera : public Component {
public:
  DR_COMPONENT_NAME(missionCamera)
  void inspect(Inspector& in) override { DR_FIELD(in, distance); }

  SceneObject* target = nullptr;
  float distance = 5.0f;

protected:
  void onStart() override;
  void onAfterFrame() override;
};

} // namespace dr::game
