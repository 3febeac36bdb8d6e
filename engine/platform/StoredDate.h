#pragma once
// Dates kept in the profile, as text in the form of DateText.h.

#include "engine/platform/DateTime.h"
#include "engine/platform/SettingsStore.h"

#include <optional>
#include <string>

namespace dr {

// nullopt both when the key is absent and when its text is not a valid date-time (or the key holds
// another kind): callers apply their own rule for a missing date.
std::optional<DateTime> readDate(const SettingsStore& store, const std::string& key);

// A pending write like any other; the caller saves.
void writeDate(SettingsStore& store, const std::string& key, const DateTime& t);

} // namespace dr
