#pragma once
// Plays the clip "race1" on its object when it starts and, the clip's length + 0.25 s later, seats
// `biker` on `bike` (attaches it there) and plays "heavyBike" on the bike.

#include "engine/core/Component.h"

namespace dr::game {

class runing : public Component {
public:
  static constexpr float kAfter = 0.25f;

  DR_COMPONENT_NAME(runing)
  void inspect(Inspector& in) override;

  SceneObject* biker = nullptr;
  SceneObject* bike = nullptr;
  bool seated = false;

protected:
  void onStart() override;
};

} // namespace dr::game
