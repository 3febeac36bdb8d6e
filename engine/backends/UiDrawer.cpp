#include "engine/backends/UiDrawer.h"

#include "engine/backends/ShapeDrawer.h"
#include "engine/backends/TextDrawer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

#include <algorithm>
#include <cmath>

namespace dr {

static constexpr float kTau = 6.28318530718f;
static constexpr float kQuarter = kTau * 0.25f;

static Vec4 scaled(Vec4 c, float f) {
  return {std::min(c.x * f, 1.0f), std::min(c.y * f, 1.0f), std::min(c.z * f, 1.0f), c.w};
}
static Vec4 towardsWhite(Vec4 c, float t) {
  return {c.x + (1 - c.x) * t, c.y + (1 - c.y) * t, c.z + (1 - c.z) * t, c.w};
}
static Vec4 greyed(Vec4 c) {
  const float l = 0.3f * c.x + 0.59f * c.y + 0.11f * c.z;
  return {l + (c.x - l) * 0.25f, l + (c.y - l) * 0.25f, l + (c.z - l) * 0.25f, c.w * 0.85f};
}
static Vec4 alphaScaled(Vec4 c, float f) { return {c.x, c.y, c.z, c.w * f}; }

// What a button's state does to the graphics on its object.
static Vec4 stateTint(ButtonLook look) {
  switch (look) {
  case ButtonLook::Hovered:
    return {1.1f, 1.1f, 1.1f, 1.0f};
  case ButtonLook::Pressed:
    return {0.8f, 0.8f, 0.8f, 1.0f};
  case ButtonLook::Disabled:
    return {0.6f, 0.6f, 0.6f, 0.8f};
  case ButtonLook::Normal:
    break;
  }
  return Vec4{1.0f};
}

static float buttonLip(const UiButton& b, const ScreenRect& r, float scale) {
  return std::min(b.face().depth * scale, r.height * 0.25f);
}

// How far a button's own and its label's text move: to the centre of the raised face, lower while held.
static float labelShift(const UiLayout& layout, const UiLayoutEntry& e) {
  const UiLayoutEntry* owner = &e;
  if (!e.button && e.depth > 0)
    if (SceneObject* parent = e.object->parent()) owner = layout.entryFor(*parent);
  if (!owner || !owner->button || !owner->button->face().visible) return 0.0f;
  const UiButton& b = *owner->button;
  const float lip = buttonLip(b, owner->rect, owner->scale);
  return (b.held() ? lip * 0.6f : 0.0f) - lip * 0.5f;
}

ImTextureID UiDrawer::resolve(std::uint64_t handle) const {
  if (handle == 0) return nullptr;
  if (resolver_) return resolver_(handle);
  return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(handle));
}

void UiDrawer::drawToBackground() { draw(*ImGui::GetBackgroundDrawList()); }

void UiDrawer::draw(ImDrawList& list) {
  const UiLayout& layout = ui_.layout();
  for (const UiLayoutEntry& e : layout.entries()) drawEntry(list, layout, e);
  ShapeDrawer shapes(list, solid_);
  for (const GuiCommand& c : ui_.painter().commands()) drawCommand(list, shapes, c);
}

void UiDrawer::drawEntry(ImDrawList& list, const UiLayout& layout, const UiLayoutEntry& e) {
  if (cutInGeometry_ && !scratch_) scratch_ = std::make_unique<ShapeDrawer::Scratch>(list._Data);
  ShapeDrawer shapes(list, solid_, cutInGeometry_ ? scratch_.get() : nullptr, crispEdges_);
  Vec4 tint{1.0f};
  if (e.button) {
    tint = stateTint(e.button->look());
    if (e.button->face().visible) drawButton(shapes, e);
  }
  if (e.panel && e.panel->isActiveAndEnabled()) drawPanel(shapes, e, tint);
  if (e.image && e.image->isActiveAndEnabled()) drawImage(shapes, e, tint);
  if (e.slider) drawSlider(shapes, e);
  if (e.toggle) drawToggle(list, shapes, e);
  if (e.text && e.text->isActiveAndEnabled()) {
    ScreenRect r = e.rect;
    r.y += labelShift(layout, e);
    TextDrawer(list, &fonts_, lightOutline_).draw(r, e.text->text(), e.text->style(), e.scale);
  }
}

