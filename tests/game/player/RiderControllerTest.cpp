/*
 * Drives the rider through short simulated races and checks how it wobbles, crashes, revives,
 * brakes, attacks, performs stunts and dresses. A test builds its own race, finds the mounted
 * rider with riderOf, then sets flags, touches or stored keys and steps frames so that the rider
 * can react. Results are read from the rider and from static state under shared::, part of which
 * the two bikes keep in different classes, so several tests run once for each bike. Where a clip
 * or a delay is involved, frames must pass before the result can be read.
 */
#include "game/player/RiderController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/RiderClips.h"
#include "game/core/ProfileKeys.h"
#include "game/player/tiltControl.h"
#include "game/player/turnLevelcontrols.h"
#include "tests/game/FieldAccess.h"
#include "tests/game/RaceFixture.h"
#include "tests/game/RivalDouble.h"
#include <tuple>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;

namespace {

// The Harley rider is chosen only when levelID is 0, which bikeCount 2 gives. Otherwise
// heavyBikeScript must be set, so the bike has to be built before this is called.
RiderController& riderOf(RaceFixture& race) {
  if (race.bike->harleyBikescript && race.bike->levelID == 0) return *race.bike->harleyBikescript;
  return *race.bike->heavyBikeScript;
}

// --- Blows ---

struct BlowCase {
  // 1 seats the heavy-bike rider and 2 the Harley rider; both follow the same counting rules.
  int bikeCount;
  std::vector<std::string> blows; // "" bare hands, else a weapon; each after the last wobble ended
  std::vector<int> counts;        // attackCount after each
  bool crashed;                   // after the last
};

class Blows : public ::testing::TestWithParam<BlowCase> {};

// Bare hands add 1, a bat 2 and an axe 3, and the rider crashes once the count reaches 3. The
// count stops there: two bats give 2 and then 3, not 4.
TEST_P(Blows, CountTwoWobblesThenACrash) {
  const BlowCase& c = GetParam();
  RaceFixture race({.bikeCount = c.bikeCount});
  RiderController& r = riderOf(race);
  for (std::size_t i = 0; i < c.blows.size(); ++i) {
    // A crash before the last blow ends the case here, since the remaining counts would mean
    // nothing.
    ASSERT_FALSE(r.crash) << i;
    c.blows[i].empty() ? r.blow() : r.blow(c.blows[i]);
    EXPECT_EQ(r.attackCount, c.counts[i]) << i;
    if (!r.crash) {
      EXPECT_TRUE(r.unstability);
      // A blow during a wobble is not counted, so the clip has to finish before the next one
      // lands.
      race.seconds(1.1f); // the wobble clip ends
      EXPECT_FALSE(r.unstability);
    }
  }
  // The rider's flag, dead() and the shared flag must agree, also when the rider survives.
  EXPECT_EQ(r.crash, c.crashed);
  EXPECT_EQ(r.dead(), c.crashed);
  EXPECT_EQ(shared::heavyBikeTurns::isdead, c.crashed);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Blows,
    ::testing::Values(BlowCase{1, {"", "", ""}, {1, 2, 3}, true}, BlowCase{1, {"", ""}, {1, 2}, false},
                      BlowCase{1, {"bat"}, {2}, false}, BlowCase{1, {"bat", "bat"}, {2, 3}, true},
                      BlowCase{1, {"axe"}, {3}, true}, BlowCase{2, {"", "", ""}, {1, 2, 3}, true},
                      BlowCase{2, {"bat", "bat"}, {2, 3}, true}, BlowCase{2, {"axe"}, {3}, true}));

// The flag is cleared by hand while the clip still runs, so the flag alone cannot be what keeps
// the second blow out of the count. Only the Harley raises it again.
TEST(Rider, BlowsDuringAWobbleAreNotCountedButReplayItOnTheHarley) {
  for (int bikeCount : {1, 2}) {
    RaceFixture race({.bikeCount = bikeCount});
    RiderController& r = riderOf(race);
    r.blow();
    r.unstability = false; // as if the wobble flag was dropped early
    r.blow();
    EXPECT_EQ(r.attackCount, 1) << bikeCount;
    EXPECT_EQ(r.unstability, bikeCount == 2) << bikeCount;
  }
}

TEST(Rider, ShieldedAndOwnAttackBlowsAreIgnored) {
  RaceFixture race;
  RiderController& r = riderOf(race);
  shared::heavyBikeTurns::isShielded = true;
  // An axe alone would bring the count to 3, so a count of 0 shows that the whole blow was
  // dropped.
  r.blow("axe");
  EXPECT_EQ(r.attackCount, 0);
  shared::heavyBikeTurns::isShielded = false;
  r.isAttacking = true;
  r.blow();
  EXPECT_EQ(r.attackCount, 0);
}

// --- Crash, revival and game over ---

TEST(Rider, ACrashOpensTheRevivalScreenAfterASecondOnTheHeavyBikeAtOnceOnTheHarley) {
  for (int bikeCount : {1, 2}) {
    RaceFixture race({.bikeCount = bikeCount});
    RiderController& r = riderOf(race);
    r.carCrash();
    EXPECT_TRUE(r.crash);
    EXPECT_EQ(race.bike->counter, 3);
    // The heavy bike is still in its one-second delay here, while the Harley has already switched
    // mode.
    EXPECT_EQ(shared::endlessmodeGraphics::gameMode, bikeCount == 1 ? GameMode::Idle : GameMode::Revival);
    race.seconds(1.1f);
    EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Revival);
    r.carCrash(); // once per life
    EXPECT_FALSE(r.collideOnce);
  }
}

