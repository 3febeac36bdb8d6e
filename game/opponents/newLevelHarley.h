#pragma once
// A close rival's racer AI, on the rival's root. Until the rivals are built this is a shell that
// holds only the follow switch the player's steering parks and releases.

#include "engine/core/Component.h"
#include "game/core/RacePorts.h"

namespace dr::game {

class newLevelHarley : public Component, public RivalRacer {
public:
  DR_COMPONENT_NAME(newLevelHarley)
  void inspect(Inspector& in) override { DR_FIELD(in, FollowPlayer); }

  bool FollowPlayer = true; // keeps pace beside the player
  void setFollowPlayer(bool follow) override { FollowPlayer = follow; }
};

} // namespace dr::game
