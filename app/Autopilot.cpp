#include "app/Autopilot.h"

#include "app/GameSession.h"

namespace dr::app {

void Autopilot::beforeFrame() {
  if (!enabled) return;
}

} // namespace dr::app
