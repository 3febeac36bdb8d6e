#pragma once
// A falling bomb: it flies 6 units per second along its own forward axis (the scene points it
// down). The first time it comes to y 0.35 or lower its explosion object shows, its blast plays
// and the camera shakes a little; at y −3 it is put back where it started and the object it
// falls under (its root: the strike it belongs to) is switched off, ready to be shown again.
// Touching the player's bike also shows the explosion. Units: engine units, seconds.

#include "engine/core/Component.h"

namespace dr {
class CameraShake;
}

namespace dr::game {

class BlastEffect;

class missileRocket : public Component {
public:
  static constexpr float kSpeed = 6.0f;
  static constexpr float kBurstAt = 0.35f; // world y
  static constexpr float kGoneAt = -3.0f;

  DR_COMPONENT_NAME(missileRocket)
  void inspect(Inspector& in) override;

  SceneObject* explotion = nullptr;
  BlastEffect* explosion = nullptr;
  CameraShake* camshakeScript = nullptr;
  SceneObject* root = nullptr; // switched off when the bomb is through; the topmost parent if unset
  bool once = true;
  Vec3 startingPosition{0.0f};
  int bursts = 0;

  void reset();

protected:
  void onStart() override;
  void onFrame() override;
  void onCollisionEnter(const Contact& contact) override;
  void onTriggerEnter(const Contact& contact) override;

private:
  void burst();
};

} // namespace dr::game
