// Every way out of the game and of a script, in a real process: afterwards the profile on the
// disk, read back by another process, holds exactly what the game held at the end (its dump's
// store), so every unsaved write was saved and nothing else was.

#include "tests/app/GameProcess.h"
#include "tests/app/ProfileAndDump.h"
#include "tests/engine/platform/ScratchDir.h"

#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <csignal>

namespace dr::test {
namespace {

struct Exit {
  std::string name;
  std::vector<std::string> args; // a race: the game's options; a script: empty
  std::string script;            // the script after its "profile" line; "" for a race
  std::string runningMark;       // output that shows the game is running, before a signal
  int signal = 0;                // 0: the game ends by itself
  int exitCode = 0;
  bool saves = true; // false: the profile stays as it was last saved
};

void PrintTo(const Exit& e, std::ostream* os) { *os << e.name; }

// The profile before every case: a little progress, already saved.
void savedProgress(const std::string& path) {
  SettingsStore store(path);
  store.setInt("cash", 1000);
  store.setInt("levels", 1);
  store.setString("level1Unlocked", "true");
  ASSERT_TRUE(store.save());
}

// Each script saves once, then writes two values that it never saves itself (after the race
// scene's own saves, where it loads one).
const std::string kSaved = "store-int cash 1500\nstore-save\n";
const std::string kUnsaved = "store-int cash 2500\nstore-int Tickets 4\n";
const std::string kRaceThenUnsaved = kSaved + "scene desert\nframes 10\n" + kUnsaved;
const std::string kWaitForever = "print store.cash\nframes 100000000\n";
const std::vector<std::string> kRace = {"--headless", "--autopilot"};

Exit race(std::string name, std::vector<std::string> args, int signal, int exitCode) {
  return {std::move(name), std::move(args), "", signal ? "frame " : "", signal, exitCode, true};
}

Exit script(std::string name, std::string text, int signal, int exitCode, bool saves = true) {
  return {std::move(name), {}, std::move(text), signal ? "store.cash = " : "", signal, exitCode, saves};
}

class ExitsTable : public ::testing::TestWithParam<Exit> {};

TEST_P(ExitsTable, SavesExactlyTheUnsavedWrites) {
  const Exit& e = GetParam();
  ScratchDir dir;
  const std::string profile = dir.file("profile.db"), dump = dir.file("state.json");
  savedProgress(profile);
  std::vector<std::string> args = e.args;
  if (!e.script.empty()) {
    const std::string file = dir.file("script.txt");
    writeText(file, "profile " + profile + "\n" + e.script);
    args.insert(args.end(), {"script", file, "--dump", dump});
  } else {
    args.insert(args.end(), {"--profile", profile, "--dump", dump});
  }

  GameProcess game(args);
  if (e.signal) {
    ASSERT_TRUE(game.waitFor(e.runningMark)) << game.output();
    game.signal(e.signal);
  }
  const ChildEnd end = game.finish();
  ASSERT_TRUE(end.exited) << e.name << "\n" << game.output();
  EXPECT_EQ(end.exitCode, e.exitCode) << e.name << "\n" << game.output();

  SettingsStore after(profile);
  if (!e.saves) {
    EXPECT_EQ(after.getInt("cash"), 1500) << e.name;
    EXPECT_FALSE(after.hasKey("Tickets")) << e.name;
    return;
  }
  EXPECT_EQ(profileAgainstDump(profile, dump), "") << e.name;
  if (!e.script.empty()) { // the script's two unsaved writes
    EXPECT_EQ(after.getInt("cash"), 2500) << e.name;
    EXPECT_EQ(after.getInt("Tickets"), 4) << e.name;
  } else { // the steering's first-run setting, written when the race starts
    EXPECT_FLOAT_EQ(after.getFloat("tiltSpeed"), 0.0055f) << e.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ExitsTable,
    ::testing::Values(
        race("race_to_the_end", kRace, 0, 0),
        race("race_for_300_frames", {"--headless", "--autopilot", "--frames", "300"}, 0, 0),
        race("race_SIGINT", kRace, SIGINT, 128 + SIGINT), race("race_SIGTERM", kRace, SIGTERM, 128 + SIGTERM),
        script("script_end", kRaceThenUnsaved + "frames 10\n", 0, 0),
        script("script_failure", kRaceThenUnsaved + "expect store.cash == 7\nframes 10\n", 0, 1),
        script("script_failure_discarding",
               "on-failure discard\n" + kSaved + kUnsaved + "expect store.cash == 7\n", 0, 1, false),
        script("script_SIGINT", kRaceThenUnsaved + kWaitForever, SIGINT, 128 + SIGINT),
        script("script_SIGTERM", kRaceThenUnsaved + kWaitForever, SIGTERM, 128 + SIGTERM)),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace dr::test
