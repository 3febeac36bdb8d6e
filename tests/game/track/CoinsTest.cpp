// Coins and the magnet: what a coin pays, how a group comes round again and where it stops, and how
// the magnet pulls coins to the bike for 15 s.

#include "tests/game/RaceFixture.h"

#include "engine/physics/BoxCollider.h"
#include "game/core/RaceState.h"
#include "game/track/coinManager.h"
#include "game/track/coinsParentScript.h"
#include "game/track/magnetScript.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;

namespace {

// Delivers a made-up trigger contact, so a test can collect something wherever the bike happens to
// be, without physics bringing the two together.
void touch(Component& c, SceneObject& bike) {
  Contact contact;
  contact.otherObject = contact.otherBody = &bike;
  ContactDispatch::deliver(c, ContactDispatch::Phase::TriggerEnter, contact);
}

// The pointers are borrowed: the objects belong to the race's engine, so a Group must not be used
// after its RaceFixture is gone.
struct Group {
  SceneObject* root;
  coinsParentScript* script;
  std::vector<coinManager*> coins;
};

// A group of `n` coins 2 apart from `z`, each in its holder with its collect effect as child 0.
Group coinGroup(RaceFixture& race, float z, int n = 3, SceneObject* checkpoint = nullptr) {
  Group g;
  g.root = &race.engine.createObject("coins");
  g.root->transform().setPosition({2.5f, 0.0f, z});
  g.script = &g.root->add<coinsParentScript>();
  g.script->levelClearCheckPoint = checkpoint;
  for (int i = 0; i < n; ++i) {
    SceneObject& holder = race.engine.createObject("coinPlace", g.root);
    holder.transform().setLocalPosition({0.0f, 0.6f, 2.0f * static_cast<float>(i)});
    // Created before the coin so that it becomes child 0 of the holder. Swapping the two would
    // make the coin itself the first child.
    race.engine.createObject("coin collect Effect", &holder).setActive(false);
    SceneObject& coin = race.engine.createObject("coin", &holder);
    g.coins.push_back(&coin.add<coinManager>());
  }
  return g;
}

// The point hangs on the bike and so moves along with it. The magnet tests use it as the spot the
// coins are pulled to.
SceneObject& coinPoint(RaceFixture& race) {
  SceneObject& p = race.engine.createObject("coinLocation", race.bikeObject);
  p.setTag("CoinLocation");
  p.transform().setLocalPosition({0.0f, 0.6f, 0.3f});
  return p;
}

TEST(Coins, ACoinPaysTenToEveryTallyOnce) {
  RaceFixture race;
  Group g = coinGroup(race, -850.0f);
  race.frames(1);
  // Two tallies start at 100 and the third at 0, so an addition can be told from an overwrite: two
  // coins at 10 must give 120, 120 and 20.
  shared::heavyBikeTurnControls::score = 100;
  shared::turnLevelcontrols::score = 100;
  touch(*g.coins[0], *race.bikeObject);
  touch(*g.coins[0], *race.bikeObject); // a coin pays once
  touch(*g.coins[1], *race.bikeObject);
  EXPECT_EQ(shared::heavyBikeTurns::coins, 2);
  EXPECT_EQ(shared::heavyBikeTurns::coinCash, 20);
  EXPECT_EQ(shared::heavyBikeTurns::score, 20);
  EXPECT_EQ(shared::heavyBikeTurnControls::score, 120);
  EXPECT_EQ(shared::turnLevelcontrols::score, 120);
  EXPECT_EQ(g.script->coinsLeft(), 1);
  // The collect effect shows for 0.4 s.
  SceneObject* effect = g.coins[0]->collectEffect;
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->activeSelf());
  race.seconds(0.45f);
  EXPECT_FALSE(effect->activeSelf());
}

TEST(Coins, AFullWalletStaysFull) {
  RaceFixture race;
  Group g = coinGroup(race, -850.0f);
  race.frames(1);
  // The tally is already at the largest int, and a plain addition of 10 would be a signed
  // overflow, which is undefined. It has to stop at the limit.
  shared::heavyBikeTurnControls::score = std::numeric_limits<int>::max();
  touch(*g.coins[0], *race.bikeObject);
  EXPECT_EQ(shared::heavyBikeTurnControls::score, std::numeric_limits<int>::max());
}

TEST(Coins, AGroupPassedByMoreThanTwentyComesBack200AheadWhole) {
  RaceFixture race;
  const float bikeZ = race.position().z;
  // Exactly 20 behind must leave the group in place; the limit is passed only by the 20.01 set
  // further down.
  Group g = coinGroup(race, bikeZ - 20.0f);
  race.frames(1);
  EXPECT_FLOAT_EQ(g.root->transform().position().z, bikeZ - 20.0f) << "20 past is not yet more than 20";
  touch(*g.coins[0], *race.bikeObject);
  // One coin is both collected and moved off its holder, so the return has to restore its state
  // and its place, seen below as a local position of zero.
  g.coins[0]->transform().setPosition({0.0f, 5.0f, bikeZ}); // pulled away by a magnet
  g.root->transform().setPosition({2.5f, 0.0f, race.position().z - 20.01f});
  const float at = g.root->transform().position().z;
  race.frames(2);
  EXPECT_FLOAT_EQ(g.root->transform().position().z, at + 200.0f);
  const float x = g.root->transform().position().x;
  EXPECT_GE(x, g.script->lowerRange);
  EXPECT_LE(x, g.script->upperRange);
  EXPECT_TRUE(g.script->resetChild);
  EXPECT_TRUE(g.coins[0]->animationOnce);
  EXPECT_EQ(g.coins[0]->transform().localPosition(), Vec3(0.0f));
  // resetChild stays up for about a second after the move and then falls by itself, with the group
  // still switched on.
  race.seconds(1.05f);
  EXPECT_FALSE(g.script->resetChild);
  EXPECT_TRUE(g.root->activeSelf());
}

