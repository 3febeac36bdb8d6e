#pragma once
// Makes a UI element breathe while `pulsing`: its size swells by up to 8 % and back, 1.5 times a
// second of real time, around the size it had when it was created. Stopping puts the size back.

#include "engine/core/Component.h"

namespace dr::game {

class MarkerPulse : public Component {
public:
  static constexpr float kSwell = 0.08f;
  static constexpr float kPerSecond = 1.5f;

  DR_COMPONENT_NAME(MarkerPulse)
  void inspect(Inspector& in) override;

  bool pulsing = false;

protected:
  void onCreate() override;
  void onFrame() override;

private:
  Vec2 size_{0.0f};
  double since_ = 0.0;
};

} // namespace dr::game
