// Autopilot races with rivals, headless: where the rivals ride against the player along the road,
// that a seed fixes the race, and what the race leaves in the profile.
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
  float lowest = 1e9f, highest = -1e9f; // rival z − player z while it races
  float longestAway = 0.0f;             // seconds in a row more than kAway off the player's z
};

constexpr float kAway = 20.0f;
// The longest a racing rival may be away: reset 100 behind at a standstill, it is level in about
// 7 s (RacerSpeedTest), and a rival entering 30 ahead drops back in under 4 s. A rival that ran
// into a lane car restarts from a standstill while the player rides on: it drops about 12 further
// back while it gets going, and takes a little longer to come level.
constexpr float kRespawnSeconds = 9.0f;
constexpr float kFarthestBack = -113.0f;

Band rideAndMeasure(int level, int seconds) {
  GameSession session({});
  session.store().setInt(game::keys::levels, level);
  EXPECT_TRUE(session.engine().loadScene("desert"));
  session.autopilot().enabled = true;
  Band band;
  float away[2] = {0.0f, 0.0f};
  float sinceBoost = kRespawnSeconds; // seconds since the last boost ended
  for (int frame = 0; frame < seconds * 60; ++frame) {
    session.runFrame();
    if (game::shared::endlessmodeGraphics::gameMode != game::GameMode::Idle) continue;
    SceneObject* bike = session.engine().findWithTag("Player");
    if (!bike) continue;
    // A boost (the boost pickup) carries the player away faster than any rival rides: the band
    // counts again once the rivals have had time to come back after it.
    sinceBoost = game::shared::heavyBikeTurns::boostbool ? 0.0f : sinceBoost + 1.0f / 60.0f;
    if (sinceBoost < kRespawnSeconds) {
      away[0] = away[1] = 0.0f;
      continue;
    }
    const Vec3 p = bike->transform().position();
    int seat = 0;
    for (const char* name : {"opponentFatguyBike", "heavybike endless"}) {
      SceneObject* rival = session.engine().find(name);
      float& gone = away[seat++];
      const auto* racer = rival ? rival->get<game::RivalRacer>() : nullptr;
      // Parked or crashed it is out of the race until its return.
      if (!racer || !racer->followsPlayer() || racer->crashed()) {
        gone = 0.0f;
        continue;
      }
      const float dz = rival->transform().position().z - p.z;
      band.lowest = std::min(band.lowest, dz);
      band.highest = std::max(band.highest, dz);
      gone = std::abs(dz) > kAway ? gone + 1.0f / 60.0f : 0.0f;
      band.longestAway = std::max(band.longestAway, gone);
    }
  }
  return band;
}

class RivalBand : public ::testing::TestWithParam<int> {};

TEST_P(RivalBand, RivalsStayNearThePlayerOverAMinute) {
  const int level = GetParam();
  const Band band = rideAndMeasure(level, 60);
  std::printf("level %d: rival z - player z from %.1f to %.1f, at most %.1f s more than %.0f away\n", level,
              band.lowest, band.highest, band.longestAway, kAway);
  EXPECT_LE(band.longestAway, kRespawnSeconds);
  EXPECT_GE(band.lowest, kFarthestBack); // never much further back than its reset
  EXPECT_LE(band.highest, 130.5f);       // never further ahead than the 170 / 130 rule allows
}

INSTANTIATE_TEST_SUITE_P(BothRivals, RivalBand, ::testing::Values(3, 7, 14));

nlohmann::json raceDump(int level, int frames) {
  GameSession session({});
  session.store().setInt(game::keys::levels, level);
  EXPECT_TRUE(session.engine().loadScene("desert"));
  session.autopilot().enabled = true;
  session.runFrames(frames);
  return dumpState(session);
}

} // namespace

TEST(RivalRace, TheSameSeedGivesTheSameRace) {
  const nlohmann::json first = raceDump(7, 60 * 40);
  const nlohmann::json second = raceDump(7, 60 * 40);
  ASSERT_TRUE(first.contains("rivals"));
  EXPECT_EQ(first["rivals"], second["rivals"]);
  EXPECT_EQ(first, second);
}

// The autopilot strikes the rivals beside it: on level 3 it knocks some off, and the counters of
// those knock-outs are in the profile when the race is over.
TEST(RivalRace, KnockOutsOfTheRaceAreInTheProfile) {
  GameSession session({});
  session.store().setInt(game::keys::levels, 3);
  ASSERT_TRUE(session.engine().loadScene("desert"));
  session.autopilot().enabled = true;
  for (int frame = 0;
       frame < 60 * 120 && game::shared::endlessmodeGraphics::gameMode != game::GameMode::LevelComplete;
       ++frame)
    session.runFrame();
  ASSERT_EQ(game::shared::endlessmodeGraphics::gameMode, game::GameMode::LevelComplete);
  const int down = game::shared::endlessmodeGraphics::crashedOpponent;
  EXPECT_GT(down, 0);
  EXPECT_EQ(session.store().getInt(game::keys::totalOpponentCrashed), down);
}
