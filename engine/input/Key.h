#pragma once
// The keys the engine knows, independent of any window system, and their names for
// scripts. Names are matched case-insensitively; a few aliases are accepted
// ("Esc" and "Back" for Escape, "Return" for Enter, "Digit5" for 5).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

enum class Key {
  Escape,
  Enter,
  Space,
  Tab,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  LeftAlt,
  RightAlt,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  MouseLeft,
  MouseRight,
  Count // not a key: the number of keys
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The canonical name: "Escape", "Left", "Space", "Z", "5", "F11", "MouseLeft".
const char* keyName(Key key);
// std::nullopt for a name no key has.
std::optional<Key> keyFromName(std::string_view name);
// Canonical names of every key, in enum order (for error messages and help).
const std::vector<std::string>& keyNames();

} // namespace dr
