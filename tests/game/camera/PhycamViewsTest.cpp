// The race camera: its numbered views and their locks, slow motion and its refusals, the timer
// offer, the boost tint and the rival-down shot.

#include "tests/game/DesertRace.h"

#include "engine/render/SceneCamera.h"
#include "game/camera/PhycamViews.h"
#include "game/camera/camFollow.h"
#include "game/core/GameMode.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

// Exercises the race camera inside a full desert race: its numbered views, slow motion, the timer
// offer, the boost tint and the shot of a fallen rival. Camera begins a level 3 race with a chosen
// stock of timers and runs one frame, so the views instance and the follow script are ready. Much
// of the state under test is class-level, in shared::PhycamViews and shared::heavyBikeTurns, and
// tests set or read it directly. Waits are in real seconds, so game time at a scale of 0.2 passes
// five times slower.
struct Camera : DesertRace {
  explicit Camera(int timers = 3) : DesertRace({.level = 3, .timers = timers}) {
    begin();
    frames(1);
  }
  PhycamViews& views() { return *PhycamViews::instance; }
  camFollow& follow() { return *engine.find("Main Camera")->get<camFollow>(); }
  // The counter must be set first, because changeCamView takes the view to apply from it.
  void view(int n) {
    shared::PhycamViews::counter = n;
    views().changeCamView();
  }
};

// One row gives a view's expected framing; locks says whether a later change of view must be
// ignored.
struct ViewCase {
  int view;
  float height;
  float distance;
  float backAngle;
  float pitch;
  bool locks;
};

class Views : public ::testing::TestWithParam<ViewCase> {};

TEST_P(Views, FrameTheRiderAndFinishViewsLockTheCamera) {
  const ViewCase c = GetParam();
  Camera cam;
  cam.view(c.view);
  EXPECT_FLOAT_EQ(cam.follow().intendedHaight, c.height);
  EXPECT_FLOAT_EQ(cam.follow().intendedDistance, c.distance);
  EXPECT_FLOAT_EQ(cam.follow().intendedBackAngle, c.backAngle);
  EXPECT_FLOAT_EQ(cam.follow().Angle, c.pitch);
  cam.follow().intendedBackAngle = 77.0f; // a mark a later view would overwrite
  cam.view(2);
  // View 2 writes a back angle of 0. If 77 survives, the earlier view has locked the camera; if it
  // is overwritten, the camera was free. The row for view 2 is expected to be overwritten.
  EXPECT_EQ(cam.follow().intendedBackAngle == 77.0f, c.locks) << "view " << c.view << " then view 2";
}

INSTANTIATE_TEST_SUITE_P(Numbers, Views,
                         ::testing::Values(ViewCase{2, 0.35f, 1.1f, 0.0f, 20.3678f, false},
                                           ViewCase{15, 0.15f, 3.2f, 180.0f, 12.0f, true},
                                           ViewCase{19, 0.25f, 3.6f, 150.0f, 12.0f, true},
                                           ViewCase{20, 0.2f, 3.4f, 220.0f, 14.0f, true}));

// Every part of the rider and the bike stays beyond the near plane of each finish view, and the
// rider is in the middle of the picture.
TEST(PhycamViews, TheFinishViewsStandClearOfTheRiderAndTheBike) {
  for (const int bike : {1, 2})
    for (const int number : {15, 19, 20}) {
      DesertRace race({.level = 3, .bikeCount = bike});
      race.begin();
      race.frames(1);
      shared::PhycamViews::counter = number;
      PhycamViews::instance->changeCamView();
      // Two seconds let the camera finish moving to the new view before distances are measured.
      race.seconds(2.0f);
      SceneObject* camera = race.engine.find("Main Camera");
      const SceneCamera* lens = camera->get<SceneCamera>();
      const Vec3 eye = camera->transform().position();
      // The rider's model depends on the bike, so a wrong path here would leave nothing to
      // measure.
      SceneObject* rig = race.engine.find(bike == 1 ? "bikeParent/tallguy" : "bikeParent/fatguy");
      ASSERT_NE(rig, nullptr);
      const std::string what = "bike " + std::to_string(bike) + ", view " + std::to_string(number);
      // A list of nodes still to visit replaces recursion. Children are added before the node
      // itself is judged, so parents are passed over without losing their parts.
      std::vector<Transform*> open{&rig->transform()};
      int parts = 0;
      while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        for (Transform* c : t->children()) open.push_back(c);
        // Just active nodes without children are measured; grouping nodes and hidden parts would
        // give meaningless distances.
        if (!t->children().empty() || !t->object().activeInHierarchy()) continue;
        ++parts;
        // Half the diagonal of a unit cube at this scale, so the sphere encloses such a part
        // however it is turned. A scale of (1, 1, 1) gives about 0.87.
        const float radius = 0.5f * glm::length(t->lossyScale());
        EXPECT_GT(glm::length(t->position() - eye) - radius, lens->nearClip + 0.2f)
            << what << ": " << t->object().path() << " reaches the camera";
      }
      // Guards against an empty walk, which would pass the distance checks without testing
      // anything.
      EXPECT_GT(parts, 20) << what;
      const Vec3 toRider =
          glm::normalize(race.engine.find("bikeParent/finishTarget")->transform().position() - eye);
      // The dot product of two unit directions is the cosine of the angle between them, so the
      // rider must lie within 20 degrees of the view's centre.
      EXPECT_GT(glm::dot(toRider, camera->transform().forward()), std::cos(glm::radians(20.0f))) << what;
    }
}

