#pragma once
// One level's marker on the map, named "level" + its number: a locked level shows its "Lock" child,
// an open one its "Ring" instead, green once the level after it is open too (done) and orange while
// it is not (the one to play). Looks once, at start; writes "level1Unlocked" if it is absent.

#include "engine/core/Component.h"

namespace dr::game {

class preferenceAndTexture : public Component {
public:
  DR_COMPONENT_NAME(preferenceAndTexture)
  void inspect(Inspector& in) override;

  Vec4 green{0.35f, 0.85f, 0.30f, 1.0f};
  Vec4 orange{0.97f, 0.56f, 0.13f, 1.0f};
  int level = 0; // from the name

protected:
  void onStart() override;
};

} // namespace dr::game
