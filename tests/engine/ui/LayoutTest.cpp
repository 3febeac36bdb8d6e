// Layout: anchored rectangles in reference pixels, scaled to the window by the canvas.

#include "tests/engine/ui/UiScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dr::test {
namespace {

// One row of the placement table: the placement is in reference pixels, the window and the
// expected rectangle in window pixels with y growing downwards.
struct PlacementCase {
  const char* what;
  UiPlacement placement;
  Vec2 window;
  ScreenRect expected;
};

// Worked example, the corner box at 800 × 600: the scale is the smaller of 800 / 1280 = 0.625 and
// 600 / 720, so 200 × 80 becomes 125 × 50. The 20 pixel margin becomes 12.5, which puts the left
// edge at 800 - 12.5 - 125 = 662.5 and the top at 600 - 12.5 - 50 = 537.5. In the last row the
// insets add up to 1400 on a width of 1280, so the width stops at 0 and x settles midway between
// the crossed edges 700 and 580, at 640.
const PlacementCase kPlacements[] = {
    {"corner box, reference size",
     UiPlacement::at(anchor::kBottomRight, {-20, -20}, {200, 80}),
     {1280, 720},
     {1060, 620, 200, 80}},
    {"corner box, full HD",
     UiPlacement::at(anchor::kBottomRight, {-20, -20}, {200, 80}),
     {1920, 1080},
     {1590, 930, 300, 120}},
    {"corner box, 4:3",
     UiPlacement::at(anchor::kBottomRight, {-20, -20}, {200, 80}),
     {800, 600},
     {662.5f, 537.5f, 125, 50}},
    {"top-left box, full HD",
     UiPlacement::at(anchor::kTopLeft, {30, 40}, {100, 50}),
     {1920, 1080},
     {45, 60, 150, 75}},
    {"top-left box, 4:3",
     UiPlacement::at(anchor::kTopLeft, {30, 40}, {100, 50}),
     {800, 600},
     {18.75f, 25, 62.5f, 31.25f}},
    {"centred box raised",
     UiPlacement::at(anchor::kCentre, {0, -50}, {300, 100}),
     {1280, 720},
     {490, 260, 300, 100}},
    {"centred box, 4:3",
     UiPlacement::at(anchor::kCentre, {0, -50}, {300, 100}),
     {800, 600},
     {306.25f, 237.5f, 187.5f, 62.5f}},
    {"stretched with insets", UiPlacement::stretch(10, 20, 30, 40), {1280, 720}, {10, 20, 1240, 660}},
    {"stretched, full HD", UiPlacement::stretch(10, 20, 30, 40), {1920, 1080}, {15, 30, 1860, 990}},
    {"stretched, 4:3", UiPlacement::stretch(10, 20, 30, 40), {800, 600}, {6.25f, 12.5f, 775, 562.5f}},
    {"bottom band", UiPlacement::band(1.0f, -10, 60), {1280, 720}, {0, 650, 1280, 60}},
    {"bottom band, 4:3", UiPlacement::band(1.0f, -10, 60), {800, 600}, {0, 556.25f, 800, 37.5f}},
    {"insets larger than the parent collapse",
     UiPlacement::stretch(700, 0, 700, 0),
     {1280, 720},
     {640, 0, 0, 720}},
};

// Compares with a small tolerance because scaled positions are floats; the label tells which row
// or element failed.
void expectRect(const ScreenRect& actual, const ScreenRect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

TEST(UiLayout, PlacementsFollowTheWindowAtSeveralSizes) {
  for (const PlacementCase& c : kPlacements) {
    UiScene s;
    UiFactory::panel(s.root(), "box", c.placement);
    // The window changes after the panel is made and no frame runs before the query, so rectOf()
    // must work from the current size.
    ASSERT_TRUE(s.ui.setWindowSize(c.window));
    const auto rect = s.ui.rectOf("box");
    ASSERT_TRUE(rect.has_value()) << c.what;
    expectRect(*rect, c.expected, c.what);
  }
}

TEST(UiLayout, ChildrenAreLaidOutInsideTheirParent) {
  UiScene s;
  // At full HD the scale is 1.5: the frame is 600 × 300 and starts at 1920 - 15 - 600 = 1305. The
  // insets of the inner panel become 30 and count from the frame's edges, not the window's, giving
  // 1335 and a width of 540.
  UiPanel& frame =
      UiFactory::panel(s.root(), "frame", UiPlacement::at(anchor::kTopRight, {-10, 10}, {400, 200}));
  UiFactory::panel(frame.object(), "inner", UiPlacement::stretch(20, 20, 20, 20));
  // An object without a UiRect fills its parent.
  SceneObject& bare = s.engine.createObject("bare", &frame.object());
  bare.add<UiPanel>();
  s.ui.setWindowSize({1920, 1080});
  expectRect(*s.ui.rectOf("frame"), {1305, 15, 600, 300}, "frame");
  expectRect(*s.ui.rectOf("inner"), {1335, 45, 540, 240}, "inner");
  expectRect(*s.ui.rectOf("bare"), {1305, 15, 600, 300}, "bare");
}

TEST(UiLayout, CanvasScaleRules) {
  struct Case {
    CanvasScaling rule;
    Vec2 window;
    float scale;
  };
  // FitInside takes the smaller ratio: 2560 × 720 offers 2 and 1, so the scale is 1. On 800 × 600
  // the two Match rules separate width, 0.625, from height, 0.833. An empty window gives 1, not a
  // scale of 0 that would shrink everything to nothing.
  const Case cases[] = {
      {CanvasScaling::FitInside, {1280, 720}, 1.0f},
      {CanvasScaling::FitInside, {1920, 1080}, 1.5f},
      {CanvasScaling::FitInside, {800, 600}, 0.625f},
      {CanvasScaling::FitInside, {2560, 720}, 1.0f},
      {CanvasScaling::MatchWidth, {800, 600}, 0.625f},
      {CanvasScaling::MatchHeight, {800, 600}, 600.0f / 720.0f},
      {CanvasScaling::FitInside, {0, 0}, 1.0f},
  };
  for (const Case& c : cases) {
    // A bare canvas, attached to no engine, is enough: the scale follows from the rule, the
    // reference size and the window passed in.
    Canvas canvas;
    canvas.setScaling(c.rule);
    EXPECT_NEAR(canvas.scaleFor(c.window), c.scale, 1e-6f) << c.window.x << "x" << c.window.y;
  }
  Canvas canvas;
  // A zero side is refused, since the scale divides by the reference size. The accepted size then
  // gives 1280 / 640 = 2.
  EXPECT_FALSE(canvas.setReferenceSize({0, 720}));
  EXPECT_TRUE(canvas.setReferenceSize({640, 360}));
  EXPECT_FLOAT_EQ(canvas.scaleFor({1280, 720}), 2.0f);
}

TEST(UiLayout, TheUiScaleGrowsEveryElementAndKeepsCornersInTheirCorners) {
  struct Case {
    float asked;
    float kept;
    ScreenRect corner; // 200x80, 20 px in from the bottom right, at 1280x720
  };
  // At 1.25 the button is 250 × 100 and its margin 25, so it starts at 1280 - 25 - 250 = 1005. The
  // last two rows ask for too much and too little and expect the rectangles of 1.25 and 0.75, so
  // they must change together with the limits in UiSystem.
  const Case cases[] = {
      {1.0f, 1.0f, {1060, 620, 200, 80}},
      {1.25f, 1.25f, {1005, 595, 250, 100}},
      {0.75f, 0.75f, {1115, 645, 150, 60}},
      {3.0f, UiSystem::kMaxUiScale, {1005, 595, 250, 100}},
      {0.1f, UiSystem::kMinUiScale, {1115, 645, 150, 60}},
  };
  for (const Case& c : cases) {
    UiScene s;
    s.loggedButton(s.root(), "corner", UiPlacement::at(anchor::kBottomRight, {-20, -20}, {200, 80}));
    s.ui.setUiScale(c.asked);
    EXPECT_FLOAT_EQ(s.ui.uiScale(), c.kept);
    expectRect(*s.ui.rectOf("corner"), c.corner, "corner");
    // Pointers land where the scaled button is drawn.
    s.tap({c.corner.x + 2.0f, c.corner.y + 2.0f});
    EXPECT_EQ(s.log, std::vector<std::string>({"corner.press", "corner.release", "corner.click"})) << c.asked;
  }
  UiScene s;
  s.ui.setUiScale(1.2f);
  // NaN compares false with both limits, so a simple range check could let it through. The earlier
  // value has to survive.
  s.ui.setUiScale(std::nanf(""));
  EXPECT_FLOAT_EQ(s.ui.uiScale(), 1.2f);
}

TEST(UiLayout, DrawOrderIsSortOrderThenHierarchy) {
  UiScene s; // "hud", sort order 0, created first
  Canvas& top = UiFactory::canvas(s.engine, "popup", 5);
  Canvas& bottom = UiFactory::canvas(s.engine, "backdrop", -5);
  UiPanel& a = UiFactory::panel(s.root(), "a", UiPlacement::stretch());
  UiFactory::panel(a.object(), "a1", UiPlacement::stretch());
  UiFactory::panel(s.root(), "b", UiPlacement::stretch());
  UiFactory::panel(top.object(), "p", UiPlacement::stretch());
  UiFactory::panel(bottom.object(), "q", UiPlacement::stretch());
  UiFactory::panel(s.root(), "hidden", UiPlacement::stretch()).object().setActive(false);

  std::vector<std::string> order;
  for (const UiLayoutEntry& e : s.ui.layout().entries()) order.push_back(e.object->name());
  // Canvases go by sort order, -5, 0, 5, whatever their order of creation. Within one, a parent
  // comes before its children and "a1" before its parent's next sibling "b"; the inactive panel
  // has no entry.
  EXPECT_EQ(order, (std::vector<std::string>{"backdrop", "q", "hud", "a", "a1", "b", "popup", "p"}));

  // Now below the backdrop's -5, so the pop-up leads the list, with no frame run in between.
  top.setSortOrder(-10);
  order.clear();
  for (const UiLayoutEntry& e : s.ui.layout().entries()) order.push_back(e.object->name());
  EXPECT_EQ(order.front(), "popup");
}

TEST(UiLayout, SwitchedOffCanvasesHideTheirTrees) {
  UiScene s;
  UiPanel& group = UiFactory::panel(s.root(), "group", UiPlacement::stretch());
  // A canvas inside another canvas: it can hide its own branch while the rest of the tree stays.
  Canvas& inner = group.object().add<Canvas>();
  UiFactory::panel(group.object(), "leaf", UiPlacement::stretch());
  EXPECT_TRUE(inner.nested());
  EXPECT_TRUE(s.ui.isVisible("leaf"));

  inner.setEnabled(false);
  EXPECT_FALSE(s.ui.isVisible("leaf"));
  // A hidden element has no rectangle at all, so callers must check the optional before using it.
  EXPECT_FALSE(s.ui.rectOf("leaf").has_value());
  // Switched on again first, so that the outer canvas alone accounts for what disappears next.
  inner.setEnabled(true);
  s.canvas->setEnabled(false);
  EXPECT_FALSE(s.ui.isVisible("leaf"));
  EXPECT_TRUE(s.ui.layout().entries().empty());
}

TEST(UiLayout, BadWindowSizesAreRefused) {
  UiScene s;
  // NaN fails every ordinary comparison and infinity passes a test for being positive, so both
  // need a check of their own beside zero and negative sides.
  for (Vec2 bad : {Vec2{0, 720}, Vec2{1280, -1}, Vec2{NAN, 720}, Vec2{INFINITY, 720}}) {
    EXPECT_FALSE(s.ui.setWindowSize(bad));
    // A refused size must leave the previous one in place.
    EXPECT_EQ(s.ui.windowSize(), Vec2(1280, 720));
  }
}

} // namespace
} // namespace dr::test
