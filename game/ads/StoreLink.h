#pragma once
// Links to the store: the page of a package ("market://details?id=" and the package name, escaped so
// that it stays one query value whatever it holds), opened through the platform's URL opener.

#include <string>

namespace dr {
class Engine;
}

namespace dr::game {

class StoreLink {
public:
  // The game's own package.
  static constexpr const char* kGamePackage = "com.dustriders.game";

  static std::string pageFor(const std::string& packageName);
  // Hands `url` to the URL opener (nothing without one); logs the link either way. True when opened.
  static bool open(Engine& engine, const std::string& url);
};

} // namespace dr::game
