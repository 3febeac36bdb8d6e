// The immediate-mode pass: recorded labels and tints, invisible buttons by pointer and by name.

#include "tests/engine/ui/UiScene.h"

#include <gtest/gtest.h>

namespace dr::test {
namespace {

// Like the race camera's screen tint: a full-screen colour and an invisible button sized from the
// screen width, every frame while `drawing`.
class TintAndButton : public Component {
public:
  std::string_view className() const override { return "TintAndButton"; }
  bool drawing = true;
  int clicks = 0;
  Vec4 tint{0.29f, 0.5f, 0.99f, 0.2f};

  static ScreenRect buttonRect(Vec2 screen) {
    const float side = 0.12f * screen.x;
    return {0.01f * screen.x, screen.y - 0.35f * screen.x, side, side};
  }

protected:
  void onGui() override {
    if (!drawing) return;
    GuiPainter& gui = engine().services().ui->painter();
    gui.tint(tint);
    TextStyle style;
    style.size = gui.screenSize().x * 0.025f;
    gui.label({0.4f * gui.screenSize().x, 0.3f * gui.screenSize().y, 300, 80}, "Out Of Range!!", style);
    if (gui.invisibleButton(buttonRect(gui.screenSize()), "slowBtn")) ++clicks;
  }
};

struct ImmediateScene : UiScene {
  TintAndButton& probe = engine.createObject("camera").add<TintAndButton>();
};

TEST(UiImmediate, ThePassIsRecordedWithoutARenderer) {
  ImmediateScene s;
  s.ui.setWindowSize({1920, 1080});
  s.engine.runFrame();
  const auto& cmds = s.ui.painter().commands();
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].kind, GuiCommand::Kind::Texture);
  EXPECT_EQ(cmds[0].rect, (ScreenRect{0, 0, 1920, 1080}));
  EXPECT_EQ(cmds[0].tint, s.probe.tint);
  EXPECT_EQ(cmds[1].kind, GuiCommand::Kind::Label);
  EXPECT_FLOAT_EQ(cmds[1].style.size, 48.0f);
  EXPECT_EQ(s.ui.painter().labelTexts(), std::vector<std::string>{"Out Of Range!!"});
  EXPECT_EQ(cmds[2].kind, GuiCommand::Kind::InvisibleButton);
  EXPECT_EQ(cmds[2].rect, TintAndButton::buttonRect({1920, 1080}));

  // Each frame starts a new record.
  s.probe.drawing = false;
  s.engine.runFrame();
  EXPECT_TRUE(s.ui.painter().commands().empty());
}

TEST(UiImmediate, InvisibleButtonsAreClickedByNameOnceInTheNextFrame) {
  ImmediateScene s;
  EXPECT_NE(s.ui.click("slowBtn").error.find("nothing named"), std::string::npos); // not declared yet
  s.engine.runFrame();
  EXPECT_TRUE(s.ui.click("slowBtn"));
  EXPECT_EQ(s.probe.clicks, 0);
  s.engine.runFrame();
  EXPECT_EQ(s.probe.clicks, 1);
  s.engine.runFrame();
  EXPECT_EQ(s.probe.clicks, 1);

  // A click for a frame that no longer declares the button is dropped, not kept for later.
  EXPECT_TRUE(s.ui.click("slowBtn"));
  s.probe.drawing = false;
  s.engine.runFrame();
  s.probe.drawing = true;
  s.engine.runFrames(2);
  EXPECT_EQ(s.probe.clicks, 1);
}

TEST(UiImmediate, InvisibleButtonsTakeTapsAboveTheCanvases) {
  ImmediateScene s;
  s.ui.setWindowSize({800, 600});
  const ScreenRect r = TintAndButton::buttonRect({800, 600});
  // A canvas button right under the invisible one.
  s.loggedButton(s.root(), "under", UiPlacement::stretch());
  s.engine.runFrame();
  s.tap(r.centre());
  EXPECT_EQ(s.probe.clicks, 1);
  EXPECT_TRUE(s.log.empty());
  // Down inside, up outside: no click, and the canvas button is not reached either.
  s.ui.pointerDown(0, s.fromBottomLeft(r.centre()));
  s.ui.pointerUp(0, s.fromBottomLeft({r.max().x + 5, r.centre().y}));
  s.engine.runFrame();
  EXPECT_EQ(s.probe.clicks, 1);
  EXPECT_TRUE(s.log.empty());
  // Elsewhere the canvas button answers.
  s.tap({600, 100});
  EXPECT_EQ(s.log.back(), "under.click");
}

} // namespace
} // namespace dr::test
