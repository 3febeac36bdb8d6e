#include "app/HeadlessRace.h"

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/scenario/StateDump.h"
#include "engine/platform/ExitSaver.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurns.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/race/playerHealthBar.h"

#include <chrono>
#include <cstdio>

namespace dr::app {

namespace {

bool raceOver() {
  return game::shared::endlessmodeGraphics::gameMode == game::GameMode::GameOver ||
         game::shared::endlessmodeGraphics::gameMode == game::GameMode::LevelComplete;
}

void progressLine(GameSession& session, int level) {
  const SceneObject* bike = session.engine().findWithTag("Player");
  const float z = bike ? bike->transform().position().z : 0.0f;
  std::fprintf(stderr, "\rlevel %2d  left %7.1f  %5.1f km/h  z %7.1f  cash %7d  %-13s", level,
               game::shared::playerHealthBar::Remainingdistance,
               game::shared::heavyBikeTurns::speed_now * 7.5f, z, session.store().getInt(game::keys::cash),
               game::shared::endlessmodeGraphics::gameMode.name().c_str());
  std::fflush(stderr);
}

} // namespace

int runHeadlessRace(const AppOptions& options) {
  ExitSaver exitSaver;
  SessionOptions sessionOptions;
  sessionOptions.profile = options.profile;
  sessionOptions.settings = options.settings;
  sessionOptions.seed = options.seed;
  GameSession session(sessionOptions);
  SettingsStore& store = session.store();

  if (options.level > 0) store.setInt(game::keys::levels, options.level);
  const int level = game::selectedLevel(store);
  game::shared::bikeSelection::bikeCount = options.bike;
  const int cashBefore = store.getInt(game::keys::cash);
  if (!session.engine().loadScene("desert")) {
    std::fprintf(stderr, "dustriders: the race scene is missing from this build\n");
    return 1;
  }
  session.autopilot().enabled = options.autopilot;

  // Twenty minutes of game clock is far longer than any level takes.
  const int limit = options.frames >= 0 ? options.frames : 60 * 60 * 20;
  const auto started = std::chrono::steady_clock::now();
  auto lastLine = started - std::chrono::seconds(1);
  int frame = 0;
  for (; frame < limit && !exitSaver.exitRequested(); ++frame) {
    session.runFrame();
    if (raceOver()) break;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastLine >= std::chrono::milliseconds(500)) {
      progressLine(session, level);
      lastLine = now;
    }
  }
  progressLine(session, level);
  std::fprintf(stderr, "\n");

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double gameSeconds = session.engine().time().realTime();
  const game::GameModeState& mode = game::shared::endlessmodeGraphics::gameMode;
  std::printf("result        %s\n", mode == game::GameMode::LevelComplete ? "level complete"
                                    : mode == game::GameMode::GameOver    ? "game over"
                                                                          : "stopped");
  std::printf("level         %d on the %s\n", level, options.bike == 2 ? "Harley" : "heavy bike");
  std::printf("race time     %.1f s (%d frames, %.0fx real time)\n", gameSeconds, frame,
              wall > 0 ? gameSeconds / wall : 0.0);
  const SceneObject* bike = session.engine().findWithTag("Player");
  std::printf("distance      %.1f\n", bike ? bike->transform().position().z + 900.0f : 0.0f);
  std::printf("cash earned   %d\n", store.getInt(game::keys::cash) - cashBefore);
  std::printf("rivals down   %d\n", game::shared::endlessmodeGraphics::crashedOpponent);
  std::printf("coins         %d\n", game::shared::heavyBikeTurns::coins);

  return session.leave(exitSaver, options.dump) ? 0 : 1;
}

} // namespace dr::app
