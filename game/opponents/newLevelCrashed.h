#pragma once
// A rival's hit and crash handling, on the rival's root. Until the rivals are built this is a
// shell: it counts the blows it is told of and holds the health bar's texture name.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

#include <string>

namespace dr::game {

class newLevelCrashed : public Component, public RivalCrash {
public:
  DR_COMPONENT_NAME(newLevelCrashed)
  void inspect(Inspector& in) override {
    DR_FIELD(in, count);
    DR_FIELD(in, healthTexture);
    DR_OPERATION_ARG(in, opponentAttacked);
  }

  int count = 0;             // blows taken since the rival last recovered
  std::string healthTexture; // the health bar's texture

  // A blow by the player: "punch", "kick" or a weapon's name.
  void opponentAttacked(const std::string& weaponName) override {
    (void)weaponName;
    ++count;
  }
  void resetHealth(const std::string& texture) override {
    count = 0;
    healthTexture = texture;
  }
};

} // namespace dr::game
