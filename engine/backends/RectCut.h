#pragma once
// A triangle cut to an axis-aligned rectangle (Sutherland-Hodgman): the convex polygon, at most
// seven corners, of what lies inside. `Vertex` has an ImVec2 `pos`; `mix(a, b, t)` gives the
// vertex a fraction t of the way from a to b, so that any attributes are interpolated along.

#include <imgui.h>

namespace dr {

template <class Vertex> struct RectCut {
  Vertex v[8];
  int n = 0;

  template <class Mix>
  static RectCut of(const Vertex& a, const Vertex& b, const Vertex& c, ImVec2 lo, ImVec2 hi, Mix mix) {
    RectCut p;
    p.v[0] = a, p.v[1] = b, p.v[2] = c, p.n = 3;
    p = p.keep([&](ImVec2 q) { return q.x - lo.x; }, mix);
    p = p.keep([&](ImVec2 q) { return hi.x - q.x; }, mix);
    p = p.keep([&](ImVec2 q) { return q.y - lo.y; }, mix);
    return p.keep([&](ImVec2 q) { return hi.y - q.y; }, mix);
  }

private:
  // The part where `side(pos)` ≥ 0.
  template <class Side, class Mix> RectCut keep(Side side, Mix mix) const {
    RectCut out;
    for (int i = 0; i < n; ++i) {
      const Vertex& a = v[i];
      const Vertex& b = v[(i + 1) % n];
      const float sa = side(a.pos), sb = side(b.pos);
      if (sa >= 0.0f) out.v[out.n++] = a;
      if ((sa >= 0.0f) != (sb >= 0.0f)) out.v[out.n++] = mix(a, b, sa / (sa - sb));
    }
    return out;
  }
};

} // namespace dr
