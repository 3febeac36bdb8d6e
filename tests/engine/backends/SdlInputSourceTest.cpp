/*
 * Builds SDL events by hand, passes them straight to SdlInputSource::handle and checks what then
 * shows in the Input it was constructed on. Nothing goes through SDL's event queue.
 * Input::beginFrame marks the frame boundaries: key edges and touch phases are relative to the
 * latest call, so where a test places it decides what it can see. handle's return value tells
 * whether the event was used.
 */
#include "engine/backends/SdlInputSource.h"

#include <gtest/gtest.h>

namespace dr {
namespace {

// The event is zeroed first, so fields not set here read as 0. SDL reports auto-repeat as further
// SDL_KEYDOWN events that differ only in the repeat flag.
SDL_Event keyEvent(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// x and y are window pixels counted from the top left, as SDL gives them. The which field stays 0,
// so the event reads as a real mouse, not as SDL's copy of a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// buttons is a mask of the buttons held during the motion, such as SDL_BUTTON_LMASK, not a button
// number; 0 means hovering.
SDL_Event mouseMotion(int x, int y, Uint32 buttons) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = buttons;
  return e;
}

// Finger coordinates are fractions of the window from 0 to 1, again from the top left, not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Here which is the pad's instance id. padButton uses the same 7, so both describe one pad, and
// the unplug test removes it by that id.
SDL_Event padAxis(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = 7;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

SDL_Event padButton(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = 7;
  e.cbutton.button = button;
  return e;
}

// For a size change a and b are the new width and height; the focus event leaves them 0.
SDL_Event windowEvent(Uint8 what, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

TEST(SdlInputSource, TranslatesKeycodes) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  for (const Case c :
       {Case{SDLK_a, Key::A}, Case{SDLK_z, Key::Z}, Case{SDLK_0, Key::Digit0}, Case{SDLK_5, Key::Digit5},
        Case{SDLK_F11, Key::F11}, Case{SDLK_F12, Key::F12}, Case{SDLK_ESCAPE, Key::Escape},
        Case{SDLK_AC_BACK, Key::Escape}, Case{SDLK_RETURN, Key::Enter}, Case{SDLK_SPACE, Key::Space},
        Case{SDLK_LEFT, Key::Left}, Case{SDLK_DOWN, Key::Down}})
    EXPECT_EQ(SdlInputSource::keyForKeycode(c.code), c.key) << SDL_GetKeyName(c.code);
  // A keycode without a counterpart gives an empty result that tests false.
  EXPECT_FALSE(SdlInputSource::keyForKeycode(SDLK_CAPSLOCK));
}

TEST(SdlInputSource, KeyboardFeedsKeysAndIgnoresAutoRepeat) {
  Input in;
  SdlInputSource sdl(in);
  in.beginFrame();
  EXPECT_TRUE(sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_LEFT)));
  EXPECT_TRUE(in.keyWentDown(Key::Left));
  EXPECT_EQ(in.horizontalAxis(), -1.0f);
  // The new frame clears the first press's edge; without it keyWentDown would still be true and
  // the repeat check would prove nothing.
  in.beginFrame();
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_LEFT, true));
  EXPECT_FALSE(in.keyWentDown(Key::Left));
  EXPECT_TRUE(in.keyHeld(Key::Left));
  sdl.handle(keyEvent(SDL_KEYUP, SDLK_LEFT));
  EXPECT_TRUE(in.keyWentUp(Key::Left));
  EXPECT_FALSE(sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK)));
  in.beginFrame();
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  EXPECT_TRUE(in.backPressed());
}

TEST(SdlInputSource, MouseIsTouchZeroWithTheOriginAtTheBottomLeft) {
  Input in;
  SdlInputSource sdl(in, 800, 600);
  in.beginFrame();
  sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  ASSERT_NE(in.findTouch(0), nullptr);
  EXPECT_EQ(in.findTouch(0)->phase, TouchPhase::Began);
  // The y axis is flipped against the window height: 600 - 50 = 550.
  EXPECT_EQ(in.findTouch(0)->position, Vec2(100, 550));
  EXPECT_TRUE(in.keyHeld(Key::MouseLeft));

  in.beginFrame();
  // SDL's y falls from 50 to 40, so the flipped y rises from 550 to 560, which gives the delta
  // (30, 10).
  sdl.handle(mouseMotion(130, 40, SDL_BUTTON_LMASK)); // dragged right and up the screen
  EXPECT_EQ(in.findTouch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(in.findTouch(0)->delta, Vec2(30, 10));

  in.beginFrame(); // held still
  EXPECT_EQ(in.findTouch(0)->phase, TouchPhase::Stationary);

  in.beginFrame();
  sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 130, 40));
  EXPECT_EQ(in.findTouch(0)->phase, TouchPhase::Ended);
  EXPECT_FALSE(in.keyHeld(Key::MouseLeft));
  // An ended touch stays readable for the rest of its frame, and the next beginFrame drops it.
  in.beginFrame();
  EXPECT_EQ(in.findTouch(0), nullptr);
}

