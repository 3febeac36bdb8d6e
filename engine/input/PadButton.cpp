/*
 * Translates between controller buttons and their names through one table indexed by the enum
 * value. Lookup by name scans the same table without regard to case, so a name that padButtonName
 * gives for a valid button leads back to that button.
 */
#include "engine/input/PadButton.h"

#include "engine/input/NameMatch.h"

#include <array>

namespace dr {

namespace {

// Must follow the order of PadButton: Start has the value 6 and sits at index 6. An entry out of
// place would mislabel buttons in both directions.
constexpr std::array<const char*, kPadButtonCount> kNames{"A",
                                                          "B",
                                                          "X",
                                                          "Y",
                                                          "Back",
                                                          "Guide",
                                                          "Start",
                                                          "LeftStick",
                                                          "RightStick",
                                                          "LeftShoulder",
                                                          "RightShoulder",
                                                          "DpadUp",
                                                          "DpadDown",
                                                          "DpadLeft",
                                                          "DpadRight"};

} // namespace

const char* padButtonName(PadButton button) {
  // The unsigned cast makes a negative value fail the size test as well, and the result is then
  // "?".
  const auto i = static_cast<std::size_t>(button);
  return i < kNames.size() ? kNames[i] : "?";
}

std::optional<PadButton> padButtonFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (sameIgnoringCase(name, kNames[i])) return static_cast<PadButton>(i);
  return std::nullopt;
}

const std::vector<std::string>& padButtonNames() {
  // Created once, on the first call; callers share this one list.
  static const std::vector<std::string> names(kNames.begin(), kNames.end());
  return names;
}

} // namespace dr
