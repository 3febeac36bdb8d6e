/*
 * Tests work that is spread over time: delayed and repeating calls, coroutine routines, and
 * physics steps. Frames advance real time by 1/60 s each, and game time by that amount multiplied
 * by the time scale, so expected results can be worked out as frame counts. The Timed component
 * schedules the work and records what ran in fired and trace. Calls and routines belong to the
 * component but react differently when its object is deactivated.
 */
#include "Probe.h"

#include <gtest/gtest.h>

using namespace dr;

namespace {

// Each routine appends to trace after its wait, so the order of entries shows when it resumed.
class Timed : public Component {
public:
  std::string_view className() const override { return "Timed"; }
  int fired = 0;
  int steps = 0;
  std::vector<std::string> trace;

  Routine waitGame(float s) {
    co_await WaitGameSeconds{s};
    trace.push_back("game");
  }
  Routine waitReal(float s) {
    co_await WaitRealSeconds{s};
    trace.push_back("real");
  }
  Routine child() {
    trace.push_back("child-begin");
    co_await WaitNextFrame{};
    trace.push_back("child-end");
  }
  Routine parent() {
    // The parent resumes only after the awaited child routine has run to its end, not when the
    // child first waits.
    co_await child();
    trace.push_back("parent-after-child");
  }
  // Takes a pointer so the test can change the flag while the routine waits; the flag must outlive
  // the routine.
  Routine until(const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    trace.push_back("until");
  }
};

struct TimedFixture : ::testing::Test {
  Engine engine;
  // Needs engine to be declared first, since members are initialised in declaration order.
  Timed& t = engine.createObject("t").add<Timed>();
  // Frames until `done` holds, at most `limit`.
  template <class F> int framesUntil(F done, int limit = 10000) {
    int n = 0;
    // The condition is tested before each frame, so 0 is returned if it already holds and limit if
    // it never does.
    while (!done() && n < limit) {
      engine.runFrame();
      ++n;
    }
    return n;
  }
};

} // namespace

