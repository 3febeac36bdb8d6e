/*
 * Converts between DateTime and its fixed-width text. Parsing goes from cheap to strict: length,
 * separators, digit groups, and last DateTime::from, which decides whether that moment exists.
 */
#include "engine/platform/DateText.h"

#include <cstdio>

namespace dr {

namespace {

// Reads `count` decimal digits at `pos`; -1 when any of them is not a digit.
int digitsAt(std::string_view text, std::size_t pos, std::size_t count) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    // There is no bounds check here, so the caller must have checked the length. Testing each
    // character also refuses signs and blanks, such as "+1" or " 7".
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

} // namespace

std::string formatDateTime(const DateTime& t) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buffer;
}

std::optional<DateTime> parseDateTime(std::string_view text) {
  // This must come first, because the fixed offsets below reach up to index 18.
  if (text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const int fields[6] = {digitsAt(text, 0, 4),  digitsAt(text, 5, 2),  digitsAt(text, 8, 2),
                         digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2)};
  for (int f : fields)
    if (f < 0) return std::nullopt;
  return DateTime::from(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

} // namespace dr