void UiDrawer::drawButton(ShapeDrawer& shapes, const UiLayoutEntry& e) {
  const UiButton& b = *e.button;
  const ButtonFace& f = b.face();
  const ScreenRect& r = e.rect;
  const float lip = buttonLip(b, r, e.scale);
  const ButtonLook look = b.look();
  const float push = look == ButtonLook::Pressed ? lip * 0.6f : 0.0f;
  const float rounding = f.cornerRadius * e.scale;
  const float border = f.borderWidth * e.scale;

  Vec4 face = f.colour;
  if (look == ButtonLook::Hovered) face = towardsWhite(face, 0.15f);
  if (look == ButtonLook::Pressed) face = scaled(face, 0.9f);
  if (look == ButtonLook::Disabled) face = greyed(face);

  // Drop shadow, the darker lip below the face, the face, a gloss on its upper half, the outline.
  const float shadowDrop = look == ButtonLook::Pressed ? lip * 0.4f : lip * 0.9f;
  const ScreenRect shadow{r.x + lip * 0.2f, r.y + push + shadowDrop, r.width, r.height - push};
  const ScreenRect body{r.x, r.y + push, r.width, r.height - push};
  const ScreenRect top{r.x, r.y + push, r.width, r.height - lip};
  const ImU32 shadowColour = ShapeDrawer::colour(alphaScaled(palette::kShadow, face.w));
  const ImU32 bodyColour = ShapeDrawer::colour(scaled(face, 0.62f));
  if (trimHidden_ && face.w >= 1.0f) {
    // An opaque face hides all of the body but its rims at the corners and below, and the body
    // hides all of the shadow but its right and lower rims: only those are drawn, the same
    // pixels for less work.
    constexpr float kFar = 1e6f;
    const float bodyRound = std::min(rounding, std::min(body.width, body.height) * 0.5f);
    const float topRound = std::min(rounding, std::min(top.width, top.height) * 0.5f);
    const float lowerRim = body.y + body.height - bodyRound;
    const float rightRim = body.x + body.width - bodyRound;
    const auto parts = [&](std::initializer_list<ScreenRect> keep, const ScreenRect& box, ImU32 colour) {
      shapes.cut(keep, [&](ShapeDrawer& s) { s.box(box, colour, rounding); });
    };
    const float bottom = body.y + body.height, faceBottom = top.y + top.height;
    // Between the corners every edge is straight: there a pixel row of soft edge is all that shows.
    const float innerLeft = std::max(body.x, shadow.x) + std::max(bodyRound, topRound) + 1.0f;
    const float innerRight = std::min(body.max().x, shadow.max().x) - std::max(bodyRound, topRound) - 1.0f;
    const float shadowCorner = shadow.y + bodyRound + 1.0f;
    if (!cutInGeometry_ || innerRight <= innerLeft || shadowCorner >= lowerRim) {
      parts({{-kFar, lowerRim, 2 * kFar, kFar}, {rightRim, -kFar, kFar, lowerRim + kFar}}, shadow,
            shadowColour);
      // The upper corners too: the face's soft edge there lies over the body's.
      parts(
          {{-kFar, faceBottom - topRound, 2 * kFar, kFar}, {-kFar, -kFar, 2 * kFar, kFar + top.y + topRound}},
          body, bodyColour);
    } else {
      // Cuts cost no draw command, so the rims are cut to the corners and the edges' strips.
      const float middle = innerRight - innerLeft;
      parts({{-kFar, lowerRim, kFar + innerLeft, kFar},
             {innerLeft, bottom - 1.0f, middle, kFar},
             {innerRight, lowerRim, kFar, kFar},
             {rightRim, -kFar, kFar, kFar + shadowCorner},
             {body.max().x - 1.0f, shadowCorner, kFar, lowerRim - shadowCorner}},
            shadow, shadowColour);
      // The upper corners and edge too: the face's soft edge there lies over the body's.
      const float lower = faceBottom - topRound, upper = top.y + topRound;
      parts({{-kFar, lower, kFar + innerLeft, kFar},
             {innerLeft, faceBottom - 1.0f, middle, kFar},
             {innerRight, lower, kFar, kFar},
             {-kFar, -kFar, kFar + innerLeft, kFar + upper},
             {innerLeft, -kFar, middle, kFar + top.y + 1.0f},
             {innerRight, -kFar, kFar, kFar + upper}},
            body, bodyColour);
    }
  } else {
    shapes.box(shadow, shadowColour, rounding);
    shapes.box(body, bodyColour, rounding);
  }
  const float glossAlpha = look == ButtonLook::Disabled ? 0.08f : 0.24f;
  const ScreenRect gloss{top.x + border, top.y + border, top.width - 2 * border, top.height * 0.45f};
  const ImU32 glossColour = ShapeDrawer::colour({1.0f, 1.0f, 1.0f, glossAlpha * face.w});
  if (!blendOnce_ || face.w < 1.0f ||
      !drawGlossedFace(shapes, top, ShapeDrawer::colour(face), gloss, glossColour, rounding)) {
    shapes.box(top, ShapeDrawer::colour(face), rounding);
    shapes.box(gloss, glossColour, std::max(0.0f, rounding - border), ImDrawFlags_RoundCornersTop);
  }
  shapes.frame(body, ShapeDrawer::colour(alphaScaled(f.borderColour, face.w)), rounding, border);
}

