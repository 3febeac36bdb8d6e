#pragma once
// A game controller that exists only in SDL, played from a script, so that a test can drive the
// window with a gamepad where no real one is plugged in. SDL reports it like any controller (device
// added, button down and up), so the game sees exactly what a real pad would send.
//
// The script has one press per line, "FRAME BUTTON": the button goes down at that frame and up
// six frames later. Buttons: a, b, x, y, back, start, up, down, left, right. `#` starts a comment.
// Used when the environment names a script in DUSTRIDERS_PAD_SCRIPT (the window test does).

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace dr::app {

class VirtualPad {
public:
  // Null (and a line on stderr) when the script cannot be read or SDL refuses the device.
  static std::unique_ptr<VirtualPad> fromScript(const std::string& path);
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // Sets the buttons for this frame; SDL sends their events from its next event poll.
  void update(int frame);

private:
  struct Press {
    int frame;
    SDL_GameControllerButton button;
  };
  VirtualPad() = default;

  std::vector<Press> presses_;
  int deviceIndex_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

} // namespace dr::app
