#include "app/scenario/ScriptParser.h"

#include <gtest/gtest.h>

using namespace dr::app;

TEST(ScriptParser, SplitsWordsLikeAShell) {
  auto w = splitWords(R"(call "opponent 1"/newLevelCrashed.opponentAttacked 'bat' # hit it)");
  ASSERT_TRUE(w);
  ASSERT_EQ(w->size(), 3u);
  EXPECT_EQ((*w)[1].text, "opponent 1/newLevelCrashed.opponentAttacked");
  EXPECT_EQ((*w)[2].text, "bat");
  EXPECT_TRUE((*w)[2].quoted);
  EXPECT_FALSE(splitWords("press \"unclosed"));
  EXPECT_TRUE(splitWords("   # only a comment")->empty());
}

TEST(ScriptParser, MalformedLinesReportTheirLineNumber) {
  struct Case {
    const char* script;
    int line;
    const char* fragment;
  } cases[] = {
      {"frames 10\nframes ten\n", 2, "not a whole number"},
      {"frames 1\nfly away\n", 2, "unknown command"},
      {"seed 1\nprofile :memory:\n", 2, "first command"},
      {"\n\nexpect store.cash = 3\n", 3, "is not one of"},
      {"expect store.cash < \"a\"\n", 1, "needs a number"},
      {"until store.cash == 3 timeout\n", 1, "timeout"},
      {"touch 10 20 pressed\n", 1, "touch phase"},
      {"autopilot maybe\n", 1, "on, off, next or restart"},
      {"teleport bikeParent 1 2\n", 1, "argument"},
      {"press \"half\n", 1, "unclosed quote"},
  };
  for (const Case& c : cases) {
    ParsedScript s = parseScript(c.script);
    ASSERT_TRUE(s.error) << c.script;
    EXPECT_EQ(s.error->line, c.line) << c.script;
    EXPECT_NE(s.error->message.find(c.fragment), std::string::npos) << s.error->message;
  }
}

TEST(ScriptParser, AcceptsEveryDocumentedCommand) {
  const char* script = R"(profile :memory:
seed 7
store-int cash 100
store-float tiltSpeed 0.01
store-string bikeColor "blue"
store-save
scene desert
frames 3
wait 0.5
until endlessmodeGraphics.gameMode == "Idle" timeout 5
press resumeBtn
hold rightBtn
release rightBtn
slider tiltSlider 0.3
tilt -0.2
key Escape
key-down Left
key-up Left
touch 640 360 began
app-pause
app-resume
now "2026-12-23 10:00:00"
autopilot on
set bikeParent/heavyBikeTurns.counter 3
call bikeParent/heavyBikeTurns.revivalStart
call "opponent1"/newLevelCrashed.opponentAttacked "bat"
teleport bikeParent 2 0 -800
expect store.cash >= 100
print store.cash
dump
dump /tmp/state.json
)";
  ParsedScript s = parseScript(script);
  ASSERT_FALSE(s.error) << s.error->line << ": " << s.error->message;
  EXPECT_EQ(s.commands.size(), 31u);
}
