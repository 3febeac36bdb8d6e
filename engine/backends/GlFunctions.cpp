/*
 * Fills the function pointers by expanding the shared list into one lookup per entry, stopping at
 * the first that fails.
 */
#include "engine/backends/GlFunctions.h"

#include <SDL.h>

namespace dr {

bool GlFunctions::load(std::string& error) {
  // Checked first, because looking functions up needs a current context and this gives a clearer
  // message than a missing function.
  if (!SDL_GL_GetCurrentContext()) {
    error = "no current OpenGL context";
    return false;
  }
#define DR_GL_LOAD(type, name)                                                                               \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                                          \
  if (!name) {                                                                                               \
    error = "OpenGL function gl" #name " is missing";                                                        \
    return false;                                                                                            \
  }
  DR_GL_FUNCTIONS(DR_GL_LOAD)
#undef DR_GL_LOAD
  return true;
}

} // namespace dr
