#pragma once
// Feeds an Input (not owned) from SDL events: keyboard, mouse as touch 0, touch-screen
// fingers as touches 1, 2, ..., and game controllers through SDL's GameController API.
// Needs no window: handle() works on any SDL_Event, so tests feed it made-up events.
//
// Screen positions arrive top-left based; they are flipped to the Input's bottom-left
// origin with the window height given by setWindowSize() (or the window's own resize
// events): y' = height - y.
//
// Gamepad: the left stick's x drives the stick (and so the axis and the emulated tilt); its
// buttons are the Input's controller buttons (what they do is the game's action map). A button
// held on two pads at once stays down until both let go.
//
// Losing window focus releases everything, so no key sticks. Main thread only.

#include "engine/input/Input.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace dr {

class SdlInputSource {
public:
  explicit SdlInputSource(Input& input, int windowWidth = 1280, int windowHeight = 720);
  ~SdlInputSource();
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  void setWindowSize(int width, int height);
  // True when the event was an input event and changed or could change the state.
  bool handle(const SDL_Event& event);

  static std::optional<Key> keyForKeycode(SDL_Keycode code);
  static std::optional<PadButton> padButtonFor(SDL_GameControllerButton button);

private:
  enum Holder : std::uint8_t { Keyboard = 1, Mouse = 4 };

  void hold(Key key, Holder who, bool down);
  void holdButton(PadButton button, SDL_JoystickID pad, bool down);
  Vec2 toInput(float x, float y) const;
  int touchIdFor(SDL_FingerID finger, bool create);
  void openController(int deviceIndex);
  void closeController(SDL_JoystickID instance);

  Input& input_;
  int width_;
  int height_;
  std::array<std::uint8_t, kKeyCount> holders_{};
  std::array<std::vector<SDL_JoystickID>, kPadButtonCount> buttonHolders_; // the pads holding each
  std::map<SDL_FingerID, int> fingers_;
  int nextFingerId_ = 1;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  SDL_JoystickID stickOwner_ = -1; // the pad whose stick is read
};

} // namespace dr
