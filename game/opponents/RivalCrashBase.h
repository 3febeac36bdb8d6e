#pragma once
// What a rival's two crash components share, on the rival's root beside its racer AI. A hit by the
// player makes the rival wobble (its melee component holds its kicks), costs it damage points that
// the three-step health bar above it shows, and may pay; the third point knocks the rider off.
// A knock-out counts in the race statistics, plays the knock-out clip, and 3 s later takes the
// rival out of the race: parked 200 behind the player, then one rival is brought back 5 (or 10)
// behind the player. `newLevelCrashed` and `level1Crashed` derive from it with their CrashRules.
// Times in seconds of game time, distances in engine units.

#include "engine/core/Component.h"
#include "game/content/RivalLooks.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

#include <string>

namespace dr::game {

class RivalRacerAI;
class heavyBikeTurnControls;
class turnLevelcontrols;

// How the two crash components differ.
struct CrashRules {
  bool paysAndWeighsWeapons;  // payout per weapon name, weapon hits weigh 2 or 3 points
  bool knockOutExtras;        // the crash view, the persisted counters and the pistol lane
  bool reactsToAttackVolumes; // trigger volumes tagged "PlayerAttack"
  bool wobbleEndStrikesBack;  // unstableBike re-arms the payout and ends the rival's kick
  float shadowsOnDelay;
  float resetDelay; // from the parking to the return
  float level5And6ResetDelay;
  float leftLaneX, rightLaneX; // parking lanes of OppobikeNo 0 and 1
  float rightLaneXTwoRivals;   // a knocked-out OppobikeNo 1 rival parked with two rivals
  float twoRivalsReturnX0;     // where a rival returns with two rivals, by OppobikeNo
  float twoRivalsReturnX1;
  float returnBehind;
  bool landsWhateverSeat; // itselfCrashed / isCrashed are handed over whatever OppobikeNo is
};

class RivalCrashBase : public Component, public RivalCrash {
public:
  static constexpr float kKnockOutLeaves = 3.0f; // attacked after
  static constexpr float kShadowsOff = 4.2f;
  static constexpr float kParkBehind = 200.0f;

  const CrashRules& crashRules() const { return rules_; }

  // --- Set up by the scene ---
  CameraViews* mainCam = nullptr;
  std::string survive = "survive";
  // Health bar looks: 2, 1 and 0 points left, full.
  std::string new9 = kHealthTwo, new1 = kHealthOne, new0 = kHealthNone, new13 = kHealthFull;
  SceneObject* shadow = nullptr; // shown during the knock-out
  SceneObject* healthBar = nullptr;
  std::string race = "race", unstable = "unstable";
  SceneObject* itself = nullptr; // the rider model with the clips and the melee component
  std::string crashSound = "crash", kickSound = "kick", punchSOund = "punch", batHit = "crash",
              AxeHit = "crash";
  int OppobikeNo = 0;              // 0 the left-lane rival, 1 the right-lane one; else no parking
  SceneObject* opponent = nullptr; // the other rival's root

  // --- Run-time ---
  bool playOnce = true;
  int count = 0;
  Transform* Player = nullptr; // the player's rider
  heavyBikeTurnControls* heavybikeScript = nullptr;
  turnLevelcontrols* harleybikeScript = nullptr;
  bool countonce = true;
  bool scoreOnce = true;
  std::string healthTexture; // what the health bar shows now

  // --- Operations ---
  void opponentAttacked(const std::string& weaponName) override;
  void unstableBike();
  void attacked();
  void reset();
  void shadowsOn();
  void shadowsOff();

  // RivalCrash
  void resetHealth(const std::string& texture) override;
  int damage() const override { return count; }

protected:
  explicit RivalCrashBase(const CrashRules& rules) : rules_(rules) {}
  void inspectShared(Inspector& in);
  void onStart() override;
  void onTriggerEnter(const Contact& contact) override;

private:
  void pay(const std::string& weaponName);
  void registerDamage(const std::string& weaponName);
  void showHealth();
  void knockOut(const std::string& weaponName);
  void park(SceneObject& rivalRoot, float x, float z);
  void sendRacing(SceneObject& rivalRoot, float x, float z);
  float laneOf(int oppobikeNo) const;
  void showBar(const std::string& texture);
  void playOn(SceneObject* model, const std::string& clip);
  void playSound(const std::string& clip);
  bool riderSoundOn() const;
  bool soundOn() const;
  RivalMelee* melee() const;
  RivalRacerAI* racerOf(SceneObject* root) const;
  float playerZ() const;

  const CrashRules& rules_;
};

} // namespace dr::game
