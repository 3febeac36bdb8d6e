#pragma once
// The pixels a UI's triangles cover, each clipped to its draw command's scissor rectangle, and
// overlaps counted as often as they are drawn: what a renderer blends for the UI (every UI pixel
// is blended), in pixels of ImGui's display (the SDL window size; on a high-density display the
// drawable has more). A figure for the statistics, not for every frame: it walks every triangle.

struct ImDrawData;
struct ImDrawList;

namespace dr {

class UiDrawArea {
public:
  // The triangles of `list` between index `firstIndex` and `lastIndex` (exclusive; < 0: the end).
  static double of(const ImDrawList& list, int firstIndex = 0, int lastIndex = -1);
  // Every list of a rendered frame.
  static double of(const ImDrawData& data);
};

} // namespace dr
