// The drawer's ImGui geometry, headless: no window, no GL, just the draw list.

#include "engine/backends/UiDrawer.h"
#include "engine/backends/HeadlessGui.h"
#include "engine/backends/ShapeDrawer.h"
#include "engine/backends/UiFontLoader.h"
#include "tests/engine/ui/UiScene.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace dr::test {
namespace {

struct Triangle {
  ImDrawVert v[3];
  ImTextureID texture;
};

// Every triangle the UI put in the draw list, with helpers that look at one colour at a time.
struct Geometry {
  std::vector<Triangle> triangles;

  static bool solid(const Triangle& t, ImU32 c) {
    return t.v[0].col == c && t.v[1].col == c && t.v[2].col == c;
  }
  float area(ImU32 c) const {
    float sum = 0.0f;
    for (const Triangle& t : triangles) {
      if (!solid(t, c)) continue;
      const ImVec2 a = t.v[0].pos, b = t.v[1].pos, d = t.v[2].pos;
      sum += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
  }
  // Bounds of the vertices of exactly colour `c` (anti-aliasing fringes fade to transparent, so they
  // are left out). Empty (width < 0) when there are none.
  ScreenRect bounds(ImU32 c) const {
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const Triangle& t : triangles)
      for (const ImDrawVert& v : t.v)
        if (v.col == c) {
          lo = glm::min(lo, Vec2{v.pos.x, v.pos.y});
          hi = glm::max(hi, Vec2{v.pos.x, v.pos.y});
        }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  std::size_t count(ImU32 c) const {
    std::size_t n = 0;
    for (const Triangle& t : triangles) n += solid(t, c);
    return n;
  }
};

struct DrawScene : UiScene {
  HeadlessGui gui;
  UiDrawer drawer{ui};

  DrawScene() { drawer.setFonts(gui.fonts()); }

  Geometry draw() {
    gui.beginFrame(ui.windowSize());
    ImDrawList& list = gui.backgroundList();
    drawer.draw(list);
    Geometry g;
    for (const ImDrawCmd& cmd : list.CmdBuffer)
      for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
        Triangle t{};
        for (int k = 0; k < 3; ++k)
          t.v[k] = list.VtxBuffer[cmd.VtxOffset + list.IdxBuffer[cmd.IdxOffset + i + k]];
        t.texture = cmd.TextureId;
        g.triangles.push_back(t);
      }
    gui.endFrame();
    return g;
  }
};

const Vec4 kMarker{0.2f, 0.4f, 0.6f, 1.0f}; // a colour nothing else uses
const ImU32 kMarkerU32 = ShapeDrawer::colour(kMarker);

void expectRect(const ScreenRect& a, const ScreenRect& e, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, e.x, tolerance) << what;
  EXPECT_NEAR(a.y, e.y, tolerance) << what;
  EXPECT_NEAR(a.width, e.width, tolerance) << what;
  EXPECT_NEAR(a.height, e.height, tolerance) << what;
}

TEST(UiDrawer, APanelCoversItsLaidOutRectangleAtBothSizes) {
  for (auto [window, expected] : {std::pair{Vec2{1280, 720}, ScreenRect{1060, 620, 200, 80}},
                                  std::pair{Vec2{1920, 1080}, ScreenRect{1590, 930, 300, 120}}}) {
    DrawScene s;
    UiPanel& p =
        UiFactory::panel(s.root(), "plate", UiPlacement::at(anchor::kBottomRight, {-20, -20}, {200, 80}));
    p.look().colour = kMarker;
    p.look().shadow = false;
    p.look().borderWidth = 0.0f;
    s.ui.setWindowSize(window);
    const Geometry g = s.draw();
    // Anti-aliased fills keep their solid core half a pixel inside the edge.
    const ScreenRect core{expected.x + 0.5f, expected.y + 0.5f, expected.width - 1, expected.height - 1};
    expectRect(g.bounds(kMarkerU32), core, 0.01f, std::to_string(window.x));
    // Rounded corners cut a little off the full area, no more.
    const float full = expected.width * expected.height;
    EXPECT_LT(g.area(kMarkerU32), full);
    EXPECT_GT(g.area(kMarkerU32), full * 0.95f);
  }
}

