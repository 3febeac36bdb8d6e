#include "engine/backends/ShapeDrawer.h"

#include "engine/backends/RectCut.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace dr {

static constexpr float kTau = 6.28318530718f;

static ImVec2 im(Vec2 v) { return {v.x, v.y}; }

// Far enough to stand for "no limit" on a side of a cut.
static constexpr float kFar = 1e6f;

ImU32 ShapeDrawer::colour(Vec4 c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, std::clamp(c.w, 0.0f, 1.0f)));
}

ImU32 ShapeDrawer::over(ImU32 top, ImU32 under) {
  const ImVec4 t = ImGui::ColorConvertU32ToFloat4(top), u = ImGui::ColorConvertU32ToFloat4(under);
  const float through = u.w * (1.0f - t.w);
  const float alpha = t.w + through;
  if (alpha <= 0.0f) return 0;
  const auto mix = [&](float a, float b) { return (a * t.w + b * through) / alpha; };
  return ImGui::ColorConvertFloat4ToU32(ImVec4(mix(t.x, u.x), mix(t.y, u.y), mix(t.z, u.z), alpha));
}

void ShapeDrawer::pushClip(const ScreenRect& r) { list_.PushClipRect(im(r.min()), im(r.max()), true); }

void ShapeDrawer::popClip() { list_.PopClipRect(); }

namespace {

// Draws with `id` (null: the current texture) for the guard's life.
class TextureScope {
public:
  TextureScope(ImDrawList& list, ImTextureID id) : list_(list), pushed_(id != nullptr) {
    if (pushed_) list_.PushTextureID(id);
  }
  ~TextureScope() {
    if (pushed_) list_.PopTextureID();
  }
  TextureScope(const TextureScope&) = delete;
  TextureScope& operator=(const TextureScope&) = delete;

private:
  ImDrawList& list_;
  bool pushed_;
};

// Strokes with geometric anti-aliasing for the guard's life: ImGui's texture-based thick lines
// take their edges from the font atlas, which another texture would replace.
class GeometricLines {
public:
  explicit GeometricLines(ImDrawList& list) : list_(list), flags_(list.Flags) {
    list_.Flags &= ~ImDrawListFlags_AntiAliasedLinesUseTex;
  }
  ~GeometricLines() { list_.Flags = flags_; }
  GeometricLines(const GeometricLines&) = delete;
  GeometricLines& operator=(const GeometricLines&) = delete;

private:
  ImDrawList& list_;
  ImDrawListFlags flags_;
};

} // namespace

namespace {

struct CutVertex {
  ImVec2 pos, uv;
  ImVec4 col;
};

CutVertex lerp(const CutVertex& a, const CutVertex& b, float t) {
  const auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {{mix(a.pos.x, b.pos.x), mix(a.pos.y, b.pos.y)},
          {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)},
          {mix(a.col.x, b.col.x), mix(a.col.y, b.col.y), mix(a.col.z, b.col.z), mix(a.col.w, b.col.w)}};
}

} // namespace

void ShapeDrawer::cut(std::initializer_list<ScreenRect> keep, const std::function<void(ShapeDrawer&)>& draw) {
  if (!scratch_ || nested_) {
    for (const ScreenRect& r : keep) {
      pushClip(r);
      draw(*this);
      popClip();
    }
    return;
  }
  ImDrawList& scratch = fresh(scratch_->list);
  // Made there with crisp edges too, which make their boxes in the other scratch list.
  ShapeDrawer into(scratch, solid_, scratch_, crisp_);
  into.nested_ = true;
  draw(into);
  keepParts(scratch, keep);
}

ImDrawList& ShapeDrawer::fresh(ImDrawList& scratch) const {
  scratch._Data = list_._Data;
  scratch._ResetForNewFrame();
  scratch.Flags = list_.Flags;
  scratch.PushClipRectFullScreen();
  return scratch;
}

