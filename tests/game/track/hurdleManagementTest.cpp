// The hurdle and pickup layout of a race: the slot rules, the seeded shuffle, the pickup layout
// levels, the extra ammunition and the placement calls, on a small stand-in scene.

#include "game/track/hurdleManagement.h"
#include "engine/core/Engine.h"
#include "engine/platform/OfflineAdService.h"
#include "engine/platform/SettingsStore.h"
#include "game/ads/SideBannerAds.h"
#include "game/content/LevelTable.h"
#include "game/core/ProfileKeys.h"
#include "game/track/SlotShuffle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace dr;
using namespace dr::game;

namespace {

// Records where the banner was asked for.
class BannerRecorder : public OfflineAdService {
public:
  // The base class is still called, so its own record of shown ads and requests stays usable
  // beside these lists.
  void showBanner(BannerPosition position, const std::string& type) override {
    OfflineAdService::showBanner(position, type);
    positions.push_back(position);
    types.push_back(type);
  }
  // The two lists grow together, so equal indexes describe the same request.
  std::vector<BannerPosition> positions;
  std::vector<std::string> types;
};

// The row is measured from here: slot k lies at kStart + spacing × (k + 1), so slot 0 is one
// spacing beyond it.
constexpr float kStart = -800.0f;
// All lanes and heights differ, so a test can tell whose lane or height a moved pickup has taken.
constexpr float kPickupX[] = {3.1f, 4.1f, 1.8f, 2.5f, 3.3f};
constexpr float kPickupY[] = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

// Twelve sets of `pieces` pieces each (set i's pieces at x = 1 + 0.1 j), five pickups, two coin groups.
struct Layout {
  // The store and ad service are handed over before the build begins, and the manager's sets,
  // pickups and coins are filled in before endBuild(). The layout itself waits for run().
  explicit Layout(int level, int pieces = 8, std::uint32_t seed = 1, int ammos = 5) {
    engine.seed(seed);
    store.setInt(keys::levels, level);
    store.setInt(keys::ammos, ammos);
    // Saved at once so that any write pending later comes from the layout alone.
    store.save();
    engine.services().store = &store;
    engine.services().ads = &ads;
    engine.beginBuild();
    SceneObject& holder = engine.createObject("hurdleManagement");
    manager = &holder.add<hurdleManagement>();
    manager->zPosition = kStart;
    for (int i = 0; i < 12; ++i) {
      SceneObject& set = engine.createObject("hurdles" + std::to_string(i));
      for (int j = 0; j < pieces; ++j)
        engine.createObject("piece" + std::to_string(j), &set)
            .transform()
            .setPosition({1.0f + 0.1f * static_cast<float>(j), 0.25f, -2000.0f});
      // Every set starts hidden, so the one found active afterwards is the one the manager chose.
      // Its pieces wait at -2000, far behind the start, where an unplaced one is easy to
      // recognise.
      set.setActive(false);
      manager->TotalHurdles[static_cast<std::size_t>(i)] = &set;
    }
    for (int i = 0; i < 5; ++i) {
      SceneObject& p = engine.createObject("pickup" + std::to_string(i));
      p.transform().setPosition({kPickupX[i], kPickupY[i], -2000.0f});
      manager->hurdles.push_back(&p);
    }
    manager->coins1 = &engine.createObject("coins1");
    manager->coins2 = &engine.createObject("coins2");
    manager->coins1->setActive(false);
    manager->coins2->setActive(false);
    engine.endBuild();
  }

  hurdleManagement& run() {
    manager->FuncAfterCutScene();
    return *manager;
  }
  // Meant for use after run(), which picks the current set.
  SceneObject& set() { return *manager->currentHurdle; }
  Vec3 pickup(int i) { return manager->hurdles[static_cast<std::size_t>(i)]->transform().position(); }