TEST(UiDrawer, StraightFillsDrawTheFilledPartOnly) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float fill;
    ScreenRect expected; // image at (100, 200), 200×40
  };
  const Case cases[] = {
      {FillMethod::None, FillOrigin::Default, 0.5f, {100, 200, 200, 40}},
      {FillMethod::Horizontal, FillOrigin::Default, 0.5f, {100, 200, 100, 40}},
      {FillMethod::Horizontal, FillOrigin::Right, 0.5f, {200, 200, 100, 40}},
      {FillMethod::Horizontal, FillOrigin::Default, 1.7f, {100, 200, 200, 40}},
      {FillMethod::Vertical, FillOrigin::Default, 0.25f, {100, 230, 200, 10}},
      {FillMethod::Vertical, FillOrigin::Top, 0.25f, {100, 200, 200, 10}},
  };
  for (const Case& c : cases) {
    DrawScene s;
    UiImage& bar =
        UiFactory::image(s.root(), "bar", UiPlacement::at(anchor::kTopLeft, {100, 200}, {200, 40}), kMarker);
    bar.setFillMethod(c.method, c.origin);
    bar.setFillAmount(c.fill);
    const Geometry g = s.draw();
    const std::string what = std::to_string(static_cast<int>(c.method)) + " fill " + std::to_string(c.fill);
    expectRect(g.bounds(kMarkerU32), c.expected, 0.01f, what);
    EXPECT_NEAR(g.area(kMarkerU32), c.expected.width * c.expected.height, 0.5f) << what;
  }
  DrawScene empty;
  UiImage& bar = UiFactory::image(empty.root(), "bar", UiPlacement::stretch(), kMarker);
  bar.setFillMethod(FillMethod::Horizontal);
  bar.setFillAmount(-0.5f);
  EXPECT_EQ(empty.draw().count(kMarkerU32), 0u);
}

TEST(UiDrawer, RadialFillSweepsTheSquareFromTheTop) {
  // A 100×100 square centred at (640, 360). The sweep is an angle, so the covered area equals the fill
  // at every eighth of a turn and runs below it in between (tan θ / 8 for the first eighth).
  struct Case {
    float fill;
    float area;
  };
  const Case cases[] = {{0.125f, 1250}, {0.25f, 2500}, {0.5f, 5000},
                        {0.75f, 7500},  {1.0f, 10000}, {0.1f, 10000 * std::tan(0.2f * 3.14159265f) / 8}};
  for (const Case& c : cases) {
    DrawScene s;
    UiImage& ring = UiFactory::image(s.root(), "reviveRing",
                                     UiPlacement::at(anchor::kCentre, {0, 0}, {100, 100}), kMarker);
    ring.setFillMethod(FillMethod::Radial);
    ring.setFillAmount(c.fill);
    EXPECT_NEAR(s.draw().area(kMarkerU32), c.area, 0.5f) << c.fill;
  }
  // A quarter clockwise from the top is the top-right quarter; anticlockwise, the top-left.
  for (bool clockwise : {true, false}) {
    DrawScene s;
    UiImage& ring = UiFactory::image(s.root(), "reviveRing",
                                     UiPlacement::at(anchor::kCentre, {0, 0}, {100, 100}), kMarker);
    ring.setFillMethod(FillMethod::Radial, FillOrigin::Top, clockwise);
    ring.setFillAmount(0.25f);
    const ScreenRect b = s.draw().bounds(kMarkerU32);
    expectRect(b, clockwise ? ScreenRect{640, 310, 50, 50} : ScreenRect{590, 310, 50, 50}, 0.01f,
               clockwise ? "clockwise" : "anticlockwise");
  }
}

TEST(UiDrawer, RoundRingsSweepTheirBand) {
  DrawScene s;
  UiImage& ring =
      UiFactory::image(s.root(), "ring", UiPlacement::at(anchor::kCentre, {0, 0}, {200, 200}), kMarker);
  ring.setShape(ImageShape::Ring);
  ring.setRingWidth(20.0f);
  ring.setFillMethod(FillMethod::Radial);
  // Half a ring clockwise from the top: the right half of the band between radii 80 and 100.
  ring.setFillAmount(0.5f);
  const Geometry g = s.draw();
  const ScreenRect b = g.bounds(kMarkerU32);
  // Anti-aliasing fades the outermost and innermost half pixel; the solid core is what is counted.
  // The square ends lean by half a segment's turn, hence the looser bounds along x.
  EXPECT_NEAR(b.x, 640.0f, 0.5f);
  EXPECT_NEAR(b.width, 99.5f, 0.5f);
  EXPECT_NEAR(b.height, 199.0f, 0.1f);
  const float halfCore = 3.14159265f * (99.5f * 99.5f - 80.5f * 80.5f) / 2;
  EXPECT_NEAR(g.area(kMarkerU32), halfCore, halfCore * 0.01f);
}