void ShapeDrawer::keepParts(const ImDrawList& scratch, std::initializer_list<ScreenRect> keep) {
  std::vector<Scratch::Triangle>& triangles = scratch_->triangles;
  triangles.clear();
  for (const ImDrawCmd& cmd : scratch.CmdBuffer)
    for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
      Scratch::Triangle t{{}, {FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
      for (int k = 0; k < 3; ++k) {
        t.at[k] = static_cast<int>(cmd.VtxOffset + scratch.IdxBuffer[cmd.IdxOffset + i + k]);
        t.min = ImMin(t.min, scratch.VtxBuffer[t.at[k]].pos),
        t.max = ImMax(t.max, scratch.VtxBuffer[t.at[k]].pos);
      }
      triangles.push_back(t);
    }
  // What is kept: triangles wholly inside share their vertices as they did; cut ones get new corners.
  std::vector<ImDrawVert>& vertices = scratch_->vertices;
  std::vector<int>& indices = scratch_->indices;
  std::vector<int>& kept = scratch_->kept;
  vertices.clear(), indices.clear();
  kept.assign(static_cast<std::size_t>(scratch.VtxBuffer.Size), -1);
  for (const ScreenRect& r : keep) {
    const ImVec2 lo = im(r.min()), hi = im(r.max());
    for (const Scratch::Triangle& t : triangles) {
      if (t.max.x <= lo.x || t.min.x >= hi.x || t.max.y <= lo.y || t.min.y >= hi.y) continue;
      if (t.min.x >= lo.x && t.max.x <= hi.x && t.min.y >= lo.y && t.max.y <= hi.y) {
        for (const int from : t.at) {
          int& to = kept[static_cast<std::size_t>(from)];
          if (to < 0) {
            to = static_cast<int>(vertices.size());
            vertices.push_back(scratch.VtxBuffer[from]);
          }
          indices.push_back(to);
        }
        continue;
      }
      const auto corner = [&](int k) {
        const ImDrawVert& v = scratch.VtxBuffer[t.at[k]];
        return CutVertex{v.pos, v.uv, ImGui::ColorConvertU32ToFloat4(v.col)};
      };
      const auto p = RectCut<CutVertex>::of(corner(0), corner(1), corner(2), lo, hi, lerp);
      if (p.n < 3) continue;
      const int first = static_cast<int>(vertices.size());
      for (int k = 0; k < p.n; ++k)
        vertices.push_back({p.v[k].pos, p.v[k].uv, ImGui::ColorConvertFloat4ToU32(p.v[k].col)});
      for (int k = 1; k + 1 < p.n; ++k) {
        indices.push_back(first);
        indices.push_back(first + k);
        indices.push_back(first + k + 1);
      }
    }
  }
  if (indices.empty()) return;
  const TextureScope texture(list_, solid_);
  list_.PrimReserve(static_cast<int>(indices.size()), static_cast<int>(vertices.size()));
  // After reserving: a reserve may start a new command with its own vertex offset.
  const unsigned base = list_._VtxCurrentIdx;
  for (const ImDrawVert& v : vertices) list_.PrimWriteVtx(v.pos, v.uv, v.col);
  for (const int i : indices) list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + static_cast<unsigned>(i)));
}

void ShapeDrawer::box(const ScreenRect& r, ImU32 c, float rounding, ImDrawFlags corners) {
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  rounding = std::min(rounding, std::min(r.width, r.height) * 0.5f);
  const TextureScope texture(list_, solid_);
  if (crisp_ && scratch_ && rounding > 0.0f && (list_.Flags & ImDrawListFlags_AntiAliasedFill) &&
      crispBox(r, c, rounding, corners))
    return;
  list_.AddRectFilled(im(r.min()), im(r.max()), c, rounding, rounding > 0.0f ? corners : ImDrawFlags_None);
}

bool ShapeDrawer::crispBox(const ScreenRect& r, ImU32 c, float rounding, ImDrawFlags corners) {
  // A soft edge on a whole pixel line is no edge at all: the pixels it crosses are wholly in or
  // out. So a box on whole pixels keeps ImGui's soft edges only in its corners, and the cross
  // between them is three plain rectangles: the same pixels with no long thin fringe triangles,
  // which a software rasteriser shades by the block.
  const auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
  if (!whole(r.x) || !whole(r.y) || !whole(r.max().x) || !whole(r.max().y)) return false;
  const float left = std::ceil(r.x + rounding) + 1.0f, right = std::floor(r.max().x - rounding) - 1.0f;
  const float top = std::ceil(r.y + rounding) + 1.0f, bottom = std::floor(r.max().y - rounding) - 1.0f;
  if (right <= left || bottom <= top) return false;
  ImDrawList& made = fresh(scratch_->crisp);
  made.AddRectFilled(im(r.min()), im(r.max()), c, rounding, corners);
  keepParts(made, {{-kFar, -kFar, kFar + left, kFar + top},
                   {right, -kFar, kFar, kFar + top},
                   {-kFar, bottom, kFar + left, kFar},
                   {right, bottom, kFar, kFar}});
  list_.AddRectFilled({left, r.y}, {right, r.max().y}, c);
  list_.AddRectFilled({r.x, top}, {left, bottom}, c);
  list_.AddRectFilled({right, top}, {r.max().x, bottom}, c);
  return true;
}

void ShapeDrawer::frame(const ScreenRect& r, ImU32 c, float rounding, float thickness) {
  if (r.width <= 0.0f || r.height <= 0.0f || thickness <= 0.0f) return;
  // Inset by half the line so that the border stays inside the rectangle.
  const float h = thickness * 0.5f;
  const ScreenRect in{r.x + h, r.y + h, r.width - thickness, r.height - thickness};
  if (in.width <= 0.0f || in.height <= 0.0f) return;
  rounding = std::max(0.0f, std::min(rounding - h, std::min(in.width, in.height) * 0.5f));
  // Outlines stay on the atlas: its thick lines have their own look, and they cover little.
  list_.AddRect(im(in.min()), im(in.max()), c, rounding, ImDrawFlags_RoundCornersAll, thickness);
}

