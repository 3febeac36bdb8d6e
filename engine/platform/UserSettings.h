#pragma once
// The player's settings for this machine (display, sound, controls) as plain values. The app keeps
// them in a file under $XDG_CONFIG_HOME/dustriders, holds them to their ranges and applies them;
// the game's settings panel changes them through a SettingsService.

#include "engine/platform/AdConfig.h"

#include <map>
#include <string>
#include <vector>

namespace dr {

struct UserSettings {
  int windowWidth = 1280; // window pixels, when not fullscreen
  int windowHeight = 720;
  bool fullscreen = false;
  bool vsync = true;
  int frameCap = 60;           // frames per second: 30, 60, 120, or 0 for none
  bool autoRenderScale = true; // the renderer picks its scale for the frame time
  float renderScale = 1.0f;    // of the window, 0.5..1, when not automatic
  bool motionBlur = true;      // the race camera's motion blur and the boost blur
  float drawDistance = 1.0f;   // times the scene's own view distance
  float effectsVolume = 1.0f;  // 0..1
  float musicVolume = 1.0f;    // 0..1
  float uiScale = 1.0f;        // times the canvases' own scale
  bool invertTilt = false;     // mirror the analogue tilt (stick, accelerometer)
  AdConfig ads;                // the house ads: fill, tier failures, times, ad unit identifiers
  // Action name to the names of its keys and of its controller buttons ("Left", "DpadLeft").
  std::map<std::string, std::vector<std::string>> keys;
  std::map<std::string, std::vector<std::string>> buttons;

  bool operator==(const UserSettings&) const = default;
};

// What the game asks of whoever keeps the settings (the app). Found as Services::settings.
class SettingsService {
public:
  virtual ~SettingsService() = default;
  virtual const UserSettings& settings() const = 0;
  // Applies `next` at once (window, display, sound, UI, controls) and keeps it.
  virtual void change(const UserSettings& next) = 0;
  // The input's action map was rebound (or reset): keep its bindings.
  virtual void keepBindings() = 0;
};

} // namespace dr
