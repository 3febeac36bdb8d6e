#pragma once
// The calls that cross the game's floors the wrong way: what a lower floor asks of a higher one
// (the rider asks the race controller for the revival screen) and what peers ask of each other
// (the rider's punch lands on a rival). Each is a small interface the higher or peer class
// implements under its own name; callers find it by object lookup (`object.get<RaceControl>()`,
// `engine.findComponent<RaceControl>()`), so they never include that class's header.
// Every method keeps the name it has on the class that answers it.

#include <string>

namespace dr {
class SceneObject;
}

namespace dr::game {

// The race controller (endlessmodeGraphics).
class RaceControl {
public:
  virtual void revivePlayer() = 0;     // opens the revival screen
  virtual void gameOverFtn() = 0;      // ends the race as game over
  virtual void levelCompleteFtn() = 0; // ends the race as level complete

protected:
  ~RaceControl() = default;
};

// The race camera (PhycamViews).
class CameraViews {
public:
  virtual void changeCamView() = 0; // frames the view PhycamViews::counter names
  virtual void oppoCrashCam() = 0;  // the slow-motion shot of a rival knocked off

protected:
  ~CameraViews() = default;
};

// The camera's follower (camFollow).
class CameraFollower {
public:
  // Follows `target` from now on (the ragdoll after a fatal crash).
  virtual void followTarget(SceneObject* target) = 0;

protected:
  ~CameraFollower() = default;
};

// The start camera sequence (startAnimation).
class StartSequence {
public:
  virtual void startanimating() = 0;

protected:
  ~StartSequence() = default;
};

// The level's goal and finish handling (PlayerTriggerControler).
class LevelOutcome {
public:
  virtual void LevelFailFunc() = 0;
  virtual void LevelCompleteFunc() = 0;

protected:
  ~LevelOutcome() = default;
};

// The level set-up (LevelController).
class LevelSetup {
public:
  virtual int levelNumber() const = 0; // 1..30

protected:
  ~LevelSetup() = default;
};

// The level intro (CutSceneManager). On a level whose intro it plays it runs the after-intro set-up
// itself when the intro bike lands (LevelController.FuncAfterCutScene, then hurdleManagement's);
// without one in the scene the level set-up runs it at once on every level.
class LevelIntro {
public:
  virtual bool playsIntro(int level) const = 0;

protected:
  ~LevelIntro() = default;
};

// A rival's crash component: newLevelCrashed, or level1Crashed on the level-one Harley rivals.
// Every hit on a rival goes through opponentAttacked.
class RivalCrash {
public:
  // A blow by the player: "punch", "kick" or a weapon's name.
  virtual void opponentAttacked(const std::string& weaponName) = 0;
  // Full health again, the health bar showing `healthTexture`.
  virtual void resetHealth(const std::string& healthTexture) = 0;
  // Damage points taken since the last knock-out (`count`).
  virtual int damage() const = 0;

protected:
  ~RivalCrash() = default;
};

// What the dump and the automation read of a rival, in one place.
struct RivalStatus {
  std::string member;       // the racer AI's class
  float speed = 0.0f;       // units per second
  float motorTorque = 0.0f; // N·m at the rear wheel
  float xPosition = 0.0f;   // lateral target
  bool FollowPlayer = false;
  bool itselfCrashed = false;
  int bikeCostume = 0; // looks now worn, 0..4
  int bikerCostume = 0;
};

// A rival's racer AI (newLevelHarley and its siblings).
class RivalRacer {
public:
  // Whether the rival keeps pace beside the player (`FollowPlayer`).
  virtual void setFollowPlayer(bool follow) = 0;
  virtual bool followsPlayer() const = 0;
  // The rival is off its bike, waiting to respawn (`itselfCrashed`).
  virtual bool crashed() const = 0;
  virtual RivalStatus status() const = 0;

protected:
  ~RivalRacer() = default;
};

// A rival rider's melee component (knockOutControl and its variants), on the rider model.
class RivalMelee {
public:
  virtual void setCrashed(bool knockedOut) = 0; // `crashed`
  virtual bool knockedOut() const = 0;
  virtual void setUnstability(bool wobbling) = 0; // `unstability`
  virtual bool wobbling() const = 0;
  // Where the player rides: true when on the rival's right, so the kick goes right (`left`).
  virtual void setLeft(bool playerOnRight) = 0;
  virtual void attackOn() = 0; // ends a kick and lets the next one come

protected:
  ~RivalMelee() = default;
};

// The player's weapons (weaponAI).
class RiderWeapons {
public:
  // A weapon strike or shot is running (`isAttacking`).
  virtual bool attackRunning() const = 0;

protected:
  ~RiderWeapons() = default;
};

// The armed jeep (jeepControl), on the object tagged "jeep". A shooter sets
// shared::jeepControl::gunName to its weapon ("pistol", "shotgun", "missile") before onFire.
class JeepTarget {
public:
  virtual void onFire() = 0;
  virtual int jeepHealth() const = 0; // 10 when whole, 0 or less once destroyed

protected:
  ~JeepTarget() = default;
};

// A gangster (gangsters), on the gangster's root; the player's weapons kill it.
class GangsterTarget {
public:
  virtual void gangsterDeath() = 0; // a second call does nothing
  virtual bool gangsterDead() const = 0;

protected:
  ~GangsterTarget() = default;
};

// A lane-traffic car (startMove), on the car's root: the grandparent of the collider a shot or a
// missile touches. Child 1 of the root is the wreck, shown once the car is destroyed.
class TrafficCar {
public:
  virtual int carHits() const = 0;       // `hitCounter`
  virtual void addCarHits(int hits) = 0; // adds to `hitCounter`
  virtual bool carWrecked() const = 0;   // `missileHit`
  virtual void setCarWrecked() = 0;      // sets `missileHit`; the car stops driving

protected:
  ~TrafficCar() = default;
};

// What the dump and the level report read of an attacker: the helicopter, the armed jeep, a
// gangster, or a rocket or missile in flight.
struct AttackerStatus {
  std::string kind;  // "helicopter", "jeep", "gangster", "rocket", "heliMissile"
  std::string state; // what it is doing now, in a word or two ("escorting", "destroyed", ...)
  int health = 0;    // the jeep's; 0 for the others
  int shots = 0;     // rockets or missiles it fired
};

// An attacker of the race (heliControls, jeepControl, gangsters, RocketDestroy, heliMissileScript).
class RaceAttacker {
public:
  virtual AttackerStatus attackerStatus() const = 0;

protected:
  ~RaceAttacker() = default;
};

// The boost (boostercollision.startBoost): 5 s of extra speed, the wheelie and the screen blur.
class Booster {
public:
  virtual void startBoost() = 0;

protected:
  ~Booster() = default;
};

// A thing on the road that the pickups and traffic move about (a supply pickup, the magnet, a coin
// group, a lane car, a crossing car), as the dump and the automation read it.
struct RoadItemStatus {
  std::string kind;         // "pickup", "magnet", "coins", "laneCar", "targetCar", "crossingCar"
  std::string what;         // the pickup's kind ("Clock", ...), the car's model, the coins left
  std::string state;        // "armed", "collected", "driving", "wrecked", ...
  bool collectable = false; // riding through it now pays
  float halfWidth = 0.0f;   // across the road, units
  float halfLength = 0.0f;  // along it
};

class RoadItem {
public:
  virtual RoadItemStatus roadStatus() const = 0;

protected:
  ~RoadItem() = default;
};

} // namespace dr::game
