#pragma once
// A hidden OpenGL 3.3 window through SDL's offscreen driver (Mesa's EGL, no display needed) and
// the renderer on its context, for the tests that draw for real. When either cannot be made the
// test fails rather than skips: the renderer is part of the product. Call it as
// `ASSERT_NO_FATAL_FAILURE(openOffscreenGl(...))`; release the renderer before the window.

#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace dr::test {

inline void openOffscreenGl(const char* title, int width, int height, std::unique_ptr<GlWindow>& window,
                            std::unique_ptr<GlRenderer>& renderer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  GlWindow::Settings settings;
  settings.title = title;
  settings.width = width;
  settings.height = height;
  settings.hidden = true;
  settings.vsync = false;
  window = GlWindow::create(settings, error);
  ASSERT_NE(window, nullptr) << "no OpenGL 3.3 window: " << error;
  renderer = GlRenderer::create(error);
  ASSERT_NE(renderer, nullptr) << "no OpenGL renderer: " << error;
}

} // namespace dr::test
