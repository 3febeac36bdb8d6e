#include "game/player/tiltControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSlider.h"
#include "game/player/RightLeftBtnControls.h"
#include "tests/game/RaceFixture.h"
#include "tests/game/RivalDouble.h"

#include <gtest/gtest.h>

#include <optional>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;

namespace {

constexpr float kT = 0.01f; // sensitivity
constexpr float kS = 1.0f;  // bike speed
constexpr float kStartX = 3.0f;

// The race with two plain rivals beside the player, as the scene gives them until rivals exist.
struct SteeringRace {
  // Declared first because the references below are bound from it: members initialise in
  // declaration order, and rival() already needs race.engine.
  RaceFixture race;
  tiltControl& steer;
  SceneObject& left;
  SceneObject& right;

  // Hooks the rivals up by pointer, as both a transform and a script, so a change the steering
  // makes to a rival can be read back through left and right.
  SteeringRace()
      : steer(*race.bikeObject->get<tiltControl>()), left(rival("leftRival")), right(rival("rightRival")) {
    steer.leftBike = &left.transform();
    steer.rightBike = &right.transform();
    steer.leftbikeScript = left.get<test::RivalDouble>();
    steer.rightbikeScript = right.get<test::RivalDouble>();
  }
  SceneObject& rival(const char* name) {
    SceneObject& o = race.engine.createObject(name);
    o.add<test::RivalDouble>();
    // Starts 100 behind the start line, so a rival is not alongside until place() brings it there.
    o.transform().setPosition({0.0f, 0.0f, RaceFixture::kStartZ - 100.0f});
    return o;
  }
  Vec3 bike() { return race.bikeObject->transform().position(); }
  // Puts the bike at x and a rival alongside at dx = bike.x − rival.x (or far behind).
  void place(std::optional<float> dxLeft, std::optional<float> dxRight) {
    // Only x is reset; y and z stay as they are, and the rivals are then lined up on that same z.
    race.bikeObject->transform().setPosition({kStartX, bike().y, bike().z});
    // The steering keeps its own copy of the bike's x here, in spite of the name, so it has to be
    // moved together with the transform or the next step would start from a stale value.
    steer.z_position = kStartX;
    const float z = bike().z;
    // A gap is subtracted from the bike's x: dxLeft = 0.6 puts the left rival at 3.0 - 0.6 = 2.4,
    // and dxRight = -0.6 puts the right one at 3.6. Without a gap the rival goes 100 behind and
    // well off to its side.
    left.transform().setPosition({dxLeft ? kStartX - *dxLeft : -10.0f, 0.0f, dxLeft ? z : z - 100.0f});
    right.transform().setPosition({dxRight ? kStartX - *dxRight : 10.0f, 0.0f, dxRight ? z : z - 100.0f});
  }
};

enum class Fn { LeftBtn, RightBtn, LeftTouch, RightTouch };

// An empty gap means that rival is out of the way; no case in the table brings both rivals
// alongside together.
struct StepCase {
  Fn fn;
  std::optional<float> dxLeft, dxRight;
  float move; // expected change of x
};

class StepFunctions : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepFunctions, MoveTheBikeByTheirBand) {
  const StepCase& c = GetParam();
  SteeringRace s;
  s.steer.tiltSpeed = kT;
  // With a speed of 1 the expected moves can be written in kT alone.
  shared::heavyBikeTurns::speed_now = kS;
  s.place(c.dxLeft, c.dxRight);
  // The function is called once and no frame runs, so the change in x is exactly one step.
  switch (c.fn) {
  case Fn::LeftBtn:
    s.steer.LeftBtnControlFunc();
    break;
  case Fn::RightBtn:
    s.steer.RightBtnControlFunc();
    break;
  case Fn::LeftTouch:
    s.steer.LeftTouchControlFunc();
    break;
  case Fn::RightTouch:
    s.steer.RightTouchControlFunc();
    break;
  }
  // The tolerance is ten times finer than the smallest offset in the table, 0.0001, so a plain
  // step and a slightly longer one cannot pass for each other.
  EXPECT_NEAR(s.bike().x - kStartX, c.move, 1e-5f);
  EXPECT_NEAR(s.steer.z_position, s.bike().x, 1e-6f);
}

const auto none = std::nullopt;

