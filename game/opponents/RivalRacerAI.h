#pragma once
// What the five rival racer classes share: the AI on a rival's root, which carries its own rigid
// body and driven rear wheel. A rival does not drive by itself: every frame it measures itself
// against the player's bike (`playerTransform`) and pulls its speed toward the player's, so that it
// hovers level with the player; picks a lateral target `xPosition` beside the player or away from
// an obstacle and eases toward it (10 % of the gap per frame); crashes on traffic, hurdles,
// barrels, rockets and mines and respawns a little later; is reset 100 behind the player after the
// player's crash and held there while the player is respawned; and cruises on torque 30 while the
// player is dead. `newLevelHarley`, `level1Harley`, `followPlayer`, `newlevelHeavy` and
// `enemy_movement` derive from it with their RacerRules.
//
// Units: engine units and seconds of game time; torques in N·m. The motor torque never exceeds
// kTorqueCeiling (a rival far behind keeps adding torque until it is level).
// Its work is kept in one file per job: RacerStart.cpp (set-up, entry, the frame's order, the
// physics step), RacerLanes.cpp (lane choice, obstacles, lateral following), RacerSpeed.cpp
// (speed matching and the crash state) and RacerCrash.cpp (contacts, resets, respawns and looks).

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "game/content/RacerRules.h"
#include "game/core/RacePorts.h"

#include <string>
#include <vector>

namespace dr {
class RigidBody;
class SoundEmitter;
class WheelCollider;
} // namespace dr

namespace dr::game {

class heavyBikeTurnControls;
class turnLevelcontrols;

class RivalRacerAI : public Component, public RivalRacer {
public:
  // A ceiling on the catch-up torque: top speed 0.064 × 640 ≈ 41 units/s, three and a half times
  // the player's racing speed, so a rival reset 100 behind at standstill is level in about 7 s.
  static constexpr float kTorqueCeiling = 640.0f;
  static constexpr float kDeadPlayerTorque = 30.0f;
  static constexpr float kResetBehind = 100.0f;
  static constexpr float kResetBrake = 1000.0f;
  static constexpr float kFarAhead = 170.0f;  // more than this ahead ...
  static constexpr float kBackAhead = 130.0f; // ... puts it back this far ahead
  static constexpr float kBackAheadTorque = 20.0f;
  static constexpr float kLevelBand = 3.0f; // lateral following beside the player within this
  static constexpr float kEase = 0.1f;      // of the lateral gap, per frame
  static constexpr int kLayerMask = 512;    // layer 9: the player's bike
  // A rival catching up that stays slower than kStuckSpeed (units/s) for kStuckSeconds is wedged (on
  // a ramp's edge, against a prop) and is put back kResetBehind behind the player; after a reset it
  // gets kStuckGraceSeconds to get going. It comes back at the player's pace.
  static constexpr float kStuckSpeed = 0.5f;
  static constexpr float kStuckSeconds = 1.0f;
  static constexpr float kStuckGraceSeconds = 3.0f;

  const RacerRules& rules() const { return rules_; }

  // --- Set up by the scene ---
  std::string explosionSound = "explosion";
  SoundEmitter* audioSource = nullptr; // plays `explosionSound`
  Transform* com = nullptr;            // its local position is the centre of mass
  WheelCollider* wheel_r = nullptr;
  WheelCollider* wheel_r_player = nullptr; // the player's rear wheel
  std::vector<std::string> bike;           // five bike looks (materials), worn in turn
  std::vector<std::string> biker;          // five rider looks
  Transform* playerTransform = nullptr;    // the player's bike
  turnLevelcontrols* harleyPlayer = nullptr;
  heavyBikeTurnControls* heavyPlayer = nullptr;
  SceneObject* riderModel = nullptr; // "opponentFatguy" / "opponentTallguys": clips and looks
  int oppoBikeID = 0;
  int isleft = 0;
  float intendedxPosition = -3.8f;
  float extendedxPosition = -4.85f;
  float originlaXPosition = 0.0f;
  int oppoBikeNo = 0;

