/*
 * Brings up SDL video, then a window, then an OpenGL 3.3 core context, and takes them down in
 * reverse. The object exists only once SDL video has started, so each later early return in
 * create() runs the destructor, which skips what was never made. Whether the driver is offscreen
 * is settled there once, and setVsync() and present() branch on it.
 */
#include "engine/backends/GlWindow.h"

#include <GL/glcorearb.h>

#include <algorithm>
#include <cstring>

namespace dr {

std::unique_ptr<GlWindow> GlWindow::create(const Settings& s, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<GlWindow> w(new GlWindow());
  const char* driver = SDL_GetCurrentVideoDriver();
  w->offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
  // SDL uses these attributes while it makes the window and the context, so they must be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | (s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
  w->window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(s.width, 1), std::max(s.height, 1), flags);
  if (!w->window_) {
    error = std::string("SDL window: ") + SDL_GetError();
    return nullptr; // the destructor gives the video subsystem back
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent. A refusal
  // does not fail creation; vsync_ then stays false.
  w->setVsync(s.vsync);
  w->finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  return w;
}

// The context goes before its window, and the last call balances the one SDL_InitSubSystem in
// create().
GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::drawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

bool GlWindow::setVsync(bool on) {
  if (offscreen_) {
    vsync_ = on;
    return true;
  }
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) return false;
  vsync_ = on;
  return true;
}

void GlWindow::present() {
  // Offscreen nothing is shown, and a swap would only copy the picture; reading pixels
  // takes them from the back buffer, so finishing the frame is all that is needed.
  if (offscreen_) {
    if (finish_) finish_();
    return;
  }
  SDL_GL_SwapWindow(window_);
}

// Asks whichever context is current, so call makeCurrent() first if another may be. Gives
// "unknown" without glGetString, and "?" for a string GL returns as null.
std::string GlWindow::describe() const {
  auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return "unknown";
  auto text = [&](GLenum e) {
    const GLubyte* s = getString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_RENDERER) + " / " + text(GL_VERSION);
}

} // namespace dr
