/*
 * Picks a folder from the environment and a name from the local clock. The image itself is not
 * created here, so a name is known to be free only at the moment of the check.
 */
#include "app/ScreenshotPath.h"

#include <cstdlib>
#include <system_error>

namespace dr::app {

namespace fs = std::filesystem;

std::string freeScreenshotName(const fs::path& dir, const std::tm& when) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
  const std::string stem = std::string("dustriders-") + stamp;
  fs::path path = dir / (stem + ".png");
  std::error_code ec;
  // Links are not followed, so a dangling one counts as taken; a status that cannot be read ends
  // the search.
  for (int n = 2; fs::exists(fs::symlink_status(path, ec)); ++n)
    path = dir / (stem + "-" + std::to_string(n) + ".png");
  return path.string();
}

std::string screenshotPath() {
  const char* home = std::getenv("HOME");
  fs::path dir = home ? fs::path(home) / "Pictures" : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is passed over.
    dir = (data && *data == '/') ? fs::path(data) / "dustriders"
                                 : fs::path(home ? home : ".") / ".local/share/dustriders";
    dir /= "screenshots";
    fs::create_directories(dir, ec);
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return freeScreenshotName(dir, local);
}

} // namespace dr::app
