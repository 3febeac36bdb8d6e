#pragma once
// One finger (or the mouse, as touch 0) on the screen during the current frame.

#include "engine/core/Math.h"

namespace dr {

// Began: first frame down. Moved: moved since the last frame. Stationary: down, not moved.
// Ended: lifted (seen for exactly one frame). Canceled: taken away by the system (focus
// lost), also seen for one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* touchPhaseName(TouchPhase phase);

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0.0f, 0.0f}; // pixels, origin at the bottom-left corner of the window
  Vec2 delta{0.0f, 0.0f};    // pixels moved since the previous frame
};

} // namespace dr
