/*
 * Moves dates between the settings store and callers as text, leaving the judgement of validity to
 * parseDateTime.
 */
#include "engine/platform/StoredDate.h"

#include "engine/platform/DateText.h"

namespace dr {

std::optional<DateTime> readDate(const SettingsStore& store, const std::string& key) {
  return parseDateTime(store.getString(key));
}

void writeDate(SettingsStore& store, const std::string& key, const DateTime& t) {
  store.setString(key, formatDateTime(t));
}

} // namespace dr
