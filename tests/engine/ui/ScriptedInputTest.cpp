// Scripted input by name (no renderer), the query API, and fill amounts.

#include "engine/core/SceneLibrary.h"
#include "tests/engine/ui/UiScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace dr::test {
namespace {

// Drives interface elements by name through UiSystem and checks both the answer and the side
// effects. Actions return a result with an ok flag and an error text; queries return an optional
// that is empty when there is nothing to report. Most tests build a UiScene, add elements under
// its canvas, act by name, then compare the log or a listener's record with what should have
// fired. Listeners run inside the action itself, so few tests need a frame. A refused action must
// leave those records untouched.
const UiPlacement kBox = UiPlacement::at(anchor::kCentre, {0, 0}, {200, 80});

// Each row starts from the same panel with a title and a button, lets setUp change one thing, then
// clicks. The refusal is only a fragment searched for in the error, so the wording around it is
// free to change.
TEST(UiScripted, ClickByNameOnlyReachesUsableButtons) {
  struct Case {
    const char* what;
    const char* name;
    std::function<void(UiScene&, UiButton&)> setUp;
    const char* refusal; // null: the click goes through
  };
  const Case cases[] = {
      {"usable", "resume", [](UiScene&, UiButton&) {}, nullptr},
      {"parent panel switched off", "resume",
       [](UiScene& s, UiButton&) { s.ui.findElement("pausePanel")->setActive(false); }, "not on screen"},
      {"canvas switched off", "resume", [](UiScene& s, UiButton&) { s.canvas->setEnabled(false); },
       "not on screen"},
      {"not under any canvas", "resume", [](UiScene&, UiButton& b) { b.transform().setParent(nullptr); },
       "not on screen"},
      {"not interactable", "resume", [](UiScene&, UiButton& b) { b.setInteractable(false); },
       "not interactable"},
      {"button component disabled", "resume", [](UiScene&, UiButton& b) { b.setEnabled(false); }, "disabled"},
      {"unknown name", "resum", [](UiScene&, UiButton&) {}, "nothing named \"resum\""},
      {"a text, not a button", "title", [](UiScene&, UiButton&) {}, "nothing clickable"},
  };
  for (const Case& c : cases) {
    // A new scene per row keeps one row's change, such as a disabled canvas, from reaching the
    // next.
    UiScene s;
    UiPanel& panel = UiFactory::panel(s.root(), "pausePanel", UiPlacement::stretch());
    UiFactory::text(panel.object(), "title", kBox, "PAUSED");
    UiButton& b = s.loggedButton(panel.object(), "resume", kBox);
    c.setUp(s, b);
    const UiActionResult r = s.ui.click(c.name);
    if (!c.refusal) {
      EXPECT_TRUE(r.ok) << c.what << ": " << r.error;
      EXPECT_EQ(s.log, (std::vector<std::string>{"resume.press", "resume.release", "resume.click"}))
          << c.what;
    } else {
      EXPECT_FALSE(r.ok) << c.what;
      EXPECT_NE(r.error.find(c.refusal), std::string::npos) << c.what << ": " << r.error;
      // Not even the press may be logged: a click is refused before its first event, not halfway
      // through.
      EXPECT_TRUE(s.log.empty()) << c.what;
    }
  }
}

// Both buttons log the same words, so the log cannot tell them apart and a counter on the live one
// does. The hidden button is built first, which would defeat a lookup that settles for the first
// match. A parent's name in front narrows the search: through pausePanel the count goes from 1 to
// 2, while gameOverPanel holds only the switched-off button and the click fails.
TEST(UiScripted, AmongNamesakesTheUsableOneIsClicked) {
  UiScene s;
  UiPanel& hidden = UiFactory::panel(s.root(), "gameOverPanel", UiPlacement::stretch());
  s.loggedButton(hidden.object(), "menu", kBox);
  hidden.object().setActive(false);
  UiPanel& shown = UiFactory::panel(s.root(), "pausePanel", UiPlacement::stretch());
  UiButton& live = s.loggedButton(shown.object(), "menu", kBox);
  int liveClicks = 0;
  live.whenClicked([&] { ++liveClicks; });
  EXPECT_TRUE(s.ui.click("menu"));
  EXPECT_EQ(liveClicks, 1);
  EXPECT_TRUE(s.ui.click("pausePanel/menu"));
  EXPECT_FALSE(s.ui.click("gameOverPanel/menu"));
  EXPECT_EQ(liveClicks, 2);
}

TEST(UiScripted, HoldButtonsPressAndReleaseByName) {
  UiScene s;
  UiButton& right = s.loggedButton(s.root(), "rightBtn", kBox);
  EXPECT_TRUE(s.ui.press("rightBtn"));
  EXPECT_TRUE(right.held());
  EXPECT_EQ(s.ui.press("rightBtn").error, "\"rightBtn\" is already held");
  s.engine.runFrames(3); // held across frames
  EXPECT_TRUE(right.held());
  EXPECT_TRUE(s.ui.release("rightBtn"));
  EXPECT_FALSE(right.held());
  // Nothing is held any more, so this fails and adds no second release or click to the log.
  EXPECT_FALSE(s.ui.release("rightBtn"));
  EXPECT_EQ(s.log, (std::vector<std::string>{"rightBtn.press", "rightBtn.release", "rightBtn.click"}));

  // Held when its panel goes away: the release still arrives, the click does not.
  s.log.clear();
  EXPECT_TRUE(s.ui.press("rightBtn"));
  right.object().setActive(false);
  EXPECT_FALSE(s.ui.press("rightBtn"));
  EXPECT_TRUE(s.ui.release("rightBtn"));
  EXPECT_EQ(s.log, (std::vector<std::string>{"rightBtn.press", "rightBtn.release"}));
}

// Five sets lead to three listener calls: 0.008 is passed on, its repeat is not, 99 becomes the
// maximum 0.01, -1 becomes the minimum 0.001, and NaN is refused because it cannot be clamped to a
// meaningful value.
TEST(UiScripted, SlidersAreSetByNameWithinTheirRange) {
  UiScene s;
  UiSlider& tilt = UiFactory::slider(s.root(), "sal", kBox, 0.001f, 0.01f, 0.0055f);
  std::vector<float> seen;
  tilt.whenChanged([&](float v) { seen.push_back(v); });
  EXPECT_TRUE(s.ui.setSlider("sal", 0.008f));
  EXPECT_TRUE(s.ui.setSlider("sal", 0.008f)); // unchanged: no call
  EXPECT_TRUE(s.ui.setSlider("sal", 99.0f));  // clamped
  EXPECT_TRUE(s.ui.setSlider("sal", -1.0f));
  EXPECT_FALSE(s.ui.setSlider("sal", NAN));
  EXPECT_EQ(seen, (std::vector<float>{0.008f, 0.01f, 0.001f}));
  EXPECT_FLOAT_EQ(*s.ui.sliderValueOf("sal"), 0.001f);

  tilt.setInteractable(false);
  EXPECT_NE(s.ui.setSlider("sal", 0.005f).error.find("not interactable"), std::string::npos);
  tilt.setInteractable(true);
  tilt.object().setActive(false);
  EXPECT_FALSE(s.ui.setSlider("sal", 0.005f));
  // The slider is also switched off at this point, yet the error is about its kind and not about
  // being off screen.
  EXPECT_NE(s.ui.click("sal").error.find("nothing clickable"), std::string::npos);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(UiScripted, WholeNumberSlidersRound) {
  UiSlider health(0, 3, 3);
  health.setWholeNumbers(true);
  // The first entry spells out std::pair so that the plain braces after it can take its type.
  // Values inside the range round to the nearest whole number; -2 and 7 end at the limits 0 and 3.
  for (auto [in, out] : {std::pair{1.4f, 1.0f}, {1.6f, 2.0f}, {-2.0f, 0.0f}, {7.0f, 3.0f}}) {
    health.setValue(in, false);
    EXPECT_FLOAT_EQ(health.value(), out) << in;
  }
  health.setRange(5, 1); // reversed: put in order
  EXPECT_FLOAT_EQ(health.minValue(), 1.0f);
  EXPECT_FLOAT_EQ(health.maxValue(), 5.0f);
}

// The toggle starts off. The click turns it on (first call), setting it on again changes nothing,
// and setting it off makes the second call.
TEST(UiScripted, TogglesByName) {
  UiScene s;
  UiToggle& t = UiFactory::toggle(s.root(), "vibrate", kBox, "Vibrate");
  int calls = 0;
  t.whenChanged([&](bool) { ++calls; });
  EXPECT_TRUE(s.ui.click("vibrate"));
  EXPECT_EQ(s.ui.toggleOf("vibrate"), std::optional<bool>(true));
  EXPECT_TRUE(s.ui.setToggle("vibrate", true)); // already on: no call
  EXPECT_TRUE(s.ui.setToggle("vibrate", false));
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(s.ui.setToggle("label", true)); // the toggle's label is no toggle
}

TEST(UiScripted, FillAmountsStayBetweenZeroAndOne) {
  UiScene s;
  UiImage& bar = UiFactory::image(s.root(), "healthFill", kBox, palette::kDesertRed);
  bar.setFillMethod(FillMethod::Horizontal);
  for (auto [in, out] :
       {std::pair{-0.5f, 0.0f}, {1.7f, 1.0f}, {0.25f, 0.25f}, {NAN, 0.0f}, {INFINITY, 1.0f}}) {
    // A NaN that was stored as it is would fail the comparison below, since NaN equals nothing,
    // itself included.
    bar.setFillAmount(in);
    EXPECT_FLOAT_EQ(*s.ui.fillOf("healthFill"), out) << in;
  }
  EXPECT_FALSE(s.ui.fillOf("hud").has_value()); // a canvas has no fill
}

TEST(UiScripted, QueriesReportWhatIsShown) {
  UiScene s;
  UiPanel& panel = UiFactory::panel(s.root(), "statsPanel", UiPlacement::stretch());
  UiText& coins = UiFactory::text(panel.object(), "coins", kBox, "0");
  UiFactory::button(panel.object(), "nextBtn", UiPlacement::at(anchor::kBottomCentre, {0, -30}, {240, 90}),
                    "NEXT");
  coins.setText("1250");
  EXPECT_EQ(s.ui.textOf("coins"), std::optional<std::string>("1250"));
  // A button can be asked for its text directly; the answer is the caption it was built with.
  EXPECT_EQ(s.ui.textOf("nextBtn"), std::optional<std::string>("NEXT"));
  EXPECT_FALSE(s.ui.textOf("nobody").has_value());
  EXPECT_TRUE(s.ui.isVisible("nextBtn"));
  EXPECT_TRUE(s.ui.isVisible("hud"));

  const std::string dump = s.ui.describe();
  // Positions are top-left corners in the 1280x720 window. The centred 200x80 box starts at 640 -
  // 100 = 540 and 360 - 40 = 320. The button starts at 640 - 120 = 520 and, raised 30 from the
  // bottom, at 720 - 30 - 90 = 600.
  EXPECT_NE(dump.find("hud/statsPanel/coins text 540,320 200x80 \"1250\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("hud/statsPanel/nextBtn button 520,600 240x90"), std::string::npos) << dump;

  panel.object().setActive(false);
  EXPECT_FALSE(s.ui.isVisible("nextBtn"));
  EXPECT_FALSE(s.ui.rectOf("nextBtn").has_value());
  EXPECT_EQ(s.ui.textOf("coins"), std::optional<std::string>("1250")); // still readable while hidden
}

// The first listener reloads the scene, which destroys the very button whose listeners are being
// run. The click must still return success, and the second listener must not run.
TEST(UiScripted, AClickThatLoadsASceneBetweenFramesIsSafe) {
  Engine engine;
  UiSystem ui(engine);
  int loads = 0;
  engine.scenes().add("desert", [&](Engine& e) {
    ++loads;
    Canvas& c = UiFactory::canvas(e, "hud");
    UiButton& restart = UiFactory::button(c.object(), "restartFtn", kBox, "RESTART");
    // Captures the engine, which outlives the scene, and nothing that the reload destroys.
    restart.whenClicked([&e] { e.loadScene("desert"); });
    restart.whenClicked([] { ADD_FAILURE() << "ran after its scene was unloaded"; });
  });
  ASSERT_TRUE(engine.loadScene("desert"));
  engine.runFrame();
  EXPECT_TRUE(ui.click("restartFtn")); // loads at once: between frames
  EXPECT_EQ(loads, 2);
  // This finds the button built by the second load, as the clicked one is gone.
  EXPECT_TRUE(ui.isVisible("restartFtn"));
  engine.runFrame();
}

} // namespace
} // namespace dr::test
