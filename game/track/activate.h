#pragma once
// Shows `biker3` 1.25 s (game time) after it starts.

#include "engine/core/Component.h"

namespace dr::game {

class activate : public Component {
public:
  static constexpr float kDelay = 1.25f;

  DR_COMPONENT_NAME(activate)
  void inspect(Inspector& in) override;

  SceneObject* biker3 = nullptr;
  bool shown = false;

protected:
  void onStart() override;
};

} // namespace dr::game
