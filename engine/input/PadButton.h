#pragma once
// The buttons of a game controller, independent of any window system, and their names for
// settings files and scripts (matched case-insensitively). The layout is the common one: A at the
// bottom of the four face buttons, B on the right, X on the left, Y on top.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count // not a button: the number of buttons
};

inline constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);

// "A", "Start", "LeftShoulder", "DpadLeft".
const char* padButtonName(PadButton button);
// std::nullopt for a name no button has.
std::optional<PadButton> padButtonFromName(std::string_view name);
const std::vector<std::string>& padButtonNames();

} // namespace dr
