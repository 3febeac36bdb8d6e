#pragma once
// A close rival's racer AI, on the rival's root. Until the rivals are built this is a shell that
// holds only the follow switch the player's steering parks and releases.

#include "engine/core/Component.h"

namespace dr::game {

class newLevelHarley : public Component {
public:
  std::string_view className() const override { return "newLevelHarley"; }
  void inspect(Inspector& in) override { in.field("FollowPlayer", &FollowPlayer); }

  bool FollowPlayer = true; // keeps pace beside the player
};

} // namespace dr::game
