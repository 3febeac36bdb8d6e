/*
 * Sums the areas of triangles after cutting each to its command's clip rectangle. The list walk
 * narrows each command's indices to the requested range and hands every triple to clippedArea(),
 * which has RectCut trim it and measures the polygon left. Whole frames are the sum of their
 * lists.
 */
#include "engine/backends/UiDrawArea.h"

#include "engine/backends/RectCut.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace dr {

namespace {

struct Corner {
  ImVec2 pos;
};

double clippedArea(ImVec2 a, ImVec2 b, ImVec2 c, const ImVec4& clip) {
  const auto poly = RectCut<Corner>::of(
      {a}, {b}, {c}, {clip.x, clip.y}, {clip.z, clip.w}, [](const Corner& p, const Corner& q, float t) {
        return Corner{{p.pos.x + (q.pos.x - p.pos.x) * t, p.pos.y + (q.pos.y - p.pos.y) * t}};
      });
  // Shoelace sum, twice the signed area: a 2 by 3 rectangle gives 12 or -12 by its winding, hence
  // the abs and the half.
  double twice = 0.0;
  for (int i = 0; i < poly.n; ++i) {
    const ImVec2 p = poly.v[i].pos, q = poly.v[(i + 1) % poly.n].pos;
    twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return std::abs(twice) * 0.5;
}

} // namespace

double UiDrawArea::of(const ImDrawList& list, int firstIndex, int lastIndex) {
  if (lastIndex < 0) lastIndex = list.IdxBuffer.Size;
  double area = 0.0;
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    if (cmd.UserCallback) continue;
    const ImVec4& clip = cmd.ClipRect;
    if (clip.z <= clip.x || clip.w <= clip.y) continue;
    // Triples are counted from here, so a firstIndex inside a command must be a triangle's first
    // index.
    const int from = std::max(firstIndex, static_cast<int>(cmd.IdxOffset));
    const int to = std::min(lastIndex, static_cast<int>(cmd.IdxOffset + cmd.ElemCount));
    for (int i = from; i + 2 < to; i += 3) {
      const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset;
      area += clippedArea(v[list.IdxBuffer[i]].pos, v[list.IdxBuffer[i + 1]].pos,
                          v[list.IdxBuffer[i + 2]].pos, clip);
    }
  }
  return area;
}

double UiDrawArea::of(const ImDrawData& data) {
  double area = 0.0;
  for (int i = 0; i < data.CmdListsCount; ++i) area += of(*data.CmdLists[i]);
  return area;
}

} // namespace dr