void ShapeDrawer::image(const ScreenRect& r, const ShapeTexture& tex, ImU32 c, float rounding) {
  if (!tex.id) return box(r, c, rounding);
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  rounding = std::min(rounding, std::min(r.width, r.height) * 0.5f);
  list_.AddImageRounded(tex.id, im(r.min()), im(r.max()), im(tex.uvMin), im(tex.uvMax), c, rounding);
}

void ShapeDrawer::mapTexture(int firstVertex, const ScreenRect& bounds, const ShapeTexture& tex) {
  ImGui::ShadeVertsLinearUV(&list_, firstVertex, list_.VtxBuffer.Size, im(bounds.min()), im(bounds.max()),
                            im(tex.uvMin), im(tex.uvMax), true);
}

// Where a ray from the centre of `r` at angle `a` leaves the box.
static Vec2 edgePoint(const ScreenRect& r, float a) {
  const Vec2 d{std::cos(a), std::sin(a)};
  const Vec2 half = r.size() * 0.5f;
  const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
  const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
  return r.centre() + d * std::min(tx, ty);
}

void ShapeDrawer::radialBox(const ScreenRect& r, float from, float sweep, ImU32 c, const ShapeTexture& tex) {
  if (r.width <= 0.0f || r.height <= 0.0f || sweep == 0.0f || !std::isfinite(sweep)) return;
  sweep = std::clamp(sweep, -kTau, kTau);
  const float lo = sweep > 0.0f ? from : from + sweep;
  const float hi = lo + std::abs(sweep);

  // The boundary is straight between corners, so the sweep's ends and the corners inside it are all
  // the fan needs.
  std::vector<float> angles{lo};
  const float h = r.height * 0.5f, w = r.width * 0.5f;
  const float cornerAngles[] = {std::atan2(-h, w), std::atan2(h, w), std::atan2(h, -w), std::atan2(-h, -w)};
  for (float corner : cornerAngles) {
    // Every turn of the corner that falls strictly inside (lo, hi).
    float a = corner + kTau * std::ceil((lo - corner) / kTau);
    if (a <= lo) a += kTau;
    for (; a < hi; a += kTau) angles.push_back(a);
  }
  angles.push_back(hi);
  std::sort(angles.begin(), angles.end());

  const int points = static_cast<int>(angles.size());
  const int triangles = points - 1;
  const ImVec2 white = list_._Data->TexUvWhitePixel;
  const TextureScope texture(list_, textureFor(tex));
  const int firstVertex = list_.VtxBuffer.Size;
  list_.PrimReserve(triangles * 3, points + 1);
  // After reserving: a reserve may start a new command with its own vertex offset.
  const auto base = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
  list_.PrimWriteVtx(im(r.centre()), white, c);
  for (float a : angles) list_.PrimWriteVtx(im(edgePoint(r, a)), white, c);
  for (int i = 0; i < triangles; ++i) {
    list_.PrimWriteIdx(base);
    list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
    list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
  }
  if (tex.id) mapTexture(firstVertex, r, tex);
}

void ShapeDrawer::arc(Vec2 centre, float outer, float inner, float from, float sweep, ImU32 c,
                      const ScreenRect& bounds, const ShapeTexture& tex) {
  if (outer <= 0.0f || sweep == 0.0f || !std::isfinite(sweep)) return;
  inner = std::clamp(inner, 0.0f, outer);
  sweep = std::clamp(sweep, -kTau, kTau);
  const float lo = sweep > 0.0f ? from : from + sweep;
  const float span = std::abs(sweep);
  const bool whole = span >= kTau - 1e-4f;
  // A band is one thick stroke along its middle radius; a pie is the band that reaches the centre.
  const float thickness = outer - inner;
  const float middle = inner + thickness * 0.5f;
  const int segments = std::max(2, static_cast<int>(std::ceil(span / kTau * 96.0f)));
  const TextureScope texture(list_, textureFor(tex));
  const int firstVertex = list_.VtxBuffer.Size;
  {
    // Texture-based thick lines would also draw a pixel wider on each side.
    const GeometricLines lines(list_);
    if (whole && inner <= 0.0f) {
      list_.AddCircleFilled(im(centre), outer, c, 96);
    } else if (whole) {
      list_.AddCircle(im(centre), middle, c, 96, thickness);
    } else {
      list_.PathArcTo(im(centre), middle, lo, lo + span, segments);
      list_.PathStroke(c, ImDrawFlags_None, thickness);
    }
  }
  if (tex.id) mapTexture(firstVertex, bounds, tex);
}

} // namespace dr
