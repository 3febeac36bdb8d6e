#pragma once
// The settings file: JSON with one entry per setting, written with indents so that a player can read
// and edit it by hand:
//
//   { "windowWidth": 1280, "windowHeight": 720, "fullscreen": false, "vsync": true,
//     "frameCap": 60,          30, 60, 120 or "none"
//     "renderScale": "auto",   or a fixed 0.5 .. 1
//     "motionBlur": true, "drawDistance": 1.0 (0.5 .. 1.5), "effectsVolume": 1.0, "musicVolume": 1.0,
//     "uiScale": 1.0 (0.75 .. 1.25), "invertTilt": false,
//     "keys":    { "steerLeft": ["Left", "A"], "punch": ["Z"], ... },
//     "gamepad": { "steerLeft": ["DpadLeft"], "punch": ["X"], ... } }
//
// Reading holds each entry to its kind and range on its own: a bad entry keeps its default and
// adds one line to the problems, every good entry stands. An unknown entry is one line and is
// dropped. Actions missing from "keys" or "gamepad" keep their default binding.

#include "engine/input/ActionMap.h"
#include "engine/platform/UserSettings.h"

#include <string>
#include <vector>

namespace dr::app {

struct SettingsRead {
  UserSettings settings;
  std::vector<std::string> problems; // one line per bad entry
  bool found = false;                // there was a file
  bool unreadable = false;           // not a JSON object: nothing in it could be used
};

class SettingsFile {
public:
  // $XDG_CONFIG_HOME/dustriders/settings.json, or ~/.config/dustriders/settings.json when
  // XDG_CONFIG_HOME is unset or relative.
  static std::string defaultPath();

  // Defaults with every action's default binding.
  static UserSettings defaults(const ActionMap& actions);
  // `actions` names the actions there are and their defaults. A missing file is no problem.
  static SettingsRead read(const std::string& path, const ActionMap& actions);
  static SettingsRead parse(const std::string& text, const ActionMap& actions);

  static std::string text(const UserSettings& settings);
  // Replaces the file whole (a temporary beside it, then renamed), making its folder. False with
  // the reason in `error` when that fails.
  static bool write(const std::string& path, const UserSettings& settings, std::string& error);
};

} // namespace dr::app
