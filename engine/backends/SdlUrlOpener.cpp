/*
 * Hands a link to SDL, whose zero means success, and reports failures on stderr and as false.
 */
#include "engine/backends/SdlUrlOpener.h"

#include <SDL.h>

#include <cstdio>

namespace dr {

bool SdlUrlOpener::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  std::fprintf(stderr, "dustriders: could not open %s: %s\n", url.c_str(), SDL_GetError());
  return false;
}

} // namespace dr