bool UiDrawer::drawGlossedFace(ShapeDrawer& shapes, const ScreenRect& top, ImU32 face,
                               const ScreenRect& gloss, ImU32 glossColour, float rounding) {
  // The face above the gloss's lower edge in the colour the gloss gives it, the rest plain: the two
  // meet on a whole pixel row, so each pixel is blended once but for the row the gloss's soft edge
  // crosses, which gets that share of the gloss over it. The gloss's inset from the sides and top
  // lies under the outline ring.
  const float split = std::floor(gloss.max().y);
  if (split <= top.y || split >= top.max().y) return false;
  constexpr float kFar = 1e6f;
  shapes.cut({{-kFar, -kFar, 2 * kFar, kFar + split}},
             [&](ShapeDrawer& s) { s.box(top, ShapeDrawer::over(glossColour, face), rounding); });
  shapes.cut({{-kFar, split, 2 * kFar, kFar}}, [&](ShapeDrawer& s) { s.box(top, face, rounding); });
  ImVec4 edge = ImGui::ColorConvertU32ToFloat4(glossColour);
  edge.w *= gloss.max().y - split;
  if (edge.w > 0.0f) shapes.box({gloss.x, split, gloss.width, 1.0f}, ImGui::ColorConvertFloat4ToU32(edge));
  return true;
}

void UiDrawer::drawPanel(ShapeDrawer& shapes, const UiLayoutEntry& e, Vec4 tint) {
  const PanelLook& look = e.panel->look();
  const Vec4 c = look.colour * tint;
  if (c.w <= 0.0f) return;
  const ScreenRect& r = e.rect;
  const float rounding = look.cornerRadius * e.scale;
  if (look.shadow) {
    const ScreenRect shadow{r.x, r.y + 6.0f * e.scale, r.width, r.height};
    const Vec4 shade = alphaScaled(palette::kShadow, c.w);
    if (!blendOnce_ || !drawOverShadow(shapes, r, c, shadow, shade, rounding)) {
      shapes.box(shadow, ShapeDrawer::colour(shade), rounding);
      shapes.box(r, ShapeDrawer::colour(c), rounding);
    }
  } else {
    shapes.box(r, ShapeDrawer::colour(c), rounding);
  }
  if (look.borderWidth > 0.0f)
    shapes.frame(r, ShapeDrawer::colour(look.borderColour * tint), rounding, look.borderWidth * e.scale);
}

