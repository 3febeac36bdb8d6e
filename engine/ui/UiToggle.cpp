/*
 * Changes the toggle's state and, unless told not to, runs its listeners with the new value.
 */
#include "engine/ui/UiToggle.h"

namespace dr {

void UiToggle::inspect(Inspector& in) {
  in.field("isOn", &on_);
  in.field("interactable", &interactable_);
}

void UiToggle::setOn(bool on, bool notify) {
  if (on_ == on) return;
  on_ = on;
  if (!notify || changed_.empty()) return;
  // A copy, because a listener may add or clear listeners while the loop runs; presence() ends it
  // once the toggle is gone.
  const std::vector<Listener> calls = changed_;
  const Presence self = presence();
  for (const Listener& fn : calls) {
    if (fn) fn(on);
    if (!self.here()) break;
  }
}

} // namespace dr