TEST(Rider, RevivalResetsTheCountsAndTheRaceCash) {
  RaceFixture race;
  race.store.setInt(keys::cash, 700);
  RiderController& r = riderOf(race);
  shared::heavyBikeTurnControls::score = 2500; // earned before the crash
  // The bat's 2 and the bare hand's 1 make the 3 that crashes; the wait between them lets the
  // first wobble end.
  r.blow("bat");
  race.seconds(1.1f);
  r.blow();
  ASSERT_TRUE(r.crash);
  // Outlasts the delayed opening of the revival screen, which would otherwise overwrite the Idle
  // mode set next.
  race.seconds(1.5f);
  shared::endlessmodeGraphics::gameMode.assume(GameMode::Idle);
  race.bike->revivalStart();
  race.rider().RevivalStart();
  EXPECT_EQ(r.attackCount, 0);
  EXPECT_FALSE(r.crash || r.dead());
  EXPECT_TRUE(r.countonce && r.collideOnce && r.punchOnce && r.attackOnce);
  EXPECT_EQ(race.bike->counter, 0);
  // The stored 700 replaces the 2500 earned before the crash, for both score and cash.
  EXPECT_EQ(shared::heavyBikeTurnControls::score, 700);
  EXPECT_EQ(shared::heavyBikeTurnControls::cash, 700);
  EXPECT_EQ(race.engine.time().fixedStep(), 0.02f);
  r.blow(); // a fresh life wobbles again
  EXPECT_EQ(r.attackCount, 1);
  EXPECT_FALSE(r.crash);
}

TEST(Rider, TimeOverBrakesIntoGameOver) {
  for (int bikeCount : {1, 2}) {
    RaceFixture race({.bikeCount = bikeCount});
    RiderController& r = riderOf(race);
    // Each rider watches the timeover flag of its own controls class.
    if (bikeCount == 1)
      shared::heavyBikeTurnControls::timeover = true;
    else
      shared::turnLevelcontrols::timeover = true;
    race.frames(1);
    EXPECT_FALSE(r.brakeOnce);
    EXPECT_TRUE(r.player->get<ClipPlayer>()->isPlaying("brake"));
    EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::Idle);
    // Game over comes when the brake clip ends, and that length depends on the bike; 0.05 s is the
    // margin.
    race.seconds(riderClipLength(bikeCount == 2, "brake") + 0.05f);
    EXPECT_EQ(shared::endlessmodeGraphics::gameMode, GameMode::GameOver) << bikeCount;
  }
}

TEST(Rider, TimeRecoveryLandsOnNormalSpeed) {
  RaceFixture race;
  RiderController& r = riderOf(race);
  shared::heavyBikeTurnControls::startGame = true;
  race.engine.time().setScale(0.3f);
  // The physics step shrinks with the time scale: 0.02 * 0.3 = 0.006. Recovery has to bring both
  // back exactly.
  race.engine.time().setFixedStep(0.006f);
  r.setTime();
  race.seconds(3.0f);
  EXPECT_FALSE(r.setTimeScale);
  EXPECT_EQ(race.engine.time().scale(), 1.0f);
  EXPECT_EQ(race.engine.time().fixedStep(), 0.02f);
}

// --- Attacks ---

struct TouchRace {
  // Declaration order matters: r is bound to a rider inside race, so race must be constructed
  // first.
  RaceFixture race;
  Input input;
  RiderController& r;
  TouchRace() : race(), r(riderOf(race)) {
    input.setCapabilities(true, false);
    race.engine.services().input = &input;
    race.startRace();
    shared::tiltControl::startTiltAfterCam = true;
    race.frames(1);
  }
  // Runs before the members are destroyed. Input goes before race, so the engine would otherwise
  // be left pointing at a dead object.
  ~TouchRace() { race.engine.services().input = nullptr; }
};

TEST(Rider, AHeldTouchStartsOneAttackUntilReArmed) {
  TouchRace t;
  t.input.touchDown(0, {10.0f, 10.0f}); // bottom-left: the punch area
  int started = 0;
  bool was = false;
  for (int i = 0; i < 150; ++i) { // 2.5 s
    t.race.frames(1);
    // Counts rising edges, so an attack lasting many frames counts once.
    if (t.r.isAttacking && !was) ++started;
    was = t.r.isAttacking;
    // Frame 51 is about 0.85 s in, before the re-arm at 1 s.
    if (i == 50) {
      EXPECT_EQ(started, 1);
    }
  }
  EXPECT_EQ(started, 3); // at 0, 1 and 2 s
}