TEST(UiDrawer, TextsSitWhereTheirAlignmentSays) {
  struct Case {
    TextAlign align;
    float hx, vy; // expected horizontal and vertical placement of the glyphs: 0 start, 0.5 centre, 1 end
  };
  const Case cases[] = {{TextAlign::TopLeft, 0, 0},
                        {TextAlign::MiddleCentre, 0.5f, 0.5f},
                        {TextAlign::BottomRight, 1, 1},
                        {TextAlign::TopRight, 1, 0}};
  const ScreenRect box{100, 100, 600, 200};
  for (const Case& c : cases) {
    DrawScene s;
    UiText& t = UiFactory::text(s.root(), "distanceText",
                                UiPlacement::at(anchor::kTopLeft, {100, 100}, {600, 200}), "1234 m", 40);
    t.style().outline = false;
    t.setColour(kMarker);
    t.setAlign(c.align);
    const ScreenRect g = s.draw().bounds(kMarkerU32);
    ASSERT_GT(g.width, 60.0f);
    ASSERT_GT(g.height, 20.0f);
    const float freeX = box.width - g.width, freeY = box.height - g.height;
    // Glyph bounds sit inside the line box, so allow a fraction of the size either way.
    EXPECT_NEAR(g.x - box.x, freeX * c.hx, 6.0f) << static_cast<int>(c.align);
    EXPECT_NEAR(g.y - box.y, freeY * c.vy, 12.0f) << static_cast<int>(c.align);
  }
}

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
         inner.max().y <= outer.max().y;
}

TEST(UiDrawer, TextThatShrinksToFitStaysInsideItsRectangleAtEverySize) {
  // Too long for one line at full size; wrapped, too tall for two.
  const std::string line = "LEVEL 17: Hold 120 km/h for 40 seconds";
  const std::string sentence = line + " and then some more";
  for (const Vec2 window :
       {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{800, 600}, Vec2{2560, 1080}, Vec2{640, 360}})
    for (const bool wrap : {false, true}) {
      DrawScene s;
      s.ui.setWindowSize(window);
      UiText& t = UiFactory::text(s.root(), "notice", UiPlacement::at(anchor::kCentre, {0, 0}, {500, 80}),
                                  wrap ? sentence : line, 36);
      t.setColour(kMarker);
      t.style().wrap = wrap;
      const ScreenRect box = *s.ui.rectOf("notice");
      EXPECT_FALSE(inside(s.draw().bounds(kMarkerU32), box)) << "too long to fit without shrinking";
      t.style().shrinkToFit = true;
      const ScreenRect glyphs = s.draw().bounds(kMarkerU32);
      const std::string what = std::to_string(int(window.x)) + (wrap ? " wrapped" : "");
      EXPECT_TRUE(inside(glyphs, box)) << what << ": glyphs " << glyphs.x << "," << glyphs.y << " "
                                       << glyphs.width << "x" << glyphs.height;
      EXPECT_GT(glyphs.width, box.width * 0.6f) << what << ": no smaller than it has to be";
    }
}

TEST(UiDrawer, OutlinedTextsAreRingedInTheOutlineColour) {
  DrawScene s;
  UiText& t = UiFactory::text(s.root(), "score", UiPlacement::stretch(), "500", 40);
  t.setColour(kMarker);
  const Vec4 edge{0.9f, 0.1f, 0.1f, 1.0f};
  t.style().outlineColour = edge;
  t.style().outlineWidth = 2.0f;
  s.ui.setWindowSize({1920, 1080}); // scale 1.5: the outline is 3 px
  const Geometry g = s.draw();
  const ScreenRect fill = g.bounds(kMarkerU32);
  const ScreenRect ring = g.bounds(ShapeDrawer::colour(edge));
  EXPECT_NEAR(fill.x - ring.x, 3.0f, 0.01f);
  EXPECT_NEAR(ring.max().x - fill.max().x, 3.0f, 0.01f);
  EXPECT_NEAR(ring.max().y - fill.max().y, 3.0f, 0.01f);
}

TEST(UiDrawer, AHeldButtonFaceSinksAndADisabledOneGoesGrey) {
  DrawScene s;
  UiButton& b =
      UiFactory::button(s.root(), "pauseBtn", UiPlacement::at(anchor::kTopLeft, {100, 100}, {200, 80}));
  b.face().colour = kMarker;
  const float normalTop = s.draw().bounds(kMarkerU32).y;
  EXPECT_NEAR(normalTop, 100.5f, 0.01f); // the solid core of an anti-aliased fill
  ASSERT_TRUE(s.ui.press("pauseBtn"));
  const Geometry held = s.draw();
  EXPECT_EQ(held.count(kMarkerU32), 0u); // a held face is darker
  EXPECT_GT(held.bounds(ShapeDrawer::colour({0.18f, 0.36f, 0.54f, 1.0f})).y, normalTop + 2.0f);
  ASSERT_TRUE(s.ui.release("pauseBtn"));
  b.setInteractable(false);
  EXPECT_EQ(s.draw().count(kMarkerU32), 0u);
  b.setInteractable(true);
  EXPECT_GT(s.draw().count(kMarkerU32), 0u);
}

