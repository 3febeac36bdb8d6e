/*
 * Runs short scripts through the whole scenario runner and judges them by exit code, message and
 * printed output. Exit code 0 means that the script passed, 1 that a command failed while running,
 * and 2 that the script was refused before its first command ran. The expectations mostly sit in
 * the scripts themselves, as expect lines, so a wrong value shows up as exit code 1 with the
 * runner's message. The last test leaves the runner out and checks single comparisons directly.
 */
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/Expression.h"

#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"

#include <filesystem>
#include <sstream>

using namespace dr;
using namespace dr::app;

// The script is named "t", so a failure on its third line reads "t:3: ...". What the script prints
// is handed over only when the caller passes a string for it.
static ScenarioResult run(const std::string& script, std::string* output = nullptr) {
  std::ostringstream out;
  ScenarioResult r = runScenario(script, "t", out);
  if (output) *output = out.str();
  return r;
}

// The clock values follow from the 30 frames: at 60 a second they make 0.5 s of real time, and at
// scale 0.2 that is 0.1 s of game time. A key that was never stored reads as absent.
TEST(ScenarioRunner, StoreClassFieldsAndTimeAreScriptable) {
  ScenarioResult r = run(R"(store-int cash 500
expect store.cash == 500
expect store.nothing == absent
store-string shirtColor "shirt3"
expect store.shirtColor == "shirt3"
expect bikeSelection.bikeCount == 1
set bikeSelection.bikeCount 2
expect bikeSelection.bikeCount == 2
set time.scale 0.2
frames 30
expect time.frame == 30
expect time.real == 0.5
expect time.game == 0.1
expect time.scale == 0.2
)");
  EXPECT_EQ(r.exitCode, 0) << r.message;
}

TEST(ScenarioRunner, AFailingExpectNamesTheLineAndBothValues) {
  ScenarioResult r = run("store-int cash 5\n\nexpect store.cash > 9\nframes 1\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.message.find("t:3: expect store.cash > 9"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("saw 5"), std::string::npos) << r.message;
}

// Nothing ever stores cash here, so the until runs into its timeout.
TEST(ScenarioRunner, UntilTimesOutAndUnknownThingsFail) {
  EXPECT_EQ(run("until store.cash == 1 timeout 0.5\n").exitCode, 1);
  struct Case {
    const char* line;
    const char* fragment;
  } cases[] = {
      {"expect Nobody.field == 1", "no class-level field or active component"},
      {"expect bikeSelection.nothing == 1", "has no field"},
      {"set bikeSelection.bikeCount many", "does not fit"},
      {"teleport ghost 1 2 3", "no active object"},
      {"press honkBtn", "honkBtn"},
      {"expect ui.honkBtn.text == \"HONK\"", "no UI element"},
      {"print ghost.position", "no class-level field or active component ghost"},
      {"call ghost/Nobody.honk", "no Nobody"},
  };
  for (const Case& c : cases) {
    ScenarioResult r = run(std::string(c.line) + "\n");
    EXPECT_EQ(r.exitCode, 1) << c.line;
    EXPECT_NE(r.message.find(c.fragment), std::string::npos) << r.message;
  }
  // The parser already refuses a negative count, hence 2 here, where the lines above parsed and
  // failed with 1 once run.
  EXPECT_EQ(run("frames -1\n").exitCode, 2);
}

// Ten million characters go in as a store key, a button name and a call target, and the message
// must still stay below 600.
TEST(ScenarioRunner, AFailureOnAHugeLineIsToldInFewWords) {
  const std::string huge(10'000'000, 'x');
  for (const std::string& line :
       {"expect store." + huge + " == 1", "press " + huge, "call " + huge + ".go"}) {
    ScenarioResult r = run(line + "\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_LT(r.message.size(), 600u) << r.message.substr(0, 600);
  }
}

TEST(ScenarioRunner, NamesOnlyTheGameKnowsAreCheckedBeforeAnythingRuns) {
  const std::string profile = ::testing::TempDir() + "/scenario_names_profile.db";
  // A file left by an earlier run could still hold cash and make the hasKey check below fail.
  std::filesystem::remove(profile);
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"scene nowhere", "t:5: no scene named \"nowhere\""},
      {"dump /no/such/folder/state.json",
       "t:5: dump: the folder of \"/no/such/folder/state.json\" does not exist"},
  };
  for (const Case& c : cases) {
    const std::string script =
        "profile " + profile + "\nstore-int cash 5\nstore-save\nframes 3\n" + c.line + "\n";
    ScenarioResult r = run(script);
    EXPECT_EQ(r.exitCode, 2) << c.line;
    EXPECT_EQ(r.message, c.message);
    EXPECT_FALSE(SettingsStore(profile).hasKey("cash")) << "nothing may run before the check: " << c.line;
  }
  std::filesystem::remove(profile);
}

