// Keyboard and gamepad focus: the ring, moving it, pressing with it, scopes and the back key.

#include "engine/input/Input.h"
#include "engine/ui/UiFocusScope.h"
#include "tests/engine/ui/UiScene.h"

#include <gtest/gtest.h>

namespace dr::test {
namespace {

// A 2 × 2 grid of buttons (a b / c d) in a scope on the canvas, and a hidden pop-up scope with two.
struct FocusScene : UiScene {
  Input input;

  // The input is connected before any frame runs. The closing frame runs with the pop-up already
  // hidden, so a test starts with the canvas scope in charge and no ring shown.
  FocusScene() {
    engine.services().input = &input;
    root().add<UiFocusScope>();
    // Neighbours are 300 apart sideways but only 120 up and down, with y growing downwards. The
    // tests on the nearest button depend on these distances.
    grid("a", {-150, -60});
    grid("b", {150, -60});
    grid("c", {-150, 60});
    grid("d", {150, 60});
    UiPanel& p = UiFactory::panel(root(), "popup", UiPlacement::stretch());
    // The first name is the button that gets the focus first, the second the one the back key
    // presses. The canvas scope above names neither, so it has no back button.
    p.object().add<UiFocusScope>("no", "no");
    loggedButton(p.object(), "yes", UiPlacement::at(anchor::kCentre, {-120, 0}, {200, 80}));
    loggedButton(p.object(), "no", UiPlacement::at(anchor::kCentre, {120, 0}, {200, 80}));
    p.object().setActive(false);
    engine.runFrame();
  }
  void grid(const char* name, Vec2 at) {
    loggedButton(root(), name, UiPlacement::at(anchor::kCentre, at, {200, 80}));
  }

  // One frame with `key` going down (and held while `also` is held).
  void key(Key k, Key also = Key::Count) {
    // Runs two frames, one with the key down and one with it released, so that calling this twice
    // with the same key gives two separate presses. The extra key is set first and is therefore
    // already held; Key::Count means there is none.
    input.beginFrame();
    if (also != Key::Count) input.setKey(also, true);
    input.setKey(k, true);
    engine.runFrame();
    input.beginFrame();
    input.setKey(k, false);
    if (also != Key::Count) input.setKey(also, false);
    engine.runFrame();
  }
  // One frame with the controller `button` going down.
  void pad(PadButton b) {
    // Press and release take a frame each here too, so repeated calls count as new presses.
    input.beginFrame();
    input.setPadButton(b, true);
    engine.runFrame();
    input.beginFrame();
    input.setPadButton(b, false);
    engine.runFrame();
  }
  std::string focused() const {
    // No focus is reported as an empty name, which lets tests compare strings without checking for
    // null.
    const SceneObject* f = ui.focus().focused();
    return f ? f->name() : "";
  }
  std::vector<std::string> clicks() const {
    std::vector<std::string> out;
    // The log also receives press and release entries; only the clicks are kept, in order.
    for (const std::string& l : log)
      if (l.ends_with(".click")) out.push_back(l);
    return out;
  }
  int ringBands() const {
    int n = 0;
    // Counts texture commands, which stand for the ring's bands in these scenes: the count is 0
    // until the ring appears.
    for (const GuiCommand& c : ui.painter().commands()) n += c.kind == GuiCommand::Kind::Texture;
    return n;
  }
};

TEST(UiFocus, TheFirstKeyShowsTheRingWithoutMovingOrPressing) {
  for (Key first : {Key::Right, Key::Tab, Key::Enter, Key::Space}) {
    // A new scene for each key, because the ring stays on once a key has shown it.
    FocusScene s;
    EXPECT_FALSE(s.ui.focus().ringShown());
    EXPECT_EQ(s.ringBands(), 0);
    s.key(first);
    EXPECT_TRUE(s.ui.focus().ringShown()) << keyName(first);
    EXPECT_EQ(s.focused(), "a") << keyName(first);
    EXPECT_TRUE(s.log.empty()) << keyName(first);
    EXPECT_EQ(s.ringBands(), 8) << "a light and a dark band, four sides each";
  }
}

TEST(UiFocus, ArrowsMoveToTheNearestButtonThatWayAndStopAtTheEdge) {
  struct Case {
    std::vector<Key> keys;
    const char* lands;
  };
  const Case cases[] = {
      {{Key::Right}, "b"},
      {{Key::Down}, "c"},
      {{Key::Right, Key::Down}, "d"},
      {{Key::Down, Key::Right, Key::Up}, "b"},
      {{Key::Left}, "a"},              // edge: stays
      {{Key::Up}, "a"},                // edge: stays
      {{Key::Right, Key::Right}, "b"}, // edge: stays
      {{Key::Down, Key::Right, Key::Left}, "c"},
  };
  for (const Case& c : cases) {
    FocusScene s;
    // This press is used up by showing the ring, so the keys of the case start from "a".
    s.key(Key::Down); // shows the ring on "a"
    for (Key k : c.keys) s.key(k);
    EXPECT_EQ(s.focused(), c.lands) << c.keys.size() << " keys";
  }
}

TEST(UiFocus, TabStepsInDrawingOrderAndWraps) {
  FocusScene s;
  s.key(Key::Tab);
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    s.key(Key::Tab);
    seen.push_back(s.focused());
  }
  // Starting on "a", the fourth Tab wraps from "d" back to "a" and the fifth goes on to "b".
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "c", "d", "a", "b"}));
  // With Shift held the order runs backwards: from "b" to "a", then past the start to "d". Each
  // Shift key is tried once.
  s.key(Key::Tab, Key::LeftShift);
  s.key(Key::Tab, Key::RightShift);
  EXPECT_EQ(s.focused(), "d");
}