TEST(Rider, ATouchThatEndsClearsThePendingRequest) {
  TouchRace t;
  t.input.touchDown(0, {10.0f, 10.0f});
  t.input.beginFrame();
  t.input.touchUp(0, {10.0f, 10.0f}); // Ended this frame
  // Stands in for a request raised earlier and not yet acted on.
  t.r.leftPunchbool = t.r.leftAttackbool = true;
  t.race.frames(1);
  EXPECT_FALSE(t.r.leftPunchbool || t.r.leftAttackbool);
  EXPECT_FALSE(t.r.isAttacking);
}

TEST(Rider, NoPunchDuringAWeaponAttackOrAFlight) {
  TouchRace t;
  t.input.touchDown(0, {10.0f, 10.0f});
  const auto weaponAttacking = test::componentField(*t.race.bikeObject, "weaponAI", "isAttacking");
  ASSERT_TRUE(weaponAttacking);
  writeField(*weaponAttacking, FieldValue{true});
  t.race.frames(5);
  EXPECT_FALSE(t.r.isAttacking);
  // Lowered first, so that the flight alone has to hold back the touch that is still down.
  writeField(*weaponAttacking, FieldValue{false});
  t.race.bike->flyoverStart = true;
  t.race.frames(1);
  EXPECT_FALSE(t.r.isAttacking);
}

TEST(Rider, ABlowReachesTheRivalsCrashComponent) {
  RaceFixture race;
  RiderController& r = riderOf(race);
  shared::heavyBikeTurnControls::startGame = true;
  SceneObject& rival = race.engine.createObject("opponentFatguy level1");
  rival.add<test::RivalDouble>();
  rival.add<BoxCollider>(Vec3{0.3f, 1.0f, 1.0f});
  rival.setLayer(8);
  const Vec3 hand = r.hand->position();
  // Half of the 0.3 width is 0.15, and 0.2 - 0.15 leaves the 0.05 gap.
  rival.transform().setPosition({hand.x - 0.2f, hand.y, hand.z}); // its side 0.05 from the hand
  race.frames(1);
  r.isAttacking = true;
  // Armed by hand as in mid-attack; landing the blow uses it up, so one attack gives one blow.
  r.callOnce = true;
  race.frames(1);
  EXPECT_EQ(rival.get<test::RivalDouble>()->blows.size(), 1u);
  EXPECT_FALSE(r.callOnce);
}

// --- Stunts and dress ---

TEST(Rider, DesertStuntsCycleAndABoostRestartsTheCycle) {
  RaceFixture race;
  RiderController& r = riderOf(race);
  r.desertLevel = 1;
  shared::heavyBikeTurnControls::startGame = true;
  ClipPlayer& clips = *r.player->get<ClipPlayer>();
  // Asks for one stunt, steps a frame and names the clip then playing, or "none".
  const auto request = [&] {
    r.stuntbool = true;
    race.frames(1);
    for (const char* c : {"one wheeling", "stunt2", "stunt4", "stunt5"})
      if (clips.isPlaying(c)) return std::string(c);
    return std::string("none");
  };
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(request());
  EXPECT_EQ(seen, (std::vector<std::string>{"one wheeling", "stunt2", "stunt4", "stunt5", "one wheeling"}));
  shared::heavyBikeTurns::boostbool = true;
  // Without the boost the sixth request would have been "stunt2".
  EXPECT_EQ(request(), "one wheeling");
  shared::heavyBikeTurns::boostbool = false;
  EXPECT_EQ(request(), "stunt2");
}

TEST(Rider, UnknownShirtsAndColoursLeaveTheLooks) {
  RaceFixture race;
  RiderController& r = riderOf(race);
  // The rounds share one rider, so each starts from the looks the last one left. In the third, the
  // shirt is refused while the paint still changes.
  for (auto [shirt, colour, wantShirt, wantBike] :
       {std::tuple{"shirt7", "red", "shirt7", "heavyred"}, std::tuple{"", "pink", "shirt7", "heavyred"},
        std::tuple{"shirt11", "black", "shirt7", "heavyblack"}}) {
    race.store.setString(keys::shirtColor, shirt);
    race.store.setString(keys::bikeColor, colour);
    r.dressCode();
    EXPECT_EQ(r.bikerMat, wantShirt);
    EXPECT_EQ(r.bikeMat, wantBike);
  }
}

// Either colour gives heavyblack on the heavy bike and harleyorange on the Harley; grey has a
// paint of its own.
TEST(Rider, BlackAndOrangeAreOnePaintSlot) {
  for (auto [bikeCount, colour, wantBike] :
       {std::tuple{1, "black", "heavyblack"}, std::tuple{1, "orange", "heavyblack"},
        std::tuple{2, "orange", "harleyorange"}, std::tuple{2, "black", "harleyorange"},
        std::tuple{2, "grey", "harleygrey"}}) {
    RaceFixture race({.bikeCount = bikeCount});
    RiderController& r = riderOf(race);
    race.store.setString(keys::bikeColor, colour);
    r.dressCode();
    EXPECT_EQ(r.bikeMat, wantBike) << colour << " on bike " << bikeCount;
  }
}

} // namespace
