// Every kind of setting written by the game, read back by a fresh process of the game and applied
// there (the window ones in a real offscreen window); hand-edited and damaged files.

#include "app/GameSession.h"
#include "app/settings/SettingsFile.h"
#include "app/settings/SettingsKeeper.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/platform/ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace dr {
namespace {

using app::SettingsFile;
using nlohmann::json;

// Parsing runs with exceptions off, so a missing or broken dump gives a discarded value instead of
// a throw. contains() is false on such a value, and the tests that ask it first fail with a plain
// message.
json readJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in, nullptr, false);
}

// Counts lines, not occurrences: a line that holds the needle twice adds one. The tests use it to
// require exactly one message per problem.
int linesWith(const std::string& text, const std::string& needle) {
  int n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(needle) != std::string::npos) ++n;
  return n;
}

// How a fresh game ended and what it printed (standard output and error together).
struct GameRun {
  // Stays -1 unless the process exited by itself, so a crashed game can't pass for exit code 0.
  int exitCode = -1;
  std::string errors;
};

// `env` carries variables for the child process, which is how a test points the game at its own
// configuration folder.
GameRun runGame(const std::vector<std::string>& args, const test::Environment& env = {}) {
  GameRun run;
  const test::ChildEnd end = test::GameProcess::run(args, &run.errors, false, env);
  run.exitCode = end.exited ? end.exitCode : -1;
  return run;
}

// A headless game started on the settings `file`, dumping its state to `dump` after one frame.
GameRun startHeadless(const std::string& file, const std::string& dump) {
  return runGame({"--headless", "--scene", "showcase", "--frames", "1", "--profile", ":memory:", "--settings",
                  file, "--dump", dump});
}

// One row of the round trip: `change` edits a copy of the current settings, and `applied` lists
// only the dump entries that this edit should show.
struct Kind {
  const char* what;
  std::function<void(UserSettings&)> change;
  json applied; // what the fresh process reports in its dump's "settings", entry by entry
};

// The values differ from what a game without a settings file would use, or a lost setting would go
// unnoticed. The two binding rows also name an action they don't change: rebinding "punch" to P
// must leave "kick" on X.
const Kind kKinds[] = {
    {"window size",
     [](UserSettings& s) { s.windowWidth = 1024, s.windowHeight = 600; },
     {{"windowWidth", 1024}, {"windowHeight", 600}}},
    {"fullscreen", [](UserSettings& s) { s.fullscreen = true; }, {{"fullscreen", true}}},
    {"vsync", [](UserSettings& s) { s.vsync = false; }, {{"vsync", false}}},
    {"frame cap 30", [](UserSettings& s) { s.frameCap = 30; }, {{"frameCap", 30}}},
    {"no frame cap", [](UserSettings& s) { s.frameCap = 0; }, {{"frameCap", 0}}},
    {"fixed render scale",
     [](UserSettings& s) { s.autoRenderScale = false, s.renderScale = 0.5f; },
     {{"renderScale", 0.5}, {"rendererScale", 0.5}}},
    {"motion blur", [](UserSettings& s) { s.motionBlur = false; }, {{"motionBlur", false}}},
    {"draw distance", [](UserSettings& s) { s.drawDistance = 0.75f; }, {{"drawDistance", 0.75}}},
    {"effects volume", [](UserSettings& s) { s.effectsVolume = 0.25f; }, {{"effectsVolume", 0.25}}},
    {"music volume", [](UserSettings& s) { s.musicVolume = 0.5f; }, {{"musicVolume", 0.5}}},
    {"UI scale", [](UserSettings& s) { s.uiScale = 1.25f; }, {{"uiScale", 1.25}}},
    {"invert tilt", [](UserSettings& s) { s.invertTilt = true; }, {{"invertTilt", true}}},
    {"key binding",
     [](UserSettings& s) { s.keys["punch"] = {"P"}; },
     {{"keys", {{"punch", {"P"}}, {"kick", {"X"}}}}}},
    {"gamepad binding",
     [](UserSettings& s) { s.buttons["kick"] = {"RightShoulder"}; },
     {{"gamepad", {{"kick", {"RightShoulder"}}, {"punch", {"X"}}}}}},
};

// `applied` entries are checked one by one; for tables ("keys") only the actions it names.
void expectApplied(const json& settings, const json& applied, const std::string& what) {
  // The presence check comes first because reading a missing key of a const json object is
  // undefined. A failed ASSERT leaves only this function, so the calling test goes on after it.
  for (const auto& [name, value] : applied.items()) {
    ASSERT_TRUE(settings.contains(name)) << what << ": no \"" << name << "\" in the dump";
    if (value.is_object()) {
      // Compares action by action, so the dump may list further actions without failing the row.
      for (const auto& [action, names] : value.items())
        EXPECT_EQ(settings[name][action], names) << what << ": " << name << "." << action;
    } else if (value.is_number_float()) {
      // Fractions that pass through a float don't come back exact: 0.4 becomes about 0.400000006,
      // which differs from the double 0.4 but lies well within 1e-6.
      EXPECT_NEAR(settings[name].get<double>(), value.get<double>(), 1e-6) << what << ": " << name;
    } else {
      // Flags, whole numbers and strings such as "auto" must match exactly.
      EXPECT_EQ(settings[name], value) << what << ": " << name;
    }
  }
}

