/*
 * Picks a per-user base folder from the environment, falling back step by step.
 */
#include "engine/platform/XdgDirectory.h"

#include <cstdlib>

namespace dr {

std::filesystem::path xdgDirectory(const char* variable, const char* belowHome) {
  namespace fs = std::filesystem;
  const char* set = std::getenv(variable);
  if (set && *set && fs::path(set).is_absolute()) return set;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / belowHome;
  // With an error code, current_path returns an empty path on failure instead of throwing.
  std::error_code ec;
  return fs::current_path(ec) / belowHome;
}

} // namespace dr
