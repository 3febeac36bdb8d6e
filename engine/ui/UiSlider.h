#pragma once
// A horizontal slider: a track, a warm fill up to the value and a round knob. Dragging a pointer on it
// sets the value from the pointer's position along the track (left = min, right = max). The value is
// kept in [min, max] (NaN is refused) and rounded when whole numbers are asked for; change listeners
// receive the new value only when it actually changes.

#include "engine/ui/UiElement.h"
#include "engine/ui/UiPalette.h"

#include <functional>
#include <vector>

namespace dr {

struct SliderLook {
  Vec4 trackColour = palette::kTrack;
  Vec4 fillColour = palette::kSunOrange;
  Vec4 knobColour = palette::kCream;
  Vec4 borderColour = palette::kDarkBrown;
  bool knob = true; // false: a plain bar (a health bar that is not for dragging)
};

class UiSlider : public UiElement {
public:
  using Listener = std::function<void(float)>;

  UiSlider() = default;
  UiSlider(float minValue, float maxValue, float value);
  std::string_view className() const override { return "UiSlider"; }
  UiKind kind() const override { return UiKind::Slider; }
  void inspect(Inspector& in) override;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // A reversed range is put in order; the value is clamped into the new range (notifying).
  void setRange(float minValue, float maxValue);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);

  float value() const;
  // Clamps (and rounds); returns false for NaN. Listeners run when the value changed and `notify`.
  bool setValue(float v, bool notify = true);
  // Position of the value in the range, 0..1 (0 for an empty range).
  float fraction() const;
  void setFraction(float f, bool notify = true) { setValue(min_ + (max_ - min_) * f, notify); }

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool takesInput() const { return interactable_ && isActiveAndEnabled() && onScreen(); }

  void whenChanged(Listener fn) { changed_.push_back(std::move(fn)); }
  void clearListeners() { changed_.clear(); }

  const SliderLook& look() const { return look_; }
  SliderLook& look() { return look_; }

  bool dragging() const { return dragging_; }
  void setDragging(bool on) { dragging_ = on; } // UiSystem use

private:
  float shaped(float v) const;

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f; // written through the inspector too, so read through value()
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  bool dragging_ = false;
  SliderLook look_;
  std::vector<Listener> changed_;
};

} // namespace dr