  // --- Run-time ---
  bool attackedThroughGun = false;
  SceneObject* player = nullptr; // the object tagged "Player"
  float own_vel_magnitude = 0.0f;
  float stuckSeconds = 0.0f; // catching up without moving, game seconds (negative: the grace)
  float player_vel_magnitude = 0.0f;
  bool flag = false; // latched at the first time no faster than the player
  float player_patchup_speed = 0.75f;
  Transform* childPlayer = nullptr; // the player's rider
  bool crash = false;               // the player's rider crashed
  bool skipClick = false;
  bool itselfCrashed = false;
  bool death = false; // the player's rider is dead
  float xPosition = 0.0f;
  bool xOnce = true;
  bool avoidCar = false;
  bool FollowPlayer = false;
  bool isCrashed = false;
  int layerMask = kLayerMask;
  bool resetOnce = true;
  SceneObject* targetObj = nullptr;
  float dist = 0.0f;
  RaycastHit hit{};
  int bikeCostume = 0;
  int bikerCostume = 0;
  bool playerLeftSide = false;
  bool playerRightSide = false;
  bool playerAhead = false;
  int playerBikeID = 1; // 1 heavy bike, 0 Harley
  int levelID = 0;

  // --- Operations ---
  void speed_up();
  void adopt_player_speed();
  SceneObject* GetTarget();
  SceneObject* GetRamp();
  void resetPosition();
  void setPos();
  void resetXonce();
  void resetConstraints();
  void resetPos(); // repositioning and looks of resetPosition, speeds left alone

  // RivalRacer
  void setFollowPlayer(bool follow) override;
  bool followsPlayer() const override;
  bool crashed() const override { return itselfCrashed; }
  RivalStatus status() const override;

protected:
  explicit RivalRacerAI(const RacerRules& rules) : rules_(rules) {}
  void inspectShared(Inspector& in);

  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onCollisionEnter(const Contact& contact) override;
  void onTriggerEnter(const Contact& contact) override;

private:
  Routine startFollow();
  void readPlayer();
  void laneChoice();
  void narrowLaneChoice(float px, float dz);
  void wideLaneChoice(float px, float dz);
  // Single-rival mode: beside the player on the side a ray finds free.
  struct SingleLane {
    float px;        // the player's x
    float rayHeight; // above the rival's root
    float rayLength;
    float beside; // how far beside the player
    float pivotX; // without a hit: left of the player above this x, right of it below
    bool minesBlock;
  };
  void singleRivalLane(const SingleLane& lane);
  void obstacles();
  void narrowAvoidance(SceneObject& target);
  void wideAvoidance(SceneObject& target);
  void rampSeeking();
  void passRight(float targetX);
  void passLeft(float targetX);
  void lateralFollowing();
  void narrowFollowing(float px, float x);
  void wideFollowing(float px, float x);
  void nudge(float by, float seconds);
  void ease();
  void groundClamp();
  void speedAndCrashState();
  void collisionRules(const std::string& tag, SceneObject& other);
  void crashOnObstacle();
  void pushOn();
  bool nearPlayer() const;
  void wearNextLooks();
  void playOnModel(const std::string& clip);

  float laneX(const LaneX& from) const;
  SceneObject* nearestAhead(const char* tag) const;
  bool sideBlocked(Vec3 from, Vec3 direction, float length, bool bikeBlocks) const;
  Vec3 ownDirection() const;
  void moveTo(Vec3 position);
  Vec3 playerPosition() const;
  float playerSpeed() const;
  float playerTorque() const;
  bool raceRunning() const;
  bool idle() const;
  bool soundOn() const;
  RigidBody* body() const;
  SceneObject* model() const;

  const RacerRules& rules_;
};

} // namespace dr::game
