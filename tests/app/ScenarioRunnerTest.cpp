#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/Expression.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace dr;
using namespace dr::app;

static ScenarioResult run(const std::string& script, std::string* output = nullptr) {
  std::ostringstream out;
  ScenarioResult r = runScenario(script, "t", out);
  if (output) *output = out.str();
  return r;
}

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

TEST(ScenarioRunner, UntilTimesOutAndUnknownThingsFail) {
  EXPECT_EQ(run("until store.cash == 1 timeout 0.5\n").exitCode, 1);
  struct Case {
    const char* line;
    const char* fragment;
  } cases[] = {
      {"scene nowhere", "no scene"},
      {"expect Nobody.field == 1", "no class-level field or active component"},
      {"expect bikeSelection.nothing == 1", "has no field"},
      {"set bikeSelection.bikeCount many", "does not fit"},
      {"teleport ghost 1 2 3", "no active object"},
      {"now \"2026-02-30 10:00:00\"", "is not a date"},
      {"press honkBtn", "honkBtn"},
      {"expect ui.honkBtn.text == \"HONK\"", "no UI element"},
      {"key Hyperdrive", "Hyperdrive"},
  };
  for (const Case& c : cases) {
    ScenarioResult r = run(std::string(c.line) + "\n");
    EXPECT_EQ(r.exitCode, 1) << c.line;
    EXPECT_NE(r.message.find(c.fragment), std::string::npos) << r.message;
  }
  EXPECT_EQ(run("frames -1\n").exitCode, 2);
}

TEST(ScenarioRunner, TwoRunsOfOneScriptGiveIdenticalDumps) {
  const std::string script = "seed 9\nstore-int cash 10\nframes 45\nset time.scale 0.5\nframes 10\ndump\n";
  std::string a, b;
  ASSERT_EQ(run(script, &a).exitCode, 0);
  ASSERT_EQ(run(script, &b).exitCode, 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("\"cash\": 10"), std::string::npos);
}

TEST(ScenarioRunner, TwoAutopilotRacesOnOneSeedGiveIdenticalDumps) {
  const std::string script = "seed 4\nstore-int levels 3\nscene desert\nautopilot on\nframes 900\ndump\n";
  std::string a, b;
  ASSERT_EQ(run(script, &a).exitCode, 0);
  ASSERT_EQ(run(script, &b).exitCode, 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("\"bikeParent\""), std::string::npos);
}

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
  auto text = parseExpression({"x", "==", "true"}, {false, false, true}, error);
  EXPECT_TRUE(holds(*text, FieldValue{std::string("true")}));
}
