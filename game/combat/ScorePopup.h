#pragma once
// A score that pops up in the world ("+50"), the stand-in for a text mesh: it rises 1.5 units per
// second, faces down the road toward the player and goes after `life` seconds. Its characters are
// drawn as lit bars ('+', '-' and the digits) in `color` when the game draws. Units: engine
// units, seconds.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class ScorePopup : public Component {
public:
  DR_COMPONENT_NAME(ScorePopup)
  void inspect(Inspector& in) override;

  std::string text = "+50";
  Vec4 color{1.0f, 1.0f, 0.0f, 1.0f};
  float life = 1.0f;
  float rise = 1.5f;
  float charHeight = 0.6f;

protected:
  void onStart() override;
  void onFrame() override;

private:
  void buildLooks();
};

} // namespace dr::game
