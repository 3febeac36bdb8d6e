/*
 * Turns a frame statistics summary into four text lines and draws them over a dark rounded box.
 * The text is made first because the box is sized from the widest line, and the box is added
 * before the text so that it lies behind it.
 */
#include "engine/backends/FrameStatsOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

namespace dr {

std::vector<std::string> FrameStatsOverlay::lines(const FrameStatsSummary& s, bool autoScale) {
  // snprintf cuts a line at 95 characters plus the terminator rather than overrunning.
  char buf[4][96];
  std::snprintf(buf[0], sizeof buf[0], "frame  p50 %.1f ms  p99 %.1f ms", s.p50Ms, s.p99Ms);
  std::snprintf(buf[1], sizeof buf[1], "%.0f fps  (%d frames)", s.fps, s.frames);
  std::snprintf(buf[2], sizeof buf[2], "%d draw calls  %lld triangles", s.drawCalls,
                static_cast<long long>(s.triangles));
  std::snprintf(buf[3], sizeof buf[3], "render scale %.0f%% %s", s.renderScale * 100.0f,
                autoScale ? "(auto)" : "(fixed)");
  return {buf[0], buf[1], buf[2], buf[3]};
}

void FrameStatsOverlay::draw(ImDrawList& list, const FrameStatsSummary& s, bool autoScale, ImFont* font,
                             float pixels) {
  if (!font) font = ImGui::GetFont();
  const std::vector<std::string> text = lines(s, autoScale);
  const float pad = pixels * 0.5f, gap = pixels * 0.25f;
  float width = 0.0f;
  for (const std::string& t : text)
    width = std::max(width, font->CalcTextSizeA(pixels, 1e9f, 0.0f, t.c_str()).x);
  const ImVec2 origin{8.0f, 8.0f};
  // At 18 pixels with four lines: 9 * 2 padding + 72 text + 3 * 4.5 gaps = 103.5.
  const float height = pad * 2 + text.size() * pixels + (text.size() - 1) * gap;
  list.AddRectFilled(origin, {origin.x + width + pad * 2, origin.y + height}, IM_COL32(0, 0, 0, 170),
                     pixels * 0.3f);
  float y = origin.y + pad;
  // Must advance by the same line height and gap that the box height was computed from.
  for (const std::string& t : text) {
    list.AddText(font, pixels, {origin.x + pad, y}, IM_COL32(255, 255, 255, 255), t.c_str());
    y += pixels + gap;
  }
}

void FrameStatsOverlay::drawToForeground(const FrameStatsSummary& s, bool autoScale, ImFont* font,
                                         float pixels) {
  draw(*ImGui::GetForegroundDrawList(), s, autoScale, font, pixels);
}

} // namespace dr
