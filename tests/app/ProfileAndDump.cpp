/*
 * Rebuilds the profile's entries as one JSON object and compares it as a whole with the dump's
 * store, handing back read failures and differences alike as text.
 */
#include "tests/app/ProfileAndDump.h"

#include "engine/platform/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace dr::test {

std::string profileAgainstDump(const std::string& profilePath, const std::string& dumpPath) {
  std::ifstream in(dumpPath);
  if (!in) return "no dump at " + dumpPath;
  // With exceptions off, text that does not parse comes back as a discarded value, tested next.
  const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
  if (dump.is_discarded() || !dump.contains("store")) return "the dump " + dumpPath + " has no store";
  // Starts as an object because a default json is null, which would not equal the {} of an empty
  // store.
  nlohmann::json profile = nlohmann::json::object();
  SettingsStore store(profilePath);
  if (!store.openReport().empty()) return store.openReport();
  for (const SettingEntry& e : store.entries()) {
    if (e.kind == SettingKind::Int) profile[e.key] = e.intValue;
    if (e.kind == SettingKind::Float) profile[e.key] = e.floatValue;
    if (e.kind == SettingKind::String) profile[e.key] = e.stringValue;
  }
  if (profile == dump["store"]) return "";
  return "profile " + profile.dump() + "\n   dump " + dump["store"].dump();
}

} // namespace dr::test
