/*
 * Runs a session without a window for a fixed number of frames and turns the outcome into an exit
 * code. The profile is claimed before the session opens it, and a normal end goes through
 * GameSession::leave().
 */
#include "app/GameHost.h"

#include "app/GameSession.h"
#include "app/ProfileClaim.h"
#include "app/scenario/StateDump.h"
#include "engine/platform/ExitSaver.h"

#include <cstdio>

namespace dr::app {

int runGame(const AppOptions& options) {
  ProfileClaim claim(options.profile);
  if (claim.tellIfRefused()) return 2;
  ExitSaver exitSaver;
  SessionOptions sessionOptions;
  sessionOptions.profile = claim.path();
  sessionOptions.settings = options.settings;
  sessionOptions.seed = options.seed;
  sessionOptions.ads = options.ads;
  GameSession session(sessionOptions);
  SettingsStore& store = session.store();

  if (!options.scene.empty() && !session.engine().loadScene(options.scene)) {
    // Returns before leave(), so a mistyped scene name writes no dump.
    std::fprintf(stderr, "dustriders: no scene named \"%s\"\n", options.scene.c_str());
    return 2;
  }
  // Left out, --frames is -1 and becomes 60, one second of game time; an explicit 0 runs no frames
  // but still dumps and saves.
  const int frames = options.frames < 0 ? 60 : options.frames;
  for (int i = 0; i < frames && !exitSaver.exitRequested() && !session.engine().quitRequested(); ++i)
    session.runFrame();

  Engine& engine = session.engine();
  std::printf("dustriders: ran %llu frames (%.2f s of game time), profile %s\n",
              static_cast<unsigned long long>(engine.time().frameCount()), engine.time().gameTime(),
              store.isPersistent() ? store.path().c_str() : "in memory");
  return session.leave(exitSaver, options.dump);
}

} // namespace dr::app
