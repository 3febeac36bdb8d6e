/*
 * Plays one race without a window, as fast as the machine allows, and prints a report of how it
 * went. It claims the profile, builds a session on it, loads the race scene and runs frames until
 * the race ends, the frame limit is reached or an exit is requested. Progress goes to stderr and
 * the report to stdout, so the report can be redirected alone. Results come from the store, the
 * live scene and the game's shared statics, and the session is left last, which yields the exit
 * code.
 */
#include "app/HeadlessRace.h"

#include "app/AttackerReport.h"
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/ProfileClaim.h"
#include "app/RoadTally.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/ExitSaver.h"
#include "game/combat/weaponAI.h"
#include "game/content/LevelTable.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurns.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/race/playerHealthBar.h"
#include "game/track/desertTrack.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace dr::app {

namespace {

bool raceOver() {
  return game::shared::endlessmodeGraphics::gameMode == game::GameMode::GameOver ||
         game::shared::endlessmodeGraphics::gameMode == game::GameMode::LevelComplete;
}

// The race state in words.
const char* stateName() {
  // Any mode not named below reads as "starting".
  const game::GameModeState& mode = game::shared::endlessmodeGraphics::gameMode;
  if (mode == game::GameMode::Idle) return "racing";
  if (mode == game::GameMode::Pause) return "paused";
  if (mode == game::GameMode::Revival) return "revival";
  if (mode == game::GameMode::GameOver) return "game over";
  if (mode == game::GameMode::LevelComplete) return "level complete";
  return "starting";
}

// Where the player's bike is on the level's road, in metres (one engine unit is a metre).
struct Progress {
  float ridden = 0.0f; // from the start of the track
  float toGo = 0.0f;   // to the finish marker, 0 once past it
  float kmh = 0.0f;    // as the HUD shows it
};

Progress progressOf(GameSession& session, int level) {
  Progress p;
  const float finish = game::levels::finishZ(level);
  const SceneObject* bike = session.engine().findWithTag("Player");
  // With no bike in the scene the start of the track stands in, which gives 0 m ridden and the
  // full distance to go.
  const float z = bike ? bike->transform().position().z : game::levels::kTrackStartZ;
  p.ridden = std::max(0.0f, z - game::levels::kTrackStartZ);
  // On a track 1000 m long, a bike 1040 m from the start has ridden 1040 m and has 0 to go.
  p.toGo = std::max(0.0f, finish - z);
  // The length of the whole velocity vector, so sideways and vertical movement count as speed too.
  if (const RigidBody* body = bike ? bike->get<RigidBody>() : nullptr)
    p.kmh = glm::length(body->velocity()) * game::playerHealthBar::kSpeedFactor;
  return p;
}

void progressLine(GameSession& session, int level, int frame) {
  const Progress p = progressOf(session, level);
  // The carriage return redraws the same terminal line. Fixed widths let a shorter value cover a
  // longer one; 14 is the length of "level complete", the longest state. The caller ends the line.
  std::fprintf(stderr,
               "\rlevel %2d  frame %6d  ridden %6.0f m  to go %6.0f m  speed %4.0f km/h  cash %10d  %-14s",
               level, frame, p.ridden, p.toGo, p.kmh, session.store().getInt(game::keys::cash), stateName());
  std::fflush(stderr);
}

// What a goal that needs more than the finish stood at (a goal nobody can work towards yet reads
// as met: the cars to destroy are set by the weapons, the jeep comes with the attackers).
std::string goalState(int level) {
  using game::levels::Goal;
  const Goal goal = game::levels::row(level).goal;
  if (goal == Goal::HuntCars)
    return " (target cars left: " + std::to_string(game::shared::weaponAI::noOfCarsHit) + ")";
  if (goal == Goal::DestroyJeep) {
    // The track, its jeep and the jeep's target component may each be absent, and all three cases
    // read as no jeep in the race.
    const game::desertTrack* track = game::desertTrack::instance;
    const auto* jeep = track && track->jeep ? track->jeep->get<game::JeepTarget>() : nullptr;
    if (!jeep) return " (no jeep in the race)";
    return jeep->jeepHealth() > 0
               ? " (the jeep is still on the road, health " + std::to_string(jeep->jeepHealth()) + ")"
               : " (the jeep is destroyed)";
  }
  return "";
}

} // namespace

