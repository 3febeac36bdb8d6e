#pragma once
// The armed jeep of levels 6, 9, 21 and 27, on the object tagged "jeep" (every other level switches
// it off with its health bar and the level's shield pickup). While the race runs it first drives
// back until it is 13 ahead of the player's bike (`towardPlayer`), then keeps 13 ahead and weaves
// inside the road (x 1.25 … 4.25), turning about once a second (`rand`); while the player is
// crashed or dead it pulls away at 20 units per second. Its launcher (Rocketshoot) fires at the
// bike. Shots (`onFire`, after the shooter set `gunName`) take 2 (pistol), 3 (shotgun) or 4
// (missile) of its 10 health and flash it for 0.25 s; at 0 it explodes: the wreck stays on the
// road, the jeep goes, the finish comes to 13 ahead of where it was, and with 1000 or more units
// still to go "fireStormDestroyed" is stored. After a rocket hit the next frame only clears the
// hit flag. Class-level fields: in shared::jeepControl (game/core/RaceState.h). Units: engine
// units, seconds.

#include "engine/core/Component.h"
#include "game/combat/CombatEffects.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

#include <string>

namespace dr::game {

class RiderController;

class jeepControl : public Component, public shared::jeepControl, public JeepTarget, public RaceAttacker {
public:
  static constexpr float kAhead = 13.0f;
  static constexpr float kPullAway = 20.0f; // units per second
  static constexpr float kApproach = 40.0f; // units per second of physics step, per frame
  static constexpr float kWeave = 10.0f;
  static constexpr int kFullHealth = 10;
  static constexpr float kFlashSeconds = 0.25f;
  static constexpr float kStormLeft = 1000.0f;           // units left for "fireStormDestroyed"
  static constexpr Vec3 kFinishAt{2.85f, -0.075f, 0.0f}; // z: the jeep's + 13
  // The road's edges the weave keeps inside.
  static constexpr float kLow = 1.25f, kLowSnap = 1.2f, kHigh = 4.25f, kHighSnap = 4.1f;

  // Whether the jeep rides on `level`: 6, 9, 21, 27.
  static bool jeepLevel(int level);
  // The damage a shot by `gun` does: pistol 2, shotgun 3, missile 4, anything else 0.
  static int damageOf(const std::string& gun);
  // The health bar image for `health` (empty: the bar keeps its image).
  static std::string healthImageFor(int health);
  // x kept inside the road, the helicopter's rule too.
  static float clampToRoad(float x);

  DR_COMPONENT_NAME(jeepControl)
  void inspect(Inspector& in) override;
  AttackerStatus attackerStatus() const override;

  // --- Scene references ---
  std::string hitSound = "jeepHit", exploisionSound = "explosion";
  SceneObject* levelClear = nullptr; // the finish marker
  SceneObject* hitEffect = nullptr;  // the hit flash
  SceneObject* explodedJeep = nullptr;
  std::string new13 = "new13", new9 = "new9", new1 = "new1", new0 = "new0";
  SceneObject* healthBar = nullptr; // holds one child per image, named as the image
  SceneObject* enemyCar = nullptr;  // the body that keeps its distance and weaves
  SceneObject* shieldPickup = nullptr;
  SceneObject* playerBike = nullptr;
  std::string jeepColorMat = "jeepPaint"; // the paint's material name; its colour is `paint`
  RiderController* heavyBike = nullptr;
  RiderController* harleyBike = nullptr;

  // --- State ---
  float val = 0.0f;
  bool check = false;
  int levelID = 2;
  PlayerWatch watch;
  int health = kFullHealth;
  int levelNumber = 0;
  Vec4 paint{1.0f};        // RGBA 0..1 of this level's paint
  std::string healthImage; // the image the bar shows
  std::string outcome = "on the road";
  std::string lastHitBy; // the weapon of the blow that wrecked it

  // --- Operations ---
  void setUp();
  void onFire() override;
  int jeepHealth() const override { return health; }
  void explode();
  void offEffect();
  void rand();

protected:
  void onStart() override;
  void onFrame() override;

private:
  void showHealth(const std::string& image);
  void paintBody();
};

} // namespace dr::game
