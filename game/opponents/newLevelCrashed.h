#pragma once
// A rival's hit and crash handling, on the rival's root. Until the rivals are built this is a
// shell: it counts the blows it is told of and holds the health bar's texture name.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class newLevelCrashed : public Component {
public:
  std::string_view className() const override { return "newLevelCrashed"; }
  void inspect(Inspector& in) override {
    in.field("count", &count);
    in.field("healthTexture", &healthTexture);
    in.operation("opponentAttacked", [this](const std::string& w) { opponentAttacked(w); });
  }

  int count = 0;             // blows taken since the rival last recovered
  std::string healthTexture; // the health bar's texture

  // A blow by the player: "punch", "kick" or a weapon's name.
  void opponentAttacked(const std::string& weaponName) {
    (void)weaponName;
    ++count;
  }
};

} // namespace dr::game
