// The blended area of a draw list: triangles cut by their scissor rectangles, overlaps counted.

#include "engine/backends/UiDrawArea.h"
#include "engine/backends/HeadlessGui.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace dr::test {
namespace {

TEST(UiDrawArea, CountsWhatTheScissorLetsThroughAsOftenAsItIsDrawn) {
  struct Case {
    const char* what;
    ImVec4 box;  // x0, y0, x1, y1
    ImVec4 clip; // pushed around the box; the display is 800x600
    double area;
  };
  const Case cases[] = {
      {"inside", {100, 100, 300, 150}, {0, 0, 800, 600}, 200 * 50},
      {"cut on two sides", {100, 100, 300, 150}, {200, 120, 800, 600}, 100 * 30},
      {"off the display", {700, 500, 900, 700}, {0, 0, 800, 600}, 100 * 100},
      {"outside the scissor", {100, 100, 300, 150}, {400, 0, 800, 600}, 0},
  };
  HeadlessGui gui(false);
  for (const Case& c : cases) {
    gui.beginFrame({800, 600});
    ImDrawList& list = gui.backgroundList();
    list.PushClipRect({c.clip.x, c.clip.y}, {c.clip.z, c.clip.w}, true);
    list.AddRectFilled({c.box.x, c.box.y}, {c.box.z, c.box.w}, IM_COL32(255, 0, 0, 128));
    list.PopClipRect();
    const int half = list.IdxBuffer.Size;
    // The same box again, over the first.
    list.PushClipRect({c.clip.x, c.clip.y}, {c.clip.z, c.clip.w}, true);
    list.AddRectFilled({c.box.x, c.box.y}, {c.box.z, c.box.w}, IM_COL32(0, 255, 0, 128));
    list.PopClipRect();
    EXPECT_NEAR(UiDrawArea::of(list, 0, half), c.area, 1e-3) << c.what;
    EXPECT_NEAR(UiDrawArea::of(list, half), c.area, 1e-3) << c.what;
    EXPECT_NEAR(UiDrawArea::of(*gui.endFrame()), 2 * c.area, 1e-3) << c.what;
  }
}

TEST(UiDrawArea, CutsATriangleAcrossTheScissorCorner) {
  HeadlessGui gui(false);
  gui.beginFrame({800, 600});
  ImDrawList& list = gui.backgroundList();
  list.Flags &= ~ImDrawListFlags_AntiAliasedFill; // no fringe: the triangles alone
  // Right triangle with legs of 200 along x and y; the scissor keeps x < 100 and y < 100 of it,
  // which the hypotenuse does not reach: the whole 100x100 square.
  list.PushClipRect({0, 0}, {100, 100}, true);
  list.AddTriangleFilled({0, 0}, {200, 0}, {0, 200}, IM_COL32_WHITE);
  list.PopClipRect();
  // Legs of 150: the hypotenuse cuts the square's corner off (a 50x50 right triangle).
  list.PushClipRect({300, 0}, {400, 100}, true);
  list.AddTriangleFilled({300, 0}, {450, 0}, {300, 150}, IM_COL32_WHITE);
  list.PopClipRect();
  EXPECT_NEAR(UiDrawArea::of(*gui.endFrame()), 100 * 100 + 100 * 100 - 50 * 50 / 2.0, 1e-2);
}

} // namespace
} // namespace dr::test
