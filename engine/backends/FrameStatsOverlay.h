#pragma once
// The F3 overlay: frame time p50/p99 over the last seconds, frames per second, draw calls,
// triangles and the render scale, in a small dark box in the top-left corner, drawn over
// everything with ImGui at the window's full resolution. Needs an ImGui frame (between
// ImGui::NewFrame() and ImGui::Render()).

#include "engine/render/FrameStats.h"

#include <string>
#include <vector>

struct ImDrawList;
struct ImFont;

namespace dr {

class FrameStatsOverlay {
public:
  // The lines the overlay shows, e.g. "frame  p50 12.3 ms  p99 15.9 ms".
  static std::vector<std::string> lines(const FrameStatsSummary& s, bool autoScale);
  // Draws onto `list` with `font` (null: the list's current font) at `pixels` high.
  static void draw(ImDrawList& list, const FrameStatsSummary& s, bool autoScale, ImFont* font = nullptr,
                   float pixels = 18.0f);
  // draw() onto the current frame's foreground list.
  static void drawToForeground(const FrameStatsSummary& s, bool autoScale, ImFont* font = nullptr,
                               float pixels = 18.0f);
};

} // namespace dr