TEST(PhycamViews, ViewOneBlendsFasterThanViewTwoAndTheRivalShotHidesTheHealthBar) {
  Camera cam;
  // An arbitrary mark: view 2 must leave the blend time alone, while view 1 writes its own.
  cam.follow().lerpTime = 0.9f;
  cam.view(2);
  EXPECT_FLOAT_EQ(cam.follow().lerpTime, 0.9f);
  cam.view(1);
  EXPECT_FLOAT_EQ(cam.follow().lerpTime, 0.25f);
  cam.view(11);
  EXPECT_FALSE(cam.visible("healthGroup"));
  cam.view(2);
  EXPECT_TRUE(cam.visible("healthGroup"));
}

TEST(PhycamViews, TheChaseCameraSitsBehindAndAboveItsTarget) {
  Camera cam;
  cam.frames(30);
  const Vec3 target = cam.follow().target->transform().position();
  const Vec3 at = cam.engine.find("Main Camera")->transform().position();
  // The race runs towards positive z, so a smaller z means behind the target.
  EXPECT_LT(at.z, target.z);
  EXPECT_GT(at.y, target.y);
  // The distance is taken from a point raised above the target by the follow height, not from the
  // target itself.
  EXPECT_NEAR(glm::length(at - (target + Vec3(0, cam.follow().haight, 0))), cam.follow().intendedDistance,
              0.05f);
}

// --- Slow motion ---

TEST(PhycamViews, SlowMotionSpendsATimerAndRunsTwoGameSeconds) {
  Camera cam(4);
  ASSERT_TRUE(cam.press("slowMotionBtn"));
  EXPECT_EQ(cam.store.getInt(keys::timers), 3);
  EXPECT_EQ(cam.store.getInt(keys::boostTimerUsed), 1);
  EXPECT_FLOAT_EQ(cam.engine.time().scale(), 0.2f);
  // The physics step shrinks with the time scale, 0.02 × 0.2 = 0.004, so physics runs as often per
  // real second as before.
  EXPECT_FLOAT_EQ(cam.engine.time().fixedStep(), 0.004f);
  EXPECT_EQ(shared::PhycamViews::counter, 9);
  // The fallback of -1 makes a missing gauge fail the comparison.
  EXPECT_NEAR(cam.ui->fillOf("timerFG").value_or(-1.0f), 0.75f, 1e-5f); // a quarter of four
  cam.frames(1);
  EXPECT_EQ(cam.views().currentBlendColor, cam.views().blueColor);
  // With the frame above, about 9.92 s of real time have passed, or 1.98 s of game time. The next
  // 0.2 s brings it to about 2.02 s, past the end.
  cam.seconds(9.9f); // 2 s of game time at 0.2 are 10 s of real time
  EXPECT_TRUE(shared::PhycamViews::slowingDown);
  cam.seconds(0.2f);
  EXPECT_FALSE(shared::PhycamViews::slowingDown);
  EXPECT_FLOAT_EQ(cam.engine.time().scale(), 1.0f);
  EXPECT_FLOAT_EQ(cam.engine.time().fixedStep(), 0.02f);
}

// A situation in which slow motion must be refused; setUp puts a freshly begun race into it.
struct RefusalCase {
  const char* name;
  std::function<void(Camera&)> setUp;
};

class SlowMotionRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SlowMotionRefusal, SpendsNothingAndKeepsTheTime) {
  Camera cam;
  GetParam().setUp(cam);
  // The scale is read after setUp because some cases change it, to 0.2 or 0. A refusal must leave
  // that value alone rather than put 1 back.
  const float scale = cam.engine.time().scale();
  cam.views().SlowMotion();
  EXPECT_EQ(cam.store.getInt(keys::timers), 3) << GetParam().name;
  EXPECT_FALSE(shared::PhycamViews::slowingDown) << GetParam().name;
  EXPECT_EQ(cam.engine.time().scale(), scale) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SlowMotionRefusal,
    ::testing::Values(
        RefusalCase{"during a boost", [](Camera&) { shared::heavyBikeTurns::boostbool = true; }},
        RefusalCase{"during another slow moment", [](Camera& c) { c.engine.time().setScale(0.2f); }},
        RefusalCase{"while paused",
                    [](Camera& c) {
                      shared::endlessmodeGraphics::gameMode.assume(GameMode::Pause);
                      c.engine.time().setScale(0.0f);
                    }},
        RefusalCase{"on a ramp flight",
                    [](Camera& c) { c.bike().get<heavyBikeTurns>()->flyoverStart = true; }},
        RefusalCase{"when dead",
                    [](Camera& c) {
                      shared::heavyBikeTurnControls::isdead = true;
                      c.frames(1);
                    }}),
    [](const auto& info) {
      // GoogleTest does not accept spaces in parameter names, so "during a boost" becomes
      // "during_a_boost".
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(PhycamViews, WithNoTimerTheOfferPausesTheGameUntilClosed) {
  Camera cam(0);
  ASSERT_TRUE(cam.press("slowMotionBtn"));
  EXPECT_TRUE(shared::PhycamViews::slowBundleOpened);
  EXPECT_TRUE(cam.visible("timeSlowPanel"));
  EXPECT_EQ(cam.engine.time().scale(), 0.0f);
  EXPECT_EQ(cam.audio.listenerVolume(), 0.0f);
  // Opening the offer must not spend a timer that is not there and take the stock below zero.
  EXPECT_EQ(cam.store.getInt(keys::timers), 0);
  cam.store.setInt(keys::timers, 5); // bought while the offer was open
  ASSERT_TRUE(cam.press("closeTimerBtn"));
  EXPECT_FALSE(shared::PhycamViews::slowBundleOpened);
  EXPECT_FALSE(cam.visible("timeSlowPanel"));
  EXPECT_EQ(cam.engine.time().scale(), 1.0f);
  EXPECT_EQ(cam.audio.listenerVolume(), 1.0f);
  // Closing the offer takes the new stock of 5 as the full gauge, so later uses are measured
  // against it and not against the 0 the race began with.
  EXPECT_EQ(shared::PhycamViews::startedValue, 5.0f);
}

TEST(PhycamViews, TheGaugeStepNeverDividesByZero) {
  Camera cam(2);
  shared::PhycamViews::startedValue = 0.0f; // a stock bought after the race started
  cam.views().SlowMotion();
  // Dividing one by the starting stock would fail at 0; the step comes out as 1, a whole gauge for
  // one use.
  EXPECT_FLOAT_EQ(shared::PhycamViews::updatedValue, 1.0f);
  // A missing gauge becomes NAN, which is not finite, so it fails here as well.
  EXPECT_TRUE(std::isfinite(cam.ui->fillOf("timerFG").value_or(NAN)));
}

// --- Boost and the rival-down shot ---

TEST(PhycamViews, ABoostTintsOrangeAndKeepsFullSpeedOnlyWhileRacing) {
  Camera cam;
  shared::heavyBikeTurns::boostbool = true;
  // A slowed clock is the mark: the boost must bring it back to 1 in the next frame, yet leave the
  // 0 set by the pause.
  cam.engine.time().setScale(0.2f);
  cam.frames(1);
  EXPECT_EQ(cam.views().currentBlendColor, cam.views().orangeColor);
  EXPECT_EQ(cam.engine.time().scale(), 1.0f);
  cam.race().Paused();
  cam.frames(1);
  EXPECT_EQ(cam.engine.time().scale(), 0.0f); // a boost does not run under the pause panel
}

TEST(PhycamViews, TheRivalDownShotSlowsThenCutsAwayAndBack) {
  Camera cam;
  cam.views().oppoCrashCam();
  EXPECT_FLOAT_EQ(cam.engine.time().scale(), 0.2f);
  EXPECT_TRUE(shared::heavyBikeTurns::jumpAnim);
  // 0.5 s of game time at 0.2 takes 2.5 s of real time; with the 0.1 s after it that makes 2.6 s,
  // and the rest is margin.
  cam.seconds(2.8f); // 0.5 s of game time at 0.2, then 0.1 s at full speed
  EXPECT_EQ(cam.engine.time().scale(), 1.0f);
  // The shot may use either of two views, so both are accepted.
  EXPECT_TRUE(shared::PhycamViews::counter == 11 || shared::PhycamViews::counter == 12);
  EXPECT_FALSE(shared::heavyBikeTurns::jumpAnim);
  cam.seconds(cam.views().cameraSwitchTime + 0.2f);
  EXPECT_EQ(shared::PhycamViews::counter, 2);
  EXPECT_FALSE(cam.bike().get<heavyBikeTurns>()->isJumping);
}

TEST(PhycamViews, TheRivalDownShotEndsASlowMotionItInterrupts) {
  Camera cam;
  cam.views().SlowMotion();
  ASSERT_TRUE(shared::PhycamViews::slowingDown);
  cam.views().oppoCrashCam();
  cam.seconds(2.8f);
  EXPECT_FALSE(shared::PhycamViews::slowingDown);
  // The slow motion's tint has to go along with its flag, or the screen would stay coloured after
  // the time is back to normal.
  EXPECT_EQ(cam.views().currentBlendColor, Vec4(0.0f));
  cam.seconds(cam.views().cameraSwitchTime + 0.2f); // the shot ends
  cam.views().SlowMotion();                         // and slow motion is available again
  EXPECT_TRUE(shared::PhycamViews::slowingDown);
  // The two slow motions spend two of the three timers; the shot between them costs none.
  EXPECT_EQ(cam.store.getInt(keys::timers), 1);
}

} // namespace