class SettingKind : public ::testing::TestWithParam<Kind> {};

// Goes through two games: a session in this process changes one setting and is destroyed, then a
// child process starts from the file alone and reports what it applied.
TEST_P(SettingKind, IsWrittenReadBackInAFreshProcessAndApplied) {
  const Kind& kind = GetParam();
  test::ScratchDir dir;
  // The path has to be the one the game works out for itself from XDG_CONFIG_HOME, because the
  // child below gets the "config" folder and no --settings argument.
  const std::string file = dir.file("config/dustriders/settings.json");
  {
    // The game writes it as the settings panel does: one change, kept at once.
    app::SessionOptions options;
    options.settings = file;
    app::GameSession session(options);
    // change() takes a whole set of settings, so the edit starts from a copy of the current ones
    // and the other entries keep their values.
    UserSettings next = session.settings().settings();
    kind.change(next);
    session.settings().change(next);
  }
  // Checked before the child starts: without the file the child would run on defaults, and the
  // failure would look like a reading fault.
  ASSERT_TRUE(std::filesystem::exists(file)) << kind.what;

  // A fresh game finds the file in XDG_CONFIG_HOME and applies it to a real (offscreen) window.
  const std::string dump = dir.file("dump.json");
  const GameRun end = runGame({"--screenshot", dir.file("shot.png"), "--scene", "showcase", "--frames", "3",
                               "--profile", ":memory:", "--dump", dump},
                              {{"XDG_CONFIG_HOME", dir.file("config")}});
  ASSERT_EQ(end.exitCode, 0) << kind.what << "\n" << end.errors;
  // A file the game wrote itself must be read without one message that names it.
  EXPECT_EQ(linesWith(end.errors, "settings.json"), 0) << end.errors;
  const json state = readJson(dump);
  ASSERT_TRUE(state.contains("settings")) << kind.what;
  // Shows that the child found this very file and not one from another folder.
  EXPECT_EQ(state["settings"]["file"], file);
  expectApplied(state["settings"], kind.applied, kind.what);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingKind, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           // GoogleTest accepts no spaces in parameter names, so only letters and
                           // digits are kept: "frame cap 30" becomes "framecap30". Names must
                           // still differ after this. The cast is needed because isalnum is
                           // undefined for negative char values.
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST(SettingsFile, AHandEditedFileKeepsItsGoodEntriesWithOneLinePerBadOne) {
  test::ScratchDir dir;
  const std::string file = dir.file("settings.json");
  // Four entries are good: windowWidth, musicVolume, the "kick" key and the "pause" button. The
  // other eight are refused for their value, their type or an unknown name, among them a button
  // given as a bare string instead of a list.
  const std::string text = R"({
  "windowWidth": 1024,
  "frameCap": 75,
  "uiScale": "big",
  "musicVolume": 0.4,
  "vsync": "yes",
  "renderScale": 2,
  "speed": 3,
  "keys": { "punch": ["Banana"], "kick": ["K"], "fly": ["F"] },
  "gamepad": { "pause": ["Start"], "punch": "X" }
})";
  std::ofstream(file) << text;
  const std::string dump = dir.file("dump.json");
  const GameRun end = startHeadless(file, dump);
  ASSERT_EQ(end.exitCode, 0) << end.errors;
  // Eight bad entries give eight lines. As the loop below finds one line for each of them, no good
  // entry is complained about.
  EXPECT_EQ(linesWith(end.errors, "settings.json: "), 8) << end.errors;
  for (const char* bad :
       {"\"frameCap\": 75", "\"uiScale\": \"big\"", "\"vsync\": \"yes\"", "\"renderScale\": 2", "\"speed\"",
        "\"keys\".punch: \"Banana\"", "\"keys\".fly", "\"gamepad\".punch"})
    EXPECT_EQ(linesWith(end.errors, bad), 1) << bad << "\n" << end.errors;
  const json s = readJson(dump)["settings"];
  // A refused entry falls back to its default alone: frameCap 75 becomes 60. Inside a table the
  // same holds per action, so "kick" keeps K while "punch" returns to Z.
  expectApplied(s,
                {{"windowWidth", 1024},
                 {"musicVolume", 0.4},
                 {"frameCap", 60},
                 {"uiScale", 1.0},
                 {"vsync", true},
                 {"renderScale", "auto"},
                 {"keys", {{"kick", {"K"}}, {"punch", {"Z"}}}},
                 {"gamepad", {{"pause", {"Start"}}, {"punch", {"X"}}}}},
                "hand-edited");
  // Nothing changed in the game, so the player's file is as they left it.
  std::ifstream in(file);
  // Compared byte for byte, so a file rewritten with the same values in another layout would fail
  // too.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

