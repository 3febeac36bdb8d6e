// The level map: locks, markers and the pulse, the level texts, pages, levels opened by a video,
// the launcher for 70000, and Play.

#include "game/menu/levelScript.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiTyping.h"
#include "game/content/LevelTexts.h"
#include "game/menu/MarkerPulse.h"
#include "game/menu/preferenceAndTexture.h"
#include "tests/game/MenuScenes.h"

namespace dr::test {
namespace {

using game::levelScript;
namespace keys = game::keys;

// The garage scene opened on its map, with levels 1..open unlocked.
struct Map : MenuScenes {
  // The unlock flags are written first and `more` runs after them, so it can add to or override
  // them. Both are captured by value. With `open` at 0 no flag is written and the map meets an
  // empty profile.
  explicit Map(int open = 0, std::function<void(SettingsStore&)> more = {})
      : MenuScenes({.scene = "bikeSelectLevel 2",
                    .profile =
                        [open, more](SettingsStore& s) {
                          for (int n = 1; n <= open; ++n) game::setFlag(s, game::levelUnlockedKey(n), true);
                          if (more) more(s);
                        },
                    .classes = [] { game::shared::bikeSelection::backToMode = true; }}) {
    frames(1); // the map came up in the first frame; its markers start in the next
  }
  // Looked up on each call and not kept, because `reopen()` leaves the map and comes back. It
  // needs a live levelScript.
  levelScript& map() { return *levelScript::instance; }
  bool marked(int n) { return visible("levelMarker" + std::to_string(n)); }
  bool locked(int n) { return visible("levelLock" + std::to_string(n)); }
  bool pulsing(int n) { return map().pulseOf(n)->pulsing; }
  // A failed ASSERT here returns from this helper only; the calling test records the failure but
  // runs on.
  void reopen() {
    ASSERT_TRUE(press("backBtn"));
    ASSERT_TRUE(press("nextItem"));
  }
  // Every level's page shown, so that its lock overlay and marker can be seen.
  void page(int index) {
    while (map().levelGPNo < index) map().NextLevelGPBtn();
    while (map().levelGPNo > index) map().PrevLevelGPBtn();
  }
  // Takes `marked`, `locked` or `pulsing` as a member pointer and returns the levels it holds for.
  // The result is in ascending order, so it compares directly with `range()`.
  std::vector<int> where(bool (Map::*what)(int)) {
    std::vector<int> out;
    for (int n = 1; n <= 30; ++n) {
      // Ten levels to a page, counted from 0: level 10 gives 9 / 10 = 0, level 11 gives 10 / 10 =
      // 1, level 30 gives 29 / 10 = 2.
      page((n - 1) / 10);
      if ((this->*what)(n)) out.push_back(n);
    }
    // Back to the first page, so that a later press on a button such as levelBtn3 finds it on
    // screen.
    page(0);
    return out;
  }
};

// Both ends are included: range(6, 30) holds 25 levels. A `from` above `to` gives an empty list.
std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int n = from; n <= to; ++n) v.push_back(n);
  return v;
}

TEST(LevelMap, ANewProfileOpensLevelOneOnly) {
  Map m;
  // The fixture wrote no flags here, so these values come from opening the map itself.
  EXPECT_EQ(m.store.getInt(keys::levels), 1);
  EXPECT_EQ(m.store.getString("level1Unlocked"), "true");
  EXPECT_EQ(m.store.getString("level2Unlocked"), "false");
  EXPECT_TRUE(m.pulsing(1));
  // Level 1 is open but pulses as the level to play, and the pulsing level carries no marker.
  EXPECT_EQ(m.where(&Map::marked), std::vector<int>{});
  EXPECT_EQ(m.where(&Map::locked), range(2, 30));
  EXPECT_FALSE(m.visible("playBtn")) << "hidden until a level is chosen";
}

