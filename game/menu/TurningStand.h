#pragma once
// The garage's turntable: turns its object about the vertical axis, in degrees per second of game
// time, so the bike on it shows every side.

#include "engine/core/Component.h"

namespace dr::game {

class TurningStand : public Component {
public:
  DR_COMPONENT_NAME(TurningStand)
  void inspect(Inspector& in) override;

  float degreesPerSecond = 12.0f;

protected:
  void onFrame() override;
};

} // namespace dr::game
