#pragma once
// An on/off box with a tick; a tap flips it. The box is a square as tall as the rectangle at its left
// end; a label is an ordinary UiText child placed beside it. Change listeners receive the new state
// only when it actually changes.

#include "engine/ui/UiElement.h"
#include "engine/ui/UiPalette.h"

#include <functional>
#include <vector>

namespace dr {

struct ToggleLook {
  Vec4 boxColour = palette::kCream;
  Vec4 tickColour = palette::kDesertRed;
  Vec4 borderColour = palette::kDarkBrown;
};

class UiToggle : public UiElement {
public:
  using Listener = std::function<void(bool)>;

  explicit UiToggle(bool on = false) : on_(on) {}
  std::string_view className() const override { return "UiToggle"; }
  UiKind kind() const override { return UiKind::Toggle; }
  void inspect(Inspector& in) override;

  bool isOn() const { return on_; }
  void setOn(bool on, bool notify = true);
  void flip() { setOn(!on_); }

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool takesInput() const { return interactable_ && isActiveAndEnabled() && onScreen(); }

  void whenChanged(Listener fn) { changed_.push_back(std::move(fn)); }
  void clearListeners() { changed_.clear(); }

  const ToggleLook& look() const { return look_; }
  ToggleLook& look() { return look_; }

private:
  bool on_ = false;
  bool interactable_ = true;
  ToggleLook look_;
  std::vector<Listener> changed_;
};

} // namespace dr
