// The drawer's ImGui geometry, headless: no window, no GL, just the draw list.

#include "engine/backends/UiDrawer.h"
#include "engine/backends/HeadlessGui.h"
#include "engine/backends/ShapeDrawer.h"
#include "engine/backends/UiDrawArea.h"
#include "engine/backends/UiFontLoader.h"
#include "tests/engine/ui/UiScene.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace dr::test {
namespace {

struct Triangle {
  ImDrawVert v[3];
  ImTextureID texture;
  ImVec4 clip;
};

// The font atlas as the GL backend samples it (bilinear, clamped), for the picture a draw list makes.
struct Atlas {
  int width = 0, height = 0;
  const unsigned char* rgba = nullptr; // owned by the gui's atlas

  Vec4 texel(int x, int y) const {
    x = std::clamp(x, 0, width - 1), y = std::clamp(y, 0, height - 1);
    const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Vec4{p[0], p[1], p[2], p[3]} / 255.0f;
  }
  Vec4 sample(ImVec2 uv) const {
    const float x = uv.x * width - 0.5f, y = uv.y * height - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), fx),
                    glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
  }
};

// Every triangle the UI put in the draw list, with helpers that look at one colour at a time.
struct Geometry {
  std::vector<Triangle> triangles;
  Atlas atlas;
  double blendedArea = 0.0; // UiDrawArea of the list
  int commands = 0;         // draw commands with triangles

  // The colour at `p` after every triangle is blended over `background` in order, as the GL
  // backend does (scissor, vertex colour times texture, source-alpha blending). Textures other than
  // the atlas count as white.
  Vec3 pictureAt(Vec2 p, Vec3 background) const {
    Vec3 c = background;
    for (const Triangle& t : triangles) {
      if (p.x < t.clip.x || p.y < t.clip.y || p.x >= t.clip.z || p.y >= t.clip.w) continue;
      const ImVec2 a = t.v[0].pos, b = t.v[1].pos, d = t.v[2].pos;
      const float area = (b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y);
      if (area == 0.0f) continue;
      const float w1 = ((p.x - a.x) * (d.y - a.y) - (d.x - a.x) * (p.y - a.y)) / area;
      const float w2 = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / area;
      const float w0 = 1.0f - w1 - w2;
      if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
      const auto vec = [](ImU32 u) {
        const ImVec4 f = ImGui::ColorConvertU32ToFloat4(u);
        return Vec4{f.x, f.y, f.z, f.w};
      };
      Vec4 src = vec(t.v[0].col) * w0 + vec(t.v[1].col) * w1 + vec(t.v[2].col) * w2;
      if (!t.texture) {
        const ImVec2 uv{t.v[0].uv.x * w0 + t.v[1].uv.x * w1 + t.v[2].uv.x * w2,
                        t.v[0].uv.y * w0 + t.v[1].uv.y * w1 + t.v[2].uv.y * w2};
        src *= atlas.sample(uv);
      }
      c = Vec3(src) * src.w + c * (1.0f - src.w);
    }
    return c;
  }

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
        t.clip = cmd.ClipRect;
        g.triangles.push_back(t);
      }
    g.blendedArea = UiDrawArea::of(list);
    for (const ImDrawCmd& cmd : list.CmdBuffer) g.commands += cmd.ElemCount > 0;
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    fonts.GetTexDataAsRGBA32(&pixels, &g.atlas.width, &g.atlas.height);
    g.atlas.rgba = pixels;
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
    // On whole pixels a soft edge changes no pixel, so the straight edges are crisp and the solid
    // colour reaches the rectangle's edges (ImGui's own soft fill keeps it half a pixel inside).
    expectRect(g.bounds(kMarkerU32), expected, 0.01f, std::to_string(window.x));
    // Rounded corners cut a little off the full area, no more.
    const float full = expected.width * expected.height;
    EXPECT_LT(g.area(kMarkerU32), full);
    EXPECT_GT(g.area(kMarkerU32), full * 0.95f);
  }
}

