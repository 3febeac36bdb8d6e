/*
 * Adds up real time between frames and, past the limit, puts on the look resetImage selects, then
 * flips it for the next swap.
 */
#include "game/race/changeQuitIcon.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiImage.h"

namespace dr::game {

void changeQuitIcon::inspect(Inspector& in) {
  DR_FIELD(in, resetImage);
  DR_FIELD(in, imageTimer);
  DR_FIELD(in, swaps);
}

void changeQuitIcon::onStart() { _lastframetime = static_cast<float>(engine().time().realTime()); }

void changeQuitIcon::onFrame() {
  const float now = static_cast<float>(engine().time().realTime());
  deltaTime = now - _lastframetime;
  _lastframetime = now;
  imageTimer += deltaTime;
  if (imageTimer <= kSwapSeconds) return;
  const IconLook& look = resetImage ? icon1 : icon2;
  if (PPHicon) {
    PPHicon->setTexture(look.texture);
    PPHicon->setColour(look.colour);
  }
  resetImage = !resetImage;
  // Starting from zero drops the excess, so one long frame causes a single swap.
  imageTimer = 0.0f;
  ++swaps;
}

} // namespace dr::game
