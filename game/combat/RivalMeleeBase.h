#pragma once
// What the rival riders' melee components share, on a rival's rider model (`itself`). It starts
// the riding clip when the race begins, spins the model's wheels, and when the player rides
// within reach beside it kicks sideways (the model mirrored to face the player); while the kick is
// under way short rays from the leg (and, on level 19, from the bat and the axe) test whether the
// blow lands on the player's bike, and a landed blow goes to the player's rider controller and
// shield exactly as a crash does. One kick lands at most one blow. A rival never attacks while it
// is knocked out or wobbling, while the player is down, jumping or in a fly-over, or after the
// level is cleared. `knockOutControl`, `NewopponentControl` and `physicsControl` derive from it
// with their MeleeRules. Distances in engine units, times in seconds of game time.

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/RacePorts.h"

#include <optional>
#include <string>

namespace dr {
class SoundEmitter;
}

namespace dr::game {

class OpponentWeaponAI;
class heavyBikeTurnControls;
class turnLevelcontrols;
class heavyBikeTurns;
class RiderController;

// How the three melee components differ.
struct MeleeRules {
  float leftBelowX;   // `left` at start: the model's x below this
  bool tallKicksLeft; // "opponentTallguys" kicks toward −x too
  bool weaponRays;    // rays down from `axe` and `bat` (level 19)
  float legRayLength;
  bool legHitNeedsGround;     // a jumping player cannot be struck
  float legHitMin, legHitMax; // rival x − player x for a leg hit (weapon rays: −2.2 … 0.5)
  bool tallHitMaxOnly;        // physicsControl: ≤ 2.15 for the tall rider, else ≤ −1.78, no lower bound
  bool shieldAndGuard;        // the shield is asked and an attacking player takes no blow
  bool kickNeedsGround;       // no kick while the player jumps
  Vec3 kickRayOffset;         // from the rider (x toward the player's side)
  float kickRayLength;
  bool kickNeedsAttackOnce; // isAttacking only when a new kick may start
  float mirrorAt;           // x scale magnitude that counts as facing the other way
  float kickSeconds;        // attackOn after
  bool coolsDown;           // attackOn re-arms 0.3 s later (else at once)
  bool punches;             // half the blows are punches
};

const MeleeRules& knockOutControlRules();
const MeleeRules& newopponentControlRules();
const MeleeRules& physicsControlRules();

class RivalMeleeBase : public Component, public RivalMelee {
public:
  static constexpr int kLayerMask = 512; // layer 9: the player's bike
  static constexpr float kWheelDegreesPerSecond = 700.0f;
  static constexpr float kReach = 10.0f; // along the road
  static constexpr float kCoolSeconds = 0.3f;
  static constexpr float kPunchSeconds = 1.0f;

  const MeleeRules& meleeRules() const { return rules_; }

  // --- Set up by the scene ---
  OpponentWeaponAI* weaponScript = nullptr; // knockOutControl only
  Transform* itself = nullptr;              // the rider model; mirrored to kick to the other side
  Transform* player = nullptr;              // the player's bike root; on start its rider
  Transform* opponent = nullptr;            // carries the clips
  std::string punch = "punch", idle = "idle", attack = "attack", race = "race";
  std::string kickSound = "kick";
  SoundEmitter* audioSource = nullptr;
  Transform* leg = nullptr;
  Transform* hand = nullptr;
  Transform* axe = nullptr;
  Transform* bat = nullptr;
  Transform* wheelFL = nullptr;
  Transform* wheelRL = nullptr;

  // --- Run-time ---
  bool start = false;
  bool left = false; // the player on the rival's right: the kick goes right
  bool crashed = false;
  bool unstability = false;
  bool attackOnce = true;
  bool isAttacking = false;
  bool playerCrashed = false;
  bool callOnce = true;
  int layerMask = kLayerMask;
  bool playOnce = true;
  bool punchOnce = true;
  int bikeNo = 1; // 0 the player rides the Harley, 1 the heavy bike
  Vec3 dirRaycast{1.0f, 0.0f, 0.0f};
  float distanceRange = 0.0f;
  turnLevelcontrols* harleyBikescript = nullptr;
  heavyBikeTurnControls* heavyBikeScript = nullptr;
  bool levelClear = false;
  bool axeAttack = false;
  bool weaponAttack = false;
  bool startRaceAnim = false;
  std::string playername = "bikeParent";
  bool raycast = false;
  RaycastHit hit{};
  int swings = 0; // level-19 swings started, to alternate bat and axe

  // --- Operations ---
  void attackOn() override;
  void resetBools();
  void punchOn();

  // RivalMelee
  void setCrashed(bool knockedOut) override { crashed = knockedOut; }
  bool knockedOut() const override { return crashed; }
  void setUnstability(bool wobbling) override { unstability = wobbling; }
  bool wobbling() const override { return unstability; }
  void setLeft(bool playerOnRight) override { left = playerOnRight; }

protected:
  explicit RivalMeleeBase(const MeleeRules& rules) : rules_(rules) {}
  void inspectShared(Inspector& in);
  void onStart() override;
  void onPhysicsStep() override;
  void onFrame() override;

private:
  void spinWheels();
  void hitTest();
  bool withinReach(float minDx, float maxDx) const;
  bool countsAsHit(const std::optional<RaycastHit>& h, float minDx, float maxDx, bool needsGround) const;
  void landBlow(const std::string& weaponName);
  void kickDecision();
  void kick();
  void punchAt();
  void mirrorToward(bool playerOnRight, float threshold);
  bool startSwing(); // true when a level-19 swing came with the kick
  void playOnly(Transform* on, const std::string& clip);
  heavyBikeTurns* playerBike() const;
  RiderController* playerRider() const;
  bool playerFlying() const;
  bool playerJumping() const;
  float playerRootX() const;

  const MeleeRules& rules_;
};

} // namespace dr::game
