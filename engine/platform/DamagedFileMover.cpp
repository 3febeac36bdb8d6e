/*
 * Gives a damaged file and its SQLite companions a new shared name in the same directory. A free
 * name is found first, then the main file is renamed, and the companions follow only once that has
 * worked.
 */
#include "engine/platform/DamagedFileMover.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace dr {

namespace fs = std::filesystem;

namespace {

const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

// A name counts as taken when a companion of it exists too, since the later renames could replace
// a leftover "-wal" of an earlier rescue. symlink_status does not follow links, so a dangling link
// also counts.
bool nameTaken(const std::string& base) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(base, ec))) return true;
  for (const char* suffix : kCompanions)
    if (fs::exists(fs::symlink_status(base + suffix, ec))) return true;
  return false;
}

} // namespace

std::optional<MovedAside> moveDamagedFileAside(const std::string& path, const DateTime& when,
                                               std::string& error) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.year, when.month, when.day, when.hour,
                when.minute, when.second);
  const std::string stem = path + ".damaged-" + stamp;
  std::string target = stem;
  for (int counter = 1; nameTaken(target); ++counter) target = stem + "-" + std::to_string(counter);

  std::error_code ec;
  fs::rename(path, target, ec);
  // Returning here, before any companion is touched, keeps the old file and its journals together.
  if (ec) {
    error = "cannot move " + path + " to " + target + ": " + ec.message();
    return std::nullopt;
  }
  for (const char* suffix : kCompanions) {
    const std::string companion = path + suffix;
    if (!fs::exists(fs::symlink_status(companion, ec))) continue;
    fs::rename(companion, target + suffix, ec);
    if (ec) {
      // The main file is already aside; a companion left behind would be replayed into the fresh
      // profile, so removing it is the lesser loss.
      fs::remove(companion, ec);
    }
  }
  return MovedAside{target};
}

} // namespace dr
