#pragma once
// The settings as the running game has them, read back from what they were applied to (the window
// and renderer, the sound, the UI, the input), for the state dump and for scripts (settings.NAME):
//   file, windowWidth, windowHeight, fullscreen, vsync, frameCap (0: none), renderScale ("auto" or
//   the fixed scale), rendererScale (what is drawn at now), motionBlur, drawDistance,
//   effectsVolume, musicVolume, uiScale, invertTilt, keys.ACTION and gamepad.ACTION (lists of names)

#include <nlohmann/json.hpp>

namespace dr::app {

class GameSession;

nlohmann::json appliedSettings(GameSession& session);

} // namespace dr::app