TEST(LevelMap, WithLevelsOneToFiveOpenTheMarkersThePulseAndTheLocks) {
  Map m(5);
  // The three lists share out all 30 levels with no overlap: 4 marked, 1 pulsing, 25 locked.
  EXPECT_EQ(m.where(&Map::marked), range(1, 4));
  EXPECT_EQ(m.where(&Map::pulsing), std::vector<int>{5});
  EXPECT_EQ(m.where(&Map::locked), range(6, 30));
  EXPECT_EQ(m.map().unlockedLevel, 5);
  EXPECT_FALSE(m.press("levelBtn6")) << "a locked level's button is under its overlay";
  ASSERT_TRUE(m.press("levelBtn3"));
  EXPECT_EQ(m.where(&Map::pulsing), std::vector<int>{3});
  // The pulse moves to the chosen level, so 3 loses its marker and 5, which pulsed before, gains
  // one.
  EXPECT_EQ(m.where(&Map::marked), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(m.store.getInt(keys::levels), 3);
  EXPECT_TRUE(m.visible("playBtn"));
}

TEST(LevelMap, TheRingsOfTheMarkersSayDoneOrNext) {
  Map m(3);
  struct Case {
    int level;
    bool ring;
    Vec4 colour;
  };
  // Level 1's component serves only as the source of the two expected colours.
  const game::preferenceAndTexture* any =
      m.engine.findIncludingInactive("level1")->get<game::preferenceAndTexture>();
  // With three levels open, 3 is the next to play and 4 the first locked one. The colour in the
  // row for 4 is never compared, since its ring is off.
  const Case cases[] = {{1, true, any->green}, {2, true, any->green}, {3, true, any->orange}, {4, false, {}}};
  for (const Case& c : cases) {
    const SceneObject* marker = m.engine.findIncludingInactive("level" + std::to_string(c.level));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->child("Ring")->activeSelf(), c.ring) << c.level;
    // Ring and Lock exclude each other: exactly one of them is active on a marker.
    EXPECT_EQ(marker->child("Lock")->activeSelf(), !c.ring) << c.level;
    if (c.ring) {
      EXPECT_EQ(marker->child("Ring")->get<UiImage>()->colour(), c.colour) << c.level;
    }
  }
}

TEST(LevelMap, TheObjectiveIsTypedOverASecondAndRestartsForANewChoice) {
  Map m(5);
  ASSERT_TRUE(m.press("levelBtn2"));
  EXPECT_EQ(m.text("levelNameText"), game::levels::levelName(2));
  EXPECT_EQ(m.text("levelDistText"), game::levels::levelDistance(2));
  m.frames(30);
  const std::string half = m.text("levelObjText");
  EXPECT_GT(half.size(), 10u);
  EXPECT_LT(half.size(), game::levels::levelObjective(2).size());
  // rfind with position 0 can match only at the start, so a result of 0 means `half` is a prefix
  // of the objective.
  EXPECT_EQ(game::levels::levelObjective(2).rfind(half, 0), 0u) << "letter by letter from the start";
  ASSERT_TRUE(m.press("levelBtn5"));
  m.frames(2);
  // The same prefix test: it would fail if letters of level 2's objective were still in front. An
  // empty text passes as well, so it doesn't matter whether the first letter is out yet.
  EXPECT_EQ(game::levels::levelObjective(5).rfind(m.text("levelObjText"), 0), 0u)
      << "the new text, from empty";
  m.frames(60);
  EXPECT_EQ(m.text("levelObjText"), game::levels::levelObjective(5));
  // One start of the sound for each choice, not one for each letter.
  EXPECT_EQ(m.audio.timesStarted("typing"), 2u);
}

TEST(LevelMap, PageArrowsStopAtTheFirstAndLastPage) {
  Map m;
  m.frames(1);
  EXPECT_FALSE(m.visible("prevLevelBtnGp"));
  EXPECT_TRUE(m.visible("nextLevelBtnGp"));
  ASSERT_TRUE(m.press("nextLevelBtnGp"));
  m.frames(1);
  EXPECT_TRUE(m.visible("levelBtn15"));
  EXPECT_FALSE(m.visible("levelBtn5"));
  EXPECT_TRUE(m.visible("prevLevelBtnGp"));
  ASSERT_TRUE(m.press("nextLevelBtnGp"));
  m.frames(1);
  EXPECT_FALSE(m.visible("nextLevelBtnGp"));
  // Called directly because the hidden arrow can't be pressed. Pages run from 0 to 2, and a step
  // past the last must leave the number at 2.
  m.map().NextLevelGPBtn();
  EXPECT_EQ(m.map().levelGPNo, 2);
  EXPECT_TRUE(m.visible("levelBtn30"));
}

