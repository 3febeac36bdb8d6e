/*
 * Parses the whole script into a list of presses before touching SDL, then attaches a virtual
 * controller and opens it as a joystick. From then on the pad's state is worked out afresh from
 * the frame number at each update, so no press needs tracking between calls.
 */
#include "app/VirtualPad.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace dr::app {

namespace {

constexpr int kHoldFrames = 6;

const std::map<std::string, SDL_GameControllerButton>& buttonNames() {
  static const std::map<std::string, SDL_GameControllerButton> names{
      {"a", SDL_CONTROLLER_BUTTON_A},
      {"b", SDL_CONTROLLER_BUTTON_B},
      {"x", SDL_CONTROLLER_BUTTON_X},
      {"y", SDL_CONTROLLER_BUTTON_Y},
      {"back", SDL_CONTROLLER_BUTTON_BACK},
      {"start", SDL_CONTROLLER_BUTTON_START},
      {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
      {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
      {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
      {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
  };
  return names;
}

} // namespace

std::unique_ptr<VirtualPad> VirtualPad::fromScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "dustriders: cannot read the pad script \"%s\"\n", path.c_str());
    return nullptr;
  }
  std::unique_ptr<VirtualPad> pad(new VirtualPad);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    int frame = 0;
    std::string name;
    // Lines that do not begin with a number, blank and comment-only ones among them, are skipped
    // silently; after a number, a missing or unknown button rejects the whole script.
    if (!(words >> frame)) continue;
    words >> name;
    const auto it = buttonNames().find(name);
    if (it == buttonNames().end()) {
      std::fprintf(stderr, "dustriders: pad script line %d: no button \"%s\"\n", number, name.c_str());
      return nullptr;
    }
    pad->presses_.push_back({frame, it->second});
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "dustriders: no game controllers: %s\n", SDL_GetError());
    return nullptr;
  }
  pad->deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
  pad->joystick_ = pad->deviceIndex_ >= 0 ? SDL_JoystickOpen(pad->deviceIndex_) : nullptr;
  if (!pad->joystick_) {
    std::fprintf(stderr, "dustriders: no virtual game controller: %s\n", SDL_GetError());
    return nullptr;
  }
  return pad;
}

// Also runs when fromScript gives up halfway, hence the two checks. The joystick is closed before
// its device is detached.
VirtualPad::~VirtualPad() {
  if (joystick_) SDL_JoystickClose(joystick_);
  if (deviceIndex_ >= 0) SDL_JoystickDetachVirtual(deviceIndex_);
}

void VirtualPad::update(int frame) {
  // Presses of one button are merged before SDL is told, otherwise a finished press later in the
  // list would release a button that another still holds. Presses of a at frames 10 and 13 keep it
  // down from 10 to 18.
  std::map<SDL_GameControllerButton, bool> down;
  for (const Press& p : presses_)
    down[p.button] = down[p.button] || (frame >= p.frame && frame < p.frame + kHoldFrames);
  for (const auto& [button, held] : down) SDL_JoystickSetVirtualButton(joystick_, button, held ? 1 : 0);
}

} // namespace dr::app