TEST(UiFocus, EnterOrSpacePressesTheFocusedButtonOnce) {
  FocusScene s;
  // The first press shows the ring on "a", the second moves to "b".
  s.key(Key::Right);
  s.key(Key::Right);
  s.key(Key::Enter);
  EXPECT_EQ(s.clicks(), (std::vector<std::string>{"b.click"}));
  s.key(Key::Space); // a gamepad's A
  EXPECT_EQ(s.clicks().size(), 2u);
  // Done by hand because key() sends its two keys as a held one and a pressed one; here both must
  // go down in the same frame.
  s.input.beginFrame();
  s.input.setKey(Key::Enter, true);
  s.input.setKey(Key::Space, true);
  s.engine.runFrame();
  EXPECT_EQ(s.clicks().size(), 3u) << "both at once are one press";
}

TEST(UiFocus, TheControllersDpadMovesAPressesAndBIsTheBackKey) {
  FocusScene s;
  s.pad(PadButton::DpadDown); // shows the ring on "a"
  s.pad(PadButton::DpadRight);
  s.pad(PadButton::DpadDown);
  EXPECT_EQ(s.focused(), "d");
  s.pad(PadButton::DpadLeft);
  s.pad(PadButton::DpadUp);
  EXPECT_EQ(s.focused(), "a");
  s.pad(PadButton::A);
  EXPECT_EQ(s.clicks(), (std::vector<std::string>{"a.click"}));
  s.ui.findElement("popup")->setActive(true);
  // One frame with the pop-up active lets its scope take over before the back button goes down.
  s.engine.runFrame();
  for (PadButton back : {PadButton::B, PadButton::Back}) {
    // Cleared so that each button is judged by its own click. The pop-up stays open after the
    // click, so the second button meets the same scope.
    s.log.clear();
    s.pad(back);
    EXPECT_EQ(s.clicks(), (std::vector<std::string>{"no.click"})) << padButtonName(back);
  }
}

TEST(UiFocus, TheTopmostScopeHoldsTheFocusAndGivesItBack) {
  FocusScene s;
  s.key(Key::Right);
  s.key(Key::Right); // on "b"
  s.ui.findElement("popup")->setActive(true);
  // The ring is already shown, so this key moves at once: the scope begins on "no", and "yes" lies
  // to its left.
  s.key(Key::Left);
  EXPECT_EQ(s.focused(), "yes") << "the pop-up starts on its first button, then moves";
  s.key(Key::Down);
  EXPECT_EQ(s.focused(), "yes") << "buttons under the pop-up are out of reach";
  s.ui.findElement("popup")->setActive(false);
  s.engine.runFrame();
  EXPECT_EQ(s.focused(), "b") << "back on the canvas scope, where it was";
  // Moving on from "b" shows that the restored focus really works and is not just a remembered
  // name.
  s.key(Key::Down);
  EXPECT_EQ(s.focused(), "d");
}

TEST(UiFocus, AScopeWithoutUsableButtonsBlocksWhatIsBelow) {
  FocusScene s;
  // Shows the ring on "a" first, so the missing ring at the end is due to the new scope and not to
  // a ring that never appeared.
  s.key(Key::Enter);
  // Added last, so it lies above the grid and its empty scope becomes the topmost one.
  UiPanel& loading = UiFactory::panel(s.root(), "loading", UiPlacement::stretch());
  loading.object().add<UiFocusScope>();
  s.engine.runFrame();
  s.key(Key::Enter);
  s.key(Key::Right);
  EXPECT_TRUE(s.log.empty());
  EXPECT_EQ(s.focused(), "");
  EXPECT_EQ(s.ringBands(), 0);
}