TEST(SdlInputSource, HoveringIsNotTouching) {
  Input in;
  SdlInputSource sdl(in);
  in.beginFrame();
  EXPECT_FALSE(sdl.handle(mouseMotion(10, 10, 0)));
  EXPECT_EQ(in.touchCount(), 0);
  // Only the left button makes a touch; the right one is seen as a key alone.
  sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_TRUE(in.keyHeld(Key::MouseRight));
}

TEST(SdlInputSource, ResizingChangesTheFlip) {
  Input in;
  SdlInputSource sdl(in, 800, 600);
  in.beginFrame();
  // The flip must use the new height: row 0 becomes 768, where the constructor's 600 would give
  // 600.
  sdl.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768));
  sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
  EXPECT_EQ(in.findTouch(0)->position, Vec2(0, 768));
}

TEST(SdlInputSource, FingersBecomeTouchesAndRevealATouchScreen) {
  Input in;
  SdlInputSource sdl(in, 800, 600);
  in.beginFrame();
  EXPECT_FALSE(in.hasTouchScreen());
  // SDL's finger ids are arbitrary, so they are mapped to small touch ids in order of arrival:
  // 1234 becomes 1 and 99 becomes 2. Id 0 belongs to the mouse.
  sdl.handle(finger(SDL_FINGERDOWN, 1234, 0.5f, 0.25f));
  sdl.handle(finger(SDL_FINGERDOWN, 99, 0.1f, 0.9f));
  EXPECT_TRUE(in.hasTouchScreen());
  ASSERT_EQ(in.touchCount(), 2);
  // 0.5 * 800 = 400, and (1 - 0.25) * 600 = 450 after the flip.
  EXPECT_EQ(in.findTouch(1)->position, Vec2(400, 450));
  // (1 - 0.9) * 600 = 60, compared with a tolerance because 0.9 has no exact float value.
  EXPECT_NEAR(in.findTouch(2)->position.y, 60.0f, 1e-3f);
  // SDL's mouse copy of a finger is not a second touch.
  SDL_Event copy = mouseButton(SDL_MOUSEBUTTONDOWN, 400, 150);
  copy.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(sdl.handle(copy));
  EXPECT_EQ(in.findTouch(0), nullptr);
  in.beginFrame();
  sdl.handle(finger(SDL_FINGERUP, 1234, 0.5f, 0.25f));
  EXPECT_EQ(in.findTouch(1)->phase, TouchPhase::Ended);
  EXPECT_EQ(in.findTouch(2)->phase, TouchPhase::Stationary);
}

TEST(SdlInputSource, GamepadStickSteersAndTilts) {
  Input in;
  SdlInputSource sdl(in);
  // No device-added event came before this; the axis event alone makes the pad count as connected.
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  EXPECT_TRUE(in.gamepadConnected());
  EXPECT_EQ(in.horizontalAxis(), 1.0f);
  // The axis is checked at once, but the tilt only after 60 frames have passed.
  for (int i = 0; i < 60; ++i) in.beginFrame();
  EXPECT_FLOAT_EQ(in.accelerationX(), Input::kStickTilt);
  // The 16-bit range is lopsided, with -32768 one step further out than 32767, yet both ends must
  // give exactly 1 in size.
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
  EXPECT_EQ(in.horizontalAxis(), -1.0f);
  for (int i = 0; i < 60; ++i) in.beginFrame();
  EXPECT_FLOAT_EQ(in.accelerationX(), -Input::kStickTilt);
  // The vertical axis is not used, and its event must leave the horizontal value alone.
  EXPECT_FALSE(sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767)));
  EXPECT_FLOAT_EQ(in.stickX(), -1.0f);
}

