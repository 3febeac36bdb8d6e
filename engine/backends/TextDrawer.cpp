/*
 * Picks a face, breaks the text into measured lines, shrinks it on request towards the rectangle's
 * size, then queues the glyph copies on the draw list. Size, face and lines depend on each other,
 * so draw() picks the face and breaks the lines again whenever it lowers the size. Lines hold
 * views into the caller's text and own no characters, so that text must outlive them.
 */
#include "engine/backends/TextDrawer.h"

#include "engine/backends/ShapeDrawer.h"
#include "engine/backends/UiFontSet.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace dr {

ImFont* TextDrawer::fontFor(bool bold, float pixels) const {
  ImFont* f = fonts_ ? fonts_->pick(bold, pixels) : nullptr;
  return f ? f : list_._Data->Font;
}

// The outer loop takes one piece between '\n's per pass and the inner one wraps it. Empty pieces
// still yield a line: "a\n" gives "a" and "", and an empty text gives one empty line, so the
// result is empty only without a font or a positive size.
std::vector<TextDrawer::Line> TextDrawer::lines(std::string_view text, bool bold, float pixels,
                                                float wrapWidth) const {
  std::vector<Line> out;
  ImFont* font = fontFor(bold, pixels);
  if (!font || pixels <= 0.0f) return out;
  const char* p = text.data();
  const char* end = text.data() + text.size();
  while (true) {
    const char* lineEnd = std::find(p, end, '\n');
    const char* s = p;
    do {
      const char* cut = lineEnd;
      if (wrapWidth > 0.0f) {
        cut = font->CalcWordWrapPositionA(pixels / font->FontSize, s, lineEnd, wrapWidth);
        if (cut <= s) cut = std::min(lineEnd, s + 1); // one glyph wider than the box: still progress
      }
      const float width = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, s, cut).x;
      out.push_back({std::string_view(s, static_cast<std::size_t>(cut - s)), width});
      s = cut;
      while (wrapWidth > 0.0f && s < lineEnd && *s == ' ') ++s; // a wrapped line starts at its word
    } while (s < lineEnd);
    if (lineEnd == end) break;
    p = lineEnd + 1;
  }
  return out;
}

void TextDrawer::draw(const ScreenRect& rect, std::string_view text, const TextStyle& style, float scale) {
  float pixels = style.size * scale;
  // The negated comparison turns away a NaN size too.
  if (text.empty() || !(pixels >= 1.0f) || style.colour.w <= 0.0f) return;
  ImFont* font = fontFor(style.bold, pixels);
  if (!font) return;
  const bool fakeBold = style.bold && !(fonts_ && fonts_->hasBold());
  std::vector<Line> ls = lines(text, style.bold, pixels, style.wrap ? rect.width : 0.0f);
  if (style.shrinkToFit) {
    // The outline and a faked bold reach past the glyphs; leave room for them on both sides.
    const float reach =
        2.0f * std::max(1.0f, std::round(style.outlineWidth * scale)) + (fakeBold ? 2.0f : 0.0f);
    const float smallest = pixels * 0.5f;
    for (int tries = 0; tries < 8 && pixels > smallest; ++tries) {
      float widest = 0.0f;
      for (const Line& l : ls) widest = std::max(widest, l.width);
      // With a rectangle 202 wide, a reach of 2, a widest line of 250 and height to spare, fit is
      // 0.8 and 40 pixels become 32. The size stops at half its start, even if the text still
      // overflows.
      const float fit = std::min((rect.width - reach) / std::max(widest, 1.0f),
                                 (rect.height - reach) / (pixels * static_cast<float>(ls.size())));
      if (fit >= 1.0f) break;
      // Widths do not shrink quite in proportion (the face baked nearest may change): step a little more.
      pixels = std::max(smallest, pixels * std::min(fit, 0.97f));
      font = fontFor(style.bold, pixels);
      ls = lines(text, style.bold, pixels, style.wrap ? rect.width : 0.0f);
    }
  }
  const float lineHeight = pixels;
  const float blockHeight = lineHeight * static_cast<float>(ls.size());
  const float top = rect.y + (rect.height - blockHeight) * verticalFactor(style.align);

  const ImU32 fill = ShapeDrawer::colour(style.colour);
  Vec4 outline = style.outlineColour;
  // The outline fades along with the text.
  outline.w *= style.colour.w;
  const ImU32 edge = ShapeDrawer::colour(outline);
  // Whole pixels: ImGui floors glyph positions, so fractional offsets would ring one side thicker.
  const float ow = std::max(1.0f, std::round(style.outlineWidth * scale));
  // Keeps the diagonal copies about as far out as the straight ones: for ow 3 the step is 2 each
  // way, some 2.8 pixels.
  const float diagonal = std::max(1.0f, std::round(ow * 0.7071f));
  const float boldShift = std::max(1.0f, std::round(pixels / 28.0f));

  for (std::size_t i = 0; i < ls.size(); ++i) {
    const Line& line = ls[i];
    // A blank line draws nothing but keeps its height, since y comes from the index.
    if (line.text.empty()) continue;
    const float x = std::round(rect.x + (rect.width - line.width) * horizontalFactor(style.align));
    const float y = std::round(top + lineHeight * static_cast<float>(i));
    const char* b = line.text.data();
    const char* e = b + line.text.size();
    const auto put = [&](float dx, float dy, ImU32 c) {
      list_.AddText(font, pixels, ImVec2(x + dx, y + dy), c, b, e);
      if (fakeBold) list_.AddText(font, pixels, ImVec2(x + dx + boldShift, y + dy), c, b, e);
    };
    if (style.outline && outline.w > 0.0f) {
      const float d = diagonal;
      // The diagonals come first because the light outline stops after four entries.
      const float offsets[8][2] = {{-d, -d}, {d, -d}, {-d, d}, {d, d}, {-ow, 0}, {ow, 0}, {0, -ow}, {0, ow}};
      for (int k = 0; k < (lightOutline_ ? 4 : 8); ++k) put(offsets[k][0], offsets[k][1], edge);
    }
    put(0.0f, 0.0f, fill);
  }
}

} // namespace dr
