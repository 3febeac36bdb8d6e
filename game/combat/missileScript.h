#pragma once
// The player's missile, on the rocket the launcher shows. Launched (the class-level `_enabled`
// set by the weapons), it flies 30 units a second down the road and hides 2 s later; touching a
// traffic car (physics layer 14) it destroys that car once: the car's wreck shows, its body goes,
// the target count drops (not below 0), the explosion plays and the camera shakes, and the missile
// is gone at once.
// Class-level fields: in shared::missileScript (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

#include <string>

namespace dr {
class CameraShake;
class SoundEmitter;
} // namespace dr

namespace dr::game {

class missileScript : public Component, public shared::missileScript {
public:
  static constexpr float kSpeed = 30.0f;   // units per second along +z
  static constexpr float kLifetime = 2.0f; // game seconds
  static constexpr int kTrafficLayer = 14;
  static constexpr float kShakeAmount = 0.1f;
  static constexpr float kShakeSeconds = 0.1f;

  DR_COMPONENT_NAME(missileScript)
  void inspect(Inspector& in) override;

  // --- Set up by the rig builder or the scene ---
  CameraShake* cameraShakeScript = nullptr;
  std::string explosionSound = "explosion";
  SoundEmitter* bike = nullptr; // the bike's audio source

  // --- Run-time ---
  int carsDestroyed = 0;

  void hide();
  // `col` is the collider's object the missile touched; the car is the nearest ancestor carrying
  // the traffic car's component (its root).
  void explodeCar(SceneObject* col);

protected:
  void onCreate() override;
  void onFrame() override;
  void onCollisionEnter(const Contact& c) override { touched(c); }
  void onCollisionStay(const Contact& c) override { touched(c); }
  void onCollisionExit(const Contact& c) override { touched(c); }
  void onTriggerEnter(const Contact& c) override { touched(c); }
  void onTriggerExit(const Contact& c) override { touched(c); }

private:
  void touched(const Contact& c);
};

} // namespace dr::game
