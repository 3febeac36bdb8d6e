// The daily spin wheel: a braked physics reel, one ticket per spin, the prize under the pointer.

#include "game/rewards/resetDailySpin.h"

#include "engine/physics/RigidBody.h"
#include "game/menu/MainMenuScript.h"

#include "tests/game/MenuScenes.h"

namespace dr::test {
namespace {

namespace keys = game::keys;
using game::resetDailySpin;

// The tickets are stored before the menu starts. The seed fixes the engine's random numbers, so a
// spin runs the same way each time.
struct Wheel : MenuScenes {
  explicit Wheel(int tickets = 1, std::uint32_t seed = 7)
      : MenuScenes({.profile = [tickets](SettingsStore& s) { s.setInt(keys::Tickets, tickets); }}) {
    engine.seed(seed);
  }
  resetDailySpin& spin() { return the<resetDailySpin>(); }
  // Until the reel has stopped and the wheel is free again (at most a minute).
  void spinOut() {
    // 3600 frames are a minute at 60 a second. The limit ends the loop even if the wheel is not
    // freed, and the caller's own check then fails.
    for (int i = 0; i < 3600 && game::MainMenuScript::bonusGiven; ++i) frames(1);
  }
};

TEST(resetDailySpin, OneTicketSpinsOnceThenTheNoTicketNoticeShows) {
  Wheel w(1, 1);
  ASSERT_TRUE(w.press("dailySpinBtn"));
  ASSERT_TRUE(w.press("spinBtn"));
  // The ticket is taken when the spin starts, not when the prize is paid.
  EXPECT_EQ(w.store.getInt(keys::Tickets), 0);
  EXPECT_TRUE(game::MainMenuScript::bonusGiven);
  EXPECT_TRUE(w.spin().start);
  // Goes past the button to show that the handler itself ignores a press while the reel runs.
  w.spin().startSpinner();
  EXPECT_EQ(w.store.getInt(keys::ticketUsed), 1) << "a second press while it runs is ignored";
  w.spinOut();
  EXPECT_FALSE(game::MainMenuScript::bonusGiven);
  const Vec3 at = w.spin().transform().position();
  EXPECT_NEAR(at.x, 0.0f, 1e-4f) << "the reel is back";
  EXPECT_NEAR(at.y, -200.0f, 1e-3f);
  EXPECT_EQ(w.store.getInt(keys::Tickets), 0);
  // The button can still be pressed without a ticket, but it opens the notice and leaves the count
  // of used tickets at 1.
  ASSERT_TRUE(w.press("spinBtn"));
  w.frames(1);
  EXPECT_TRUE(w.visible("insufficientTicketPanel"));
  EXPECT_EQ(w.store.getInt(keys::ticketUsed), 1);
}

TEST(resetDailySpin, AStopPaysTheTileUnderThePointerAndTypesItsMessage) {
  Wheel w(3, 1);
  const int boosts = w.store.getInt(keys::boosts);
  w.spin().startSpinner();
  // Ends at the first message, or when the wheel is free again without one, as after a stop
  // between tiles.
  for (int i = 0; i < 3600 && w.spin().bonusWonText.empty() && game::MainMenuScript::bonusGiven; ++i)
    w.frames(1);
  ASSERT_FALSE(w.spin().bonusWonText.empty()) << "this seed stops on a tile";
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message.
  EXPECT_EQ(w.spin().bonusWonText.rfind("You have won ", 0), 0u);
  w.frames(3);
  EXPECT_LT(w.spin().textAdded.size(), w.spin().bonusWonText.size()) << "typed a letter at a time";
  // The tile is not fixed here, so a rise in any one stock will do. The numbers are fixed amounts
  // and must be kept in step with what a new profile starts with.
  EXPECT_TRUE(w.cash() > 0 || w.store.getInt(keys::boosts) > boosts || w.store.getInt(keys::ammos) > 5 ||
              w.store.getInt(keys::timers) > 3 || w.store.getInt(keys::helmets) > 3 ||
              w.store.getInt(keys::shields) > 3);
}

TEST(resetDailySpin, TheKindIsTheFirstMatchOfTheTileName) {
  struct Case {
    const char* tile;
    const char* key;
  };
  // "boost shield" names two kinds and has to pay boosts, so the order of the tests in giveBonus
  // matters.
  const Case cases[] = {{"boost shield", keys::boosts},
                        {"cash", keys::cash},
                        {"bullet", keys::ammos},
                        {"helmet", keys::helmets}};
  for (const Case& c : cases) {
    Wheel w;
    const int before = w.store.getInt(c.key);
    // The amount arrives as the tile's text and is added as a number: "500" raises the stock by
    // 500.
    w.spin().giveBonus(c.tile, "500");
    EXPECT_EQ(w.store.getInt(c.key), before + 500) << c.tile;
    EXPECT_EQ(w.store.pendingWriteCount(), 0u);
  }
  Wheel none;
  none.spin().giveBonus("mystery", "500");
  EXPECT_EQ(none.cash(), 0);
}

TEST(resetDailySpin, ASwipeLongerThanThirtyPixelsSpinsWithItsLength) {
  Wheel w(2);
  // From 100 to 70 is exactly 30 pixels, which is not enough; 69 makes 31 and starts the spin.
  w.spin().swipe(100.0f, 70.0f);
  EXPECT_FALSE(w.spin().start);
  EXPECT_EQ(w.store.getInt(keys::Tickets), 2);
  w.spin().swipe(100.0f, 69.0f);
  EXPECT_TRUE(w.spin().start);
  // The value is the end minus the start, so a swipe to the left is negative.
  EXPECT_EQ(w.spin().swipeValue, -31.0f);
  w.frames(1);
  const RigidBody* reel = w.spin().object().get<RigidBody>();
  // A third of the swipe is added to the reel's speed, about -10.3 here. The extra 1 leaves room
  // for a frame of braking.
  EXPECT_LT(reel->velocity().x, w.spin().velocity - 31.0f / 3.0f + 1.0f);
}

TEST(resetDailySpin, ASwipeAcrossTheOpenPanelSpinsAndOneElsewhereDoesNot) {
  // A touch is played over three frames, down, move and up. Each begins a new input frame before
  // its event, so the game sees the steps one after another.
  const auto drag = [](Wheel& w, float fromX, float toX) {
    w.input.beginFrame();
    w.input.touchDown(0, {fromX, 300.0f});
    w.engine.runFrame();
    w.input.beginFrame();
    w.input.touchMove(0, {toX, 300.0f});
    w.engine.runFrame();
    w.input.beginFrame();
    w.input.touchUp(0, {toX, 300.0f});
    w.engine.runFrame();
  };
  Wheel closed(2);
  drag(closed, 600.0f, 400.0f);
  EXPECT_EQ(closed.store.getInt(keys::Tickets), 2) << "the spin panel is not open";

  Wheel open(2);
  ASSERT_TRUE(open.press("dailySpinBtn"));
  // The same 30-pixel limit as above, this time through real touch input on the open panel.
  drag(open, 600.0f, 570.0f);
  EXPECT_EQ(open.store.getInt(keys::Tickets), 2) << "30 pixels is not a swipe";
  drag(open, 600.0f, 400.0f);
  EXPECT_EQ(open.store.getInt(keys::Tickets), 1);
  EXPECT_EQ(open.spin().swipeValue, -200.0f);
}

TEST(resetDailySpin, AFarSpinWrapsOverTheRepeatingTilesAndStillStopsOnOne) {
  Wheel w(1, 1);
  w.spin().swipe(3000.0f, 0.0f); // a thousand m/s more
  // Waits on start and not on bonusGiven, because the reel has to be looked at where it stopped,
  // before it is put back.
  for (int i = 0; i < 3600 && w.spin().start; ++i) w.frames(1);
  EXPECT_FALSE(w.spin().start) << "stopped";
  // Stopped within one repeat of its rest place, over the strip: a prize, or a gap's refund.
  EXPECT_GE(w.spin().transform().position().x, -w.spin().wrapLength - 0.01f);
  // Either a tile was won, or the stop in a gap gave back the one ticket the spin had cost.
  EXPECT_TRUE(w.spin().amountOfBonus > 0 || w.store.getInt(keys::Tickets) == 1);
  w.spinOut();
  EXPECT_FALSE(game::MainMenuScript::bonusGiven);
}

TEST(resetDailySpin, AStopBetweenTilesGivesTheTicketBackAndFreesTheWheel) {
  Wheel w(1);
  w.spin().pointer->transform().setPosition({0.6f, -200.0f, -0.5f}); // in the gap after the first tile
  // The two flags are set by hand and no ticket is taken, so the refund raises the stock from 1 to
  // 2.
  game::MainMenuScript::bonusGiven = true;
  w.spin().start = true; // a reel at rest counts as stopped
  w.frames(1);
  EXPECT_EQ(w.store.getInt(keys::Tickets), 2) << "the ticket the spin would have cost comes back";
  EXPECT_TRUE(game::MainMenuScript::bonusGiven);
  // The refund does not free the wheel at once: it stays locked for a short delay, which 1.1 s
  // covers.
  w.seconds(1.1f);
  EXPECT_FALSE(game::MainMenuScript::bonusGiven);
}

TEST(resetDailySpin, TheCashTileSaysCoinsAndTheOthersTheirName) {
  struct Case {
    float pointerX; // over tile 0 (cash 500) or tile 1 (boost 2)
    const char* message;
  };
  // Tiles lie 1.2 m apart, so moving the pointer to 1.2 picks the second tile while the reel stays
  // at rest.
  const Case cases[] = {{0.0f, "You have won 500 Coins !!"}, {1.2f, "You have won 2 boost!!"}};
  for (const Case& c : cases) {
    Wheel w(1);
    w.spin().pointer->transform().setPosition({c.pointerX, -200.0f, -0.5f});
    game::MainMenuScript::bonusGiven = true;
    w.spin().start = true; // a reel at rest counts as stopped
    w.frames(1);
    EXPECT_TRUE(w.spin().moveTowardTarget) << "the tile flies to the display spot first";
    // The flight is 12 steps of two frames, 24 frames or 0.4 s; the message is set on arrival.
    w.seconds(0.4f);
    EXPECT_EQ(w.spin().bonusWonText, c.message);
    // Letters come 0.05 s apart. Time for 30 of them covers the longer message, which has 25
    // characters.
    w.seconds(0.05f * 30 + 0.1f);
    EXPECT_EQ(w.text("bonusText"), c.message) << "typed out in full";
  }
}

TEST(resetDailySpin, ThePrizeFliesToTheDisplayUnderAFireworkAndBack) {
  Wheel w(1);
  ASSERT_TRUE(w.press("dailySpinBtn"));
  resetDailySpin& spin = w.spin();
  spin.pointer->transform().setPosition({0.0f, -200.0f, -0.5f});
  game::MainMenuScript::bonusGiven = true;
  spin.start = true;
  // Counted beforehand, so that the check finds the one sound this stop adds.
  const std::size_t rings = w.audio.timesStarted("coin");
  w.frames(1);
  ASSERT_NE(spin.prizeTile, nullptr);
  EXPECT_EQ(w.audio.timesStarted("coin"), rings + 1) << "the reward sound, once";
  // The tile's place before the flight; the way back has to end here.
  const Vec3 from = spin.startingPosOfChild;
  const Vec3 spot = spin.target->transform().position();
  // 12 m at 1 m a step, a step every 0.025 s (every second frame at 60 frames a second).
  w.seconds(0.15f);
  // 0.15 s is nine frames, only a few of the 12 steps, so the tile is still on its way and the
  // firework has not begun.
  EXPECT_TRUE(spin.moveTowardTarget);
  EXPECT_TRUE(w.visible("prizeTile"));
  EXPECT_FALSE(w.visible("firework"));
  w.seconds(0.3f);
  // Arrival is judged within kArrived, since steps of a fixed length need not land exactly on the
  // spot.
  EXPECT_LE(glm::length(spin.prizeTile->transform().position() - spot), resetDailySpin::kArrived);
  EXPECT_TRUE(spin.moveTowardOriginal);
  EXPECT_TRUE(w.visible("firework"));
  // 2.5 s on show, then back at 1 m per 0.05 s.
  w.seconds(2.5f + 0.1f);
  EXPECT_FALSE(w.visible("firework"));
  // The way back is 12 steps of 0.05 s, so 0.6 s; the 0.1 s added above takes up the frame
  // rounding.
  w.seconds(0.6f);
  EXPECT_FALSE(spin.moveTowardOriginal);
  EXPECT_LE(glm::length(spin.prizeTile->transform().position() - from), resetDailySpin::kArrived);
  EXPECT_EQ(w.text("bonusText"), "");
  // The end has two delays in a row: first the reel is reset, then the wheel is unlocked. Between
  // them no new spin can start.
  w.seconds(resetDailySpin::kResetDelay + 0.05f);
  EXPECT_EQ(spin.prizeTile, nullptr) << "the reel reset puts every tile back";
  EXPECT_FALSE(w.visible("prizeTile"));
  EXPECT_TRUE(game::MainMenuScript::bonusGiven);
  w.seconds(resetDailySpin::kUnlockDelay);
  EXPECT_FALSE(game::MainMenuScript::bonusGiven);
}

} // namespace
} // namespace dr::test
