#pragma once
// A coloured shape, optionally textured, that can be shown partly filled: health bars, gauges, the
// ring of a countdown. The texture is an opaque handle the drawer hands to its resolver (0: none, the
// colour alone); uv picks the sprite's part of the texture, in the renderer's texture coordinates
// (v = 0 at the bottom of the picture, so the whole texture shows upright).
//
// Fill amount is kept in 0..1: −0.5 becomes 0, 1.7 becomes 1, NaN becomes 0. Fill methods:
// - Horizontal: grows from the left edge (origin Right: from the right).
// - Vertical: grows from the bottom edge (origin Top: from the top).
// - Radial: sweeps fill × 360° around the centre starting at the top (or the origin given), clockwise
//   unless told otherwise.

#include "engine/ui/UiElement.h"
#include "engine/ui/UiPalette.h"

#include <cstdint>

namespace dr {

enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class FillOrigin { Default, Left, Right, Top, Bottom };
enum class ImageShape {
  Rectangle, // the whole rectangle, corners rounded by cornerRadius
  Disc,      // the largest circle centred in the rectangle
  Ring,      // that circle's outer band, ringWidth thick
};

class UiImage : public UiElement {
public:
  UiImage() = default;
  explicit UiImage(Vec4 colour) : colour_(colour) {}
  std::string_view className() const override { return "UiImage"; }
  UiKind kind() const override { return UiKind::Image; }
  void inspect(Inspector& in) override;

  Vec4 colour() const { return colour_; }
  void setColour(Vec4 c) { colour_ = c; }

  std::uint64_t texture() const { return texture_; }
  // A texture (0 for none) and the part of it to show, in normalised texture coordinates.
  void setTexture(std::uint64_t texture, Vec2 uvMin = {0.0f, 0.0f}, Vec2 uvMax = {1.0f, 1.0f});
  Vec2 uvMin() const { return uvMin_; }
  Vec2 uvMax() const { return uvMax_; }

  float fillAmount() const;
  void setFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m, FillOrigin origin = FillOrigin::Default, bool clockwise = true);
  FillOrigin fillOrigin() const { return fillOrigin_; }
  bool clockwise() const { return clockwise_; }

  ImageShape shape() const { return shape_; }
  void setShape(ImageShape s) { shape_ = s; }
  float cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(float referencePixels) {
    cornerRadius_ = referencePixels > 0.0f ? referencePixels : 0.0f;
  }
  float ringWidth() const { return ringWidth_; }
  void setRingWidth(float referencePixels) { ringWidth_ = referencePixels > 0.0f ? referencePixels : 0.0f; }

private:
  Vec4 colour_ = palette::kWhite;
  std::uint64_t texture_ = 0;
  Vec2 uvMin_{0.0f, 0.0f};
  Vec2 uvMax_{1.0f, 1.0f};
  float fill_ = 1.0f; // written through the inspector too, so read through fillAmount()
  FillMethod fillMethod_ = FillMethod::None;
  FillOrigin fillOrigin_ = FillOrigin::Default;
  bool clockwise_ = true;
  ImageShape shape_ = ImageShape::Rectangle;
  float cornerRadius_ = 0.0f;
  float ringWidth_ = 12.0f;
};

} // namespace dr