TEST(UiDrawer, TexturesGoThroughTheResolver) {
  DrawScene s;
  UiImage& icon =
      UiFactory::image(s.root(), "icon", UiPlacement::at(anchor::kTopLeft, {0, 0}, {64, 64}), kMarker);
  icon.setTexture(7, {0.5f, 0.0f}, {1.0f, 0.5f});
  const auto fake = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(0xbeef));
  s.drawer.setTextureResolver([&](std::uint64_t h) { return h == 7 ? fake : nullptr; });
  Geometry g = s.draw();
  ASSERT_GT(g.count(kMarkerU32), 0u);
  for (const Triangle& t : g.triangles) {
    if (!Geometry::solid(t, kMarkerU32)) continue;
    EXPECT_EQ(t.texture, fake);
    for (const ImDrawVert& v : t.v) {
      EXPECT_GE(v.uv.x, 0.5f);
      EXPECT_LE(v.uv.y, 0.5f + 1e-6f);
    }
  }
  // The top of the picture (v = 1 in texture coordinates) is the top of the rectangle.
  icon.setTexture(7);
  g = s.draw();
  float topV = -1.0f, bottomV = -1.0f, topY = 1e9f, bottomY = -1e9f;
  for (const Triangle& t : g.triangles)
    for (const ImDrawVert& v : t.v) {
      if (!Geometry::solid(t, kMarkerU32)) continue;
      if (v.pos.y < topY) topY = v.pos.y, topV = v.uv.y;
      if (v.pos.y > bottomY) bottomY = v.pos.y, bottomV = v.uv.y;
    }
  EXPECT_GT(topV, bottomV);
  // A handle the resolver does not know draws the colour alone.
  icon.setTexture(8);
  g = s.draw();
  ASSERT_GT(g.count(kMarkerU32), 0u);
  for (const Triangle& t : g.triangles) EXPECT_NE(t.texture, fake);
}

TEST(UiDrawer, TheImmediatePassIsDrawnOverTheCanvases) {
  DrawScene s;
  UiPanel& p = UiFactory::panel(s.root(), "panel", UiPlacement::stretch());
  p.look().colour = kMarker;
  s.ui.setWindowSize({800, 600});
  const Vec4 tint{0.88f, 0.51f, 0.05f, 0.3f};
  s.ui.painter().beginFrame(s.ui.windowSize());
  s.ui.painter().tint(tint);
  const Geometry g = s.draw();
  const ImU32 t = ShapeDrawer::colour(tint);
  expectRect(g.bounds(t), {0, 0, 800, 600}, 0.01f, "tint");
  ASSERT_FALSE(g.triangles.empty());
  EXPECT_TRUE(Geometry::solid(g.triangles.back(), t));
}

TEST(UiFonts, TheBakeNearestAboveTheSizeIsPicked) {
  // Stand-in pointers: pick() only compares sizes.
  auto* a = reinterpret_cast<ImFont*>(0x10);
  auto* b = reinterpret_cast<ImFont*>(0x20);
  auto* c = reinterpret_cast<ImFont*>(0x30);
  UiFontSet set;
  set.regular = {{a, 20}, {b, 40}};
  set.bold = {{c, 80}};
  EXPECT_EQ(set.pick(false, 12), a);
  EXPECT_EQ(set.pick(false, 30), b);
  EXPECT_EQ(set.pick(false, 200), b);
  EXPECT_EQ(set.pick(true, 12), c);
  set.bold.clear();
  EXPECT_EQ(set.pick(true, 12), a); // no bold face: the regular one
  EXPECT_EQ(UiFontSet{}.pick(true, 12), nullptr);
}

TEST(UiFonts, FilesThatAreNotFontsAreNotHandedToImGui) {
  const std::string junk = (std::filesystem::temp_directory_path() / "dr_ui_not_a_font.ttf").string();
  std::ofstream(junk) << "hello";
  EXPECT_FALSE(UiFontLoader::usableFontFile(junk));
  EXPECT_FALSE(UiFontLoader::usableFontFile("/nonexistent/font.ttf"));
  std::filesystem::remove(junk);
}

TEST(UiFonts, DrawingWorksWithImGuisBuiltInFontToo) {
  UiScene s;
  HeadlessGui gui(false);
  UiDrawer drawer(s.ui);
  UiText& t = UiFactory::text(s.root(), "t", UiPlacement::stretch(), "GO", 40);
  t.setColour(kMarker);
  gui.beginFrame(s.ui.windowSize());
  drawer.draw(gui.backgroundList());
  int marked = 0;
  for (const ImDrawVert& v : gui.backgroundList().VtxBuffer) marked += v.col == kMarkerU32;
  gui.endFrame();
  EXPECT_GT(marked, 0);
}

} // namespace
} // namespace dr::test
