/*
 * Builds store links and passes them to the platform's URL opener.
 */
#include "game/ads/StoreLink.h"

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"

#include <cstdio>

namespace dr::game {

std::string StoreLink::pageFor(const std::string& packageName) {
  std::string url = "market://details?id=";
  for (unsigned char c : packageName) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-' || c == '~';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      // Room for a percent sign, two hex digits and the terminator: a space becomes %20. The
      // unsigned loop variable keeps bytes from 0x80 up at two digits.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      url += escaped;
    }
  }
  return url;
}

bool StoreLink::open(Engine& engine, const std::string& url) {
  engine.log().info("open link " + url);
  UrlOpener* opener = engine.services().urls;
  // Without an opener the result is false.
  return opener && opener->open(url);
}

} // namespace dr::game
