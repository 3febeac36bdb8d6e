#pragma once
// A button: a bevelled rounded face (unless hidden, when an image on the same object is the face),
// with listeners for a click (released over the button) and for the press and release of a hold
// button (steering left and right). A label is an ordinary UiText child.
//
// Presses are counted per pointer: press listeners run when the first pointer goes down on the button,
// release listeners when the last one lets go, wherever it is; click listeners run after a release
// over the button while it is still on screen and interactable. Listeners run in the order added;
// one may destroy the button, and the rest are then skipped.

#include "engine/ui/UiElement.h"
#include "engine/ui/UiPalette.h"

#include <functional>
#include <vector>

namespace dr {

enum class ButtonLook { Normal, Hovered, Pressed, Disabled };

struct ButtonFace {
  bool visible = true;
  Vec4 colour = palette::kSunOrange;
  Vec4 borderColour = palette::kDarkBrown;
  float borderWidth = 3.0f;   // reference pixels
  float cornerRadius = 20.0f; // reference pixels, at most half the height
  float depth = 7.0f;         // reference pixels of the bevel's lip and drop shadow
};

class UiButton : public UiElement {
public:
  using Listener = std::function<void()>;

  UiButton() = default;
  std::string_view className() const override { return "UiButton"; }
  UiKind kind() const override { return UiKind::Button; }
  void inspect(Inspector& in) override;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // On screen, enabled and interactable.
  bool takesInput() const { return interactable_ && isActiveAndEnabled() && onScreen(); }

  void whenClicked(Listener fn) { clicked_.push_back(std::move(fn)); }
  void whenPressed(Listener fn) { pressed_.push_back(std::move(fn)); }
  void whenReleased(Listener fn) { released_.push_back(std::move(fn)); }
  void clearListeners();

  const ButtonFace& face() const { return face_; }
  ButtonFace& face() { return face_; }

  bool held() const { return holders_ > 0; }
  bool hovered() const { return hovered_; }
  ButtonLook look() const;

  // --- UiSystem use ---
  // A pointer went down on the button.
  void beginHold();
  // A pointer let go; `over` when it was still over the button. Clicks only when the button still
  // takes input.
  void endHold(bool over);
  // A whole tap at once: press, release, click (scripted input).
  void tap();
  // Every hold ends without a click (scene unload, pointers lost).
  void dropHolds();
  void setHovered(bool on) { hovered_ = on; }

private:
  // False when a listener destroyed the button.
  bool run(const std::vector<Listener>& listeners);

  bool interactable_ = true;
  ButtonFace face_;
  int holders_ = 0;
  bool hovered_ = false;
  std::vector<Listener> clicked_;
  std::vector<Listener> pressed_;
  std::vector<Listener> released_;
};

} // namespace dr
