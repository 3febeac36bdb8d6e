/*
 * Keeps a number within a range and tells listeners when it moves. Range and rounding changes pass
 * the stored value through setValue() again, so they notify too; value() shapes once more on
 * reading.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

namespace dr {

UiSlider::UiSlider(float minValue, float maxValue, float value) {
  setRange(minValue, maxValue);
  setValue(value, false);
}

void UiSlider::inspect(Inspector& in) {
  in.field("value", &value_);
  in.field("interactable", &interactable_);
}

float UiSlider::shaped(float v) const {
  // Clamping comes last, so the range wins over rounding: with whole numbers in 0..2.5, 2.9 rounds
  // to 3 and comes back as 2.5.
  if (wholeNumbers_) v = std::nearbyint(v);
  return std::clamp(v, min_, max_);
}

void UiSlider::setRange(float minValue, float maxValue) {
  if (std::isnan(minValue) || std::isnan(maxValue)) return;
  min_ = std::min(minValue, maxValue);
  max_ = std::max(minValue, maxValue);
  setValue(value_);
}

void UiSlider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  setValue(value_);
}

float UiSlider::value() const { return std::isnan(value_) ? min_ : shaped(value_); }

bool UiSlider::setValue(float v, bool notify) {
  if (std::isnan(v)) return false;
  const float before = value_;
  value_ = shaped(v);
  if (!notify || value_ == before || changed_.empty()) return true;
  // A listener may add or clear listeners, set the slider again or destroy it. Hence the copied
  // list, the value held in a local and the presence check after each call.
  const std::vector<Listener> calls = changed_;
  const Presence self = presence();
  const float now = value_;
  for (const Listener& fn : calls) {
    if (fn) fn(now);
    if (!self.here()) break;
  }
  return true;
}

float UiSlider::fraction() const { return max_ > min_ ? (value() - min_) / (max_ - min_) : 0.0f; }

} // namespace dr
