// The autopilot's weapon hand in whole races, headless: it lands swings on the rivals alongside,
// hunts the target cars of a car-hunt level down to none, and closes the supply panel an empty
// stock opened, so that the race goes on to the finish.
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "game/combat/weaponAI.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::app;

namespace {

struct PilotRace {
  GameSession session{{}};
  explicit PilotRace(int level) {
    session.store().setInt(game::keys::levels, level);
    EXPECT_TRUE(session.engine().loadScene("desert"));
    session.autopilot().enabled = true;
    for (int frame = 0; frame < 60 * 60 * 4 && !over(); ++frame) session.runFrame();
  }
  static bool over() {
    const game::GameModeState& mode = game::shared::endlessmodeGraphics::gameMode;
    return mode == game::GameMode::GameOver || mode == game::GameMode::LevelComplete;
  }
  const game::weaponAI& weapons() { return *session.engine().findWithTag("Player")->get<game::weaponAI>(); }
  const WeaponPilot& pilot() { return session.autopilot().weapons(); }
};

TEST(WeaponPilot, SwingsAtTheRivalsAlongsideAndLandsThem) {
  PilotRace race(7);
  EXPECT_TRUE(game::shared::endlessmodeGraphics::gameMode == game::GameMode::LevelComplete);
  EXPECT_GT(race.pilot().swings, 0);
  EXPECT_GT(race.weapons().meleeHits, 0);
  EXPECT_LE(race.weapons().meleeHits, race.pilot().swings) << "one hit a swing at most";
}

TEST(WeaponPilot, HuntsTheTargetCarsDownToNone) {
  PilotRace race(20);
  EXPECT_TRUE(game::shared::endlessmodeGraphics::gameMode == game::GameMode::LevelComplete);
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 0);
  EXPECT_GE(race.weapons().carsDestroyed, 7);
}

TEST(WeaponPilot, ClosesThePanelAnEmptyStockOpenedAndRidesOn) {
  PilotRace race(1); // a fresh profile: no boosts, no bullets
  EXPECT_TRUE(game::shared::endlessmodeGraphics::gameMode == game::GameMode::LevelComplete);
  EXPECT_GE(race.pilot().panelsClosed, 1);
  EXPECT_FALSE(race.weapons().anyBundleOpen());
}

} // namespace
