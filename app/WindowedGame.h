#pragma once
// The game in a window: SDL2 window with an OpenGL 3.3 core context, the GL renderer, the UI drawn
// with Dear ImGui, SDL input and sound. 1280×720, resizable, F11 toggles desktop fullscreen, F12
// writes a screenshot, losing focus or minimising pauses the application. With --screenshot the
// window is offscreen (no display needed) and the last of --frames frames is written as a PNG.

#include "app/AppOptions.h"

namespace dr::app {

// True when a display is reachable (X11 or Wayland).
bool displayAvailable();

// Returns the process exit code.
int runWindowed(const AppOptions& options);

} // namespace dr::app
