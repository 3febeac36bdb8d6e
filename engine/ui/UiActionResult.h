#pragma once
// The answer to a scripted UI action (click by name, set a slider): done, or why not.

#include <string>

namespace dr {

struct UiActionResult {
  bool ok = false;
  std::string error; // empty when ok

  explicit operator bool() const { return ok; }
  static UiActionResult done() { return {true, {}}; }
  static UiActionResult refused(std::string why) { return {false, std::move(why)}; }
};

} // namespace dr
