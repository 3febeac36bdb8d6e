/*
 * Checks the per-frame state behind keys, stick, tilt and touches. Tests feed an Input the events
 * a platform would send, with beginFrame() marking the frame boundary, and read the answers back
 * through its queries. Edges and touch phases are relative to the latest beginFrame(), so the
 * order of beginFrame(), events and queries is the thing under test. Keys and stick hold their
 * state across frames, while edges, deltas and finished touches are dropped at the boundary.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace dr {
namespace {

TEST(Input, KeyEdgesLastExactlyOneFrame) {
  Input in;
  in.beginFrame();
  in.setKey(Key::Space, true);
  EXPECT_TRUE(in.keyHeld(Key::Space));
  EXPECT_TRUE(in.keyWentDown(Key::Space));
  EXPECT_TRUE(in.anyKeyWentDown());
  in.beginFrame();
  in.setKey(Key::Space, true); // still down: no new edge
  EXPECT_TRUE(in.keyHeld(Key::Space));
  EXPECT_FALSE(in.keyWentDown(Key::Space));
  EXPECT_FALSE(in.anyKeyWentDown());
  in.beginFrame();
  in.setKey(Key::Space, false);
  EXPECT_FALSE(in.keyHeld(Key::Space));
  EXPECT_TRUE(in.keyWentUp(Key::Space));
  // No event arrives in this frame, so beginFrame() alone has to clear the up edge.
  in.beginFrame();
  EXPECT_FALSE(in.keyWentUp(Key::Space));
  EXPECT_FALSE(in.keyHeld(Key::Space));
}

TEST(Input, PressAndReleaseInOneFrameIsStillAPress) {
  Input in;
  in.beginFrame();
  in.setKey(Key::Z, true);
  // Edges are kept apart from the held state, so a press shorter than a frame is still seen
  // although the key is already up when the game asks.
  in.setKey(Key::Z, false);
  EXPECT_TRUE(in.keyWentDown(Key::Z));
  EXPECT_TRUE(in.keyWentUp(Key::Z));
  EXPECT_FALSE(in.keyHeld(Key::Z));
}

TEST(Input, BackIsEscapeGoingDown) {
  Input in;
  in.beginFrame();
  EXPECT_FALSE(in.backPressed());
  in.setKey(Key::Escape, true);
  EXPECT_TRUE(in.backPressed());
  // Escape is still held here, so backPressed() must follow the edge and not the held state.
  in.beginFrame();
  EXPECT_FALSE(in.backPressed());
}

TEST(Input, HorizontalAxisFromKeysAndStick) {
  struct Case {
    std::initializer_list<Key> held;
    float stick;
    float axis;
  };
  // Opposite keys cancel, and two keys for the same side do not add up to -2. With a linear
  // rescale the -0.575 row implies a dead zone of 0.15: (0.575 - 0.15) / (1 - 0.15) = 0.5, with
  // the sign put back.
  const Case cases[] = {
      {{}, 0.0f, 0.0f},
      {{Key::Left}, 0.0f, -1.0f},
      {{Key::A}, 0.0f, -1.0f},
      {{Key::Right}, 0.0f, 1.0f},
      {{Key::D}, 0.0f, 1.0f},
      {{Key::Left, Key::Right}, 0.0f, 0.0f},
      {{Key::A, Key::Right}, 0.0f, 0.0f},
      {{Key::Left, Key::A}, 0.0f, -1.0f},
      {{}, 0.1f, 0.0f},           // inside the dead zone
      {{}, 1.0f, 1.0f},           // full stick
      {{}, -0.575f, -0.5f},       // half way between dead zone and the end
      {{Key::Left}, 1.0f, -1.0f}, // keys win over the stick
      {{}, 3.0f, 1.0f},           // clamped
  };
  for (const Case& c : cases) {
    Input in;
    in.beginFrame();
    for (Key k : c.held) in.setKey(k, true);
    in.setStickX(c.stick);
    EXPECT_NEAR(in.horizontalAxis(), c.axis, 1e-6f) << c.held.size() << " keys, stick " << c.stick;
  }
}

// Frames until accelerationX() settles, with the keys or stick set before the first.
float tiltAfter(Input& in, int frames) {
  // The easing advances in beginFrame(), and held keys and stick carry over, so nothing has to be
  // fed again inside the loop.
  for (int i = 0; i < frames; ++i) in.beginFrame();
  return in.accelerationX();
}

TEST(Input, TiltKeysEaseTheEmulatedAccelerometerToItsTarget) {
  Input in;
  in.setKey(Key::Right, true);
  // The key is down but no frame has begun, so the tilt must still be at rest.
  float previous = in.accelerationX();
  EXPECT_EQ(previous, 0.0f);
  for (int frame = 1; frame <= 10; ++frame) {
    const float now = tiltAfter(in, 1);
    // Strict growth through ten frames means the target may be reached on the tenth at the
    // earliest.
    EXPECT_GT(now, previous) << "frame " << frame;
    EXPECT_LE(now, Input::kKeyTilt);
    previous = now;
  }
  EXPECT_GT(previous, 0.06f); // past the steering threshold within a sixth of a second
  // Compared exactly: the easing has to land on its target, not just creep closer to it.
  EXPECT_EQ(tiltAfter(in, 50), Input::kKeyTilt);
  in.setKey(Key::Right, false);
  in.setKey(Key::A, true);
  EXPECT_EQ(tiltAfter(in, 60), -Input::kKeyTilt);
  in.setKey(Key::A, false);
  EXPECT_EQ(tiltAfter(in, 60), 0.0f);
}

TEST(Input, GamepadStickTiltsTheEmulatedAccelerometer) {
  struct Case {
    float stick;
    float tilt;
  };
  // The tilt shares the dead zone of horizontalAxis(): 0.1 gives nothing and 0.575 gives half of
  // kStickTilt.
  for (const Case c : {Case{1.0f, Input::kStickTilt}, Case{-1.0f, -Input::kStickTilt}, Case{0.1f, 0.0f},
                       Case{0.575f, 0.5f * Input::kStickTilt}}) {
    Input in;
    in.setStickX(c.stick);
    EXPECT_NEAR(tiltAfter(in, 60), c.tilt, 1e-6f) << "stick " << c.stick;
  }
}

TEST(Input, ScriptedTiltOverridesAtOnceAndEmulationResumesFromIt) {
  Input in;
  in.setKey(Key::Right, true);
  tiltAfter(in, 60);
  // Right is still held, so its pull towards +kKeyTilt must stay without effect while the override
  // lasts.
  in.setTiltOverride(-0.7f);
  EXPECT_EQ(in.accelerationX(), -0.7f);
  EXPECT_EQ(tiltAfter(in, 5), -0.7f);
  in.setTiltOverride(std::nullopt);
  // One frame after the override ends the value has left -0.7 but is still negative, which rules
  // out both a jump to the key target and a restart from zero.
  const float eased = tiltAfter(in, 1);
  EXPECT_GT(eased, -0.7f);
  EXPECT_LT(eased, 0.0f);
  EXPECT_EQ(tiltAfter(in, 60), Input::kKeyTilt);
  in.setTiltOverride(std::nanf(""));
  EXPECT_EQ(in.accelerationX(), Input::kKeyTilt); // nonsense is no override
}

// The count check does not stop the test, so callers need a touch to be present before they read
// the result.
const Touch& only(const Input& in) {
  EXPECT_EQ(in.touchCount(), 1);
  return in.touches()[0];
}

TEST(Input, TouchPhasesFollowTheFinger) {
  Input in;
  in.beginFrame();
  in.touchDown(3, Vec2(10, 20));
  EXPECT_EQ(only(in).phase, TouchPhase::Began);
  EXPECT_EQ(only(in).id, 3);
  in.beginFrame();
  EXPECT_EQ(only(in).phase, TouchPhase::Stationary);
  in.touchMove(3, Vec2(15, 18));
  in.touchMove(3, Vec2(16, 22));
  EXPECT_EQ(only(in).phase, TouchPhase::Moved);
  EXPECT_EQ(only(in).position, Vec2(16, 22));
  // (16, 22) minus the (10, 20) at which the frame opened; measured from the previous move it
  // would be (1, 4).
  EXPECT_EQ(only(in).delta, Vec2(6, 2)); // since the frame began, not since the last event
  in.beginFrame();
  EXPECT_EQ(only(in).phase, TouchPhase::Stationary);
  EXPECT_EQ(only(in).delta, Vec2(0, 0));
  // The lift carries a position of its own, which still counts as movement: 25 - 22 = 3 in y.
  in.touchUp(3, Vec2(16, 25));
  EXPECT_EQ(only(in).phase, TouchPhase::Ended);
  EXPECT_EQ(only(in).delta, Vec2(0, 3));
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(in.findTouch(3), nullptr);
}

TEST(Input, AQuickTapBeginsInOneFrameAndEndsInTheNext) {
  Input in;
  in.beginFrame();
  in.touchDown(0, Vec2(5, 5));
  // The lift is held back until the next frame, or the game would never see this touch begin. Its
  // position is kept for the Ended phase.
  in.touchUp(0, Vec2(6, 5));
  EXPECT_EQ(only(in).phase, TouchPhase::Began);
  in.beginFrame();
  EXPECT_EQ(only(in).phase, TouchPhase::Ended);
  EXPECT_EQ(only(in).position, Vec2(6, 5));
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, TouchingAgainRightAfterLiftingBeginsNextFrame) {
  Input in;
  in.beginFrame();
  in.touchDown(0, Vec2(1, 1));
  in.beginFrame();
  in.touchUp(0, Vec2(1, 1));
  // The same id goes down while its old touch is still reporting Ended, so the new touch has to
  // wait for the next frame instead of overwriting that phase.
  in.touchDown(0, Vec2(9, 9));
  EXPECT_EQ(only(in).phase, TouchPhase::Ended);
  in.beginFrame();
  EXPECT_EQ(only(in).phase, TouchPhase::Began);
  EXPECT_EQ(only(in).position, Vec2(9, 9));
}

TEST(Input, SeveralFingersAreTrackedApart) {
  Input in;
  in.beginFrame();
  in.touchDown(1, Vec2(100, 100));
  in.touchDown(2, Vec2(700, 100));
  in.beginFrame();
  in.touchMove(2, Vec2(690, 100));
  in.touchUp(1, Vec2(100, 100));
  // A lifted finger still counts until the next beginFrame(). The fatal check also guards the
  // findTouch() dereferences below.
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.findTouch(1)->phase, TouchPhase::Ended);
  EXPECT_EQ(in.findTouch(2)->phase, TouchPhase::Moved);
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.findTouch(2)->phase, TouchPhase::Stationary);
}

TEST(Input, StrayTouchEventsAreIgnored) {
  Input in;
  in.beginFrame();
  in.touchMove(4, Vec2(1, 1));
  in.touchUp(4, Vec2(1, 1));
  in.touchCancel(4);
  EXPECT_EQ(in.touchCount(), 0);
  // Key::Count must be refused like a stray touch and leave nothing held.
  in.setKey(Key::Count, true);
  EXPECT_FALSE(in.keyHeld(Key::Count));
}

TEST(Input, ReleaseAllLiftsKeysAndCancelsTouches) {
  Input in;
  in.beginFrame();
  in.setKey(Key::Left, true);
  in.touchDown(0, Vec2(3, 3));
  in.setStickX(0.8f);
  in.beginFrame();
  // Keys get a normal up edge, but touches end as Canceled and not Ended, so that a game can tell
  // an interruption from a real lift.
  in.releaseAll();
  EXPECT_FALSE(in.keyHeld(Key::Left));
  EXPECT_TRUE(in.keyWentUp(Key::Left));
  EXPECT_EQ(only(in).phase, TouchPhase::Canceled);
  EXPECT_EQ(in.horizontalAxis(), 0.0f);
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, ADesktopHasNeitherTouchScreenNorAccelerometerUntilTold) {
  Input in;
  EXPECT_FALSE(in.hasTouchScreen());
  EXPECT_FALSE(in.hasAccelerometer());
  in.setCapabilities(true, true);
  EXPECT_TRUE(in.hasTouchScreen());
  EXPECT_TRUE(in.hasAccelerometer());
}

} // namespace
} // namespace dr
