/*
 * Translates between keys and their names. One table, indexed by the enum value, serves both
 * directions and the name list, while a second adds extra spellings that are accepted on lookup
 * but not returned as names.
 */
#include "engine/input/Key.h"

#include "engine/input/NameMatch.h"

#include <array>
#include <utility>

namespace dr {

namespace {

// Must follow the order of Key: Left has the value 5 and its name sits at index 5. A key added
// without a name here would leave a null pointer at the end, as the array size comes from the
// enum.
constexpr std::array<const char*, kKeyCount> kNames{
    "Escape",    "Enter",      "Space",    "Tab",       "Backspace", "Left",     "Right", "Up",  "Down",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",   "RightAlt", "A",     "B",   "C",
    "D",         "E",          "F",        "G",         "H",         "I",        "J",     "K",   "L",
    "M",         "N",          "O",        "P",         "Q",         "R",        "S",     "T",   "U",
    "V",         "W",          "X",        "Y",         "Z",         "0",        "1",     "2",   "3",
    "4",         "5",          "6",        "7",         "8",         "9",        "F1",    "F2",  "F3",
    "F4",        "F5",         "F6",       "F7",        "F8",        "F9",       "F10",   "F11", "F12",
    "MouseLeft", "MouseRight"};

constexpr std::pair<const char*, Key> kAliases[] = {
    {"Esc", Key::Escape},     {"Back", Key::Escape},          {"Return", Key::Enter},
    {"LeftArrow", Key::Left}, {"RightArrow", Key::Right},     {"UpArrow", Key::Up},
    {"DownArrow", Key::Down}, {"LeftControl", Key::LeftCtrl}, {"RightControl", Key::RightCtrl},
    {"Digit0", Key::Digit0},  {"Digit1", Key::Digit1},        {"Digit2", Key::Digit2},
    {"Digit3", Key::Digit3},  {"Digit4", Key::Digit4},        {"Digit5", Key::Digit5},
    {"Digit6", Key::Digit6},  {"Digit7", Key::Digit7},        {"Digit8", Key::Digit8},
    {"Digit9", Key::Digit9},
};

} // namespace

const char* keyName(Key key) {
  // A negative value turns into a huge index, so the one comparison below covers both ends of the
  // range.
  const auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : "?";
}

std::optional<Key> keyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (sameIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
  // Tried after the main table, so a canonical name wins over an alias.
  for (const auto& [alias, key] : kAliases)
    if (sameIgnoringCase(name, alias)) return key;
  return std::nullopt;
}

const std::vector<std::string>& keyNames() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::string> names(kNames.begin(), kNames.end());
  return names;
}

} // namespace dr
