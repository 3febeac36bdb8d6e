#pragma once
// Draws the UI with Dear ImGui draw lists: the laid-out canvases back to front, then the
// immediate-mode record of the last frame on top. It needs an ImGui frame (a context with the font
// atlas built, between ImGui::NewFrame() and ImGui::Render()) but no renderer backend, so the same
// code runs headless (see HeadlessGui) and tests can read the geometry.
//
// The app, each frame after Engine::runFrame():
//   ui.setWindowSize({w, h});                   // SDL window size, same units as ImGui's DisplaySize
//   ImGui_ImplOpenGL3_NewFrame(); ImGui_ImplSDL2_NewFrame(); ImGui::NewFrame();
//   drawer.drawToBackground();                  // behind any ImGui debug windows
//   ImGui::Render(); ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
// with the fonts put into the atlas once, before the first frame:
//   drawer.setFonts(UiFontLoader::addTo(*ImGui::GetIO().Fonts));
// and, when images carry renderer textures, a resolver from the UI's texture handles to what the
// ImGui backend binds (with the OpenGL3 backend, the GL texture name cast to ImTextureID).

#include "engine/backends/ShapeDrawer.h"
#include "engine/backends/UiFontSet.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace dr {

class UiLayout;
class UiSystem;
struct UiLayoutEntry;
struct GuiCommand;

class UiDrawer {
public:
  // Texture handle (never 0) to ImGui texture id; the default passes the number through.
  using TextureResolver = std::function<ImTextureID(std::uint64_t)>;

  explicit UiDrawer(UiSystem& ui) : ui_(ui) {}

  // Fonts for texts; without them the draw list's current font is used (ImGui's default).
  void setFonts(UiFontSet fonts) { fonts_ = std::move(fonts); }
  const UiFontSet& fonts() const { return fonts_; }
  void setTextureResolver(TextureResolver resolver) { resolver_ = std::move(resolver); }
  // A texture that is white in every texel, sampled without filtering, for plain shapes (see
  // ShapeDrawer); null draws them with the font atlas's white pixel.
  void setSolidTexture(ImTextureID solid) { solid_ = solid; }
  // On (the default), what an opaque button face hides is not drawn beneath it.
  void setTrimHidden(bool on) { trimHidden_ = on; }
  // On (the default), layers that lie over each other are blended once, in the colour they make
  // together: a panel and its drop shadow, an opaque button face and its gloss.
  void setBlendOnce(bool on) { blendOnce_ = on; }
  // On (the default), the parts of shapes that show are cut out in the geometry, not by scissor
  // rectangles, so they share one draw command.
  void setCutInGeometry(bool on) { cutInGeometry_ = on; }
  // On (the default, with cuts in geometry), boxes on whole pixels keep soft edges only in their
  // rounded corners: the same pixels from fewer, shorter triangles.
  void setCrispEdges(bool on) { crispEdges_ = on; }
  // On, text outlines are drawn from four copies, not eight (see TextDrawer).
  void setLightOutline(bool on) { lightOutline_ = on; }

  // Lays the UI out for its current window size and appends it to `list`.
  void draw(ImDrawList& list);
  // draw() into ImGui::GetBackgroundDrawList() of the current frame.
  void drawToBackground();

private:
  ImTextureID resolve(std::uint64_t handle) const;
  void drawEntry(ImDrawList& list, const UiLayout& layout, const UiLayoutEntry& e);
  void drawButton(ShapeDrawer& shapes, const UiLayoutEntry& e);
  // An opaque face `top` with its `gloss` in one layer; false, having drawn nothing, when the
  // shapes do not allow it.
  bool drawGlossedFace(ShapeDrawer& shapes, const ScreenRect& top, ImU32 face, const ScreenRect& gloss,
                       ImU32 glossColour, float rounding);
  void drawPanel(ShapeDrawer& shapes, const UiLayoutEntry& e, Vec4 tint);
  // A rounded box over its drop shadow (the same box lower down) with their overlap blended once;
  // false, having drawn nothing, when the shapes do not allow it.
  bool drawOverShadow(ShapeDrawer& shapes, const ScreenRect& r, Vec4 colour, const ScreenRect& shadow,
                      Vec4 shade, float rounding);
  void drawImage(ShapeDrawer& shapes, const UiLayoutEntry& e, Vec4 tint);
  void drawSlider(ShapeDrawer& shapes, const UiLayoutEntry& e);
  void drawToggle(ImDrawList& list, ShapeDrawer& shapes, const UiLayoutEntry& e);
  void drawCommand(ImDrawList& list, ShapeDrawer& shapes, const GuiCommand& c);

  UiSystem& ui_;
  UiFontSet fonts_;
  TextureResolver resolver_;
  ImTextureID solid_ = nullptr;
  bool trimHidden_ = true;
  bool blendOnce_ = true;
  bool cutInGeometry_ = true;
  bool crispEdges_ = true;
  std::unique_ptr<ShapeDrawer::Scratch> scratch_; // what shapes are cut in
  bool lightOutline_ = false;
};

} // namespace dr
