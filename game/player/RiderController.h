#pragma once
// What the two rider controllers share: the rider on the player's bike, on its rig object (a child
// of the bike's root). It dresses the rig, starts the race 0.05 s after the scene opens, keeps the
// engine and wind loops, the race/boost clip and the nitro flames in step with the bike, reads the
// two bare-hand attack areas of the touch screen (and Z / X or the mouse on a desktop), plays
// punches, kicks and stunts, counts the blows the rider takes (two wobbles, then a crash), hands a
// crash to the revival screen, brakes into game over at time-over and restarts on revival.
// `heavyBikeTurnControls` and `turnLevelcontrols` derive from it with their class-level fields
// and their RiderRules; only the active rig's controller runs.
// Its work is kept in one file per job: RiderStart.cpp (the start sequence), RiderAttacks.cpp
// (bare-hand attacks), RiderCrash.cpp (blows, crash, death and revival), RiderStunts.cpp (stunts);
// RiderController.cpp holds the frame loop, the time-over and the helpers.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/content/RiderRules.h"

#include <string>
#include <vector>

namespace dr {
class AudioSource;
class ClipPlayer;
class RigidBody;
class SoundEmitter;
class WheelCollider;
} // namespace dr

namespace dr::game {

class CameraViews;
class RaceControl;
class heavyBikeTurns;
class RiderWeapons;

// A screen rectangle, pixels, origin at the top left.
struct ScreenRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// The class-level fields of one controller class, reached through the base.
struct RiderClassFields {
  bool* startGame;
  bool* isdead;
  bool* levelClear;
  bool* timeover;
  int* cash;
  int* score;
  AudioSource** audioSource;
  bool* soundOnce; // null on the heavy bike
};

class RiderController : public Component {
public:
  static constexpr float kStartDelay = 0.05f;
  static constexpr float kSoundDelay = 1.5f;
  static constexpr int kAttackMask = 1 << 8;
  static constexpr float kRivalPunchDx = -0.35f; // rival x − player x at most this for a punch
  static constexpr float kRivalKickDx = 0.5f;
  static constexpr int kStuntPay = 50;
  // Crash slow motion and the Harley's wobble slow motion.
  static constexpr float kCrashScale = 0.2f;
  static constexpr float kCrashStep = 0.006f;
  static constexpr float kWobbleScale = 0.3f;
  static constexpr float kNormalStep = 0.02f;
  static constexpr float kBlinkInterval = 0.05f;
  static constexpr int kBlinkToggles = 9;

  const RiderRules& rules() const { return rules_; }

  // --- Set up by the rig builder or the scene ---
  SceneObject* player = nullptr; // the rig whose ClipPlayer plays the clips
  CameraViews* mainCamera = nullptr;
  SceneObject* nitroLeft = nullptr;
  SceneObject* nitroRight = nullptr;
  SceneObject* shadow = nullptr;
  std::string scorePopup = "scorePopup"; // prefab shown at a paid stunt
  Transform* frontWheel = nullptr;       // turned at the finish
  Transform* rearWheel = nullptr;
  Transform* hand = nullptr; // attack ray origins
  Transform* leg = nullptr;
  SceneObject* raceSound = nullptr; // engine loop
  SceneObject* rampSound = nullptr; // wind loop, in the air
  WheelCollider* front = nullptr;
  WheelCollider* rear = nullptr;
  std::string race = "race", brake = "brake", boost = "boost", idle = "idle", kick = "kick", punch = "punch",
              death = "death", oneWheeling = "one wheeling", survive = "survive", unstable = "unstable";
  std::string deathSound = "crash", kickSound = "kick", punchSound = "punch", hitgrunt = "grunt",
              grunt = "grunt", hurdleHit = "crash", hitSound = "punch";
  std::vector<std::string> shirts;              // ten materials, "shirt1" … "shirt10"
  std::vector<std::string> bikeTexture;         // five materials: yellow, red, grey, blue, black
  std::string bikerMat;                         // material now on the rider's shirt
  std::string bikeMat;                          // material now on the bike body
  std::string ragdollTemplate = "riderRagdoll"; // prefab

  // --- Run-time ---
  RaceControl* script = nullptr;
  int desertLevel = 0;
  std::string bike, biker;
  ScreenRect punchRect, kickRect;
  bool punchOnce = true, attackOnce = true;
  bool leftPunchbool = false, leftAttackbool = false;
  bool isAttacking = false;
  bool callOnce = true;
  bool isStunting = false, stuntbool = false;
  int stuntCount = 0;
  bool setTimeScale = false;
  bool brakeOnce = true;
  int layerMask = kAttackMask;
  bool crash = false;
  bool unstability = false;
  int attackCount = 0;
  bool countonce = true;
  bool collideOnce = true;
  bool audioplayOnce = true;
  bool skipClicked = false;
  SceneObject* ragdoll = nullptr;
  SceneObject* ragdoll_rigid = nullptr;

  // --- Operations ---
  void starting();
  void soundOn();
  void dressCode();
  void setter();
  void punchOn();
  void attackOn();
  void stuntOn();
  void shadowsOn();
  void shadowsOff();

  // --- Hits, crash, revival ---
  void colliding();
  // A rival's bare-hand blow, and one with a weapon whose name holds "bat" or "axe".
  void blow();
  void blow(const std::string& weaponName);
  void carCrash();
  void playerSurvivalDeath();
  void unstablebike();
  void setTime();
  void revivalScreen();
  void gameover();
  void skipp();
  void revival();
  Routine flash();
  void playerDeath();
  void crashOn();
  void deathOn();

  // Whether this class's rider is dead, racing, ...: its class-level fields.
  bool dead() const { return *cls_.isdead; }

protected:
  RiderController(const RiderRules& rules, RiderClassFields cls) : rules_(rules), cls_(cls) {}
  void inspectShared(Inspector& in);
  // The class's registered source is this rider's own (so a destroyed rig lets go of it).
  bool ownsAudioSource() const;

  void onStart() override;
  void onFrame() override;
  void onPhysicsStep() override;

private:
  bool attackGateOpen() const;
  bool bikeLetsAttack() const;
  void cameraRule();
  void requestPunch();
  void requestKick();
  void readAttackKeys();
  void recoverTime();
  void readAttackInput();
  void riding();
  void timeOverAndFinish();
  void raceFrame();
  void attackRays();
  void requestStunt();
  void countBlow(const std::string& weaponName, bool& crashNow);
  void wobble(const std::string& sound);
  void hitRival(SceneObject& rivalRoot, const char* how);
  void playSound(const std::string& clip);
  void playOnly(const std::string& clip);
  void setLoopVisible(SceneObject* loop, bool on);
  void setFlames(bool on);
  void setEnginePitch(float pitch);
  void setAudioEnabled(SceneObject* loop, bool on);
  void setRiderVisible(bool on);
  void mirrorForStunt();
  Vec2 screenSize() const;
  ClipPlayer* clips() const;
  heavyBikeTurns* bikeScript() const;
  RiderWeapons* weapons() const;
  RigidBody* bikeBody() const;
  SoundEmitter* ownSound() const;
  bool inAir() const;

  const RiderRules& rules_;
  RiderClassFields cls_;
};

} // namespace dr::game
