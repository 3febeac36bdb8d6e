// A controller button rebound in the settings drives the bike, fed as the window feeds it: SDL
// controller events through the SDL input source.

#include "app/GameSession.h"
#include "app/settings/SettingsKeeper.h"
#include "engine/backends/SdlInputSource.h"
#include "game/core/RaceState.h"

#include <gtest/gtest.h>

namespace dr {
namespace {

SDL_Event padButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.which = 3;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

// Returns how far the bike's x moved over 60 frames. The button goes down in the first frame and
// up in the last, so a second call starts with nothing held.
float laneAfterHolding(app::GameSession& session, SdlInputSource& pad, SDL_GameControllerButton button) {
  SceneObject* bike = session.engine().find("bikeParent");
  const float before = bike->transform().position().x;
  for (int frame = 0; frame < 60; ++frame) {
    // The event goes in after the input frame opens and before the game frame runs, so that this
    // same frame can act on it.
    session.beginInputFrame();
    if (frame == 0) pad.handle(padButton(SDL_CONTROLLERBUTTONDOWN, button));
    if (frame == 59) pad.handle(padButton(SDL_CONTROLLERBUTTONUP, button));
    session.runLiveFrame();
  }
  return bike->transform().position().x - before;
}

TEST(GamepadRebinding, AReboundButtonSteersTheBikeAndTheOldOneNoLonger) {
  app::GameSession session({});
  UserSettings next = session.settings().settings();
  // Assigning replaces the action's whole button list, so Y becomes its sole button and the d-pad
  // no longer steers right.
  next.buttons["steerRight"] = {"Y"};
  session.settings().change(next);
  SdlInputSource pad(session.input());
  ASSERT_TRUE(session.engine().loadScene("desert"));
  // Waits at most 600 frames for the steering to start; the assertion after the loop tells a
  // timeout from a start.
  for (int i = 0; i < 60 * 10 && !game::shared::tiltControl::startTiltAfterCam; ++i) session.runFrame();
  ASSERT_TRUE(game::shared::tiltControl::startTiltAfterCam);

  EXPECT_NEAR(laneAfterHolding(session, pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 0.0f, 1e-4f);
  EXPECT_GT(laneAfterHolding(session, pad, SDL_CONTROLLER_BUTTON_Y), 1.0f);
}

} // namespace
} // namespace dr
