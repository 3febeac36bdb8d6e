/*
 * Settles the profile path once, locks that same path, and words a refused lock for the player.
 */
#include "app/ProfileClaim.h"

#include "engine/platform/SettingsStore.h"

#include <cstdio>

namespace dr::app {

// path_ is declared before lock_, so it is already resolved when the lock is taken on it.
ProfileClaim::ProfileClaim(const std::string& option)
    : path_(option.empty() ? SettingsStore::defaultProfilePath() : option), lock_(path_) {}

std::string ProfileClaim::refusal() const {
  if (!refused()) return "";
  return lock_.refusal() + " Close that game first, or play on a throwaway profile (:memory:).";
}

bool ProfileClaim::tellIfRefused() const {
  if (!refused()) return false;
  std::fprintf(stderr, "dustriders: %s\n", refusal().c_str());
  return true;
}

} // namespace dr::app
