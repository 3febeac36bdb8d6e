#pragma once
// Marks a part of the UI that keyboard and gamepad focus moves in: a menu's canvas, or a pop-up panel
// over it. Of the scopes on screen, the topmost (the last one drawn) holds the focus, and the focus
// ring moves among the buttons below it that take input; a scope on screen without such buttons still
// holds the focus, so a loading panel keeps the menu underneath from being pressed. Names are object
// names below the scope.

#include "engine/core/Component.h"

#include <string>

namespace dr {

class UiFocusScope : public Component {
public:
  UiFocusScope() = default;
  explicit UiFocusScope(std::string first, std::string back = {})
      : firstButton(std::move(first)), backButton(std::move(back)) {}
  std::string_view className() const override { return "UiFocusScope"; }
  void inspect(Inspector& in) override;

  // Focused when the scope comes up; empty or not usable: the first button in drawing order.
  std::string firstButton;
  // Pressed by the back key (Escape, gamepad B); empty: the back key is left to the game.
  std::string backButton;
};

} // namespace dr
