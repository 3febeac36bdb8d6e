/*
 * Sets the size of the object's UiRect each frame from a cosine over real time.
 */
#include "game/menu/MarkerPulse.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

#include <cmath>

namespace dr::game {

void MarkerPulse::inspect(Inspector& in) { DR_FIELD(in, pulsing); }

void MarkerPulse::onCreate() {
  if (const UiRect* r = object().get<UiRect>()) size_ = r->placement().size;
}

void MarkerPulse::onFrame() {
  UiRect* r = object().get<UiRect>();
  if (!r) return;
  if (!pulsing) {
    r->setSize(size_);
    // Held at the present while idle, so a pulse starts at t = 0 with swell 1 and no jump; a third
    // of a second later it peaks at 1.08.
    since_ = engine().time().realTime();
    return;
  }
  const double t = engine().time().realTime() - since_;
  const float swell =
      1.0f + kSwell * 0.5f * (1.0f - static_cast<float>(std::cos(t * kPerSecond * 6.283185307)));
  r->setSize(size_ * swell);
}

} // namespace dr::game
