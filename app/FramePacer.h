#pragma once
// Paces the window's loop. The game clock runs 60 frames a second of wall time whatever the cap, so
// the cap decides which game frames are shown: at 30 every second one (the other runs straight on
// to the next), at 60, 120 and none every one (there are no more than 60 new pictures a second until
// the loop can draw between game frames). Shown frames wait for their time.

#include <SDL.h>

namespace dr::app {

class FramePacer {
public:
  FramePacer() : ticksPerFrame_(SDL_GetPerformanceFrequency() / 60), next_(SDL_GetPerformanceCounter()) {}

  // Frames per second: 30, 60, 120, or 0 for none.
  void setCap(int fps) { cap_ = fps; }
  int cap() const { return cap_; }
  // Whether game frame number `frame` (counted from 0) is put on the screen.
  bool shows(long frame) const { return cap_ != 30 || frame % 2 == 0; }
  // After game frame `frame`: a shown frame waits until the next game frame is due.
  void pace(long frame) {
    next_ += ticksPerFrame_;
    if (!shows(frame)) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next_)
      SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / SDL_GetPerformanceFrequency()));
    else
      next_ = now; // behind: start afresh rather than rush to catch up
  }

private:
  int cap_ = 60;
  Uint64 ticksPerFrame_;
  Uint64 next_;
};

} // namespace dr::app
