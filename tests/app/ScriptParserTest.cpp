/*
 * Hands script text to the word splitter and the parser without running any of it. A refused
 * script carries an error with its line and message; an accepted one carries its commands in order
 * and the choice made by on-failure. The malformed scripts pin down the wording that a script's
 * writer gets to see, the huge ones bound its length, and the last test takes one long script
 * through the parser without an error.
 */
#include "app/scenario/ScriptParser.h"

#include <gtest/gtest.h>

using namespace dr::app;

// Quotes may cover just part of a word: "opponent 1"/newLevelCrashed.opponentAttacked stays one
// word and keeps its space. An unclosed quote gives no result at all, while a line with only a
// comment gives an empty list, so the two can be told apart.
TEST(ScriptParser, SplitsWordsLikeAShell) {
  auto w = splitWords(R"(call "opponent 1"/newLevelCrashed.opponentAttacked 'bat' # hit it)");
  ASSERT_TRUE(w);
  ASSERT_EQ(w->size(), 3u);
  EXPECT_EQ((*w)[1].text, "opponent 1/newLevelCrashed.opponentAttacked");
  EXPECT_EQ((*w)[2].text, "bat");
  // The quotes are gone from the text, so this flag is what remains to tell a quoted value from a
  // bare one.
  EXPECT_TRUE((*w)[2].quoted);
  EXPECT_FALSE(splitWords("press \"unclosed"));
  EXPECT_TRUE(splitWords("   # only a comment")->empty());
}

// Several limits are tried just beyond their edge or follow from one another. 2147483648 is one
// more than a 32-bit int holds. 100000000 frames at 60 a second are 1666666 whole seconds, which
// is the cap on wait and a little over 19 days. 1e39 does not fit a float; 3e38 does, but lies
// outside the world. 2026-02-30 has the right form but is no day of the calendar, so the form
// alone is not enough.
TEST(ScriptParser, MalformedLinesReportTheirLineNumber) {
  struct Case {
    const char* script;
    int line;
    // Null where the message goes on with a list or text not repeated here; then only the error
    // and its line are checked in the loop.
    const char* message; // the whole message
  } cases[] = {
      {"frames 10\nframes ten\n", 2, "frames \"ten\" is not a number"},
      {"frames 1\nfly away\n", 2, "unknown command \"fly\""},
      {"seed 1\nprofile :memory:\n", 2, "profile must be the first command"},
      {"\n\nexpect store.cash = 3\n", 3, "expect: \"=\" is not one of == != < <= > >="},
      {"expect store.cash < \"a\"\n", 1, "expect: < needs a number"},
      {"until store.cash == 3 timeout\n", 1, "expected: until PATH OP VALUE [timeout SECONDS]"},
      {"touch 10 20 pressed\n", 1, "touch phase must be began, moved, stationary or ended"},
      {"autopilot maybe\n", 1, "autopilot takes on, off, next or restart"},
      {"teleport bikeParent 1 2\n", 1, "teleport takes 4 argument(s), got 3"},
      {"press \"half\n", 1, "unclosed quote"},
      // Numbers: finite, and inside what the command takes.
      {"tilt 1e300\n", 1, "tilt \"1e300\" is out of range (a float holds up to +-3.4e38)"},
      {"wait inf\n", 1, "wait \"inf\" is not a finite number"},
      {"wait nan\n", 1, "wait \"nan\" is not a finite number"},
      {"wait -5\n", 1, "wait \"-5\" is below 0 seconds"},
      {"wait 2000000\n", 1,
       "wait \"2000000\" is more than 1666666 seconds, the most one command runs (100000000 frames)"},
      {"frames 2000000000\n", 1,
       "frames \"2000000000\" is more than 100000000 frames, the most one command runs (about 19 days of "
       "game "
       "clock)"},
      {"frames 2.5\n", 1, "frames \"2.5\" is not a whole number >= 0"},
      {"until store.cash == 3 timeout -1\n", 1, "until timeout \"-1\" is below 0 seconds"},
      {"store-int cash 2147483648\n", 1,
       "store-int \"2147483648\" is outside the 32-bit range -2147483648..2147483647"},
      {"store-int cash 1.5\n", 1, "store-int \"1.5\" is not a whole number"},
      {"store-float tiltSpeed 1e39\n", 1,
       "store-float \"1e39\" is out of range (a float holds up to +-3.4e38)"},
      {"seed -1\n", 1, "seed \"-1\" is not a whole number from 0 to 4294967295"},
      {"touch 10 nan began\n", 1, "touch \"nan\" is not a finite number"},
      {"teleport bikeParent 2 0 3e38\n", 1, "teleport \"3e38\" is outside the world (-100000..100000)"},
      {"slider pitchSlider 1e300\n", 1, "slider \"1e300\" is out of range (a float holds up to +-3.4e38)"},
      {"set time.scale inf\n", 1, "time.scale \"inf\" is not a finite number"},
      {"set time.fixed 1e-30\n", 1, "time.fixed takes 0.001 to 1 seconds, not \"1e-30\""},
      {"set time.scale -1\n", 1, "time.scale takes 0 to 100, not \"-1\""},
      {"expect store.cash == inf\n", 1, "expect: \"inf\" is not a finite number (quote it to compare text)"},
      // Names that can be checked before anything runs.
      {"key Hyperdrive\n", 1, nullptr},
      {"key-down Shift\n", 1, nullptr},
      {"now \"2026-02-30 10:00:00\"\n", 1, "now \"2026-02-30 10:00:00\" is not a date (YYYY-MM-DD HH:MM:SS)"},
      {"on-failure maybe\n", 1, "on-failure takes save or discard"},
      {"expect time.nothing == 1\n", 1,
       "\"time.nothing\": \"time.nothing\" is not one of time.scale, time.fixed, time.frame, time.game, "
       "time.real"},
      {"print ui.pauseBtn.colour\n", 1,
       "\"ui.pauseBtn.colour\": ui paths are ui.NAME.visible, ui.NAME.text, ui.NAME.fill or ui.NAME.value"},
      {"expect ads.requests.popup == 0\n", 1, nullptr},
      {"print screen.colour\n", 1,
       "\"screen.colour\": screen paths are screen.tint, screen.tint.r, .g, .b and .a"},
      {"print audio.volume\n", 1,
       "\"audio.volume\": audio paths are audio.played.CLIP and audio.listenerVolume"},
      {"until cash == 3\n", 1, nullptr},
      {"set store.cash 5\n", 1,
       "\"store.cash\" cannot be set (store values take store-int, store-float, store-string)"},
      {"call honk\n", 1, "\"honk\" is not OBJECT/Class.method or Class.method"},
  };
  for (const Case& c : cases) {
    ParsedScript s = parseScript(std::string("# a comment\n") + c.script);
    ASSERT_TRUE(s.error) << c.script;
    EXPECT_EQ(s.error->line, c.line + 1) << c.script;
    if (c.message) {
      EXPECT_EQ(s.error->message, c.message) << c.script;
    }
  }
  // The names the messages cannot spell out whole here.
  EXPECT_NE(parseScript("key Hyperdrive\n").error->message.find("\"Hyperdrive\" is not a key (keys: "),
            std::string::npos);
  // These look for a fragment, so names can join the list of ad requests without breaking the
  // test.
  EXPECT_NE(parseScript("print ads.requests.popup\n").error->message.find("\"popup\" is not an ad request ("),
            std::string::npos);
  // A bare word is no path: the stored value would be store.cash.
  EXPECT_NE(parseScript("until cash == 3\n").error->message.find("this is not a path"), std::string::npos);
}