TEST(LevelMap, AVideoOpensLockedLevelNineForOnePlay) {
  Map m(5);
  // The press goes to the lock overlay, not to levelBtn9, which lies under it.
  ASSERT_TRUE(m.press("levelLock9")); // on the first page
  EXPECT_EQ(m.ads.requests("rewarded"), 1);
  EXPECT_EQ(m.store.getInt(keys::levels), 9);
  EXPECT_EQ(m.store.getString(keys::LevelWithVideo), "true");
  EXPECT_FALSE(m.locked(9));
  EXPECT_TRUE(m.pulsing(9));
  EXPECT_FALSE(m.flag("level9Unlocked")) << "the open flag is not written";
  ASSERT_TRUE(m.press("playBtn"));
  // Long enough to pass the 1.2 s wait before the load begins and for the continue button to
  // replace the bar.
  m.seconds(1.5f);
  ASSERT_TRUE(m.press("tapToContinueBtn"));
  m.frames(1);
  EXPECT_EQ(m.engine.sceneName(), "desert");
  EXPECT_EQ(m.store.getInt(keys::levels), 9);
}

TEST(LevelMap, ReopeningTheMapLocksTheVideoLevelAgain) {
  Map m(5);
  // Calls the reward's handler directly, without going through the ad.
  m.map().LevelWithVideoFtn(9);
  m.reopen();
  m.page(0);
  EXPECT_EQ(m.store.getString(keys::LevelWithVideo), "false");
  // Level 9 is back in the list: its own unlock flag was never set, so nothing keeps it open once
  // the map is built again.
  EXPECT_EQ(m.where(&Map::locked), range(6, 30));
}

// Literally only the video writes the flag "true" and only the map's opening writes it "false", so
// after a video a normal choice of an open level would keep "true", and completing that level would
// open nothing.
TEST(LevelMap, ANormalChoiceSaysWhetherTheLevelIsOpenOnlyByVideo) {
  Map m(5);
  m.map().LevelWithVideoFtn(9);
  ASSERT_EQ(m.store.getString(keys::LevelWithVideo), "true");
  // The flag follows the chosen level's own unlock state: 3 is unlocked and gives "false", while 9
  // below is not and gives "true".
  ASSERT_TRUE(m.press("levelBtn3"));
  EXPECT_EQ(m.store.getString(keys::LevelWithVideo), "false");
  m.map().levelSelection(9); // its overlay is gone, so its own button can be chosen again
  EXPECT_EQ(m.store.getString(keys::LevelWithVideo), "true");
}

TEST(LevelMap, WithoutAVideoTheToastSaysSo) {
  Map m(5, {});
  // Must be set before the press, which is when the lock looks for a video.
  m.ads.rewardedAvailable = false;
  m.page(0);
  ASSERT_TRUE(m.press("levelLock6"));
  EXPECT_EQ(m.ui->toast(), "Connection Error");
  EXPECT_EQ(m.ads.requests("rewarded"), 0);
  EXPECT_TRUE(m.locked(6));
  m.seconds(2.05f);
  EXPECT_EQ(m.ui->toast(), "");
}

