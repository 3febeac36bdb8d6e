#pragma once
// A gun's launcher on the player's bike: told to shoot, it flashes its muzzle, sends a tracer (or,
// for the missile launcher, a puff of exhaust) down the road, plays its report and gives the
// camera a small kick. A launcher that takes bullets spends one "ammos" per shot (saved at once)
// and refuses to fire below 1; the missile launcher's missiles are counted by the weapons.
// `pistolControl`, `shotgunControl` and `missileControl` are the three, by name.

#include "engine/core/Component.h"

#include <string>

namespace dr {
class CameraShake;
class SoundEmitter;
} // namespace dr

namespace dr::game {

class ProjectileLauncher : public Component {
public:
  static constexpr float kFlashSeconds = 0.06f; // game time
  static constexpr float kTracerSpeed = 160.0f; // units per second, ahead of the bike
  static constexpr float kTracerReach = 40.0f;  // units
  static constexpr float kShakeAmount = 0.04f;  // units
  static constexpr float kShakeSeconds = 0.12f;

  // --- Set up by the rig builder ---
  SceneObject* muzzleFlash = nullptr; // shown for a moment at each shot
  SceneObject* tracer = nullptr;      // flies ahead of the muzzle, then hides
  SoundEmitter* audioSource = nullptr;
  CameraShake* cameraShake = nullptr;
  std::string shotSound;

  // --- Run-time ---
  int shotsFired = 0;

  // Fires one shot; false (nothing happens) when it takes bullets and "ammos" is below 1.
  bool shoot();

  void inspect(Inspector& in) override;

protected:
  explicit ProjectileLauncher(bool takesBullets, std::string sound)
      : shotSound(std::move(sound)), takesBullets_(takesBullets) {}
  void onFrame() override;

private:
  bool takesBullets_;
  float tracerTravel_ = -1.0f; // units flown, < 0 while no tracer flies
  Vec3 tracerStart_{0.0f};
};

} // namespace dr::game