TEST(ScriptParser, AHugeLineIsNeverEchoedWhole) {
  const std::string huge(10'000'000, 'x');
  for (const std::string& line : {"wait " + huge, huge, "expect store.cash == 1 " + huge}) {
    ParsedScript s = parseScript("frames 1\n" + line + "\n");
    ASSERT_TRUE(s.error);
    EXPECT_EQ(s.error->line, 2);
    EXPECT_LT(s.error->message.size(), 200u) << s.error->message.substr(0, 200);
  }
  // A valid command is shortened too: its path is ten million characters long, yet the text kept
  // with the command stays below 200.
  ParsedScript ok = parseScript("print store." + huge + "\n");
  ASSERT_FALSE(ok.error);
  EXPECT_LT(ok.commands.front().text.size(), 200u);
}

// The script is only parsed, so the scene, the buttons and the dump's folder need not exist.
// profile has to stay on top, as it must be the first command.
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
print bikeParent.position
expect bikeParent/tallguy.visible == true
expect bikeParent.position.z > -900
print audio.listenerVolume
expect screen.tint == absent
expect screen.tint.a == 0
on-failure discard
)";
  ParsedScript s = parseScript(script);
  // The text after << is evaluated only when the assertion fails, so the error is read only when
  // there is one.
  ASSERT_FALSE(s.error) << s.error->line << ": " << s.error->message;
  // One command for each line, with profile and on-failure counted as well; a line added to the
  // script raises this number.
  EXPECT_EQ(s.commands.size(), 38u);
  EXPECT_TRUE(s.discardOnFailure);
}
