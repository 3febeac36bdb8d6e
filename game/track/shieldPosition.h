#pragma once
// Keeps an effect on the bike after every frame: the coins' collect effect (named "coin collect
// Effect") keeps its own x and takes the bike's height and place along the road; any other effect
// (the shield's) takes the bike's position.

#include "engine/core/Component.h"

namespace dr::game {

class shieldPosition : public Component {
public:
  DR_COMPONENT_NAME(shieldPosition)
  void inspect(Inspector& in) override { DR_FIELD(in, isCoins); }

  SceneObject* bike = nullptr;
  bool isCoins = false;

protected:
  void onStart() override;
  void onAfterFrame() override;
};

} // namespace dr::game
