// The supply pickups on the road and the boost they feed: what each kind adds and saves, the gauge
// it fills, the camera view it picks, how far on it goes, and the 2 s before it can be had again.

#include "tests/game/RaceFixture.h"

#include "engine/ui/UiImage.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/track/LevelController.h"
#include "game/track/ParticleBurst.h"
#include "game/track/boostercollision.h"

#include <gtest/gtest.h>

#include <set>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;
using dr::test::RaceOptions;

namespace {

// These tests run each pickup inside a full race fixture and read the outcome from the settings
// store, the shared statics, the gauges and the script's own fields. pickup() builds an object
// whose name decides its kind, then runs one frame so that the script has started before a test
// uses it. touch() hands the script a trigger contact directly, so neither a collider nor a real
// overlap is needed. Stocks and gauges are set before the touch, because the expected values are
// offsets from them. The PhycamViews and weaponAI values are static and outlive a race, so each
// test sets those it depends on.
struct Pickup {
  RaceFixture& race;
  SceneObject& object;
  boostercollision& script;

  // The bike rides into it.
  void touch() {
    Contact c;
    c.otherObject = c.otherBody = race.bikeObject;
    ContactDispatch::deliver(script, ContactDispatch::Phase::TriggerEnter, c);
  }
};

// The returned struct holds references into the race, so it must not outlive the fixture it was
// made from.
Pickup pickup(RaceFixture& race, const char* name, float ahead = 30.0f) {
  SceneObject& o = race.engine.createObject(name);
  // The default 30 units ahead keep the pickup from counting as passed during its first frame,
  // which would move it on.
  o.transform().setPosition({3.129f, 0.6f, race.position().z + ahead});
  boostercollision& b = o.add<boostercollision>();
  race.frames(1); // it starts
  return {race, o, b};
}

struct KindCase {
  const char* name;
  const char* key; // the stock it adds to; nullptr for none
  int added;
  bool timerGauge, boostGauge;
  const char* particles; // LevelController's burst it plays; nullptr for none
  // False means that the counter must stay as it was.
  bool shuffles = true;  // picks the camera view (a boost pickup only in the race scene)
};

class PickupKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(PickupKind, AddsItsStockSavesItFillsItsGaugeAndShufflesTheCamera) {
  const KindCase k = GetParam();
  // The missile pickup is on the road on the car-hunt levels only.
  const std::vector<int> levels =
      std::string(k.name) == "missile" ? std::vector<int>{11, 20} : std::vector<int>{3, 15, 28, 11};
  // A new race for each level keeps the stock, gauges and collection count of one pass out of the
  // next.
  for (int level : levels) {
    SCOPED_TRACE(level);
    RaceFixture race(RaceOptions{level});
    race.store.setInt(keys::timers, 2);
    race.store.setInt(keys::boosts, 1);
    race.store.setInt(keys::missile, 0);
    race.store.setInt(keys::ammos, 3);
    race.store.setInt(keys::shields, 1);
    race.store.setInt(keys::helmets, 1);
    // Saving here brings the pending writes to zero, so a zero after the touch shows that the
    // pickup saved its own change.
    race.store.save();
    // These two values set the gauge shares: a clock adds 1 / (3 + 1) = 0.25 to the timer, and a
    // counted boost would add 1 / (1 + 1) = 0.5.
    shared::PhycamViews::startedValue = 3.0f;
    shared::weaponAI::startedValue = 1.0f;
    LevelController& levelSetup = *LevelController::find(race.engine);
    // The loop takes the addresses of the level's burst pointers so that it can replace each with
    // a new burst whose play count starts at zero.
    for (SceneObject** burst :
         {&levelSetup.bulletsParticles, &levelSetup.shieldParticles, &levelSetup.lifeParticles}) {
      SceneObject& o = race.engine.createObject("burst");
      o.add<ParticleBurst>();
      *burst = &o;
    }
    Pickup p = pickup(race, k.name);
    UiImage& timer = race.engine.createObject("timerFG").add<UiImage>();
    UiImage& boost = race.engine.createObject("boostFG").add<UiImage>();
    // Starting at 0.1 instead of 0 tells adding from overwriting: a clock must leave 0.35, not
    // 0.25.
    timer.setFillAmount(0.1f);
    boost.setFillAmount(0.1f);
    p.script.timerFG = &timer;
    p.script.boostFG = &boost;
    const int before = k.key ? race.store.getInt(k.key) : 0;
    // The shuffle gives 1 or 2, so a 7 that is still there afterwards proves that no view was
    // picked.
    shared::PhycamViews::counter = 7;

    p.touch();

    if (k.key) {
      EXPECT_EQ(race.store.getInt(k.key), before + k.added);
    }
    EXPECT_EQ(race.store.pendingWriteCount(), 0u) << "the stock is saved at once";
    EXPECT_NEAR(timer.fillAmount(), k.timerGauge ? 0.1f + 0.25f : 0.1f, 1e-5f); // 1 / (3 + 1)
    EXPECT_NEAR(boost.fillAmount(), k.boostGauge ? 0.1f + 0.5f : 0.1f, 1e-5f);  // 1 / (1 + 1)
    // Levels 15 and 28 must give view 2; on the other levels either view is accepted.
    if (!k.shuffles)
      EXPECT_EQ(shared::PhycamViews::counter, 7);
    else if (level == 15 || level == 28)
      EXPECT_EQ(shared::PhycamViews::counter, 2);
    else
      EXPECT_TRUE(shared::PhycamViews::counter == 1 || shared::PhycamViews::counter == 2);
    const auto plays = [&](SceneObject* o) { return o->get<ParticleBurst>()->plays; };
    // A std::string must not be built from a null pointer, so kinds without a burst are turned
    // into a string that matches none of the three names.
    const std::string parts = k.particles ? k.particles : "";
    EXPECT_EQ(plays(levelSetup.bulletsParticles), parts == "bullets" ? 1 : 0);
    EXPECT_EQ(plays(levelSetup.shieldParticles), parts == "shield" ? 1 : 0);
    EXPECT_EQ(plays(levelSetup.lifeParticles), parts == "life" ? 1 : 0);
    EXPECT_EQ(p.script.collections, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(SixKinds, PickupKind,
                         ::testing::Values(KindCase{"Clock", keys::timers, 1, true, false, nullptr},
                                           KindCase{"missile", keys::missile, 2, false, false, "bullets"},
                                           KindCase{"ammo", keys::ammos, 4, false, false, "bullets"},
                                           KindCase{"shield", keys::shields, 1, false, false, "shield"},
                                           KindCase{"boost pickup", nullptr, 0, false, false, nullptr, false},
                                           KindCase{"life pickup", keys::helmets, 1, false, false, "life"}),
                         [](const auto& info) {
                           // Google Test allows only letters, digits and underscores in these
                           // names, so "boost pickup" becomes "boost_pickup".
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST(Pickups, ABoostPickupCountsAndFillsOnlyInTheRaceScene) {
  RaceFixture race;
  race.store.setInt(keys::boosts, 1);
  shared::weaponAI::startedValue = 1.0f;
  Pickup p = pickup(race, "boost pickup");
  UiImage& boost = race.engine.createObject("boostFG").add<UiImage>();
  boost.setFillAmount(0.0f);
  p.script.boostFG = &boost;
  // The position is read before the touch, because the touch itself moves the pickup.
  const float z = p.object.transform().position().z;
  p.touch(); // the fixture's scene is not "desert"
  EXPECT_EQ(race.store.getInt(keys::boosts), 1);
  EXPECT_FLOAT_EQ(boost.fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(p.object.transform().position().z, z + 2000.0f) << "it still moves on";
}

TEST(Pickups, DistanceOnByLevelAndKind) {
  struct Row {
    const char* name;
    int level;
    float distance;
  };
  // The distance depends on level and kind together: level 18 gives ammo 400 but a shield 2000,
  // while level 6 gives a shield 350 but ammo 2000.
  const Row rows[] = {
      {"ammo", 18, 400},    {"life pickup", 26, 350}, {"shield", 6, 350},         {"life pickup", 9, 400},
      {"missile", 11, 350}, {"Clock", 10, 350},       {"life pickup", 13, 400},   {"Clock", 1, 2000},
      {"shield", 18, 2000}, {"ammo", 6, 2000},        {"boost pickup", 15, 2000},
  };
  for (const Row& r : rows) {
    RaceFixture race(RaceOptions{r.level});
    Pickup p = pickup(race, r.name);
    EXPECT_FLOAT_EQ(p.script.distance, r.distance) << r.name << " on level " << r.level;
  }
}

TEST(Pickups, TheMissilePickupIsOnTheRoadOnlyOnCarHuntLevels) {
  for (int level = 1; level <= 30; ++level) {
    RaceFixture race(RaceOptions{level});
    Pickup p = pickup(race, "missile");
    const bool hunt = level == 11 || level == 20 || level == 23 || level == 24;
    EXPECT_EQ(p.object.activeSelf(), hunt) << level;
    if (hunt) {
      // The script puts itself here, replacing the lane 3.129 and the distance ahead that pickup()
      // gave it.
      EXPECT_FLOAT_EQ(p.object.transform().position().x, 1.828f);
      EXPECT_FLOAT_EQ(p.object.transform().position().z, -550.0f);
    }
  }
}

TEST(Pickups, APassedPickupComesBackFurtherOnInOneOfThreeLanes) {
  RaceFixture race;
  std::set<float> lanes;
  Pickup p = pickup(race, "shield", 5.0f);
  // If the three lanes are equally likely, the chance that 40 passes miss one is about 3 ×
  // (2/3)^40, less than one in a million.
  for (int i = 0; i < 40; ++i) {
    const float z = race.position().z - 0.99f;
    // 2.485 is none of the three lanes, so a pickup that moved on without choosing a lane would
    // add a fourth value to the set.
    p.object.transform().setPosition({2.485f, 0.6f, z});
    race.frames(1);
    EXPECT_FLOAT_EQ(p.object.transform().position().z, z) << "not yet 1 behind";
    // The bike's position is read again, so the pickup is exactly 1 behind it even if the last
    // frame moved the bike.
    p.object.transform().setPosition({2.485f, 0.6f, race.position().z - 1.0f});
    const float at = p.object.transform().position().z;
    race.frames(1);
    EXPECT_FLOAT_EQ(p.object.transform().position().z, at + 2000.0f);
    lanes.insert(p.object.transform().position().x);
  }
  EXPECT_EQ(lanes, (std::set<float>{4.118f, 3.129f, 1.828f})) << "never 2.485";
}

TEST(Pickups, ASecondContactWithinTwoSecondsDoesNothing) {
  RaceFixture race;
  Pickup p = pickup(race, "ammo");
  race.store.setInt(keys::ammos, 0);
  p.touch();
  EXPECT_EQ(race.store.getInt(keys::ammos), 4);
  EXPECT_EQ(race.audio.timesStarted("pickup"), 1u) << "on the bike's sound";
  // The touch at 1.9 s is refused and must not restart the wait. If it did, the touch at 2.1 s
  // would come only 0.2 s later and be refused too.
  race.seconds(1.9f);
  p.touch();
  EXPECT_EQ(race.store.getInt(keys::ammos), 4);
  race.seconds(0.2f);
  p.touch();
  EXPECT_EQ(race.store.getInt(keys::ammos), 8);
}

TEST(Boost, RunsFiveSecondsWithTheRidersOneWheelStunt) {
  RaceFixture race;
  LevelController& level = *LevelController::find(race.engine);
  // The boost starts the stunt on the level's rider, so the level must know the rider before
  // startBoost().
  level.heavyPlayer = &race.rider();
  pickup(race, "boost pickup");
  Booster* booster = race.engine.findComponent<Booster>();
  ASSERT_NE(booster, nullptr) << "the boost button finds it through the port";
  booster->startBoost();
  EXPECT_TRUE(shared::heavyBikeTurns::boostbool);
  // Either flag counts, since the stunt may be requested or already running at this point.
  EXPECT_TRUE(race.rider().stuntbool || race.rider().isStunting);
  // The two waits bracket the five seconds: still on at 4.9 s, off by 5.1 s.
  race.seconds(4.9f);
  EXPECT_TRUE(shared::heavyBikeTurns::boostbool);
  race.seconds(0.2f);
  EXPECT_FALSE(shared::heavyBikeTurns::boostbool);
}

TEST(Boost, BoostCollectionRefillsTheGaugeShareFromTheStock) {
  RaceFixture race;
  race.store.setInt(keys::boosts, 3);
  Pickup p = pickup(race, "boost pickup");
  UiImage& boost = race.engine.createObject("boostFG").add<UiImage>();
  boost.setFillAmount(0.0f);
  p.script.boostFG = &boost;
  // Called directly, this works even in a scene where touching a boost pickup counts nothing. The
  // stock of 3 becomes the started value, and the empty gauge gains 1 / (3 + 1) = 0.25.
  p.script.boostCollection();
  EXPECT_FLOAT_EQ(shared::weaponAI::startedValue, 3.0f);
  EXPECT_FLOAT_EQ(boost.fillAmount(), 0.25f);
}

} // namespace
