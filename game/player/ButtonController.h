#pragma once
// The steering-mode buttons and the wheelie button of the race HUD. Switching to tilt hides the
// tilt button and the steering buttons and shows the touch button; switching to touch does the
// reverse. The wheelie asks the active rider for a stunt and plays a cheer that alternates
// between two clips. The UI objects come from UIObjectHandling, the flags from ConstAndVarClass.

#include "engine/core/Component.h"

namespace dr::game {

class ButtonController : public Component {
public:
  static constexpr float kCheerVolume = 0.4f;

  DR_COMPONENT_NAME(ButtonController)
  void inspect(Inspector& in) override;

  void TiltButtonClick();
  void TouchButtonClick();
  // Ignored while a one-wheel stunt runs.
  void OneWheelingFunc();
};

} // namespace dr::game
