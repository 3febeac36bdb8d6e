#pragma once
// Launching another installed app by its package name. A desktop knows no installed apps, so its
// bridge always answers "not installed" and the caller falls back to the app's store page.

#include <string>

namespace dr {

class AppBridge {
public:
  virtual ~AppBridge() = default;
  // True when the app was found and started.
  virtual bool launchApp(const std::string& packageName) = 0;
};

class DesktopAppBridge final : public AppBridge {
public:
  bool launchApp(const std::string&) override { return false; }
};

} // namespace dr
