#include "engine/backends/UiDrawArea.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace dr {

namespace {

// A triangle cut by a rectangle has at most seven corners; the passes ping-pong between two.
struct Polygon {
  ImVec2 p[8];
  int n = 0;
};

// Keeps the part of `in` on the side of the line where `side(p)` ≥ 0 (Sutherland-Hodgman).
template <class Side> Polygon cut(const Polygon& in, Side side) {
  Polygon out;
  for (int i = 0; i < in.n; ++i) {
    const ImVec2 a = in.p[i], b = in.p[(i + 1) % in.n];
    const float sa = side(a), sb = side(b);
    if (sa >= 0.0f) out.p[out.n++] = a;
    if ((sa >= 0.0f) != (sb >= 0.0f)) {
      const float t = sa / (sa - sb);
      out.p[out.n++] = ImVec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    }
  }
  return out;
}

double clippedArea(ImVec2 a, ImVec2 b, ImVec2 c, const ImVec4& clip) {
  Polygon poly;
  poly.p[0] = a, poly.p[1] = b, poly.p[2] = c, poly.n = 3;
  poly = cut(poly, [&](ImVec2 p) { return p.x - clip.x; });
  poly = cut(poly, [&](ImVec2 p) { return clip.z - p.x; });
  poly = cut(poly, [&](ImVec2 p) { return p.y - clip.y; });
  poly = cut(poly, [&](ImVec2 p) { return clip.w - p.y; });
  double twice = 0.0;
  for (int i = 0; i < poly.n; ++i) {
    const ImVec2 p = poly.p[i], q = poly.p[(i + 1) % poly.n];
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