// 0.25 s of game time: 15 frames at scale 1, 75 frames (1.25 s of real time) at scale 0.2.
struct ScaleCase {
  float scale;
  int frames;
};
class DelayedCallScale : public TimedFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DelayedCallScale, FiresAfterGameTime) {
  engine.time().setScale(GetParam().scale);
  t.callAfter("boolFalse", 0.25f, [this] { ++t.fired; });
  EXPECT_EQ(framesUntil([&] { return t.fired > 0; }), GetParam().frames);
  EXPECT_NEAR(engine.time().realTime(), GetParam().frames / 60.0, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Scales, DelayedCallScale,
                         ::testing::Values(ScaleCase{1.0f, 15}, ScaleCase{0.2f, 75}));

TEST_F(TimedFixture, ScaleZeroStopsGameTimeButNotRealTime) {
  engine.time().setScale(0.0f);
  t.callAfter("x", 0.01f, [this] { ++t.fired; });
  t.startRoutine(t.waitGame(0.01f));
  t.startRoutine(t.waitReal(0.5f));
  // Ten seconds of real time pass, enough for the 0.5 s real wait, while even a 0.01 s game-time
  // wait never ends.
  engine.runFrames(600);
  EXPECT_EQ(t.fired, 0);
  EXPECT_EQ(t.trace, (std::vector<std::string>{"real"}));
  EXPECT_EQ(engine.time().delta(), 0.0f);
  EXPECT_EQ(engine.time().frameCount(), 600u);
}

TEST_F(TimedFixture, RealSecondsIgnoreTheScale) {
  engine.time().setScale(0.2f);
  t.startRoutine(t.waitReal(1.0f));
  // A wait of 1 s in game time would take 300 frames at this scale; the real-time wait takes 60.
  EXPECT_EQ(framesUntil([&] { return !t.trace.empty(); }), 60);
}

TEST_F(TimedFixture, CancelByNameLeavesOthers) {
  t.callAfter("a", 0.1f, [this] { t.trace.push_back("a"); });
  t.callAfter("b", 0.1f, [this] { t.trace.push_back("b"); });
  EXPECT_TRUE(t.isCallPending("a"));
  t.cancelCall("a");
  EXPECT_FALSE(t.isCallPending("a"));
  engine.runFrames(10);
  EXPECT_EQ(t.trace, (std::vector<std::string>{"b"}));
  // A call that has fired is no longer pending, just like a cancelled one.
  EXPECT_FALSE(t.isCallPending("b"));
}

TEST_F(TimedFixture, RepeatingCallsAndCancelAll) {
  // The third argument is the delay before the first call and the fourth the gap between later
  // ones.
  t.callRepeating("tick", 0.5f, 0.25f, [this] { ++t.fired; });
  engine.runFrames(60); // 1 s: at 0.5, 0.75, 1.0
  EXPECT_EQ(t.fired, 3);
  t.cancelAllCalls();
  engine.runFrames(60);
  EXPECT_EQ(t.fired, 3);
}

TEST_F(TimedFixture, CallsOrderedByDueTimeThenScheduling) {
  t.callAfter("late", 0.2f, [this] { t.trace.push_back("late"); });
  t.callAfter("early", 0.1f, [this] { t.trace.push_back("early"); });
  // Has the same due time as "early", so the order of scheduling decides between them.
  t.callAfter("early2", 0.1f, [this] { t.trace.push_back("early2"); });
  engine.runFrames(30);
  EXPECT_EQ(t.trace, (std::vector<std::string>{"early", "early2", "late"}));
}

TEST_F(TimedFixture, DisableKeepsCallsAndRoutinesDeactivateStopsRoutinesOnly) {
  t.setEnabled(false);
  t.callAfter("x", 0.1f, [this] { ++t.fired; });
  t.startRoutine(t.waitGame(0.1f));
  // Ten frames are about 0.167 s, enough for both 0.1 s waits to end although the component is
  // disabled.
  engine.runFrames(10);
  EXPECT_EQ(t.fired, 1);
  EXPECT_EQ(t.trace, (std::vector<std::string>{"game"}));

  t.setEnabled(true);
  t.trace.clear();
  t.callAfter("x", 0.1f, [this] { ++t.fired; });
  t.startRoutine(t.waitGame(0.1f));
  // Deactivating the object drops the waiting routine but leaves the delayed call, so fired rises
  // to 2 and trace stays empty.
  t.object().setActive(false);
  engine.runFrames(10);
  EXPECT_EQ(t.fired, 2);
  EXPECT_TRUE(t.trace.empty());
  // A routine cannot be started on an inactive object; the result tests as false.
  EXPECT_FALSE(t.startRoutine(t.waitGame(0.1f)));
}

TEST_F(TimedFixture, DestroyCancelsCallsAndRoutines) {
  // A local counter is used because the component, with its own fired member, is destroyed before
  // the check.
  int fired = 0;
  t.callAfter("x", 0.1f, [&fired] { ++fired; });
  t.startRoutine(t.waitGame(0.1f));
  engine.destroy(t.object());
  EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
  EXPECT_EQ(engine.routines().runningCount(), 0u);
  engine.runFrames(10);
  EXPECT_EQ(fired, 0);
}

TEST_F(TimedFixture, RoutineWaitsForChildAndCondition) {
  t.startRoutine(t.parent());
  // startRoutine() runs the body up to its first wait, so "child-begin" is recorded before any
  // frame.
  EXPECT_EQ(t.trace, (std::vector<std::string>{"child-begin"}));
  engine.runFrames(3);
  EXPECT_EQ(t.trace, (std::vector<std::string>{"child-begin", "child-end", "parent-after-child"}));

  bool flag = false;
  t.trace.clear();
  t.startRoutine(t.until(&flag));
  engine.runFrames(5);
  EXPECT_TRUE(t.trace.empty());
  flag = true;
  engine.runFrame();
  EXPECT_EQ(t.trace, (std::vector<std::string>{"until"}));
}

TEST(FixedStep, StepsFollowTheStepChangedMidRun) {
  Engine engine;
  auto& p = engine.createObject("p").add<dr::test::Probe>(nullptr);
  engine.runFrames(60); // 1 s at 0.02
  EXPECT_EQ(p.physicsSteps, 50);
  engine.time().setFixedStep(0.004f);
  engine.runFrames(60); // 1 s at 0.004
  // The new step applies from the next frames on: 1 s / 0.004 s adds 250 steps to the earlier 50.
  EXPECT_EQ(p.physicsSteps, 50 + 250);
  // Steps follow game time, so one real second at this scale yields 0.2 / 0.004 = 50 of them, and
  // none at scale 0.
  engine.time().setScale(0.2f); // 0.2 s of game time at 0.004
  engine.runFrames(60);
  EXPECT_EQ(p.physicsSteps, 300 + 50);
  engine.time().setScale(0.0f);
  engine.runFrames(60);
  EXPECT_EQ(p.physicsSteps, 350);
  engine.time().setFixedStep(0.0f); // refused
  EXPECT_FLOAT_EQ(engine.time().fixedStep(), 0.004f);
}