// Of the 12 frames, 10 are asked for outright, which leaves two for the two scene commands.
TEST(ScenarioRunner, SceneReturnsOnceTheNewSceneHasStarted) {
  // The bike's score is reset when a race starts; right after `scene` the old race's is gone.
  ScenarioResult r = run(R"(scene desert
set heavyBikeTurns.score 500
frames 10
scene desert
expect heavyBikeTurns.score == 0
expect time.frame == 12
expect scene == "desert"
)");
  EXPECT_EQ(r.exitCode, 0) << r.message;
}

// The slow motion uses up one of the 3 timers, which leaves 2, and brings up a tint that reads as
// absent before. The script first waits for the start camera to end, and gives the effect 2 frames
// before looking at it.
TEST(ScenarioRunner, ObjectsListenerVolumeAndScreenTintAreReadable) {
  std::string out;
  ScenarioResult r = run(R"(store-int timers 3
scene desert
print bikeParent.position
expect bikeParent/tallguy.visible == true
expect bikeParent/fatguy.visible == false
expect bikeParent.position.z < -800
expect screen.tint == absent
expect audio.listenerVolume == 1
until tiltControl.startTiltAfterCam == true timeout 7
call PhycamViews.SlowMotion
frames 2
print screen.tint
expect screen.tint.b > 0.5
expect store.timers == 2
expect screen.tint.a > 0
press pauseBtn
expect audio.listenerVolume == 0
)",
                         &out);
  EXPECT_EQ(r.exitCode, 0) << r.message;
  EXPECT_NE(out.find("bikeParent.position = "), std::string::npos) << out;
  EXPECT_NE(out.find("screen.tint = "), std::string::npos) << out;
}

TEST(ScenarioRunner, TwoRunsOfOneScriptGiveIdenticalDumps) {
  const std::string script = "seed 9\nstore-int cash 10\nframes 45\nset time.scale 0.5\nframes 10\ndump\n";
  std::string a, b;
  ASSERT_EQ(run(script, &a).exitCode, 0);
  ASSERT_EQ(run(script, &b).exitCode, 0);
  EXPECT_EQ(a, b);
  // Two empty outputs would be equal as well; this makes sure that a dump was printed.
  EXPECT_NE(a.find("\"cash\": 10"), std::string::npos);
}

// 900 frames are 15 s of racing, long enough for the autopilot's choices to add up, so a random
// draw not fixed by the seed can show as a difference.
TEST(ScenarioRunner, TwoAutopilotRacesOnOneSeedGiveIdenticalDumps) {
  const std::string script = "seed 4\nstore-int levels 3\nscene desert\nautopilot on\nframes 900\ndump\n";
  std::string a, b;
  ASSERT_EQ(run(script, &a).exitCode, 0);
  ASSERT_EQ(run(script, &b).exitCode, 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("\"bikeParent\""), std::string::npos);
}

// Equality allows a small error: 0.30009 is off by 0.00009 and passes, 0.3002 is off by 0.0002 and
// does not. The limit of < stays strict, so 100 is not below 100, and an absent value is not below
// it either.
TEST(Expression, NumbersCompareWithinTolerance) {
  std::string error;
  auto e = parseExpression({"x", "==", "0.3"}, {false, false, false}, error);
  ASSERT_TRUE(e);
  EXPECT_TRUE(holds(*e, FieldValue{0.30009f}));
  EXPECT_FALSE(holds(*e, FieldValue{0.3002f}));
  auto lt = parseExpression({"x", "<", "100"}, {false, false, false}, error);
  EXPECT_TRUE(holds(*lt, FieldValue{99}));
  EXPECT_FALSE(holds(*lt, FieldValue{100}));
  EXPECT_FALSE(holds(*lt, std::nullopt));
  // The flags run parallel to the words and tell which were quoted; here the value is, so true is
  // compared as text.
  auto text = parseExpression({"x", "==", "true"}, {false, false, true}, error);
  EXPECT_TRUE(holds(*text, FieldValue{std::string("true")}));
}
