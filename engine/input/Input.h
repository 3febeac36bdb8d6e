#pragma once
// The input state the game reads each frame: keys (held, went down, went up), a horizontal
// axis, the accelerometer's x, touches (the mouse is touch 0), the Back key, and what the
// device has (touch screen, accelerometer).
//
// Frame protocol, once per game frame on the main thread:
//   1. beginFrame(frameSeconds): the last frame's edges are cleared, touches that ended are
//      dropped and the rest become Stationary, the emulated tilt moves on;
//   2. a source feeds what happened (the window's device events through engine/backends,
//      ScriptedInput from a test or script) through the feed calls below;
//   3. the game reads.
// So every "went down", "went up", Began and Ended is seen in exactly one frame. A touch
// that begins and ends within one frame is shown as Began this frame and Ended the next;
// a key pressed and released within one frame went down and up but is not held.
//
// Desktop tilt: without a real accelerometer the value is emulated from the keys (the steering
// actions when they are set, else Left/A and Right/D: -/+kKeyTilt) or the gamepad's left stick
// (times kStickTilt), easing towards that target with time constant kTiltSeconds in beginFrame (so
// it follows last frame's input). A scripted value (setTiltOverride) replaces the emulation at once.
// Inverted tilt mirrors the analogue part, the stick and the accelerometer, never the keys.
//
// Actions: the game declares named actions on actions() with their default keys and controller
// buttons; actionHeld() and its edges read them. Controller buttons are their own inputs (not
// keys), with the same edges as keys.

#include "engine/input/ActionMap.h"
#include "engine/input/Key.h"
#include "engine/input/PadButton.h"
#include "engine/input/Touch.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

class Input {
public:
  static constexpr float kKeyTilt = 0.25f;
  static constexpr float kStickTilt = 0.3f;
  static constexpr float kTiltSeconds = 0.08f;
  static constexpr float kStickDeadZone = 0.15f;

  // --- 1. frame start ---
  void beginFrame(double frameSeconds = 1.0 / 60.0);

  // --- 2. feed (backends) ---
  void setKey(Key key, bool down);
  void setPadButton(PadButton button, bool down);
  // Positions in pixels, bottom-left origin.
  void touchDown(int id, Vec2 position);
  void touchMove(int id, Vec2 position);
  void touchUp(int id, Vec2 position);
  void touchCancel(int id);
  // Gamepad left stick x in -1..1 (clamped); 0 when no pad.
  void setStickX(float x);
  void setGamepadConnected(bool connected) { gamepadConnected_ = connected; }
  void setTiltOverride(std::optional<float> x);
  void setCapabilities(bool touchScreen, bool accelerometer);
  // Window lost focus: every key and button goes up, every touch is canceled, the stick centres.
  void releaseAll();

  // --- configuration (game, settings) ---
  ActionMap& actions() { return actions_; }
  const ActionMap& actions() const { return actions_; }
  // The actions that steer left and right: they drive horizontalAxis() and the emulated tilt in
  // place of Left/A and Right/D. Empty names go back to those keys.
  void setSteeringActions(std::string left, std::string right);
  void setTiltInverted(bool inverted) { tiltInverted_ = inverted; }
  bool tiltInverted() const { return tiltInverted_; }
  // While a UI takes the keys (a "press a key" prompt) every action reads as not held and the
  // steering keys as centred; keys and buttons themselves read as usual. Resuming takes effect at
  // the next beginFrame, so the key that closed the UI is not also an action.
  void suspendActions() {
    actionsSuspended_ = true;
    resumeActions_ = false;
  }
  void resumeActions() { resumeActions_ = true; }
  bool actionsSuspended() const { return actionsSuspended_; }

  // --- 3. read (game) ---
  bool keyHeld(Key key) const;
  bool keyWentDown(Key key) const;
  bool keyWentUp(Key key) const;
  bool anyKeyWentDown() const;
  bool padButtonHeld(PadButton button) const;
  bool padButtonWentDown(PadButton button) const;
  bool padButtonWentUp(PadButton button) const;
  // The first button (in PadButton order) that went down this frame, for "press a button" prompts.
  std::optional<PadButton> firstPadButtonWentDown() const;
  // An action is held while any of its keys or buttons is; it went down when one of them went down
  // and none was held before, and up when the last one let go. False for an undeclared action.
  bool actionHeld(std::string_view action) const;
  bool actionWentDown(std::string_view action) const;
  bool actionWentUp(std::string_view action) const;
  // -1, 0 or 1 from the steering keys (both cancel out); otherwise the stick past its dead zone.
  float horizontalAxis() const;
  // The device's sideways tilt, about -1..1 (see the header comment for the desktop).
  float accelerationX() const;
  // The device's Back key went down this frame: Escape, or a controller's B or Back.
  bool backPressed() const {
    return keyWentDown(Key::Escape) || padButtonWentDown(PadButton::B) || padButtonWentDown(PadButton::Back);
  }

  std::span<const Touch> touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // nullptr when no touch has that id this frame.
  const Touch* findTouch(int id) const;

  bool hasTouchScreen() const { return hasTouchScreen_; }
  bool hasAccelerometer() const { return hasAccelerometer_; }
  bool gamepadConnected() const { return gamepadConnected_; }
  float stickX() const { return stickX_; }

private:
  struct KeyState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
  };
  enum class Deferred { Down, Up, Cancel };
  struct DeferredTouch {
    Deferred what;
    int id;
    Vec2 position;
  };

  Touch* liveTouch(int id);
  bool hasDeferred(int id) const;
  void applyDown(int id, Vec2 position);
  void applyUp(int id, Vec2 position, TouchPhase end);
  float tiltTarget() const;
  float stickBeyondDeadZone() const;
  // -1, 0 or 1 from the steering keys.
  int steeringKeys() const;
  template <class Edge> bool anyBound(std::string_view action, Edge edge) const;

  std::array<KeyState, kKeyCount> keys_{};
  std::array<KeyState, kPadButtonCount> buttons_{};
  ActionMap actions_;
  std::string steerLeft_, steerRight_;
  bool tiltInverted_ = false;
  bool actionsSuspended_ = false;
  bool resumeActions_ = false;
  std::vector<Touch> touches_;
  std::vector<Vec2> frameStart_; // where each touch was when the frame began, parallel to touches_
  std::vector<DeferredTouch> deferred_;
  float stickX_ = 0.0f;
  float emulatedTilt_ = 0.0f;
  std::optional<float> tiltOverride_;
  bool hasTouchScreen_ = false;
  bool hasAccelerometer_ = false;
  bool gamepadConnected_ = false;
};

} // namespace dr