TEST(SettingsFile, AFileThatIsNotJsonIsSetAsideAndTheDefaultsStand) {
  test::ScratchDir dir;
  const std::string file = dir.file("settings.json");
  // A readable uiScale stands before the damage. The 1.0 expected at the end shows that nothing is
  // taken from a file that fails to parse as a whole.
  std::ofstream(file) << "{ \"uiScale\": 1.1, oops";
  const std::string dump = dir.file("dump.json");
  const GameRun end = startHeadless(file, dump);
  ASSERT_EQ(end.exitCode, 0) << end.errors;
  EXPECT_EQ(linesWith(end.errors, "settings.json: not JSON"), 1) << end.errors;
  EXPECT_EQ(linesWith(end.errors, "settings.json: set aside as "), 1) << end.errors;
  EXPECT_FALSE(std::filesystem::exists(file));
  int asides = 0;
  // The folder is searched by prefix because the end of the new name isn't fixed here. Exactly one
  // match means the file was renamed once.
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    if (e.path().filename().string().rfind("settings.json.damaged-", 0) == 0) ++asides;
  EXPECT_EQ(asides, 1);
  EXPECT_EQ(readJson(dump)["settings"]["uiScale"], 1.0);
}

// Tests text() and parse() directly, without a game or a file. A field added to UserSettings needs
// a value here that isn't its default, or its loss on the way would not show.
TEST(SettingsFile, WhatItWritesItReadsBackWhole) {
  Input input;
  input.actions().declare("punch", "PUNCH", {{Key::Z}, {PadButton::X}});
  UserSettings s = SettingsFile::defaults(input.actions());
  s.windowWidth = 1600, s.windowHeight = 900, s.fullscreen = true, s.vsync = false, s.frameCap = 120;
  s.autoRenderScale = false, s.renderScale = 0.75f, s.motionBlur = false, s.drawDistance = 1.25f;
  s.effectsVolume = 0.1f, s.musicVolume = 0.9f, s.uiScale = 0.8f, s.invertTilt = true;
  s.keys["punch"] = {"P", "Space"};
  // An empty list is a choice of its own: it must come back empty, not as the declared button X.
  s.buttons["punch"] = {};
  const app::SettingsRead back = SettingsFile::parse(SettingsFile::text(s), input.actions());
  EXPECT_TRUE(back.problems.empty());
  EXPECT_EQ(back.settings, s);
  // The pattern also fixes the two-space indent, and its trailing comma means frameCap can't be
  // the last entry.
  EXPECT_NE(SettingsFile::text(s).find("\n  \"frameCap\": 120,\n"), std::string::npos) << "one entry a line";
}

// Covers both directions: change() pushes settings out to sound, UI, input and display, while
// keepBindings() takes bindings made on the input's map back into the settings.
TEST(SettingsKeeper, AChangeTakesEffectAtOnce) {
  app::GameSession session({});
  app::SettingsKeeper& keeper = session.settings();
  UserSettings next = keeper.settings();
  next.musicVolume = 0.3f;
  next.uiScale = 0.8f;
  next.invertTilt = true;
  next.keys["punch"] = {"P"};
  next.frameCap = 30;
  keeper.change(next);
  EXPECT_FLOAT_EQ(session.engine().services().audio->groupVolume(SoundGroup::Music), 0.3f);
  EXPECT_FLOAT_EQ(session.ui().uiScale(), 0.8f);
  EXPECT_TRUE(session.input().tiltInverted());
  EXPECT_EQ(session.input().actions().find("punch")->binding.keys, std::vector<Key>{Key::P});
  EXPECT_EQ(keeper.display().state().frameCap, 30);

  // A rebinding on the input's map is kept as names.
  session.input().actions().bindKey("steerLeft", Key::J);
  keeper.keepBindings();
  // J replaces both default keys of "steerLeft" and isn't added to them.
  EXPECT_EQ(keeper.settings().keys.at("steerLeft"), std::vector<std::string>{"J"});
  // The reset also undoes the P that came in through change(), so "punch" is back on Z and
  // "steerLeft" on both its keys.
  session.input().actions().resetAll();
  keeper.keepBindings();
  EXPECT_EQ(keeper.settings().keys.at("punch"), std::vector<std::string>{"Z"});
  EXPECT_EQ(keeper.settings().keys.at("steerLeft"), (std::vector<std::string>{"Left", "A"}));
}

} // namespace
} // namespace dr