bool UiDrawer::drawOverShadow(ShapeDrawer& shapes, const ScreenRect& r, Vec4 colour, const ScreenRect& shadow,
                              Vec4 shade, float rounding) {
  // Between the rounded corners the panel and its shadow have straight edges, so there the two
  // are three flat bands: the panel alone, both (one colour, blended once), the shadow alone. The
  // corners keep both layers, cut to columns by the scissor at whole pixels, where the bands meet them.
  const float round = std::min(rounding, std::min(r.width, r.height) * 0.5f);
  const float left = std::ceil(r.x + round + 0.5f);
  const float right = std::floor(r.x + r.width - round - 0.5f);
  const float below = shadow.y - r.y;
  if (right <= left || below < 0.0f || shadow.x != r.x || shadow.width != r.width ||
      shadow.height != r.height)
    return false;
  const ImU32 panel = ShapeDrawer::colour(colour), shadowColour = ShapeDrawer::colour(shade);
  const float bottom = r.y + r.height;
  shapes.box({left, r.y, right - left, below}, panel);
  shapes.box({left, shadow.y, right - left, bottom - shadow.y}, ShapeDrawer::over(panel, shadowColour));
  shapes.box({left, bottom, right - left, below}, shadowColour);
  constexpr float kFar = 1e6f;
  shapes.cut({{-kFar, -kFar, kFar + left, 2 * kFar}, {right, -kFar, kFar, 2 * kFar}}, [&](ShapeDrawer& s) {
    s.box(shadow, shadowColour, rounding);
    s.box(r, panel, rounding);
  });
  return true;
}

static float startAngle(FillOrigin o) {
  switch (o) {
  case FillOrigin::Right:
    return 0.0f;
  case FillOrigin::Bottom:
    return kQuarter;
  case FillOrigin::Left:
    return 2.0f * kQuarter;
  case FillOrigin::Top:
  case FillOrigin::Default:
    break;
  }
  return -kQuarter;
}

void UiDrawer::drawImage(ShapeDrawer& shapes, const UiLayoutEntry& e, Vec4 tint) {
  const UiImage& im = *e.image;
  const Vec4 c = im.colour() * tint;
  const float fill = im.fillAmount();
  const FillMethod method = im.fillMethod();
  if (c.w <= 0.0f || (method != FillMethod::None && fill <= 0.0f)) return;
  const ImU32 col = ShapeDrawer::colour(c);
  const ScreenRect& r = e.rect;
  // Texture v runs up (row 0 of an uploaded image is at v = 1): the rectangle's top samples uvMax.y.
  ShapeTexture tex{resolve(im.texture()), {im.uvMin().x, im.uvMax().y}, {im.uvMax().x, im.uvMin().y}};

  // The filled part of the rectangle for the straight fills, and the matching part of the texture.
  ScreenRect part = r;
  ShapeTexture partTex = tex;
  const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  if (method == FillMethod::Horizontal) {
    const bool fromRight = im.fillOrigin() == FillOrigin::Right;
    part.width = r.width * fill;
    if (fromRight) part.x = r.x + r.width - part.width;
    const float u0 = fromRight ? 1.0f - fill : 0.0f;
    partTex.uvMin.x = lerp(tex.uvMin.x, tex.uvMax.x, u0);
    partTex.uvMax.x = lerp(tex.uvMin.x, tex.uvMax.x, u0 + fill);
  } else if (method == FillMethod::Vertical) {
    const bool fromTop = im.fillOrigin() == FillOrigin::Top;
    part.height = r.height * fill;
    if (!fromTop) part.y = r.y + r.height - part.height;
    const float v0 = fromTop ? 0.0f : 1.0f - fill;
    partTex.uvMin.y = lerp(tex.uvMin.y, tex.uvMax.y, v0);
    partTex.uvMax.y = lerp(tex.uvMin.y, tex.uvMax.y, v0 + fill);
  }
  const float sweep = fill * kTau * (im.clockwise() ? 1.0f : -1.0f);
  const float from = startAngle(im.fillOrigin());

  if (im.shape() == ImageShape::Rectangle) {
    if (method == FillMethod::Radial)
      shapes.radialBox(r, from, sweep, col, tex);
    else
      shapes.image(part, partTex, col, im.cornerRadius() * e.scale);
    return;
  }
  const float outer = std::min(r.width, r.height) * 0.5f;
  const float inner =
      im.shape() == ImageShape::Ring ? std::max(0.0f, outer - im.ringWidth() * e.scale) : 0.0f;
  if (method == FillMethod::Radial) return shapes.arc(r.centre(), outer, inner, from, sweep, col, r, tex);
  // A straight fill of a round shape: the whole shape, cut by the filled part of the rectangle.
  const bool cut = method != FillMethod::None;
  if (cut) shapes.pushClip(part);
  shapes.arc(r.centre(), outer, inner, 0.0f, kTau, col, r, tex);
  if (cut) shapes.popClip();
}

