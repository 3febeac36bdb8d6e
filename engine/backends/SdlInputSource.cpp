/*
 * Translates SDL events into calls on an Input. handle() picks the event type, maps SDL's codes to
 * the engine's and passes presses through hold() and holdButton(), which remember who holds what
 * and forward only real changes. Fingers and controllers are tracked by SDL's ids in maps, so
 * later events find the same touch or pad. Losing focus empties the press and finger records but
 * keeps the controllers open.
 */
#include "engine/backends/SdlInputSource.h"

#include <algorithm>

namespace dr {

SdlInputSource::SdlInputSource(Input& input, int windowWidth, int windowHeight) : input_(input) {
  setWindowSize(windowWidth, windowHeight);
}

// The map has one entry per open pad, so one close each balances the opens.
SdlInputSource::~SdlInputSource() {
  for (auto& [id, controller] : controllers_)
    if (controller) SDL_GameControllerClose(controller);
}

// Both sizes are kept at 1 or more. They scale finger positions, and the height also flips y.
void SdlInputSource::setWindowSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

// Keycodes follow the keyboard layout, not the physical key position. The three ranges rely on Key
// listing A to Z, Digit0 to Digit9 and F1 to F12 without gaps and in order: SDLK_c is 2 past
// SDLK_a, so it becomes Key::A + 2.
std::optional<Key> SdlInputSource::keyForKeycode(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
  case SDLK_ESCAPE:
    return Key::Escape;
  // Android's back button arrives as this keycode, so it acts as Escape.
  case SDLK_AC_BACK:
    return Key::Escape;
  case SDLK_RETURN:
    return Key::Enter;
  case SDLK_KP_ENTER:
    return Key::Enter;
  case SDLK_SPACE:
    return Key::Space;
  case SDLK_TAB:
    return Key::Tab;
  case SDLK_BACKSPACE:
    return Key::Backspace;
  case SDLK_LEFT:
    return Key::Left;
  case SDLK_RIGHT:
    return Key::Right;
  case SDLK_UP:
    return Key::Up;
  case SDLK_DOWN:
    return Key::Down;
  case SDLK_LSHIFT:
    return Key::LeftShift;
  case SDLK_RSHIFT:
    return Key::RightShift;
  case SDLK_LCTRL:
    return Key::LeftCtrl;
  case SDLK_RCTRL:
    return Key::RightCtrl;
  case SDLK_LALT:
    return Key::LeftAlt;
  case SDLK_RALT:
    return Key::RightAlt;
  default:
    return std::nullopt;
  }
}

std::optional<PadButton> SdlInputSource::padButtonFor(SDL_GameControllerButton button) {
  switch (button) {
  case SDL_CONTROLLER_BUTTON_A:
    return PadButton::A;
  case SDL_CONTROLLER_BUTTON_B:
    return PadButton::B;
  case SDL_CONTROLLER_BUTTON_X:
    return PadButton::X;
  case SDL_CONTROLLER_BUTTON_Y:
    return PadButton::Y;
  case SDL_CONTROLLER_BUTTON_BACK:
    return PadButton::Back;
  case SDL_CONTROLLER_BUTTON_GUIDE:
    return PadButton::Guide;
  case SDL_CONTROLLER_BUTTON_START:
    return PadButton::Start;
  case SDL_CONTROLLER_BUTTON_LEFTSTICK:
    return PadButton::LeftStick;
  case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
    return PadButton::RightStick;
  case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    return PadButton::LeftShoulder;
  case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
    return PadButton::RightShoulder;
  case SDL_CONTROLLER_BUTTON_DPAD_UP:
    return PadButton::DpadUp;
  case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    return PadButton::DpadDown;
  case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    return PadButton::DpadLeft;
  case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
    return PadButton::DpadRight;
  default:
    return std::nullopt;
  }
}

// Each key has a byte with one bit per holder, and Input hears of it only when the byte goes
// between zero and non-zero. A press takes 0 to 1 and is forwarded; a second press leaves 1 and is
// not. Releasing a key that is not held changes nothing.
void SdlInputSource::hold(Key key, Holder who, bool down) {
  std::uint8_t& h = holders_[static_cast<std::size_t>(key)];
  const bool before = h != 0;
  h = down ? static_cast<std::uint8_t>(h | who) : static_cast<std::uint8_t>(h & ~who);
  const bool after = h != 0;
  if (before != after) input_.setKey(key, after);
}

// Keeps the list of pads holding a button, each at most once. If pads 3 and 5 both press A, only
// the first press is forwarded; letting go on 3 leaves 5 in the list, and the release goes out
// when 5 lets go too.
void SdlInputSource::holdButton(PadButton button, SDL_JoystickID pad, bool down) {
  std::vector<SDL_JoystickID>& pads = buttonHolders_[static_cast<std::size_t>(button)];
  const bool before = !pads.empty();
  const auto it = std::find(pads.begin(), pads.end(), pad);
  if (down && it == pads.end()) pads.push_back(pad);
  if (!down && it != pads.end()) pads.erase(it);
  const bool after = !pads.empty();
  if (before != after) input_.setPadButton(button, after);
}

// With a height of 720, y = 700 near the bottom edge becomes 20.
Vec2 SdlInputSource::toInput(float x, float y) const { return Vec2(x, static_cast<float>(height_) - y); }

