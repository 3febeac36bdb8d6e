// Pointer routing: positions from the bottom-left, topmost element wins, holds, drags, taps.

#include "tests/engine/ui/UiScene.h"

#include <gtest/gtest.h>

namespace dr::test {
namespace {

const UiPlacement kCornerButton = UiPlacement::at(anchor::kBottomRight, {-20, -20}, {200, 80});

TEST(UiPointer, TapsHitTheButtonAtEachWindowSize) {
  struct Case {
    Vec2 window;
    ScreenRect button; // where the corner button must be, top-left origin
  };
  const Case cases[] = {{{1280, 720}, {1060, 620, 200, 80}},
                        {{1920, 1080}, {1590, 930, 300, 120}},
                        {{800, 600}, {662.5f, 537.5f, 125, 50}}};
  for (const Case& c : cases) {
    UiScene s;
    s.loggedButton(s.root(), "go", kCornerButton);
    s.ui.setWindowSize(c.window);
    const Vec2 mid = c.button.centre();
    s.tap({c.button.x - 2.0f, mid.y}); // just left of it
    s.tap({mid.x, c.button.y - 2.0f}); // just above it
    EXPECT_TRUE(s.log.empty()) << c.window.x;
    s.tap({c.button.x + 1.0f, c.button.y + 1.0f}); // inside the top-left corner
    s.tap(mid);
    EXPECT_EQ(s.log, (std::vector<std::string>{"go.press", "go.release", "go.click", "go.press", "go.release",
                                               "go.click"}))
        << c.window.x;
  }
}

TEST(UiPointer, PositionsArriveFromTheBottomLeft) {
  UiScene s;
  s.loggedButton(s.root(), "low", UiPlacement::at(anchor::kBottomLeft, {0, 0}, {100, 100}));
  // (50, 50) from the bottom-left is inside; the same numbers read from the top would miss.
  s.ui.pointerDown(0, {50, 50});
  s.ui.pointerUp(0, {50, 50});
  s.engine.runFrame();
  EXPECT_EQ(s.log.back(), "low.click");
  EXPECT_EQ(s.ui.elementAt({50, 50}), s.ui.findElement("low"));
  EXPECT_EQ(s.ui.elementAt({50, 700}), nullptr);
}

TEST(UiPointer, TopmostElementWins) {
  UiScene s;
  const UiPlacement box = UiPlacement::at(anchor::kCentre, {0, 0}, {200, 100});
  s.loggedButton(s.root(), "under", box);
  s.loggedButton(s.root(), "over", box); // later sibling: on top
  const Vec2 centre{640, 360};
  s.tap(centre);
  EXPECT_EQ(s.log, (std::vector<std::string>{"over.press", "over.release", "over.click"}));

  // A canvas drawn later covers the hud with a panel; a canvas with a lower order does not.
  Canvas& popup = UiFactory::canvas(s.engine, "popup", -1);
  UiFactory::panel(popup.object(), "shade", UiPlacement::stretch());
  s.log.clear();
  s.tap(centre);
  EXPECT_EQ(s.log.size(), 3u);
  popup.setSortOrder(1);
  s.log.clear();
  s.tap(centre);
  EXPECT_TRUE(s.log.empty());
  EXPECT_EQ(s.ui.elementAt({640, 360})->name(), "shade");
}

TEST(UiPointer, ChildrenPassTapsToTheirButtonAndTextsLetThemThrough) {
  UiScene s;
  UiButton& b = s.loggedButton(s.root(), "fire", UiPlacement::at(anchor::kCentre, {0, 0}, {200, 100}));
  UiFactory::image(b.object(), "icon", UiPlacement::at(anchor::kCentre, {0, 0}, {40, 40}), palette::kSand);
  // A free-standing text over the button, drawn later, lets the tap reach it.
  UiFactory::text(s.root(), "caption", UiPlacement::at(anchor::kCentre, {0, 0}, {300, 60}), "FIRE");
  s.tap({640, 360});
  EXPECT_EQ(s.log.back(), "fire.click");

  // A button that is not interactable still swallows the tap.
  s.log.clear();
  UiButton& lid = s.loggedButton(s.root(), "lid", UiPlacement::at(anchor::kCentre, {0, 0}, {200, 100}));
  lid.setInteractable(false);
  s.tap({640, 360});
  EXPECT_TRUE(s.log.empty());
}

TEST(UiPointer, HoldButtonsPressAndReleaseWithoutAClickWhenTheFingerSlidesOff) {
  UiScene s;
  UiButton& left =
      s.loggedButton(s.root(), "left", UiPlacement::at(anchor::kBottomLeft, {20, -20}, {160, 160}));
  s.loggedButton(s.root(), "right", UiPlacement::at(anchor::kBottomRight, {-20, -20}, {160, 160}));
  const Vec2 leftAt{100, 620}; // top-left coordinates
  const Vec2 rightAt{1180, 620};

  s.ui.pointerDown(1, s.fromBottomLeft(leftAt));
  s.engine.runFrame();
  EXPECT_TRUE(left.held());
  EXPECT_EQ(left.look(), ButtonLook::Pressed);
  // A second finger taps the other button meanwhile.
  s.tap(rightAt, 2);
  EXPECT_TRUE(left.held());
  // The first finger slides off and lifts elsewhere.
  s.ui.pointerMove(1, s.fromBottomLeft({600, 300}));
  s.ui.pointerUp(1, s.fromBottomLeft({600, 300}));
  s.engine.runFrame();
  EXPECT_FALSE(left.held());
  EXPECT_EQ(s.log, (std::vector<std::string>{"left.press", "right.press", "right.release", "right.click",
                                             "left.release"}));

  // A cancelled pointer releases without a click too.
  s.log.clear();
  s.ui.pointerDown(1, s.fromBottomLeft(leftAt));
  s.ui.pointerCancel(1);
  s.engine.runFrame();
  EXPECT_EQ(s.log, (std::vector<std::string>{"left.press", "left.release"}));
}

TEST(UiPointer, SlidersFollowTheDraggingPointer) {
  UiScene s;
  // 400 px wide, from x = 440 to 840.
  UiSlider& slider =
      UiFactory::slider(s.root(), "tilt", UiPlacement::at(anchor::kCentre, {0, 0}, {400, 40}), 0, 10, 5);
  std::vector<float> seen;
  slider.whenChanged([&](float v) { seen.push_back(v); });

  s.ui.pointerDown(0, s.fromBottomLeft({540, 360})); // a quarter along
  s.engine.runFrame();
  EXPECT_TRUE(slider.dragging());
  s.ui.pointerMove(0, s.fromBottomLeft({740, 300}));  // three quarters, off the track vertically
  s.ui.pointerMove(0, s.fromBottomLeft({2000, 360})); // past the end
  s.ui.pointerMove(0, s.fromBottomLeft({2100, 360})); // still past: no change, no call
  s.ui.pointerUp(0, s.fromBottomLeft({2100, 360}));
  s.ui.pointerMove(0, s.fromBottomLeft({440, 360})); // after the release: ignored
  s.engine.runFrame();
  EXPECT_FALSE(slider.dragging());
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
  EXPECT_FLOAT_EQ(slider.value(), 10.0f);

  slider.setWholeNumbers(true);
  slider.setInteractable(false);
  s.tap({540, 360});
  EXPECT_FLOAT_EQ(slider.value(), 10.0f);
}

TEST(UiPointer, TogglesFlipOnATapThatEndsOverThem) {
  UiScene s;
  UiToggle& t =
      UiFactory::toggle(s.root(), "music", UiPlacement::at(anchor::kCentre, {0, 0}, {300, 60}), "Music");
  std::vector<bool> seen;
  t.whenChanged([&](bool on) { seen.push_back(on); });
  s.tap({640, 360});
  s.ui.pointerDown(0, s.fromBottomLeft({640, 360}));
  s.ui.pointerUp(0, s.fromBottomLeft({640, 100})); // dragged away: no flip
  s.engine.runFrame();
  s.tap({640, 360});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(UiPointer, TheMouseHoversButtons) {
  UiScene s;
  UiButton& b = s.loggedButton(s.root(), "menu", UiPlacement::at(anchor::kCentre, {0, 0}, {200, 100}));
  s.ui.pointerMove(0, s.fromBottomLeft({640, 360}));
  s.engine.runFrame();
  EXPECT_EQ(b.look(), ButtonLook::Hovered);
  s.ui.pointerMove(0, s.fromBottomLeft({10, 10}));
  s.engine.runFrame();
  EXPECT_EQ(b.look(), ButtonLook::Normal);
  s.ui.pointerMove(0, s.fromBottomLeft({640, 360}));
  s.ui.pointerLeave();
  s.engine.runFrame();
  EXPECT_EQ(b.look(), ButtonLook::Normal);
}

TEST(UiPointer, AButtonThatDestroysItselfStopsItsListeners) {
  UiScene s;
  UiButton& b =
      UiFactory::button(s.root(), "quit", UiPlacement::at(anchor::kCentre, {0, 0}, {200, 100}), "Quit");
  int later = 0;
  b.whenClicked([&] { s.engine.destroy(s.root()); });
  b.whenClicked([&] { ++later; });
  s.tap({640, 360});
  s.engine.runFrame();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(s.ui.findElement("quit"), nullptr);
  EXPECT_TRUE(s.ui.layout().entries().empty());
}

} // namespace
} // namespace dr::test
