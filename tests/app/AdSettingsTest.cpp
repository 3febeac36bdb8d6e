// The house ads' settings: the settings file's "ads" entry reaches the session's ad service, the
// command line's text goes over it, a bad entry keeps the defaults, and the file says it back.

#include "app/GameSession.h"
#include "app/settings/SettingsFile.h"
#include "tests/engine/platform/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace dr;

namespace {

// The folders come first because ofstream does not create them. The stream is a temporary, so the
// text is flushed and the file closed before the caller goes on.
void write(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

} // namespace

// Runs the same file twice, without and with command line text. The second run changes fill and
// enabled, while the failure rate, video length and unit still come from the file, which shows
// that the text is merged field by field.
TEST(AdSettings, TheFileSetsTheAdsAndTheCommandLineGoesOverIt) {
  test::ScratchDir dir;
  const std::string file = dir.file("settings.json");
  write(file, R"({ "ads": { "fill": 0.25, "high": 1, "video": 3,
                            "units": { "high": "acct-high", "medium": "acct-med", "low": "acct-low" } } })");
  for (const char* line : {"", "fill=0.75 off"}) {
    app::SessionOptions options;
    options.settings = file;
    options.ads = line;
    app::GameSession session(options);
    const AdConfig& c = session.ads().config();
    // *line is the terminating zero for the empty text, so it doubles as the test for "no command
    // line".
    EXPECT_FLOAT_EQ(c.fill, *line ? 0.75f : 0.25f) << line;
    EXPECT_EQ(c.enabled, !*line) << line;
    EXPECT_FLOAT_EQ(c.highFailure, 1.0f);
    EXPECT_FLOAT_EQ(c.videoSeconds, 3.0f);
    EXPECT_EQ(c.mediumUnit, "acct-med");
  }
}

// Covers a number out of range, an unknown unit name, a wrong value type and an entry that is no
// table. Comparing the whole AdConfig also catches a half-applied entry.
TEST(AdSettings, ABadAdsEntryKeepsTheDefaultsAndSaysWhy) {
  ActionMap actions;
  struct Case {
    const char* text;
    const char* says;
  };
  for (const Case& c :
       {Case{R"({"ads": {"fill": 2}})", "fill takes 0 to 1"},
        Case{R"({"ads": {"units": {"top": "x"}}})", "is not high, medium or low"},
        Case{R"({"ads": {"on": "yes"}})", "is not true or false"}, Case{R"({"ads": 3})", "is not a table"}}) {
    const app::SettingsRead read = app::SettingsFile::parse(c.text, actions);
    EXPECT_EQ(read.settings.ads, AdConfig{}) << c.text;
    // Asserted, not expected, because problems[0] is read next.
    ASSERT_EQ(read.problems.size(), 1u) << c.text;
    EXPECT_NE(read.problems[0].find(c.says), std::string::npos) << read.problems[0];
  }
}

TEST(AdSettings, TheFileSaysTheAdsBackAsItReadThem) {
  ActionMap actions;
  UserSettings s = app::SettingsFile::defaults(actions);
  s.ads.fill = 0.5f;
  s.ads.lowFailure = 1.0f;
  // The quotes check that the writer escapes text so that the parser gets it back unchanged.
  s.ads.highUnit = "acct \"quoted\" unit";
  const app::SettingsRead back = app::SettingsFile::parse(app::SettingsFile::text(s), actions);
  EXPECT_TRUE(back.problems.empty());
  EXPECT_EQ(back.settings.ads, s.ads);
}
