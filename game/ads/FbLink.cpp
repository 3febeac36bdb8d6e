/*
 * Asks the app bridge first; with no bridge, or when the launch reports false, StoreLink opens the
 * package's store page instead.
 */
#include "game/ads/FbLink.h"

#include "engine/core/Engine.h"
#include "engine/platform/AppBridge.h"
#include "game/ads/StoreLink.h"

namespace dr::game {

void FbLink::inspect(Inspector& in) {
  DR_FIELD(in, package_name);
  DR_OPERATION(in, openApp);
}

void FbLink::openApp() {
  AppBridge* apps = engine().services().apps;
  if (apps && apps->launchApp(package_name)) return;
  StoreLink::open(engine(), StoreLink::pageFor(package_name));
}

} // namespace dr::game
