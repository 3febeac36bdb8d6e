#pragma once
// Sets a damaged profile aside instead of deleting it, so the player (or we) can still rescue it.
// The file goes to "<path>.damaged-YYYYMMDD-HHMMSS", with "-1", "-2" ... appended when that name is
// taken; SQLite's companion files ("-journal", "-wal", "-shm") follow under the same new name, so a
// stale journal cannot be replayed into the fresh profile that takes the old name.

#include "engine/platform/DateTime.h"

#include <optional>
#include <string>

namespace dr {

struct MovedAside {
  std::string newPath; // where the damaged file now lives
};

// `when` stamps the new name (local time). On failure nothing has been moved, and `error` says why.
std::optional<MovedAside> moveDamagedFileAside(const std::string& path, const DateTime& when,
                                               std::string& error);

} // namespace dr
