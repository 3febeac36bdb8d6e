#pragma once
// The game in a window: SDL2 window with an OpenGL 3.3 core context, the GL renderer, the UI drawn
// with Dear ImGui, SDL input and sound. 1280×720, resizable, F11 toggles desktop fullscreen, F12
// writes a screenshot, losing focus or minimising pauses the application. With --screenshot the
// window is offscreen (no display needed) and the last of --frames frames is written as a PNG. The
// player's settings size the window and set vsync, the frame cap and the render scale.

#include "app/AppOptions.h"
#include "app/scenario/ScenarioRunner.h"

#include <iosfwd>
#include <string>

namespace dr::app {

// True when a display is reachable (X11 or Wayland).
bool displayAvailable();

// Returns the process exit code.
int runWindowed(const AppOptions& options);

// A scenario script played in an offscreen window of its own (no display needed), every frame drawn,
// so that its `screenshot FILE` commands write the picture a player would see.
ScenarioResult runRenderedScript(const std::string& scriptText, const std::string& name, std::ostream& out,
                                 const std::string& dumpPath = "");

} // namespace dr::app
