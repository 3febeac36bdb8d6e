/*
 * Counts the pointers holding a button and runs listeners when that count leaves or returns to
 * zero: pressed on the first hold, released on the last, then clicked if that release was over a
 * button still taking input.
 */
#include "engine/ui/UiButton.h"

namespace dr {

void UiButton::inspect(Inspector& in) {
  in.field("interactable", &interactable_);
  in.operation("click", [this](const std::string&) {
    if (takesInput()) tap();
  });
}

void UiButton::clearListeners() {
  clicked_.clear();
  pressed_.clear();
  released_.clear();
}

ButtonLook UiButton::look() const {
  if (!interactable_) return ButtonLook::Disabled;
  if (holders_ > 0) return ButtonLook::Pressed;
  return hovered_ ? ButtonLook::Hovered : ButtonLook::Normal;
}

bool UiButton::run(const std::vector<Listener>& listeners) {
  // A copy: a listener may add listeners, or destroy this button and with it the vector.
  const std::vector<Listener> calls = listeners;
  const Presence self = presence();
  for (const Listener& fn : calls) {
    if (fn) fn();
    if (!self.here()) return false;
  }
  return true;
}

void UiButton::beginHold() {
  if (++holders_ == 1) run(pressed_);
}

void UiButton::endHold(bool over) {
  if (holders_ == 0) return;
  if (--holders_ > 0) return;
  if (!run(released_)) return;
  if (over && takesInput()) run(clicked_);
}

void UiButton::tap() {
  const Presence self = presence();
  beginHold();
  // A press listener may have destroyed the button, and endHold would then touch freed members.
  if (self.here()) endHold(true);
}

void UiButton::dropHolds() {
  if (holders_ == 0) return;
  // Folds all holds into one, so endHold runs the release listeners once: 3 becomes 1, then 0.
  holders_ = 1;
  endHold(false);
}

} // namespace dr