TEST(SdlInputSource, GamepadButtonsAreControllerButtons) {
  struct Case {
    Uint8 button;
    PadButton pad;
  };
  for (const Case c :
       {Case{SDL_CONTROLLER_BUTTON_A, PadButton::A}, Case{SDL_CONTROLLER_BUTTON_B, PadButton::B},
        Case{SDL_CONTROLLER_BUTTON_Y, PadButton::Y}, Case{SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        Case{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft}}) {
    // A fresh Input for each case keeps one button's state out of the next.
    Input in;
    SdlInputSource sdl(in);
    in.beginFrame();
    sdl.handle(padButton(SDL_CONTROLLERBUTTONDOWN, c.button));
    EXPECT_TRUE(in.padButtonWentDown(c.pad)) << padButtonName(c.pad);
    // Pad buttons have their own state and do not count as keys.
    EXPECT_FALSE(in.anyKeyWentDown()) << padButtonName(c.pad);
    sdl.handle(padButton(SDL_CONTROLLERBUTTONUP, c.button));
    EXPECT_FALSE(in.padButtonHeld(c.pad)) << padButtonName(c.pad);
  }
}

TEST(SdlInputSource, AReboundButtonDrivesItsAction) {
  Input in;
  in.actions().declare("punch", "Punch", {{Key::Z}, {PadButton::X}});
  // Binding replaces the declared button instead of adding to it, so X no longer triggers the
  // action below.
  in.actions().bindButton("punch", PadButton::Y);
  SdlInputSource sdl(in);
  in.beginFrame();
  sdl.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X));
  EXPECT_FALSE(in.actionHeld("punch"));
  sdl.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y));
  EXPECT_TRUE(in.actionWentDown("punch"));
  sdl.handle(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_Y));
  EXPECT_FALSE(in.actionHeld("punch"));
}

TEST(SdlInputSource, ButtonHeldOnTwoPadsStaysDownUntilBothLetGo) {
  Input in;
  SdlInputSource sdl(in);
  in.beginFrame();
  SDL_Event first = padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  SDL_Event second = first;
  // The same button on a second pad, told apart by its instance id alone. The first release must
  // not clear a button the other pad still holds.
  second.cbutton.which = 8;
  sdl.handle(first);
  sdl.handle(second);
  first.type = SDL_CONTROLLERBUTTONUP;
  sdl.handle(first);
  EXPECT_TRUE(in.padButtonHeld(PadButton::A));
  second.type = SDL_CONTROLLERBUTTONUP;
  sdl.handle(second);
  EXPECT_FALSE(in.padButtonHeld(PadButton::A));
}

TEST(SdlInputSource, LosingFocusReleasesEverything) {
  Input in;
  SdlInputSource sdl(in);
  in.beginFrame();
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_d));
  sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 20000));
  // Moves the presses into an earlier frame, so focus is lost while they are held, not just
  // pressed.
  in.beginFrame();
  EXPECT_TRUE(sdl.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
  EXPECT_FALSE(in.keyHeld(Key::D));
  EXPECT_EQ(in.horizontalAxis(), 0.0f);
  // The touch ends as Canceled, not Ended, so it can be told from a finger or button really
  // lifted.
  EXPECT_EQ(in.findTouch(0)->phase, TouchPhase::Canceled);
  // Keys pressed again after focus returns work as usual.
  in.beginFrame();
  // A fresh edge is possible only because the focus loss released the key.
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_d));
  EXPECT_TRUE(in.keyWentDown(Key::D));
}

TEST(SdlInputSource, UnplugWithoutAPadOpenIsHarmless) {
  Input in;
  SdlInputSource sdl(in);
  sdl.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  sdl.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // For a removal, which is the instance id and matches the 7 of the events above. That pad was
  // never opened through SDL, yet its stick and button must still be let go.
  removed.cdevice.which = 7;
  sdl.handle(removed);
  EXPECT_FALSE(in.gamepadConnected());
  EXPECT_EQ(in.stickX(), 0.0f);
  EXPECT_FALSE(in.padButtonHeld(PadButton::A));
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  // For an added device, which is a device index instead of an instance id.
  added.cdevice.which = 42; // no such device: opening fails quietly
  sdl.handle(added);
  EXPECT_FALSE(in.gamepadConnected());
}

} // namespace
} // namespace dr
