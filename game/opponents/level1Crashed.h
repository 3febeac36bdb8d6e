#pragma once
// The hit and crash handling of a level-one Harley rival, on the rival's root. Until the rivals are
// built this is a shell that counts the blows it is told of.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class level1Crashed : public Component {
public:
  std::string_view className() const override { return "level1Crashed"; }
  void inspect(Inspector& in) override {
    in.field("count", &count);
    in.operation("opponentAttacked", [this](const std::string& w) { opponentAttacked(w); });
  }

  int count = 0;

  void opponentAttacked(const std::string& weaponName) {
    (void)weaponName;
    ++count;
  }
};

} // namespace dr::game
