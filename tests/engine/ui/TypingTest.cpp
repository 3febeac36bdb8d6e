// Text typed in letter by letter, and toasts.

#include "engine/ui/UiTyping.h"
#include "tests/engine/ui/UiScene.h"

#include <gtest/gtest.h>

namespace dr::test {
namespace {

// Steps typed text and toasts through fixed frames of 1/60 s and checks what is shown at chosen
// moments. UiTyping spreads a text's characters evenly over its duration: 16 characters in 1 s
// give 8 after 30 frames and 15 after 57. It counts characters, not bytes, so an accented letter
// is never cut in two. The callback runs once, when the last character is out.
TEST(UiTyping, TypesWholeCharactersOverItsDurationThenCallsBackOnce) {
  UiScene s;
  UiText& t = UiFactory::text(s.root(), "line", UiPlacement::stretch(), "old");
  UiTyping& typing = t.object().add<UiTyping>();
  int done = 0;
  typing.type("Ride on: déjà vu", 1.0f, [&] { ++done; }); // 16 characters, 18 bytes
  EXPECT_EQ(t.text(), "");
  s.engine.runFrames(30);
  EXPECT_EQ(t.text(), "Ride on:");
  s.engine.runFrames(27); // 0.95 s: 15 characters, the é and à whole
  EXPECT_EQ(t.text(), "Ride on: déjà v");
  EXPECT_EQ(done, 0);
  s.engine.runFrames(3);
  EXPECT_EQ(t.text(), "Ride on: déjà vu");
  EXPECT_EQ(done, 1);
  s.engine.runFrames(10);
  EXPECT_EQ(done, 1);
}

TEST(UiTyping, ANewTextReplacesTheOneBeingTypedAndKillStopsIt) {
  UiScene s;
  UiText& t = UiFactory::text(s.root(), "line", UiPlacement::stretch(), "");
  UiTyping& typing = t.object().add<UiTyping>();
  int first = 0, second = 0;
  typing.type("aaaaaaaaaa", 1.0f, [&] { ++first; });
  s.engine.runFrames(30);
  typing.type("bbbb", 1.0f, [&] { ++second; });
  EXPECT_EQ(t.text(), "");
  s.engine.runFrames(60);
  EXPECT_EQ(t.text(), "bbbb");
  EXPECT_EQ(first, 0) << "the replaced text never calls back";
  EXPECT_EQ(second, 1);
  typing.type("cccccccccc", 1.0f, [&] { ++first; });
  s.engine.runFrames(30);
  // Half of the second has passed, so 5 of the 10 letters are out; they stay, and the callback is
  // dropped.
  typing.kill();
  s.engine.runFrames(60);
  EXPECT_EQ(t.text(), "ccccc");
  EXPECT_EQ(first, 0);
}

TEST(UiToast, ShowsForItsSecondsOfRealTimeEvenWhilePaused) {
  UiScene s;
  s.engine.time().setScale(0.0f);
  s.ui.showToast("Connection Error", 2.0f);
  // 119 frames are just under 2 s and the 2 below pass it, which avoids testing the exact end,
  // where rounding could decide.
  s.engine.runFrames(119);
  EXPECT_EQ(s.ui.toast(), "Connection Error");
  EXPECT_EQ(s.ui.painter().labelTexts(), std::vector<std::string>{"Connection Error"});
  s.engine.runFrames(2);
  EXPECT_EQ(s.ui.toast(), "");
  EXPECT_TRUE(s.ui.painter().labelTexts().empty());
  s.ui.showToast("one", 5.0f);
  s.ui.showToast("two", 1.0f);
  EXPECT_EQ(s.ui.toast(), "two");
}

} // namespace
} // namespace dr::test