TEST(Coins, AGroupThatWouldLandBeyondTheCheckpointIsSwitchedOff) {
  RaceFixture race;
  SceneObject& checkpoint = race.engine.createObject("levelClear");
  checkpoint.transform().setPosition({2.85f, 0.0f, race.position().z + 150.0f});
  // From 30 behind, a jump of 200 would end 170 ahead of the bike, 20 beyond the checkpoint at
  // 150.
  Group g = coinGroup(race, race.position().z - 30.0f, 3, &checkpoint);
  race.frames(2);
  EXPECT_FALSE(g.root->activeSelf());
}

// The share of the way covered in one frame is dt × 60 / ahead, capped at 1. A distance of zero or
// less has to give 1 as well: dividing by 0 is no use, and -3 would yield a negative share that
// pushes the coin away.
TEST(Coins, PullShare) {
  struct Row {
    float dt, ahead, share;
  };
  const Row rows[] = {
      {1.0f / 60.0f, 14.0f, 1.0f / 14.0f}, // 60 / 60 / 14
      {0.25f, 14.0f, 1.0f},                // 0.25 × 60 ≥ 14: all the way in one frame
      {1.0f / 60.0f, 0.5f, 1.0f},
      {1.0f / 60.0f, 0.0f, 1.0f}, // level with the point
      {1.0f / 60.0f, -3.0f, 1.0f},
  };
  for (const Row& r : rows) EXPECT_FLOAT_EQ(coinManager::pullShare(r.dt, r.ahead), r.share) << r.ahead;
}

TEST(Magnet, PullsCoinsToTheBikeForFifteenSeconds) {
  RaceFixture race;
  SceneObject& point = coinPoint(race);
  SceneObject& m = race.engine.createObject("magnet");
  m.transform().setPosition({3.129f, 0.6f, race.position().z + 30.0f});
  magnetScript& magnet = m.add<magnetScript>();
  SceneObject& glow = race.engine.createObject("magnetEffect");
  glow.setActive(false);
  magnet.magnetEffect = &glow;
  Group g = coinGroup(race, race.position().z + 10.0f, 2);
  race.frames(1);
  const float magnetZ = m.transform().position().z;
  touch(magnet, *race.bikeObject);
  EXPECT_TRUE(shared::magnetScript::magnetOn);
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_FLOAT_EQ(m.transform().position().z, magnetZ + 200.0f);
  race.frames(20);
  // The bike stands still: the coins, 10 and 12 ahead, close in and reach the coin point.
  for (coinManager* c : g.coins)
    EXPECT_LT(glm::length(c->transform().position() - point.transform().position()), 0.05f);
  // The 20 frames before make this about 14.8 s since the touch, so the magnet is still on. The
  // next 0.3 s bring it to about 15.1 s and past the end.
  race.seconds(14.5f);
  EXPECT_TRUE(shared::magnetScript::magnetOn);
  race.seconds(0.3f);
  EXPECT_FALSE(shared::magnetScript::magnetOn);
  EXPECT_FALSE(glow.activeSelf());
  EXPECT_TRUE(magnet.once);
}

TEST(Magnet, ACoinLevelWithTheCoinPointGoesStraightToIt) {
  RaceFixture race;
  SceneObject& point = coinPoint(race);
  Group g = coinGroup(race, 0.0f, 1);
  race.frames(1);
  // Offset sideways and up but not along z, so the distance ahead is 0 and the whole gap closes in
  // one frame. A division by that 0 would show up in the finite checks below.
  g.coins[0]->transform().setPosition(point.transform().position() + Vec3(1.5f, 0.4f, 0.0f));
  shared::magnetScript::magnetOn = true;
  race.frames(1);
  const Vec3 d = g.coins[0]->transform().position() - point.transform().position();
  EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.z));
  EXPECT_LT(glm::length(d), 1e-4f);
}

TEST(Magnet, CoinsFartherThanFifteenAheadStay) {
  RaceFixture race;
  coinPoint(race);
  // The coin point sits 0.3 in front of the bike, so the coin is more than 15 away whether
  // measured from the bike (15.5) or from the point (15.2).
  Group g = coinGroup(race, race.position().z + 15.5f, 1);
  race.frames(1);
  const Vec3 at = g.coins[0]->transform().position();
  shared::magnetScript::magnetOn = true;
  race.frames(5);
  EXPECT_EQ(g.coins[0]->transform().position(), at);
}

} // namespace
