#pragma once
// A roadside prop the bike knocks loose: it falls and tumbles (a free rigid body) when the rider
// comes within 5 units and nearly in line with it (|dx| < 0.3), within 7 while boosting, or on
// any contact with the bike, and is switched off 3 s later. It goes once. The scene gives the
// bike in `player`; at start that becomes the bike's rider (kept as it is without one).

#include "engine/core/Component.h"

namespace dr::game {

class Hit : public Component {
public:
  static constexpr float kReach = 5.0f;
  static constexpr float kBoostReach = 7.0f;
  static constexpr float kInLine = 0.3f;
  static constexpr float kGoneAfter = 3.0f;

  DR_COMPONENT_NAME(Hit)
  void inspect(Inspector& in) override;

  SceneObject* player = nullptr;
  bool once = true;

  void DestroyIt();
  void disable();

protected:
  void onStart() override;
  void onFrame() override;
  void onCollisionEnter(const Contact& contact) override;
  void onTriggerEnter(const Contact& contact) override;
};

} // namespace dr::game