// The largest difference of any colour channel between the pictures `a` and `b` make at the pixels
// of `area` (sampled a hair off their centres, so no sample sits on an edge), over a dark and a light
// background.
float largestDifference(const Geometry& a, const Geometry& b, const ScreenRect& area) {
  float most = 0.0f;
  for (float y = std::floor(area.y) + 0.501f; y < area.max().y; y += 1.0f)
    for (float x = std::floor(area.x) + 0.503f; x < area.max().x; x += 1.0f)
      for (const Vec3 background : {Vec3{0.05f, 0.1f, 0.2f}, Vec3{0.9f, 0.8f, 0.6f}}) {
        const Vec3 d = glm::abs(a.pictureAt({x, y}, background) - b.pictureAt({x, y}, background));
        most = std::max({most, d.x, d.y, d.z});
      }
  return most;
}

ScreenRect grown(const ScreenRect& r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

TEST(UiDrawer, APanelAndItsShadowAreBlendedOnceWhereTheyOverlapWithTheSamePicture) {
  struct Case {
    Vec2 window;
    Vec4 colour;
    float cornerRadius;
  };
  const Case cases[] = {
      {{1280, 720}, {0.10f, 0.05f, 0.02f, 0.72f}, 18}, // a HUD plate over the road
      {{1280, 720}, {0.17f, 0.09f, 0.04f, 1.0f}, 18},
      {{1920, 1080}, {0.10f, 0.05f, 0.02f, 0.72f}, 18},
      {{1280, 720}, {0.10f, 0.05f, 0.02f, 0.5f}, 0},
  };
  for (const Case& c : cases) {
    DrawScene s;
    UiPanel& p =
        UiFactory::panel(s.root(), "healthBarHud", UiPlacement::at(anchor::kTopCentre, {0, 8}, {440, 84}));
    p.look().colour = c.colour;
    p.look().cornerRadius = c.cornerRadius;
    p.look().borderWidth = 0.0f;
    s.ui.setWindowSize(c.window);
    const ScreenRect r = *s.ui.rectOf("healthBarHud");
    const float scale = c.window.y / 720.0f, drop = 6.0f * scale, round = c.cornerRadius * scale;
    s.drawer.setBlendOnce(false);
    const Geometry layered = s.draw();
    s.drawer.setBlendOnce(true);
    const Geometry once = s.draw();
    const std::string what = std::to_string(int(c.window.x)) + " alpha " + std::to_string(c.colour.w);
    EXPECT_LE(largestDifference(layered, once, grown({r.x, r.y, r.width, r.height + drop}, 3)), 2.5f / 255)
        << what;
    // Each layer alone covers the panel's area; where the straight edges meet, both go at once.
    const float panel = r.width * r.height, overlap = (r.width - 2 * round) * (r.height - drop);
    EXPECT_NEAR(layered.blendedArea, 2 * panel, panel * 0.02f) << what;
    EXPECT_NEAR(once.blendedArea, 2 * panel - overlap, panel * 0.03f) << what;
  }
}

// The pixels of `area` (their centres) where the pictures of `a` and `b` differ by more than
// `tolerance` in any channel, over a mid-grey background, and the largest difference.
struct Differences {
  std::vector<Vec2> pixels;
  float most = 0.0f;
};
Differences differences(const Geometry& a, const Geometry& b, const ScreenRect& area, float tolerance) {
  Differences out;
  for (float y = std::floor(area.y) + 0.501f; y < area.max().y; y += 1.0f)
    for (float x = std::floor(area.x) + 0.503f; x < area.max().x; x += 1.0f) {
      const Vec3 d = glm::abs(a.pictureAt({x, y}, Vec3{0.3f}) - b.pictureAt({x, y}, Vec3{0.3f}));
      const float most = std::max({d.x, d.y, d.z});
      out.most = std::max(out.most, most);
      if (most > tolerance) out.pixels.push_back({x, y});
    }
  return out;
}

TEST(UiDrawer, AnOpaqueButtonFaceCarriesItsGlossInOneLayerWithTheSamePicture) {
  struct Case {
    Vec2 window;
    Vec2 size;
    bool held;
  };
  const Case cases[] = {{{1280, 720}, {150, 110}, false},
                        {{1280, 720}, {150, 110}, true},
                        {{1920, 1080}, {96, 96}, false},
                        {{1366, 768}, {360, 84}, false}};
  for (const Case& c : cases) {
    DrawScene s;
    UiFactory::button(s.root(), "fireBtn", UiPlacement::at(anchor::kTopLeft, {100, 100}, c.size));
    s.ui.setWindowSize(c.window);
    if (c.held) {
      ASSERT_TRUE(s.ui.press("fireBtn"));
    }
    const ScreenRect r = *s.ui.rectOf("fireBtn");
    const float scale = c.window.y / 720.0f;
    s.drawer.setBlendOnce(false);
    const Geometry layered = s.draw();
    s.drawer.setBlendOnce(true);
    const Geometry once = s.draw();
    const std::string what = std::to_string(int(c.window.x)) + (c.held ? " held" : "");
    // The picture is the same but on the outline ring, whose soft edges now show the gloss a pixel
    // further out: a shade there at most.
    const float lip = std::min(7.0f * scale, r.height * 0.25f), push = c.held ? lip * 0.6f : 0.0f;
    const ScreenRect body{r.x, r.y + push, r.width, r.height - push};
    const float ring = 3.0f * scale + 1.0f, corner = 20.0f * scale + 1.0f;
    const Differences d = differences(layered, once, grown(r, 4), 3.0f / 255);
    EXPECT_LE(d.most, 0.16f) << what;
    for (const Vec2 p : d.pixels) {
      const Vec2 in = glm::min(p - body.min(), body.max() - p);
      const bool onRing = std::min(in.x, in.y) < ring || (in.x < corner && in.y < corner);
      EXPECT_TRUE(onRing) << what << ": " << p.x << "," << p.y;
    }
    // The gloss no longer lies over the face.
    const float gloss = (r.width - 6 * scale) * (r.height - lip) * 0.45f;
    EXPECT_NEAR(layered.blendedArea - once.blendedArea, gloss, gloss * 0.1f) << what;
  }
  // A see-through (disabled) face keeps both layers.
  DrawScene s;
  UiButton& b =
      UiFactory::button(s.root(), "fireBtn", UiPlacement::at(anchor::kTopLeft, {100, 100}, {150, 110}));
  b.setInteractable(false);
  s.drawer.setBlendOnce(false);
  const double layered = s.draw().blendedArea;
  s.drawer.setBlendOnce(true);
  EXPECT_DOUBLE_EQ(s.draw().blendedArea, layered);
}

TEST(UiDrawer, ShapesCutInTheGeometryShowWhatTheScissorShowedInOneCommand) {
  for (const Vec2 window : {Vec2{1280, 720}, Vec2{1366, 768}}) {
    DrawScene s;
    UiFactory::button(s.root(), "fireBtn", UiPlacement::at(anchor::kTopLeft, {100, 100}, {150, 110}));
    UiFactory::button(s.root(), "leftBtn", UiPlacement::at(anchor::kTopLeft, {100, 300}, {150, 110}));
    UiPanel& p =
        UiFactory::panel(s.root(), "timerBG", UiPlacement::at(anchor::kTopLeft, {400, 100}, {210, 70}));
    p.look().colour = {0.10f, 0.05f, 0.02f, 0.72f};
    s.ui.setWindowSize(window);
    ASSERT_TRUE(s.ui.press("leftBtn")); // sunk by a fraction of a pixel
    s.drawer.setCutInGeometry(false);
    const Geometry scissored = s.draw();
    s.drawer.setCutInGeometry(true);
    const Geometry cut = s.draw();
    const std::string what = std::to_string(int(window.x));
    for (const char* name : {"fireBtn", "leftBtn"})
      EXPECT_LE(largestDifference(scissored, cut, grown(*s.ui.rectOf(name), 4)), 1.5f / 255) << what << name;
    EXPECT_LE(largestDifference(scissored, cut, grown(*s.ui.rectOf("timerBG"), 10)), 1.5f / 255) << what;
    // Free of draw commands, the buttons' rims are cut to their corners and edge strips.
    const ScreenRect button = *s.ui.rectOf("fireBtn");
    EXPECT_LT(cut.blendedArea, scissored.blendedArea - 2 * 0.25f * button.width * button.height) << what;
    // The plain shapes on the solid texture and the outlines on the atlas.
    EXPECT_GE(scissored.commands, 10) << what;
    EXPECT_LE(cut.commands, 6) << what;
  }
}

TEST(UiDrawer, BoxesOnWholePixelsKeepSoftEdgesOnlyInTheirCornersWithTheSamePicture) {
  struct Case {
    Vec2 window;
    bool crisp; // whole pixels: crisp; else ImGui's soft edges all round
  };
  for (const Case c : {Case{{1280, 720}, true}, Case{{1920, 1080}, true}, Case{{1366, 768}, false}}) {
    DrawScene s;
    UiFactory::button(s.root(), "fireBtn", UiPlacement::at(anchor::kTopLeft, {100, 100}, {150, 110}));
    UiPanel& p =
        UiFactory::panel(s.root(), "timerBG", UiPlacement::at(anchor::kTopLeft, {400, 100}, {210, 70}));
    p.look().colour = {0.10f, 0.05f, 0.02f, 0.72f};
    p.look().borderWidth = 0.0f;
    s.ui.setWindowSize(c.window);
    s.drawer.setCrispEdges(false);
    const Geometry soft = s.draw();
    s.drawer.setCrispEdges(true);
    const Geometry crisp = s.draw();
    const std::string what = std::to_string(int(c.window.x));
    const ScreenRect panel = *s.ui.rectOf("timerBG");
    EXPECT_LE(largestDifference(soft, crisp, grown(*s.ui.rectOf("fireBtn"), 4)), 1.5f / 255) << what;
    EXPECT_LE(largestDifference(soft, crisp, grown(panel, 10)), 1.5f / 255) << what;
    // The panel and its shadow have soft edges (triangles reaching a transparent corner) only in
    // their rounded corners: none runs along a straight edge further than a corner reaches.
    const float corner = (18.0f + 6.0f) * c.window.y / 720.0f + 2.0f; // the shadow's, 6 lower, too
    std::size_t alongEdges = 0;
    for (const Triangle& t : crisp.triangles) {
      const auto transparent = [](const ImDrawVert& v) { return (v.col & IM_COL32_A_MASK) == 0; };
      if (!transparent(t.v[0]) && !transparent(t.v[1]) && !transparent(t.v[2])) continue;
      Vec2 lo{1e9f}, hi{-1e9f};
      for (const ImDrawVert& v : t.v)
        lo = glm::min(lo, Vec2{v.pos.x, v.pos.y}), hi = glm::max(hi, Vec2{v.pos.x, v.pos.y});
      const ScreenRect around =
          grown({panel.x, panel.y, panel.width, panel.height + 6.0f * c.window.y / 720.0f}, 2);
      if (!around.contains(lo) || !around.contains(hi)) continue; // the button's shadow is off whole pixels
      alongEdges += std::max(hi.x - lo.x, hi.y - lo.y) > corner;
    }
    if (c.crisp)
      EXPECT_EQ(alongEdges, 0u) << what;
    else
      EXPECT_GT(alongEdges, 0u) << what;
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
  // The face's upper part carries the gloss.
  const ImU32 glossed = ShapeDrawer::over(ShapeDrawer::colour({1.0f, 1.0f, 1.0f, 0.24f}), kMarkerU32);
  const Geometry normal = s.draw();
  const float normalTop = normal.bounds(glossed).y;
  EXPECT_NEAR(normalTop, 100.0f, 0.01f); // the crisp top edge on a whole pixel
  EXPECT_GT(normal.bounds(kMarkerU32).y, normalTop + 30.0f);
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