TEST(LevelMap, SeventyThousandBuysTheLauncherAnd69999DoesNot) {
  struct Case {
    int cash;
    bool owned;
    int after;
    bool bought;
  };
  // The exact price, one short of it, and an owner with too little cash. The owner pays nothing,
  // yet buying still selects the launcher and goes on to the loading panel, so `bought` is true
  // there too.
  const Case cases[] = {{70000, false, 0, true}, {69999, false, 69999, false}, {100, true, 100, true}};
  for (const Case& c : cases) {
    Map m(1, [&](SettingsStore& s) {
      s.setInt(keys::cash, c.cash);
      if (c.owned) s.setString(keys::missilePurchased, "true");
    });
    ASSERT_TRUE(m.press("launcherOfferBtn"));
    ASSERT_TRUE(m.press("buyLauncherBtn"));
    EXPECT_EQ(m.cash(), c.after) << c.cash;
    EXPECT_EQ(m.flag(keys::missilePurchased), c.bought) << c.cash;
    EXPECT_EQ(m.store.getInt(keys::pistolSelect), c.bought ? 2 : 0) << c.cash;
    EXPECT_EQ(m.visible("LevelLoading"), c.bought) << c.cash;
  }
}

TEST(LevelMap, PlayingTwiceLoadsTheRaceOnce) {
  Map m(3);
  ASSERT_TRUE(m.press("levelBtn3"));
  // Counted before the first press, so the final check covers both presses and the tap.
  const auto loads = m.engine.sceneLoadCount();
  ASSERT_TRUE(m.press("playBtn"));
  ASSERT_TRUE(m.press("playBtn"));
  EXPECT_TRUE(m.visible("LevelLoading"));
  EXPECT_EQ(m.store.getInt(keys::leaderBoardScore), 0);
  // The loading panel takes the race in: the bar fills with the load, gives way to the button at
  // 0.9, and the race waits for the tap.
  const UiImage& bar = *m.engine.find("loadingBarImg")->get<UiImage>();
  EXPECT_FALSE(m.visible("tapToContinueBtn"));
  m.seconds(1.2f);
  EXPECT_FALSE(m.visible("tapToContinueBtn"));
  m.frames(2);
  EXPECT_GT(bar.fillAmount(), 0.0f);
  EXPECT_LT(bar.fillAmount(), 1.0f);
  m.seconds(2.0f);
  EXPECT_TRUE(m.visible("tapToContinueBtn"));
  EXPECT_FALSE(m.visible("loadingBarBack"));
  // The load is ready by now, but the scene changes only after the tap.
  EXPECT_EQ(m.engine.sceneName(), "bikeSelectLevel 2");
  ASSERT_TRUE(m.press("tapToContinueBtn"));
  m.frames(1);
  EXPECT_EQ(m.engine.sceneName(), "desert");
  EXPECT_EQ(m.engine.sceneLoadCount(), loads + 1);
}

TEST(LevelMap, TheKeyboardFocusStartsOnTheLevelToPlay) {
  Map m(4);
  m.key(Key::Down);
  EXPECT_EQ(m.focused(), "levelBtn4");
  m.key(Key::Left);
  EXPECT_EQ(m.focused(), "levelBtn3");
  m.key(Key::Enter);
  EXPECT_EQ(m.store.getInt(keys::levels), 3);
  // From level 3 the first Right reaches 4 and the second reaches 5.
  m.key(Key::Right);
  m.key(Key::Right); // level 5 is locked: its overlay takes the focus
  EXPECT_EQ(m.focused(), "levelLock5");
}

TEST(LevelMap, EveryLevelHasANameADistanceAndAnObjective) {
  for (int level = 1; level <= 30; ++level) {
    EXPECT_FALSE(game::levels::levelName(level).empty()) << level;
    EXPECT_NE(game::levels::levelDistance(level).find(" Km"), std::string::npos) << level;
    EXPECT_GT(game::levels::levelObjective(level).size(), 20u) << level;
  }
  EXPECT_EQ(game::levels::levelDistance(1), "0.58 Km"); // the finish at -320, the start at -900
  EXPECT_NE(game::levels::levelObjective(9).find("jeep"), std::string::npos);
  EXPECT_NE(game::levels::levelObjective(11).find("5 target cars"), std::string::npos);
  // One past the last level gives an empty name, not a failure.
  EXPECT_TRUE(game::levels::levelName(31).empty());
}

} // namespace
} // namespace dr::test