// Gives each finger a small number of its own, counting up from 1 because the mouse is touch 0.
// Numbers are not reused. Only a finger going down creates one; for an unknown finger otherwise
// the answer is -1.
int SdlInputSource::touchIdFor(SDL_FingerID finger, bool create) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  const int id = nextFingerId_++;
  fingers_.emplace(finger, id);
  return id;
}

void SdlInputSource::openController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // The device index can shift as pads come and go, while the instance id stays with the pad until
  // it is unplugged, so the map uses the id.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (controllers_.count(instance)) {
    SDL_GameControllerClose(controller); // already open; SDL counts opens
    return;
  }
  controllers_[instance] = controller;
  input_.setGamepadConnected(true);
}

void SdlInputSource::closeController(SDL_JoystickID instance) {
  if (auto it = controllers_.find(instance); it != controllers_.end()) {
    if (it->second) SDL_GameControllerClose(it->second);
    controllers_.erase(it);
  }
  // A pad that leaves sends no centring event, so its last deflection would stay. Another pad's
  // stick is left alone unless this was the last one open.
  if (instance == stickOwner_ || controllers_.empty()) {
    input_.setStickX(0.0f);
    stickOwner_ = -1;
  }
  // Releases whatever this pad still held; buttons it was not holding are unaffected, and those
  // also held on another pad stay down.
  for (int b = 0; b < kPadButtonCount; ++b) holdButton(static_cast<PadButton>(b), instance, false);
  if (controllers_.empty()) input_.setGamepadConnected(false);
}

bool SdlInputSource::handle(const SDL_Event& event) {
  switch (event.type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP: {
    const std::optional<Key> key = keyForKeycode(event.key.keysym.sym);
    if (!key) return false;
    // Auto-repeat is not a new press.
    if (event.key.repeat == 0) hold(*key, Keyboard, event.type == SDL_KEYDOWN);
    return true;
  }
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    // SDL mirrors fingers as mouse events; the finger events already count.
    if (event.button.which == SDL_TOUCH_MOUSEID) return false;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) {
      // The left button counts twice, as a key and as touch 0; the right button is a key only.
      hold(Key::MouseLeft, Mouse, down);
      const Vec2 at = toInput(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (down) {
        input_.touchDown(0, at);
      } else {
        input_.touchUp(0, at);
      }
      return true;
    }
    if (event.button.button == SDL_BUTTON_RIGHT) {
      hold(Key::MouseRight, Mouse, down);
      return true;
    }
    return false;
  }
  case SDL_MOUSEMOTION:
    if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
    // Touch 0 is down only while the left button is, so plain hovering is not a touch move.
    if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return false;
    input_.touchMove(0, toInput(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
    return true;
  case SDL_FINGERDOWN:
  case SDL_FINGERMOTION:
  case SDL_FINGERUP: {
    // Any finger event proves there is a touch screen; the accelerometer setting is passed back
    // unchanged.
    input_.setCapabilities(true, input_.hasAccelerometer());
    const int id = touchIdFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
    // Motion or lift of a finger with no recorded press, such as one still down after focus was
    // lost, is ignored.
    if (id < 0) return false;
    // SDL gives finger positions as fractions of the window: in 1280 by 720, (0.25, 0.25) is (320,
    // 180), which toInput() flips to (320, 540).
    const Vec2 at =
        toInput(event.tfinger.x * static_cast<float>(width_), event.tfinger.y * static_cast<float>(height_));
    if (event.type == SDL_FINGERDOWN) {
      input_.touchDown(id, at);
    } else if (event.type == SDL_FINGERMOTION) {
      input_.touchMove(id, at);
    } else {
      input_.touchUp(id, at);
      fingers_.erase(event.tfinger.fingerId);
    }
    return true;
  }
  case SDL_CONTROLLERDEVICEADDED:
    // For an added pad `which` is a device index, but for a removed one it is the instance id, so
    // the two helpers take different arguments.
    openController(event.cdevice.which);
    return true;
  case SDL_CONTROLLERDEVICEREMOVED:
    closeController(event.cdevice.which);
    return true;
  case SDL_CONTROLLERAXISMOTION:
    input_.setGamepadConnected(true);
    if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return false;
    // The pad that last moved its left stick sideways becomes the owner, so closeController()
    // knows whose removal must centre it.
    stickOwner_ = event.caxis.which;
    // -32768 .. 32767 onto -1 .. 1 (the clamp in Input takes the extra step at the left).
    input_.setStickX(static_cast<float>(event.caxis.value) / 32767.0f);
    return true;
  case SDL_CONTROLLERBUTTONDOWN:
  case SDL_CONTROLLERBUTTONUP: {
    input_.setGamepadConnected(true);
    const std::optional<PadButton> button =
        padButtonFor(static_cast<SDL_GameControllerButton>(event.cbutton.button));
    if (!button) return false;
    holdButton(*button, event.cbutton.which, event.type == SDL_CONTROLLERBUTTONDOWN);
    return true;
  }
  case SDL_WINDOWEVENT:
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
      setWindowSize(event.window.data1, event.window.data2);
      return true;
    }
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      // The records are emptied along with the Input. A key left marked as held here would make
      // its next press look like no change, and hold() would not forward it.
      holders_.fill(0);
      for (auto& pads : buttonHolders_) pads.clear();
      fingers_.clear();
      input_.releaseAll();
      return true;
    }
    return false;
  default:
    return false;
  }
}

} // namespace dr
