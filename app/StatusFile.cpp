/*
 * Throttles by step count, then moves the partial file into place only once its flush has
 * succeeded.
 */
#include "app/StatusFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace dr::app {

bool StatusFile::update(std::int64_t steps, const std::string& scene, const std::string& focus, bool force) {
  // After a write at step 10, unforced calls for steps 11 to 14 return true without writing.
  if (!force && written_ >= 0 && steps - written_ < kEverySteps) return true;
  written_ = steps;
  const std::string partial = path_ + ".partial";
  {
    std::ofstream out(partial, std::ios::out | std::ios::trunc);
    out << "steps " << steps << "\nscene " << scene << "\nfocus " << (focus.empty() ? "-" : focus) << "\n";
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, path_, error);
  return !error;
}

} // namespace dr::app