TEST(UiFocus, TheBackKeyPressesTheScopesBackButtonOnly) {
  FocusScene s;
  s.key(Key::Escape);
  EXPECT_TRUE(s.log.empty()) << "the canvas scope leaves the back key to the game";
  s.ui.findElement("popup")->setActive(true);
  s.engine.runFrame();
  // Stepped by hand because key() runs a release frame as well, after which backTaken() would be
  // false again.
  s.input.beginFrame();
  s.input.setKey(Key::Escape, true);
  s.engine.runFrame();
  EXPECT_TRUE(s.ui.focus().backTaken());
  EXPECT_EQ(s.clicks(), (std::vector<std::string>{"no.click"})) << "even with the ring hidden";
  // The key is still held here, but holding it is not a new press.
  s.input.beginFrame();
  s.engine.runFrame();
  EXPECT_FALSE(s.ui.focus().backTaken()) << "only in the frame it happened";
}

TEST(UiFocus, AFocusedButtonThatStopsTakingInputHandsTheFocusToTheNearest) {
  FocusScene s;
  s.key(Key::Down);
  s.key(Key::Right);
  s.key(Key::Down); // on "d"
  s.ui.findElement("d")->get<UiButton>()->setInteractable(false);
  s.engine.runFrame();
  // From "d", "b" is 120 away and "c" is 300.
  EXPECT_EQ(s.focused(), "b") << "b sits nearer to d than c";
  // From "b", "a" is 300 away, while "c" lies on the diagonal at about 323. "d" is closer but no
  // longer takes input.
  s.engine.destroy(*s.ui.findElement("b"));
  s.engine.runFrame();
  s.key(Key::Enter);
  EXPECT_EQ(s.clicks(), (std::vector<std::string>{"a.click"})) << "a sat nearer to b than c";
}

TEST(UiFocus, APointerGoingDownHidesTheRing) {
  FocusScene s;
  s.key(Key::Down);
  ASSERT_TRUE(s.ui.focus().ringShown());
  s.tap({20, 20}); // on no button
  EXPECT_FALSE(s.ui.focus().ringShown());
  EXPECT_EQ(s.ringBands(), 0);
  s.key(Key::Enter);
  EXPECT_TRUE(s.log.empty()) << "the first key after a tap shows the ring again";
}

TEST(UiFocus, TheRingStaysShownIntoTheNextScene) {
  FocusScene s;
  s.engine.scenes().add("next", [](Engine& e) {
    Canvas& c = UiFactory::canvas(e, "menu");
    c.object().add<UiFocusScope>("go");
    UiFactory::button(c.object(), "go", UiPlacement::at(anchor::kCentre, {0, 0}, {200, 80}), "GO");
  });
  // Shows the ring in the old scene; nothing is pressed after the load, so it can only have been
  // carried over.
  s.key(Key::Down);
  s.engine.loadScene("next");
  s.engine.runFrame();
  EXPECT_TRUE(s.ui.focus().ringShown());
  EXPECT_EQ(s.focused(), "go");
}

TEST(UiFocus, WithoutAScopeKeysLeaveTheUiAlone) {
  UiScene s;
  Input input;
  s.engine.services().input = &input;
  s.loggedButton(s.root(), "honk", UiPlacement::at(anchor::kCentre, {0, 0}, {200, 80}));
  // Several keys in a row, because with a scope the first would merely show the ring and an empty
  // log would prove little.
  for (Key k : {Key::Right, Key::Enter, Key::Space, Key::Escape}) {
    input.beginFrame();
    input.setKey(k, true);
    s.engine.runFrame();
    input.beginFrame();
    input.setKey(k, false);
  }
  EXPECT_TRUE(s.log.empty());
  EXPECT_EQ(s.ui.focus().focused(), nullptr);
}

TEST(UiFocus, TheRingSitsAroundTheButtonScaledWithTheCanvas) {
  for (Vec2 window : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
    FocusScene s;
    s.ui.setWindowSize(window);
    s.key(Key::Enter);
    const ScreenRect button = *s.ui.rectOf("a");
    // Starts from the button's own edges, so a ring that was not drawn gives a distance of 0 and
    // fails.
    float left = button.x, top = button.y;
    for (const GuiCommand& c : s.ui.painter().commands())
      if (c.kind == GuiCommand::Kind::Texture) left = std::min(left, c.rect.x), top = std::min(top, c.rect.y);
    // Both windows have the shape of the 1280 × 720 reference, so the width alone gives the scale:
    // 1920 / 1280 = 1.5, and the ring reaches 18 pixels out instead of 12.
    const float scale = window.x / 1280.0f;
    EXPECT_NEAR(button.x - left, 12.0f * scale, 0.01f) << window.x;
    EXPECT_NEAR(button.y - top, 12.0f * scale, 0.01f) << window.x;
  }
}

} // namespace
} // namespace dr::test
