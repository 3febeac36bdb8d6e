#pragma once
// A gangster of levels 18 and 26, on the gangster's root; its body (`itself`, tagged "Gangster",
// with a capsule and the clips) and axe ("gangsterAttack") crash the bike that touches them. It
// idles until the player's rider is less than 10 ahead of it (or anywhere past it), then swings
// its axe once (`axeAttack`, at 1.25 speed, 0.667 s); it may swing again only after the player
// has been down. While the player lies crashed (and the race is not paused) every frame puts the
// time scale back to 1 and the physics step to 0.02 s. Shot by the player's weapons
// (`gangsterDeath`) it becomes a ragdoll thrown forward, a "+50" pops up and the rider's race cash
// gets 50, once. Class-level fields: in shared::gangsters (game/core/RaceState.h).
// Units: engine units, seconds.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

#include <string>

namespace dr {
class ClipPlayer;
}

namespace dr::game {

class RiderController;

class gangsters : public Component, public shared::gangsters, public GangsterTarget, public RaceAttacker {
public:
  static constexpr float kSwingFrom = 10.0f; // gangster z − rider z below this: swing
  static constexpr float kSwingSeconds = 0.667f;
  static constexpr float kSwingSpeed = 1.25f;
  static constexpr float kForceSpeed = 10.0f;
  static constexpr int kKillPay = 50;
  static constexpr Vec3 kRagdollOffset{0.0f, 0.5f, 2.0f};
  static constexpr Vec3 kPopupOffset{0.0f, 2.0f, 6.0f};

  DR_COMPONENT_NAME(gangsters)
  void inspect(Inspector& in) override;
  AttackerStatus attackerStatus() const override;

  // --- Scene references ---
  SceneObject* itself = nullptr;                   // the body
  std::string ragdollTemplate = "gangsterRagdoll"; // prefab
  std::string axeAttack = "axeAttack", idle = "idle";
  std::string scorePopup = "scorePopup"; // prefab
  std::string hitSound = "punch";
  RiderController* harleyBike = nullptr;
  RiderController* heavyBike = nullptr;

  // --- State ---
  SceneObject* ragdoll = nullptr;
  SceneObject* ragdoll_rigid = nullptr;
  bool isWalking = true;
  bool collideOnce = true;
  float forceSpeed = kForceSpeed;
  int levelID = 1;
  SceneObject* player = nullptr; // the rider
  bool scoreOnce = true;
  bool playerDeath = false, playerCrash = false;
  bool playOnce = true;
  std::string gameMode;
  int swings = 0;

  void gangsterDeath() override;
  bool gangsterDead() const override { return !collideOnce; }
  void attackEnd();

protected:
  void onStart() override;
  void onFrame() override;

private:
  ClipPlayer* clips() const;
  void playOnly(const std::string& clip, bool restart);
};

} // namespace dr::game
