#pragma once
// A stand-in rival for tests of the player: it answers the calls the player makes on a rival's
// crash component and racer AI, and records them.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

#include <string>
#include <vector>

namespace dr::test {

struct RivalDouble : Component, game::RivalCrash, game::RivalRacer {
  DR_COMPONENT_NAME(RivalDouble)
  std::vector<std::string> blows; // weapon names, in order
  int healthResets = 0;
  std::string healthTexture;
  bool FollowPlayer = true;

  void opponentAttacked(const std::string& weaponName) override { blows.push_back(weaponName); }
  void resetHealth(const std::string& texture) override {
    ++healthResets;
    healthTexture = texture;
  }
  void setFollowPlayer(bool follow) override { FollowPlayer = follow; }
  bool followsPlayer() const override { return FollowPlayer; }
  bool crashed() const override { return false; }
  int damage() const override { return static_cast<int>(blows.size()); }
  game::RivalStatus status() const override {
    return {.member = "RivalDouble", .FollowPlayer = FollowPlayer};
  }
};

} // namespace dr::test
