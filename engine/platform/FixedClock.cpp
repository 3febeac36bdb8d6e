/*
 * Sets the hand-driven clock from a value or from text, checking either before the stored time is
 * replaced.
 */
#include "engine/platform/FixedClock.h"

#include "engine/platform/DateText.h"

namespace dr {

bool FixedClock::set(const DateTime& t) {
  if (!t.isValid()) return false;
  now_ = t;
  return true;
}

bool FixedClock::set(std::string_view text) {
  const auto parsed = parseDateTime(text);
  if (!parsed) return false;
  now_ = *parsed;
  return true;
}

} // namespace dr
