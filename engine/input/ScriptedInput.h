#pragma once
// Input played from a test or a script instead of a device. It feeds an Input (not owned)
// with the same calls a real backend makes, plus a few conveniences:
//   - tapKey / tap: down now, up at the next frame, so the game sees a one-frame press;
//   - setTilt: a fixed accelerometer value, which also tells the game the device has one;
//   - key names as scripts write them ("Left", "space", "Esc"); an unknown name throws
//     std::invalid_argument naming the bad key and listing the good ones.
//
// Call beginFrame() on this object instead of on the Input, so releases scheduled by taps
// happen at the right frame.
//
// apply() runs one line of a text script:
//   down KEY | up KEY | tap KEY                     keys by name
//   tilt X | tilt off                               accelerometer x, or back to emulation
//   stick X                                         gamepad left stick x
//   touch ID X Y began|moved|stationary|ended|canceled
//   click X Y                                       touch 0 begins now and ends next frame
// Positions are pixels from the bottom-left corner. Blank lines and lines starting with
// '#' do nothing; anything else malformed throws std::invalid_argument saying why.

#include "engine/input/Input.h"

#include <string_view>
#include <vector>

namespace dr {

class ScriptedInput {
public:
  explicit ScriptedInput(Input& input) : input_(input) {}

  void beginFrame(double frameSeconds = 1.0 / 60.0);

  void keyDown(Key key) { input_.setKey(key, true); }
  void keyUp(Key key) { input_.setKey(key, false); }
  void tapKey(Key key);
  void keyDown(std::string_view name) { keyDown(parseKey(name)); }
  void keyUp(std::string_view name) { keyUp(parseKey(name)); }
  void tapKey(std::string_view name) { tapKey(parseKey(name)); }
  void padButtonDown(PadButton button) { input_.setPadButton(button, true); }
  void padButtonUp(PadButton button) { input_.setPadButton(button, false); }
  void tapPadButton(PadButton button);
  // A one-frame press of an action as the player has it bound: its first key, else its first
  // controller button. False when it has neither (or is not declared).
  bool tapAction(std::string_view action);

  void setTilt(float x);
  void clearTilt() { input_.setTiltOverride(std::nullopt); }
  void setStickX(float x) { input_.setStickX(x); }
  void touch(int id, Vec2 position, TouchPhase phase);
  void tap(Vec2 position);
  void setCapabilities(bool touchScreen, bool accelerometer) {
    input_.setCapabilities(touchScreen, accelerometer);
  }

  void apply(std::string_view line);

  // The key of that name, or std::invalid_argument with the list of valid names.
  static Key parseKey(std::string_view name);

private:
  Input& input_;
  std::vector<Key> releaseNext_;
  std::vector<PadButton> releaseButtonsNext_;
  bool releaseTouchNext_ = false;
  Vec2 tapPosition_{0.0f, 0.0f};
};

} // namespace dr