void UiDrawer::drawSlider(ShapeDrawer& shapes, const UiLayoutEntry& e) {
  const UiSlider& s = *e.slider;
  const SliderLook& look = s.look();
  const ScreenRect& r = e.rect;
  const float trackHeight = std::max(2.0f, r.height * 0.42f);
  const ScreenRect track{r.x, r.y + (r.height - trackHeight) * 0.5f, r.width, trackHeight};
  const float rounding = trackHeight * 0.5f;
  const float line = std::max(1.0f, 2.5f * e.scale);
  const float frac = s.fraction();

  shapes.box(track, ShapeDrawer::colour(look.trackColour), rounding);
  const ScreenRect filled{track.x, track.y, track.width * frac, track.height};
  const Vec4 fill = s.interactable() || !look.knob ? look.fillColour : greyed(look.fillColour);
  shapes.box(filled, ShapeDrawer::colour(fill), rounding);
  shapes.box({filled.x, filled.y + line, filled.width, filled.height * 0.35f},
             ShapeDrawer::colour({1.0f, 1.0f, 1.0f, 0.22f}), rounding * 0.5f);
  shapes.frame(track, ShapeDrawer::colour(look.borderColour), rounding, line);
  if (!look.knob) return;

  const float radius = r.height * 0.5f;
  const Vec2 at{r.x + r.width * frac, r.y + r.height * 0.5f};
  const ScreenRect knobBounds{at.x - radius, at.y - radius, radius * 2, radius * 2};
  Vec4 knob = s.dragging() ? towardsWhite(look.knobColour, 0.3f) : look.knobColour;
  if (!s.interactable()) knob = greyed(knob);
  shapes.arc(at + Vec2{0.0f, 3.0f * e.scale}, radius, 0.0f, 0.0f, kTau, ShapeDrawer::colour(palette::kShadow),
             knobBounds);
  shapes.arc(at, radius, 0.0f, 0.0f, kTau, ShapeDrawer::colour(knob), knobBounds);
  shapes.arc(at, radius, radius - line, 0.0f, kTau, ShapeDrawer::colour(look.borderColour), knobBounds);
  shapes.arc(at, radius * 0.35f, 0.0f, 0.0f, kTau, ShapeDrawer::colour(fill), knobBounds);
}

void UiDrawer::drawToggle(ImDrawList& list, ShapeDrawer& shapes, const UiLayoutEntry& e) {
  const UiToggle& t = *e.toggle;
  const ToggleLook& look = t.look();
  const ScreenRect& r = e.rect;
  const float side = std::min(r.width, r.height);
  const ScreenRect box{r.x, r.y + (r.height - side) * 0.5f, side, side};
  const float rounding = side * 0.22f;
  const float line = std::max(1.0f, 3.0f * e.scale);
  const Vec4 face = t.interactable() ? look.boxColour : greyed(look.boxColour);

  shapes.box({box.x, box.y + 3.0f * e.scale, side, side}, ShapeDrawer::colour(palette::kShadow), rounding);
  shapes.box(box, ShapeDrawer::colour(face), rounding);
  shapes.frame(box, ShapeDrawer::colour(look.borderColour), rounding, line);
  if (!t.isOn()) return;
  const ImVec2 tick[3] = {{box.x + side * 0.22f, box.y + side * 0.53f},
                          {box.x + side * 0.42f, box.y + side * 0.73f},
                          {box.x + side * 0.80f, box.y + side * 0.30f}};
  const Vec4 tickColour = t.interactable() ? look.tickColour : greyed(look.tickColour);
  list.AddPolyline(tick, 3, ShapeDrawer::colour(tickColour), ImDrawFlags_None, side * 0.14f);
}

void UiDrawer::drawCommand(ImDrawList& list, ShapeDrawer& shapes, const GuiCommand& c) {
  switch (c.kind) {
  case GuiCommand::Kind::Label:
    TextDrawer(list, &fonts_, lightOutline_).draw(c.rect, c.text, c.style, 1.0f);
    break;
  case GuiCommand::Kind::Texture:
    if (c.tint.w > 0.0f) shapes.image(c.rect, ShapeTexture{resolve(c.texture)}, ShapeDrawer::colour(c.tint));
    break;
  case GuiCommand::Kind::InvisibleButton:
    break;
  }
}

} // namespace dr
