/*
 * Checks the layer that drives an Input by key names, action names and text lines instead of
 * platform events. The tests act through ScriptedInput and read the outcome from the Input it was
 * given. A tap is released by a later beginFrame() on the script, so frames are advanced through
 * the script and not on the Input directly. Mistakes in key names or script lines come back as
 * std::invalid_argument, whose message is searched for the helpful parts.
 */
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace dr {
namespace {

// The message of the std::invalid_argument `f` throws, or "" when it does not throw.
template <typename F> std::string errorOf(F&& f) {
  // Other exception types pass through and fail the test. The empty result makes the searches for
  // message text fail too, so a missing throw cannot go unnoticed.
  try {
    f();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "";
}

TEST(ScriptedInput, TappedKeyIsHeldForOneFrameAndReleasedInTheNext) {
  Input in;
  ScriptedInput script(in);
  script.beginFrame();
  script.tapKey("z");
  EXPECT_TRUE(in.keyWentDown(Key::Z));
  EXPECT_TRUE(in.keyHeld(Key::Z));
  // The release must fall inside the new frame: keyWentUp() reports it here and has forgotten it
  // one frame later.
  script.beginFrame();
  EXPECT_FALSE(in.keyHeld(Key::Z));
  EXPECT_TRUE(in.keyWentUp(Key::Z));
  script.beginFrame();
  EXPECT_FALSE(in.keyWentUp(Key::Z));
}

TEST(ScriptedInput, AnActionIsTappedAsItIsBound) {
  struct Case {
    ActionBinding binding;
    bool tapped;
  };
  // The rows are keys plus a pad button, a pad button alone, and no binding at all. With several
  // keys bound the first one is pressed, here P and not Z.
  const Case cases[] = {
      {{{Key::P, Key::Z}, {PadButton::X}}, true},
      {{{}, {PadButton::Y}}, true},
      {{{}, {}}, false},
  };
  for (const Case& c : cases) {
    Input input;
    input.actions().declare("punch", "Punch", c.binding);
    ScriptedInput s(input);
    s.beginFrame();
    EXPECT_EQ(s.tapAction("punch"), c.tapped);
    EXPECT_EQ(input.actionWentDown("punch"), c.tapped);
    if (!c.binding.keys.empty()) {
      EXPECT_TRUE(input.keyHeld(c.binding.keys.front()));
    }
    s.beginFrame();
    EXPECT_FALSE(input.actionHeld("punch"));
    EXPECT_EQ(input.actionWentUp("punch"), c.tapped);
  }
  Input input;
  // An undeclared action is answered with false, unlike an unknown key name, which throws.
  EXPECT_FALSE(ScriptedInput(input).tapAction("undeclared"));
}

TEST(ScriptedInput, KeysByNameDriveTheAxis) {
  Input in;
  ScriptedInput script(in);
  script.keyDown("Left");
  EXPECT_EQ(in.horizontalAxis(), -1.0f);
  script.keyDown("right");
  EXPECT_EQ(in.horizontalAxis(), 0.0f);
  // Names ignore case, so this lifts the key pressed as "Left" and leaves Right to drive the axis
  // alone.
  script.keyUp("LEFT");
  EXPECT_EQ(in.horizontalAxis(), 1.0f);
}

TEST(ScriptedInput, UnknownKeyNameIsAClearError) {
  Input in;
  ScriptedInput script(in);
  const std::string error = errorOf([&] { script.keyDown("Jump"); });
  EXPECT_NE(error.find("'Jump'"), std::string::npos) << error;
  EXPECT_NE(error.find("known keys"), std::string::npos) << error;
  EXPECT_NE(error.find("Escape"), std::string::npos) << error;
  // The name is refused before any key state changes.
  EXPECT_FALSE(in.anyKeyWentDown());
}

TEST(ScriptedInput, ScriptedTiltMeansTheDeviceHasAnAccelerometer) {
  Input in;
  ScriptedInput script(in);
  EXPECT_FALSE(in.hasAccelerometer());
  script.setTilt(0.3f);
  EXPECT_TRUE(in.hasAccelerometer());
  // Read without a frame in between: scripted tilt skips the easing that keys and stick go
  // through.
  EXPECT_EQ(in.accelerationX(), 0.3f);
}

TEST(ScriptedInput, ClickBeginsTouchZeroAndEndsItNextFrame) {
  Input in;
  ScriptedInput script(in);
  script.beginFrame();
  // One call stands for both press and lift; the lift shows up as Ended a frame later.
  script.tap(Vec2(40, 60));
  ASSERT_NE(in.findTouch(0), nullptr);
  EXPECT_EQ(in.findTouch(0)->phase, TouchPhase::Began);
  script.beginFrame();
  ASSERT_NE(in.findTouch(0), nullptr);
  EXPECT_EQ(in.findTouch(0)->phase, TouchPhase::Ended);
  script.beginFrame();
  EXPECT_EQ(in.findTouch(0), nullptr);
}

TEST(ScriptedInput, ScriptLinesFeedTheInput) {
  Input in;
  ScriptedInput script(in);
  script.beginFrame();
  // Comment lines and blank lines are accepted and do nothing, so a script can be fed line by line
  // without filtering.
  for (const char* line :
       {"# steer and shoot", "", "down Right", "tap Q", "touch 2 100 50 began", "stick -0.5"})
    script.apply(line);
  EXPECT_TRUE(in.keyHeld(Key::Right));
  EXPECT_TRUE(in.keyWentDown(Key::Q));
  ASSERT_NE(in.findTouch(2), nullptr);
  EXPECT_EQ(in.findTouch(2)->position, Vec2(100, 50));
  EXPECT_EQ(in.stickX(), -0.5f);
  script.beginFrame();
  script.apply("touch 2 110 50 moved");
  script.apply("tilt -0.25");
  script.apply("up right");
  EXPECT_EQ(in.findTouch(2)->phase, TouchPhase::Moved);
  EXPECT_EQ(in.accelerationX(), -0.25f);
  EXPECT_FALSE(in.keyHeld(Key::Right));
  script.beginFrame();
  // The new frame has already made the unmoved touch Stationary, and this line must leave it so
  // rather than count as a move.
  script.apply("touch 2 110 50 stationary");
  EXPECT_EQ(in.findTouch(2)->phase, TouchPhase::Stationary);
  script.apply("touch 2 110 50 ended");
  EXPECT_EQ(in.findTouch(2)->phase, TouchPhase::Ended);
  script.apply("tilt off");
  // A click uses touch 0, so it can begin while touch 2 is still reporting its end.
  script.apply("click 5 5");
  EXPECT_EQ(in.findTouch(0)->phase, TouchPhase::Began);
}

TEST(ScriptedInput, MalformedScriptLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* mentions;
  };
  // "0.3x" shows that a number must use up its whole word, and "down" alone that a missing
  // argument is answered with the expected form. The message must also quote the line itself, so a
  // script's author can find it.
  for (const Case c : {Case{"jump Z", "unknown command 'jump'"}, Case{"down Foo", "unknown key name 'Foo'"},
                       Case{"down", "expected 'down|up|tap KEY'"}, Case{"tilt abc", "'abc' is not a number"},
                       Case{"tilt 0.3x", "'0.3x' is not a number"},
                       Case{"touch one 1 2 began", "'one' is not a whole number"},
                       Case{"touch 1 2 3 sideways", "unknown touch phase 'sideways'"},
                       Case{"click 1", "expected 'click X Y'"}}) {
    Input in;
    ScriptedInput script(in);
    const std::string error = errorOf([&] { script.apply(c.line); });
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.line << " gave: " << error;
    EXPECT_NE(error.find(c.line), std::string::npos) << "the message quotes the line: " << error;
  }
}

} // namespace
} // namespace dr