// Returns 2 when the profile is refused, 1 when the scene cannot be loaded, and otherwise what
// leaving the session gives.
int runHeadlessRace(const AppOptions& options) {
  ProfileClaim claim(options.profile);
  if (claim.tellIfRefused()) return 2;
  // Declared before the session, so it is destroyed after it and still there for leave() at the
  // end.
  ExitSaver exitSaver;
  SessionOptions sessionOptions;
  sessionOptions.profile = claim.path();
  sessionOptions.settings = options.settings;
  sessionOptions.seed = options.seed;
  sessionOptions.ads = options.ads;
  GameSession session(sessionOptions);
  SettingsStore& store = session.store();

  // The command line's level is for this run only: the profile keeps the player's own choice.
  if (options.level > 0) store.setIntForThisRun(game::keys::levels, options.level);
  // Read back through the game's own choice, so the report names the level the store selects,
  // whether it came from the command line or the profile.
  const int level = game::selectedLevel(store);
  game::shared::bikeSelection::bikeCount = options.bike;
  // Taken before the scene loads, as the starting point for the cash earned in the report.
  const int cashBefore = store.getInt(game::keys::cash);
  if (!session.engine().loadScene("desert")) {
    std::fprintf(stderr, "dustriders: the race scene is missing from this build\n");
    return 1;
  }
  session.autopilot().enabled = options.autopilot;

  // Twenty minutes of game clock is far longer than any level takes.
  const int limit = options.frames >= 0 ? options.frames : 60 * 60 * 20;
  const auto started = std::chrono::steady_clock::now();
  // Set a second back so that the first frame already prints a progress line.
  auto lastLine = started - std::chrono::seconds(1);
  int frame = 0;
  // A requested exit is noticed between frames, so the current one is finished and the report and
  // the save below still happen.
  while (frame < limit && !exitSaver.exitRequested()) {
    session.runFrame();
    ++frame;
    // Checked after counting, so the frame that ends the race is included in the total.
    if (raceOver()) break;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastLine >= std::chrono::milliseconds(500)) {
      progressLine(session, level, frame);
      lastLine = now;
    }
  }
  // The last line printed may be up to half a second old, so the final state is written once more.
  progressLine(session, level, frame);
  std::fprintf(stderr, "\n");

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double gameSeconds = session.engine().time().realTime();
  const Progress p = progressOf(session, level);
  const int signal = exitSaver.signalNumber();
  // A finished race wins over a signal that arrived during its last frame; the frame count is
  // named only when neither applies.
  std::string result = raceOver() ? stateName()
                       : signal   ? std::string("stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM")
                                  : "stopped after " + std::to_string(frame) + " frames";
  std::printf("result        %s\n", result.c_str());
  std::printf("level         %d on the %s\n", level, options.bike == 2 ? "Harley" : "heavy bike");
  std::printf("goal          %s%s\n", game::levels::goalText(level).c_str(), goalState(level).c_str());
  // The factor is game time over wall time: 180 s of race played in 3 s reads as 60x. A wall time
  // of 0 prints 0 instead of dividing by it.
  std::printf("race time     %.1f s of game clock, %d frames (%.0fx real time)\n", gameSeconds, frame,
              wall > 0 ? gameSeconds / wall : 0.0);
  std::printf("distance      %.0f m ridden, %.0f m to the finish\n", p.ridden, p.toGo);
  // Wallet now less wallet before, so it goes negative when the race spent more than it brought
  // in.
  std::printf("cash earned   %d (wallet %d)\n", store.getInt(game::keys::cash) - cashBefore,
              store.getInt(game::keys::cash));
  std::printf("rivals down   %d\n", game::shared::endlessmodeGraphics::crashedOpponent);
  std::printf("coins         %d\n", game::shared::heavyBikeTurns::coins);
  // Without a bike, or without weapons on it, the line is left out instead of showing zeros.
  if (const SceneObject* bike = session.engine().findWithTag("Player"))
    if (const auto* w = bike->get<game::weaponAI>())
      std::printf(
          "weapons       %d shots fired, %d hits, %d missiles, %d melee hits, %d target cars destroyed\n",
          w->shotsFired, w->shotHits, w->missilesFired, w->meleeHits, w->carsDestroyed);
  if (options.autopilot) {
    const WeaponPilot& pilot = session.autopilot().weapons();
    std::printf(
        "autopilot     %d swings, %d shots, %d boosts, %d supply panels closed, %d videos for bullets\n",
        pilot.swings, pilot.shots, pilot.boosts, pilot.panelsClosed, pilot.videosWatched);
  }
  std::printf("stocks        ammos %d, missiles %d, boosts %d, shields %d\n", store.getInt(game::keys::ammos),
              store.getInt(game::keys::missile), store.getInt(game::keys::boosts),
              store.getInt(game::keys::shields));
  // One output line for each string in the report, and none when it is empty.
  for (const std::string& line : attackerReport(session.engine()))
    std::printf("attackers     %s\n", line.c_str());
  const RoadTally road = roadTally(session.engine());
  std::printf("pickups       %d (%s)\n", road.pickups, road.pickupKinds.c_str());
  std::printf("cars down     %d of %d on the road\n", road.carsWrecked, road.cars);

  // Has to come before the lines below, which ask the store whether writes are still pending after
  // the session has been left.
  const int exitCode = session.leave(exitSaver, options.dump);
  // The in-memory store is tested first, so that it reads as a choice and not as a failed save.
  // For a file, one write still pending is enough to report it as not saved.
  const std::string where = store.path() == ":memory:"                           ? "in memory, not kept"
                            : !store.isPersistent() || store.pendingWriteCount() ? "NOT saved (see above)"
                                                                                 : "saved to " + store.path();
  std::printf("profile       %s\n", where.c_str());
  return exitCode;
}

} // namespace dr::app
