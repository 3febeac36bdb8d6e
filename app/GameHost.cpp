#include "app/GameHost.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/ExitSaver.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SystemClock.h"
#include "game/core/GameClasses.h"

#include <cstdio>

namespace dr::app {

int runGame(const AppOptions& options) {
  ExitSaver exitSaver;
  SystemClock clock;
  const std::string path = options.profile.empty() ? SettingsStore::defaultProfilePath() : options.profile;
  SettingsStore store(path, clock);
  if (!store.openReport().empty()) std::fprintf(stderr, "dustriders: %s\n", store.openReport().c_str());

  ClassRegistry classes;
  game::registerGameClasses(classes);
  classes.resetAll();

  Engine engine;
  engine.seed(options.seed);
  engine.services().store = &store;
  engine.services().clock = &clock;

  const int frames = options.frames < 0 ? 60 : options.frames;
  for (int i = 0; i < frames && !exitSaver.exitRequested(); ++i) engine.runFrame();

  std::printf("dustriders: ran %llu frames (%.2f s of game time), profile %s\n",
              static_cast<unsigned long long>(engine.time().frameCount()), engine.time().gameTime(),
              store.isPersistent() ? store.path().c_str() : "in memory");
  if (!exitSaver.finish(store)) {
    std::fprintf(stderr, "dustriders: could not save the profile: %s\n", store.lastError().c_str());
    return 1;
  }
  return 0;
}

} // namespace dr::app
