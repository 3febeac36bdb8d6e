#pragma once
// Filled shapes on an ImGui draw list: rounded boxes, sub-rectangles of images, a radial sweep of a
// box (a fan from the centre cut by the box's edges, so a square's area follows the sweep at each
// eighth), and arcs of discs and rings. Angles are in radians on the screen, 0 along +x and growing
// clockwise (y points down). A texture, when given, is mapped linearly over the bounding rectangle.

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

#include <imgui.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace dr {

struct ShapeTexture {
  ImTextureID id = nullptr; // null: plain colour
  Vec2 uvMin{0.0f, 0.0f};
  Vec2 uvMax{1.0f, 1.0f};
};

class ShapeDrawer {
public:
  // `solid`, when given, is a texture whose every texel is white, sampled texel by texel: plain
  // shapes are drawn with it instead of the font atlas's white pixel, which a software
  // rasteriser samples at a fraction of the cost (no filtering across a large atlas).
  // What cut() works in: the list it draws into first and its buffers, kept between calls so that
  // cutting allocates nothing once they have grown.
  struct Scratch {
    explicit Scratch(const ImDrawListSharedData* data) : list(data), crisp(data) {}
    struct Triangle {
      int at[3];
      ImVec2 min, max;
    };
    ImDrawList list;  // what cut() draws into first
    ImDrawList crisp; // where a box is made before its edges are made crisp
    std::vector<Triangle> triangles;
    std::vector<ImDrawVert> vertices;
    std::vector<int> indices, kept;
  };

  // `scratch`, when given, is what cut() works in. `crisp` (with a scratch): boxes on whole pixels
  // keep soft edges only in their rounded corners, which gives the same pixels.
  explicit ShapeDrawer(ImDrawList& list, ImTextureID solid = nullptr, Scratch* scratch = nullptr,
                       bool crisp = false)
      : list_(list), solid_(solid), scratch_(scratch), crisp_(crisp) {}

  void box(const ScreenRect& r, ImU32 colour, float rounding = 0.0f,
           ImDrawFlags corners = ImDrawFlags_RoundCornersAll);
  void frame(const ScreenRect& r, ImU32 colour, float rounding, float thickness);
  // `r` shows the part of the texture between uvMin and uvMax.
  void image(const ScreenRect& r, const ShapeTexture& tex, ImU32 colour, float rounding = 0.0f);
  // The part of box `r` swept from angle `from` through `sweep` (negative: anticlockwise).
  void radialBox(const ScreenRect& r, float from, float sweep, ImU32 colour, const ShapeTexture& tex = {});
  // A band between radii `inner` and `outer` around `centre` (inner 0: a pie), over the sweep; `bounds`
  // is what a texture is stretched over.
  void arc(Vec2 centre, float outer, float inner, float from, float sweep, ImU32 colour,
           const ScreenRect& bounds, const ShapeTexture& tex = {});

  // Draws the plain shapes `draw` puts on the drawer it is handed, cut to each of `keep` (which
  // should not overlap) in the geometry itself: with whole-pixel edges, the pixels scissor
  // rectangles would keep, but with no new draw command (each costs a software renderer more than
  // the pixels it saves), and the shapes made once. Without a scratch list, through the scissor.
  void cut(std::initializer_list<ScreenRect> keep, const std::function<void(ShapeDrawer&)>& draw);
  // Limits what follows to `r` (intersected with the current clip) until popClip().
  void pushClip(const ScreenRect& r);
  void popClip();

  ImDrawList& list() { return list_; }
  static ImU32 colour(Vec4 c);
  // One colour that, blended once, gives what `top` blended over `under` gives.
  static ImU32 over(ImU32 top, ImU32 under);

private:
  // Maps the vertices written since `firstVertex` onto the texture over `bounds`.
  void mapTexture(int firstVertex, const ScreenRect& bounds, const ShapeTexture& tex);
  // `scratch` cleared for shapes to be made in it like in the list.
  ImDrawList& fresh(ImDrawList& scratch) const;
  // Appends the triangles of `scratch` cut to each of `keep`.
  void keepParts(const ImDrawList& scratch, std::initializer_list<ScreenRect> keep);
  // box() with straight edges on whole pixels drawn without their soft edges; false when r is not
  // on whole pixels or too small.
  bool crispBox(const ScreenRect& r, ImU32 colour, float rounding, ImDrawFlags corners);
  // The texture a shape is drawn with: its own, else the solid one, else the atlas (null).
  ImTextureID textureFor(const ShapeTexture& tex) const { return tex.id ? tex.id : solid_; }

  ImDrawList& list_;
  ImTextureID solid_ = nullptr;
  Scratch* scratch_ = nullptr;
  bool crisp_ = false;
  bool nested_ = false; // drawing for a cut(), into its scratch list
};

} // namespace dr
