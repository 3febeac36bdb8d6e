#pragma once
// Says on the game over panel why the race ended: "GOAL MISSED" (the finish was passed without the
// level's goal, which the line below repeats), "TIME OVER" (the level's clock ran out) or "CRASHED"
// (the rider died and was not revived). Sits on the panel, so it speaks whenever the panel shows.
// The scene supplies the two texts.

#include "engine/core/Component.h"

#include <string>

namespace dr {
class UiText;
}

namespace dr::game {

class GameOverReason : public Component {
public:
  DR_COMPONENT_NAME(GameOverReason)
  void inspect(Inspector& in) override;

  UiText* reasonText = nullptr;
  UiText* detailText = nullptr;

  std::string reason; // as shown
  std::string detail;

protected:
  void onEnable() override { refresh(); }
  void onFrame() override { refresh(); }

private:
  void refresh();
};

} // namespace dr::game
