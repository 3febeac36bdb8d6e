/*
 * Tests named input actions that are bound to keys and pad buttons, and the steering axis and tilt
 * derived from them. Raw key and button states go into Input, and actions are read back through
 * the bindings in its ActionMap. beginFrame() marks the frame boundary, so a press or release
 * shows as an edge only until the next call. Rebinding, inverting the tilt and suspending actions
 * change what is read without altering the raw key state.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace dr {
namespace {

// Each binding lists keys first and pad buttons second. The last call names the two actions that
// feed the horizontal axis.
void declareRace(Input& in) {
  in.actions().declare("steerLeft", "Steer left", {{Key::Left, Key::A}, {PadButton::DpadLeft}});
  in.actions().declare("steerRight", "Steer right", {{Key::Right, Key::D}, {PadButton::DpadRight}});
  in.actions().declare("punch", "Punch", {{Key::Z}, {PadButton::X}});
  in.setSteeringActions("steerLeft", "steerRight");
}

TEST(ActionMap, AnActionIsHeldWhileAnyOfItsKeysOrButtonsIs) {
  Input in;
  declareRace(in);
  in.beginFrame();
  in.setKey(Key::A, true);
  EXPECT_TRUE(in.actionHeld("steerLeft"));
  EXPECT_TRUE(in.actionWentDown("steerLeft"));
  in.beginFrame();
  in.setPadButton(PadButton::DpadLeft, true); // joins a held key: no new press
  EXPECT_FALSE(in.actionWentDown("steerLeft"));
  in.setKey(Key::A, false);
  // The pad button keeps the action held after the key is released, so no release is reported
  // until the button goes up too.
  EXPECT_TRUE(in.actionHeld("steerLeft"));
  EXPECT_FALSE(in.actionWentUp("steerLeft"));
  in.beginFrame();
  in.setPadButton(PadButton::DpadLeft, false);
  EXPECT_FALSE(in.actionHeld("steerLeft"));
  EXPECT_TRUE(in.actionWentUp("steerLeft"));
  // An undeclared action reads as not held.
  EXPECT_FALSE(in.actionHeld("noSuchAction"));
}

TEST(ActionMap, BindingOneKeyTakesItFromEveryOtherAction) {
  Input in;
  declareRace(in);
  // Binding replaces the keys of "punch", so Z is dropped, and takes A away from "steerLeft",
  // which keeps Left.
  ASSERT_TRUE(in.actions().bindKey("punch", Key::A));
  EXPECT_EQ(in.actions().find("punch")->binding.keys, std::vector<Key>{Key::A});
  EXPECT_EQ(in.actions().find("steerLeft")->binding.keys, std::vector<Key>{Key::Left});
  in.beginFrame();
  in.setKey(Key::A, true);
  EXPECT_TRUE(in.actionHeld("punch"));
  EXPECT_FALSE(in.actionHeld("steerLeft"));
  // Binding a key to an action that was never declared fails.
  EXPECT_FALSE(in.actions().bindKey("fly", Key::F));

  in.actions().resetAll();
  EXPECT_EQ(in.actions().find("steerLeft")->binding, in.actions().find("steerLeft")->defaults);
  EXPECT_EQ(in.actions().find("punch")->binding.keys, std::vector<Key>{Key::Z});
}

TEST(ActionMap, DeclaringAgainKeepsTheBinding) {
  ActionMap map;
  map.declare("punch", "Punch", {{Key::Z}, {}});
  map.bindButton("punch", PadButton::Y);
  // Declaring again updates the label and the defaults but leaves the player's button binding. The
  // later reset() therefore gives P, the new default, rather than Z.
  map.declare("punch", "Punch!", {{Key::P}, {}});
  ASSERT_EQ(map.actions().size(), 1u);
  EXPECT_EQ(map.find("punch")->label, "Punch!");
  EXPECT_EQ(map.find("punch")->binding.buttons, std::vector<PadButton>{PadButton::Y});
  map.reset("punch");
  EXPECT_EQ(map.find("punch")->binding.keys, std::vector<Key>{Key::P});
}

TEST(ActionMap, SteeringActionsDriveTheAxisAndTheEmulatedTilt) {
  struct Case {
    const char* what;
    Key key;
    bool rebound; // steerRight on K alone
    float axis;
  };
  const Case cases[] = {
      {"default right", Key::Right, false, 1.0f}, {"default left", Key::A, false, -1.0f},
      {"rebound right", Key::K, true, 1.0f},      {"key taken away", Key::Right, true, 0.0f},
      {"unbound key", Key::J, false, 0.0f},
  };
  for (const Case& c : cases) {
    // A fresh Input per case keeps a rebinding or a held key from leaking into the next one.
    Input in;
    declareRace(in);
    // After this K is the only key for steering right, which is why the case pressing Right
    // expects an axis of 0.
    if (c.rebound) in.actions().bindKey("steerRight", Key::K);
    in.beginFrame();
    in.setKey(c.key, true);
    EXPECT_EQ(in.horizontalAxis(), c.axis) << c.what;
    // The axis is read at once, but the tilt after 60 more frames, so the check covers the value
    // it settles on.
    for (int i = 0; i < 60; ++i) in.beginFrame();
    EXPECT_FLOAT_EQ(in.accelerationX(), c.axis * Input::kKeyTilt) << c.what;
  }
}

TEST(ActionMap, InvertedTiltMirrorsTheStickAndTheAccelerometerNotTheKeys) {
  Input in;
  declareRace(in);
  in.setTiltInverted(true);
  in.setStickX(1.0f);
  EXPECT_FLOAT_EQ(in.horizontalAxis(), -1.0f);
  for (int i = 0; i < 60; ++i) in.beginFrame();
  EXPECT_FLOAT_EQ(in.accelerationX(), -Input::kStickTilt);
  // The override takes the place of the stick's tilt, and inversion applies to it as well: 0.4
  // reads as -0.4.
  in.setTiltOverride(0.4f);
  EXPECT_FLOAT_EQ(in.accelerationX(), -0.4f);
  in.setTiltOverride(std::nullopt);
  // Centres the stick so the axis comes from the key alone, which still reads +1 while inversion
  // is on.
  in.setStickX(0.0f);
  in.setKey(Key::Right, true);
  EXPECT_EQ(in.horizontalAxis(), 1.0f);
  in.setTiltInverted(false);
  in.setTiltOverride(0.4f);
  EXPECT_FLOAT_EQ(in.accelerationX(), 0.4f);
}

TEST(ActionMap, SuspendedActionsReadAsNotHeldUntilTheFrameAfterResuming) {
  Input in;
  declareRace(in);
  in.beginFrame();
  in.suspendActions();
  // The keys go down while actions are suspended and stay down, which sets up the checks after
  // resuming.
  in.setKey(Key::Z, true);
  in.setKey(Key::Right, true);
  EXPECT_FALSE(in.actionHeld("punch"));
  EXPECT_FALSE(in.actionWentDown("punch"));
  EXPECT_EQ(in.horizontalAxis(), 0.0f);
  EXPECT_TRUE(in.keyWentDown(Key::Z)); // the prompt still sees the key
  in.resumeActions();
  EXPECT_FALSE(in.actionHeld("punch")); // not in the frame that resumed
  in.beginFrame();
  EXPECT_TRUE(in.actionHeld("punch"));
  // The press happened in an earlier frame, so the held key resumes the action without counting as
  // a new press.
  EXPECT_FALSE(in.actionWentDown("punch"));
  EXPECT_EQ(in.horizontalAxis(), 1.0f);
}

TEST(ActionMap, PromptsSeeTheFirstButtonPressed) {
  Input in;
  in.beginFrame();
  EXPECT_FALSE(in.firstPadButtonWentDown());
  in.setPadButton(PadButton::RightShoulder, true);
  in.setPadButton(PadButton::DpadUp, true);
  // Both buttons went down in this frame; the one pressed first is returned.
  EXPECT_EQ(in.firstPadButtonWentDown(), PadButton::RightShoulder);
  in.beginFrame();
  // Both are still held, but neither was newly pressed in this frame.
  EXPECT_FALSE(in.firstPadButtonWentDown());
  in.releaseAll();
  EXPECT_FALSE(in.padButtonHeld(PadButton::RightShoulder));
}

TEST(PadButton, NamesRoundTrip) {
  // Casting the index relies on the button values running from 0 to kPadButtonCount - 1 without
  // gaps.
  for (int b = 0; b < kPadButtonCount; ++b) {
    const auto button = static_cast<PadButton>(b);
    EXPECT_EQ(padButtonFromName(padButtonName(button)), button);
  }
  // Lookup by name ignores case, while a name that belongs to no button gives an empty result.
  EXPECT_EQ(padButtonFromName("dpadleft"), PadButton::DpadLeft);
  EXPECT_FALSE(padButtonFromName("Z"));
}

} // namespace
} // namespace dr
