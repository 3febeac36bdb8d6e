// Autopilot races with rivals, headless: where the rivals ride against the player along the road,
// and that a seed fixes the race.
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/scenario/StateDump.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace dr;
using namespace dr::app;

namespace {

struct Band {
  float lowest = 1e9f, highest = -1e9f; // rival z − player z over the race, racing only
  float longestAway = 0.0f;             // seconds in a row more than 20 off the player's z
};

Band rideAndMeasure(int level, int seconds, bool trace) {
  GameSession session({});
  session.store().setInt(game::keys::levels, level);
  EXPECT_TRUE(session.engine().loadScene("desert"));
  session.autopilot().enabled = true;
  Band band;
  float away[2] = {0.0f, 0.0f};
  for (int frame = 0; frame < seconds * 60; ++frame) {
    session.runFrame();
    if (game::shared::endlessmodeGraphics::gameMode != game::GameMode::Idle) continue;
    SceneObject* bike = session.engine().findWithTag("Player");
    if (!bike) continue;
    const Vec3 p = bike->transform().position();
    int i = 0;
    for (const char* name : {"opponentFatguyBike", "heavybike endless"}) {
      SceneObject* rival = session.engine().find(name);
      const int seat = i++;
      if (!rival) continue;
      const auto* racer = rival->get<game::RivalRacer>();
      const Vec3 q = rival->transform().position();
      if (trace && frame % 60 == 0)
        std::printf("t %3d  %s  dz %7.2f  dx %5.2f  v %5.1f  %s%s\n", frame / 60, name, q.z - p.z, q.x - p.x,
                    racer->status().speed, racer->followsPlayer() ? "follows" : "parked",
                    racer->crashed() ? " crashed" : "");
      if (frame < 60 * 6 || !racer->followsPlayer() || racer->crashed()) {
        away[seat] = 0.0f;
        continue;
      }
      const float dz = q.z - p.z;
      band.lowest = std::min(band.lowest, dz);
      band.highest = std::max(band.highest, dz);
      away[seat] = std::abs(dz) > 20.0f ? away[seat] + 1.0f / 60.0f : 0.0f;
      band.longestAway = std::max(band.longestAway, away[seat]);
    }
  }
  return band;
}

} // namespace

TEST(RivalRace, TraceLevel3) { rideAndMeasure(3, 60, true); }
