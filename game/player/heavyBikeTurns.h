#pragma once
// The physics side of the player's bike, on the bike's root object (tagged "Player"). It picks the
// rider rig of the chosen bike, drives the rear wheel by a torque that creeps 1 per frame towards
// the level's target, brakes while the race is not running, publishes the speed, looks ahead for
// gangsters and ramps, sorts every contact into a wobble (`colliding`) or a crash (`carCrash`) of
// the active rider, runs the three-hit shield, the ramp flight and the barrel slow motion, and
// restarts the bike after a revival.
// Class-level fields: in shared::heavyBikeTurns (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/RaceState.h"

#include <string>

namespace dr {
class CameraShake;
class ClipPlayer;
class RigidBody;
class SoundEmitter;
class WheelCollider;
} // namespace dr

namespace dr::game {

class CameraViews;
class heavyBikeTurnControls;
class turnLevelcontrols;

class heavyBikeTurns : public Component, public shared::heavyBikeTurns {
public:
  // Torque targets, N·m at the rear wheel.
  static constexpr int kNormalPower = 185;
  static constexpr int kBoostPower = 70; // below every level's target
  static constexpr int kIdleTorque = 20;
  static constexpr int kLaunchTorque = 40;
  static constexpr int kBrakeMargin = 150; // brake torque = motor torque + this
  static constexpr int kShieldCharges = 3;
  static constexpr float kFlightSeconds = 1.25f;
  static constexpr float kBarrelSlowScale = 0.2f;
  static constexpr float kBarrelSlowStep = 0.004f;
  static constexpr float kBarrelSlowSeconds = 0.25f; // game time
  static constexpr float kPushBackSpeed = 15.0f;     // units per second
  // The level's normal torque target: 250 on level 2, 230 on 5, 280 on 17, else 185.
  static int powerForLevel(int level);

  DR_COMPONENT_NAME(heavyBikeTurns)
  void inspect(Inspector& in) override;

  // --- Set up by the prefab or the scene ---
  std::string explosionSound = "explosion"; // clip played on `audioSource`
  SoundEmitter* audioSource = nullptr;
  CameraShake* camshakeScript = nullptr;
  SceneObject* explosion = nullptr;
  SceneObject* shieldEffect = nullptr;
  CameraViews* mainCamera = nullptr;
  SceneObject* parent = nullptr; // its rigid body's speed is the bike's speed
  SceneObject* heavyBike_shadow = nullptr;
  SceneObject* harleyBike_shadow = nullptr;
  WheelCollider* wheel_F = nullptr;
  WheelCollider* wheel_r = nullptr; // the driven and braked wheel
  Transform* COM = nullptr;         // its local position is the centre of mass
  SceneObject* tallguy = nullptr;   // heavy-bike rig
  SceneObject* fatguy = nullptr;    // Harley rig

  // --- Run-time ---
  SceneObject* player = nullptr; // the active rig
  int levelID = 0;               // 1 heavy bike rig, 0 Harley rig
  heavyBikeTurnControls* heavyBikeScript = nullptr;
  turnLevelcontrols* harleyBikescript = nullptr;
  int currentPower = 0;
  int boost_power = 0;
  int shieldCounter = 0; // hits the shield can still absorb
  int counter = 0;       // hits taken, for the health bar
  float z_position = 0.0f;
  bool playerdead = false;
  bool crash = false;
  bool flyoverStart = false; // a ramp flight (or a wobble) is in progress
  bool isJumping = false;
  bool rampOnce = false;
  bool Ramponce = false;
  bool once = false;
  bool velocityOnce = false;
  bool rampControl = false;
  bool newRamp = false;
  bool jump = false;
  int layerMask = 0; // 2304: layers 8 and 11, for both forward rays
  RaycastHit hit{};  // the last forward ray's hit

  // --- Operations ---
  void revivalStart();
  void turnShieldOn();
  // One shield test for a hit found elsewhere (a rival's blow).
  void isShieldedFtn();
  void boolFalse();
  void adjustCam();
  void RampStarted();
  void rampJumpStart();
  void rampJump();
  Routine setVelocity();

protected:
  void onCreate() override;
  void onStart() override;
  void onPhysicsStep() override;
  void onFrame() override;
  void onTriggerEnter(const Contact& contact) override;
  void onCollisionEnter(const Contact& contact) override;

private:
  bool racing() const;
  bool takesContacts() const;
  void resetLatches();
  void startFlight();
  void lookAhead();
  void riderColliding();
  void riderCarCrash();
  void shieldHit();
  void spendShield();
  void explosionFeedback();
  void playExplosionSound();
  void pushBack(SceneObject& touched);
  int storedLevel() const;
  RigidBody* body() const;
  ClipPlayer* rigClips() const;
};

} // namespace dr::game
