// The dump of a menu scene lists its panels and buttons, shown or not, and what the focus is on.

#include "app/GameSession.h"
#include "app/scenario/StateDump.h"
#include "engine/ui/UiFocus.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::app;

namespace {

// Returns a pointer into the list itself, so the dump must outlive it: null when no entry has that
// name, the first one when several do. Each entry needs a "name", as a const json does not add a
// missing key.
const nlohmann::json* named(const nlohmann::json& list, const std::string& name) {
  for (const nlohmann::json& e : list)
    if (e["name"] == name) return &e;
  return nullptr;
}

} // namespace

TEST(MenuDump, ListsThePanelsAndButtonsWithWhetherTheyAreShownAndUsable) {
  GameSession session(SessionOptions{});
  ASSERT_TRUE(session.engine().loadScene("mainMenu3"));
  session.runFrames(2);
  session.ui().navigate(UiNavigation::Down); // shows the ring on the first button
  const nlohmann::json dump = dumpState(session);

  const nlohmann::json* bar = named(dump["panels"], "buttonPanel");
  const nlohmann::json* quit = named(dump["panels"], "quitPanel");
  // A missing panel has to end the test here, because both pointers are dereferenced next.
  ASSERT_TRUE(bar && quit);
  EXPECT_EQ((*bar)["shown"], true);
  EXPECT_EQ((*quit)["shown"], false) << "hidden panels are listed too";

  struct Case {
    const char* name;
    bool shown, usable, focused;
  };
  // The single Down puts the focus on playBtn, so it alone of these is focused. The two hidden
  // buttons must still be listed, as not usable.
  const Case cases[] = {{"playBtn", true, true, true},
                        {"exitBtn", true, true, false},
                        {"yesExitBtn", false, false, false},
                        {"spinBtn", false, false, false}};
  for (const Case& c : cases) {
    const nlohmann::json* b = named(dump["buttons"], c.name);
    ASSERT_TRUE(b) << c.name;
    EXPECT_EQ((*b)["shown"], c.shown) << c.name;
    EXPECT_EQ((*b)["usable"], c.usable) << c.name;
    EXPECT_EQ((*b)["focused"], c.focused) << c.name;
    // Only the name has to occur in the path, so a button may move to another parent.
    EXPECT_NE((*b)["path"].get<std::string>().find(c.name), std::string::npos);
  }
  EXPECT_EQ(dump["focusRing"], true);
  EXPECT_EQ(dump["quitRequested"], false);
}
