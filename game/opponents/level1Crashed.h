#pragma once
// The hit and crash handling of a level-one Harley rival, on the rival's root. Until the rivals are
// built this is a shell that counts the blows it is told of.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

#include <string>

namespace dr::game {

class level1Crashed : public Component, public RivalCrash {
public:
  DR_COMPONENT_NAME(level1Crashed)
  void inspect(Inspector& in) override {
    DR_FIELD(in, count);
    DR_OPERATION_ARG(in, opponentAttacked);
  }

  int count = 0;

  void opponentAttacked(const std::string& weaponName) override {
    (void)weaponName;
    ++count;
  }
  void resetHealth(const std::string&) override { count = 0; }
};

} // namespace dr::game
