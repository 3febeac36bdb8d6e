#pragma once
// The one text form of a date-time, independent of locale: "YYYY-MM-DD HH:MM:SS", e.g.
// "2026-12-23 10:00:00". Used for dates kept in the profile and for script commands such as
// `now "2026-12-23 10:00:00"`. Writing then reading gives back the same second.

#include "engine/platform/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace dr {

// Exactly 19 characters for a valid value; an invalid value gives text parseDateTime rejects.
std::string formatDateTime(const DateTime& t);

// Strict: nullopt for empty text, wrong length or separators, non-digits, surrounding spaces or
// trailing junk, and impossible dates or times (month 13, 31 April, 29 February of a common year,
// 24:00:00, second 60). Never throws.
std::optional<DateTime> parseDateTime(std::string_view text);

} // namespace dr