// The gap to the rival picks the step. For the left button, a left rival at 0.6 gives -0.0101 (x
// goes from 3.0 to 2.9899), at 0.5 the plain -0.01, at 0.3 no move, and at 0.1 a push back of
// +0.0105. The values sit near the band limits, so a changed limit or comparison shows up here.
INSTANTIATE_TEST_SUITE_P(
    Bands, StepFunctions,
    ::testing::Values(
        // Buttons, left.
        StepCase{Fn::LeftBtn, none, none, -kT}, StepCase{Fn::LeftBtn, 0.6f, none, -(kT + 0.0001f)},
        StepCase{Fn::LeftBtn, -0.1f, none, -(kT + 0.0001f)}, StepCase{Fn::LeftBtn, 0.5f, none, -kT},
        StepCase{Fn::LeftBtn, 0.1f, none, kT + 0.0005f}, StepCase{Fn::LeftBtn, 0.3f, none, 0.0f},
        StepCase{Fn::LeftBtn, 0.0f, none, 0.0f}, StepCase{Fn::LeftBtn, none, 0.5f, -kT},
        StepCase{Fn::LeftBtn, none, -0.1f, -kT}, StepCase{Fn::LeftBtn, none, 0.2f, kT - 0.001f},
        StepCase{Fn::LeftBtn, none, 0.4f, 0.0f},
        // Buttons, right: a clear right rival gives the double step.
        StepCase{Fn::RightBtn, none, none, kT}, StepCase{Fn::RightBtn, none, -0.6f, 2 * kT},
        StepCase{Fn::RightBtn, none, 0.1f, 2 * kT}, StepCase{Fn::RightBtn, none, -0.5f, kT},
        StepCase{Fn::RightBtn, none, -0.1f, -(kT + 0.0005f)}, StepCase{Fn::RightBtn, none, -0.3f, 0.0f},
        StepCase{Fn::RightBtn, -0.1f, none, -kT}, StepCase{Fn::RightBtn, -0.35f, none, 0.0f},
        StepCase{Fn::RightBtn, 0.1f, none, 0.0f}, StepCase{Fn::RightBtn, 0.3f, none, kT},
        // Tilt, left.
        StepCase{Fn::LeftTouch, none, none, -kT}, StepCase{Fn::LeftTouch, 0.5f, none, -(kT - 0.0005f)},
        StepCase{Fn::LeftTouch, 0.1f, none, kT + 0.0005f}, StepCase{Fn::LeftTouch, 0.3f, none, 0.0f},
        StepCase{Fn::LeftTouch, none, 0.2f, kT - 0.0005f}, StepCase{Fn::LeftTouch, none, 0.4f, 0.0f},
        // Tilt, right.
        StepCase{Fn::RightTouch, none, none, kT}, StepCase{Fn::RightTouch, none, -0.6f, 2 * kT - 0.0005f},
        StepCase{Fn::RightTouch, none, 0.1f, 2 * kT - 0.0005f},
        StepCase{Fn::RightTouch, none, -0.5f, kT - 0.0005f},
        StepCase{Fn::RightTouch, none, -0.1f, -(kT + 0.0005f)}, StepCase{Fn::RightTouch, -0.1f, none, -kT}));

// Holds left until the bike reaches the lower edge, then right until it reaches the upper one,
// checking the limits after each frame so that even a one-frame overshoot fails.
TEST(tiltControl, HeldButtonsNeverLeaveTheRoadBand) {
  SteeringRace s;
  RightLeftBtnControls& buttons = s.race.engine.createObject("rightLeft").add<RightLeftBtnControls>();
  s.race.frames(1);
  s.steer.tiltSpeed = 0.05f; // one frame's step (× the idle speed 20) overshoots either edge
  for (auto [press, edge] : {std::pair{true, tiltControl::kMinX}, std::pair{false, tiltControl::kMaxX}}) {
    // Both buttons are set on each pass; on the second one this releases the left button that the
    // first pass held.
    buttons.LeftButtonPressed(press);
    buttons.RightButtonPressed(!press);
    for (int i = 0; i < 30; ++i) {
      s.race.frames(1);
      EXPECT_GE(s.bike().x, tiltControl::kMinX);
      EXPECT_LE(s.bike().x, tiltControl::kMaxX);
      EXPECT_GE(s.steer.z_position, tiltControl::kMinX);
      EXPECT_LE(s.steer.z_position, tiltControl::kMaxX);
    }
    // Exact equality is intended: a step that would overshoot has to end on the edge itself, not
    // near it.
    EXPECT_EQ(s.steer.z_position, edge);
  }
}

struct TiltCase {
  float tilt;
  float move; // sign of the expected change
};

class Tilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(Tilt, OnlyBeyondTheDeadBandSteers) {
  SteeringRace s;
  // Declared after the race, so it is destroyed first; the engine's pointer to it is therefore
  // cleared at the end of the test.
  Input input;
  input.setCapabilities(true, true);
  input.setTiltOverride(GetParam().tilt);
  s.race.engine.services().input = &input;
  s.race.startRace();
  shared::tiltControl::startTiltAfterCam = true;
  ConstAndVarClass::instance->tiltControl = true;
  s.race.frames(1);
  // Placed after the first frame, so the distance measured below comes from the single frame that
  // follows.
  s.place(none, none);
  s.race.frames(1);
  const float moved = s.bike().x - kStartX;
  if (GetParam().move == 0.0f) {
    EXPECT_NEAR(moved, 0.0f, 1e-6f);
  } else {
    // The product is positive only when both signs agree: a tilt of -0.07 has to give a negative
    // move, which times -1 is above zero.
    EXPECT_GT(moved * GetParam().move, 0.0f);
  }
  s.race.engine.services().input = nullptr;
}

// Values on both sides of the limit: 0.06 must do nothing and 0.07 must steer, in either
// direction.
INSTANTIATE_TEST_SUITE_P(DeadBand, Tilt,
                         ::testing::Values(TiltCase{0.06f, 0.0f}, TiltCase{-0.06f, 0.0f},
                                           TiltCase{0.0f, 0.0f}, TiltCase{0.07f, 1.0f},
                                           TiltCase{-0.07f, -1.0f}));

// The crash parks the rivals at one pair of x positions, and the end of the boost parks them again
// at another and restarts the wait. They come back between 1.4 and 1.6 s after the boost ends.
TEST(tiltControl, ACrashDuringABoostParksTwiceAndMovesTheReturn) {
  SteeringRace s;
  s.race.frames(1);
  shared::heavyBikeTurns::boostbool = true;
  shared::tiltControl::playerCrashed = true;
  s.race.frames(1);
  const float z = s.bike().z;
  EXPECT_FLOAT_EQ(s.left.transform().position().x, -3.8f);
  EXPECT_FLOAT_EQ(s.right.transform().position().x, 8.4f);
  EXPECT_NEAR(s.left.transform().position().z, z - 200.0f, 0.5f);
  EXPECT_FALSE(s.left.get<test::RivalDouble>()->FollowPlayer);
  EXPECT_FALSE(shared::tiltControl::playerCrashed);

  s.race.seconds(1.0f); // the boost ends 1 s into the 5 s wait
  shared::heavyBikeTurns::boostbool = false;
  // The change of the flag is picked up by the next frame, which does the second parking.
  s.race.frames(1);
  EXPECT_FLOAT_EQ(s.left.transform().position().x, -5.0f);
  EXPECT_FLOAT_EQ(s.right.transform().position().x, 9.0f);
  s.race.seconds(1.4f);
  EXPECT_FALSE(s.right.get<test::RivalDouble>()->FollowPlayer);
  s.race.seconds(0.2f); // 1.5 s after the boost, not 5 s after the crash
  EXPECT_TRUE(s.left.get<test::RivalDouble>()->FollowPlayer);
  EXPECT_TRUE(s.right.get<test::RivalDouble>()->FollowPlayer);
  EXPECT_FLOAT_EQ(s.left.transform().position().x, 1.0f);
  EXPECT_FLOAT_EQ(s.right.transform().position().x, 4.5f);
  EXPECT_NEAR(s.right.transform().position().z, s.bike().z + 20.0f, 0.5f);
  // Exactly one reset shows that the return ran once, although the rivals were parked twice.
  EXPECT_EQ(s.left.get<test::RivalDouble>()->healthResets, 1);
  EXPECT_EQ(s.left.get<test::RivalDouble>()->healthTexture, s.steer.full);
  // This runs to about 6.6 s after the crash, beyond the 5 s at which its own return was due.
  s.race.seconds(4.0f); // the crash's return was cancelled
  EXPECT_FLOAT_EQ(s.left.transform().position().x, 1.0f);
}

TEST(tiltControl, SensitivityIsStoredWithADefault) {
  SteeringRace s;
  EXPECT_FLOAT_EQ(s.race.store.getFloat(keys::tiltSpeed), tiltControl::kDefaultTiltSpeed);
  EXPECT_FLOAT_EQ(s.steer.tiltSpeed, tiltControl::kDefaultTiltSpeed);
  UiSlider slider(0.001f, 0.02f, 0.005f);
  // The steering keeps a plain pointer to this local slider, which is destroyed before the race,
  // so the pointer is cleared at the end.
  s.steer.sal = &slider;
  slider.setValue(0.012f);
  // One call has to update both the live value and the stored one; 0.012 lies inside the slider's
  // range of 0.001 to 0.02.
  s.steer.changeSliderFtn();
  EXPECT_FLOAT_EQ(s.steer.tiltSpeed, 0.012f);
  EXPECT_FLOAT_EQ(s.race.store.getFloat(keys::tiltSpeed), 0.012f);
  s.steer.sal = nullptr;
}

} // namespace