  // The store and ads are declared before the engine that points to them. Members are destroyed in
  // reverse order, so both outlive it.
  SettingsStore store{":memory:"};
  BannerRecorder ads;
  Engine engine;
  hurdleManagement* manager = nullptr;
};

// The count is the number of slots left for hurdles. The row itself has four more: three for
// pickups and one that stays empty.
struct SlotCase {
  int level;
  float spacing;
  int count;
};

class ShuffledLevels : public ::testing::TestWithParam<SlotCase> {};

TEST_P(ShuffledLevels, PickupsOnSlotsTwoFiveEightAndHurdlesElsewhereInTheRow) {
  const SlotCase c = GetParam();
  // Several seeds are tried so that the rules do not pass through one lucky shuffle.
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    Layout race(c.level, 8, seed);
    hurdleManagement& h = race.run();
    EXPECT_EQ(h.distance, c.spacing);
    // Level 7 is the tightest case: 8 + 4 = 12 slots, less the four reserved, leave exactly eight
    // for the eight pieces.
    ASSERT_EQ(h.slots.size(), static_cast<std::size_t>(c.count + 4));
    // On level 1 with spacing 62.5, slot 2 is at -800 + 62.5 × 3 = -612.5, slot 5 at -425 and slot
    // 8 at -237.5.
    const auto slotZ = [&](int k) { return kStart + c.spacing * static_cast<float>(k + 1); };
    EXPECT_FLOAT_EQ(race.pickup(0).z, slotZ(2));
    EXPECT_FLOAT_EQ(race.pickup(1).z, slotZ(5));
    EXPECT_FLOAT_EQ(race.pickup(2).z, slotZ(8));
    // Pickups keep their lanes, the third takes the first's; all keep their heights.
    EXPECT_FLOAT_EQ(race.pickup(0).x, kPickupX[0]);
    EXPECT_FLOAT_EQ(race.pickup(1).x, kPickupX[1]);
    EXPECT_FLOAT_EQ(race.pickup(2).x, kPickupX[0]);
    EXPECT_FLOAT_EQ(race.pickup(2).y, kPickupY[2]);

    std::set<int> taken;
    for (Transform* t : race.set().transform().children()) {
      const Vec3 p = t->position();
      // This reverses slotZ: a piece at -550 on level 1 gives 250 / 62.5 - 1 = 3. Rounding absorbs
      // float error, and the next check keeps that error small.
      const float k = (p.z - kStart) / c.spacing - 1.0f;
      const int slot = static_cast<int>(std::lround(k));
      EXPECT_NEAR(k, static_cast<float>(slot), 1e-3f) << "a piece off the slot row";
      EXPECT_TRUE(slot >= 0 && slot < c.count + 4) << slot;
      EXPECT_TRUE(slot != 2 && slot != 5 && slot != 8 && slot != 11) << "seed " << seed << " slot " << slot;
      // insert() reports false for a slot that is already in the set, which exposes two pieces at
      // one place.
      EXPECT_TRUE(taken.insert(slot).second) << "two pieces on slot " << slot;
      EXPECT_FLOAT_EQ(p.y, 0.25f); // x and y kept
    }
    EXPECT_NE(h.slots[11].find("kept empty"), std::string::npos);
    EXPECT_NE(h.slots[2].find("pickup pickup0"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ShuffledLevels,
                         ::testing::Values(SlotCase{1, 62.5f, 10}, SlotCase{3, 35.0f, 18},
                                           SlotCase{7, 100.0f, 8}, SlotCase{10, 25.0f, 35},
                                           SlotCase{13, 45.0f, 30}));

TEST(hurdleManagement, TheShuffleIsTheSameForTheSameSeedAndDiffersBetweenSeeds) {
  // Each call builds a whole new layout, so equal results can come only from the seed and not from
  // leftover state.
  const auto zs = [](std::uint32_t seed) {
    Layout race(3, 8, seed);
    race.run();
    std::vector<float> z;
    for (Transform* t : race.set().transform().children()) z.push_back(t->position().z);
    return z;
  };
  EXPECT_EQ(zs(7), zs(7));
  EXPECT_NE(zs(7), zs(8));
}

TEST(SlotShuffle, EveryFreeSlotIsDrawnAboutEquallyOften) {
  // One piece into ten free slots, many times: each slot's share stays near a tenth.
  Random random(42);
  std::map<int, int> hits;
  constexpr int kDraws = 20000;
  SceneObject* piece = nullptr;
  Engine engine;
  piece = &engine.createObject("piece");
  for (int i = 0; i < kDraws; ++i) {
    // The row is rebuilt for each draw because placing a piece removes its slot, leaving nine of
    // the ten.
    SlotRow row;
    row.extend(0.0f, 10.0f, 10);
    int total = 10;
    const std::vector<Placement> p = shuffleIntoSlots(random, row, total, {piece});
    ASSERT_EQ(p.size(), 1u);
    ++hits[p[0].slot];
    EXPECT_EQ(total, 9);
    EXPECT_EQ(row.z.size(), 9u);
  }
  ASSERT_EQ(hits.size(), 10u);
  double chi2 = 0.0;
  // Each slot is expected 2000 times, and its squared deviation is divided by that: a slot drawn
  // 2100 times adds 100² / 2000 = 5 to the sum.
  for (auto [slot, n] : hits) chi2 += std::pow(n - kDraws / 10.0, 2) / (kDraws / 10.0);
  EXPECT_LT(chi2, 27.9) << "chi-square over 9 degrees of freedom, 0.1 % level";
}

TEST(SlotShuffle, RunningOutOfSlotsStopsThePlacing) {
  Engine engine;
  std::vector<SceneObject*> pieces;
  for (int i = 0; i < 5; ++i) pieces.push_back(&engine.createObject("p"));
  SlotRow row;
  row.extend(0.0f, 1.0f, 3);
  int total = 3;
  Random random(1);
  // Five pieces meet three slots: three placements come back, and the last two pieces are left out
  // without an error.
  EXPECT_EQ(shuffleIntoSlots(random, row, total, pieces).size(), 3u);
  EXPECT_EQ(total, 0);
  EXPECT_TRUE(row.z.empty());
}

TEST(hurdleManagement, ASetWithMorePiecesThanSlotsPlacesWhatFitsAndSaysSo) {
  Layout race(7, 11); // level 7: 100 × 8, so eight slots for eleven pieces
  hurdleManagement& h = race.run();
  EXPECT_EQ(h.placed, 8);
  int shown = 0;
  for (Transform* t : race.set().transform().children()) shown += t->object().activeSelf();
  // The three pieces without a slot are hidden, and so are placed ones that fall past the finish,
  // so the visible number is the eight placed less those.
  EXPECT_EQ(shown, 8 - h.pastFinish);
  EXPECT_TRUE(race.engine.log().contains("set 3 has 11 pieces for 8 slots on level 7"));
  // One warning must cover all three left-over pieces, instead of one for each.
  int warnings = 0;
  for (const LogLine& line : race.engine.log().lastLines(50)) warnings += line.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
}

TEST(hurdleManagement, NothingIsLeftAtOrBeyondTheFinish) {
  for (int level : {1, 3, 10, 19, 26}) {
    Layout race(level);
    race.run();
    for (Transform* t : race.set().transform().children())
      if (t->object().activeSelf()) {
        // Strictly less, because a piece exactly at the finish has to be hidden as well. Hidden
        // pieces are skipped, since they may lie anywhere.
        EXPECT_LT(t->position().z, levels::finishZ(level)) << "level " << level;
      }
  }
}

TEST(hurdleManagement, ThePickupLayoutLevelsPutThePickupsInPlace) {
  for (int level : {6, 9, 15, 21, 27, 28}) {
    Layout race(level);
    race.run();
    // Here the third pickup takes the first one's height as well as its lane, unlike on the
    // shuffled levels, where it keeps its own height.
    EXPECT_EQ(race.pickup(2), Vec3(kPickupX[0], kPickupY[0], -600.0f)) << level;
    EXPECT_EQ(race.pickup(1), Vec3(kPickupX[1], kPickupY[1], -300.0f)) << level;
    EXPECT_EQ(race.pickup(0), Vec3(kPickupX[0], kPickupY[0], 0.0f)) << level;
    // The fifth pickup combines the second one's lane with the fourth one's height.
    EXPECT_EQ(race.pickup(4), Vec3(kPickupX[1], kPickupY[3], -450.0f)) << level;
    // The set's pieces stay where they were put.
    EXPECT_EQ(race.set().transform().child(0)->position().z, -2000.0f) << level;
  }
}

TEST(hurdleManagement, AmmunitionLevelsAddFifteenWithoutASaveTheOthersHideTheAmmoPickup) {
  for (int level = 1; level <= 30; ++level) {
    Layout race(level, 8, 1, 5);
    // Without a clean start the count after run() could not be put down to the bonus.
    ASSERT_EQ(race.store.pendingWriteCount(), 0u);
    race.run();
    const bool bonus = level == 6 || level == 9 || level == 11 || level == 16 || level == 20 || level == 21 ||
                       level == 23 || level == 27;
    // The stock goes from 5 to 5 + 15 = 20 on the bonus levels, and that one write is left pending
    // for a later save.
    EXPECT_EQ(race.store.getInt(keys::ammos), bonus ? 20 : 5) << level;
    EXPECT_EQ(race.store.pendingWriteCount(), bonus ? 1u : 0u) << level;
    EXPECT_EQ(race.manager->hurdles[4]->activeSelf(), bonus) << level;
  }
}

TEST(hurdleManagement, SwitchesOnTheCoinsAndTheSetAndAsksForTheBanner) {
  Layout race(12);
  // The rectangle is shown first so that hiding it is a visible effect of the layout.
  SideBannerAds::showMediumRectangle(race.engine);
  ASSERT_TRUE(race.ads.isMediumRectangleShown());
  race.run();
  EXPECT_FALSE(race.ads.isMediumRectangleShown());
  EXPECT_TRUE(race.manager->coins1->activeSelf());
  EXPECT_TRUE(race.manager->coins2->activeSelf());
  // Level 12 uses set 1, and the other eleven sets must stay hidden.
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(race.manager->TotalHurdles[static_cast<std::size_t>(i)]->activeSelf(), i == 1);
  ASSERT_EQ(race.ads.positions.size(), 1u);
  EXPECT_EQ(race.ads.positions[0], BannerPosition::TopRight);
  EXPECT_EQ(race.ads.types[0], "Banner");
  EXPECT_EQ(race.ads.requests("hideMrec"), 1);
  // Once per race.
  race.run();
  EXPECT_EQ(race.ads.positions.size(), 1u);
}

TEST(hurdleManagement, AStoredLevelOutOfRangeReadsAsLevelOneOrThirtyAndStaysStored) {
  // 0 and -3 are raised to level 1 and 31 is lowered to 30.
  for (auto [stored, read] : {std::pair{0, 1}, {-3, 1}, {31, 30}}) {
    Layout race(stored);
    race.run();
    EXPECT_EQ(race.manager->level, read);
    EXPECT_EQ(race.manager->hurdleSet, levels::row(read).hurdleSet);
    // The limit applies only to the value read, so the layout must not write the corrected level
    // back.
    EXPECT_EQ(race.store.getInt(keys::levels), stored);
  }
}

} // namespace
