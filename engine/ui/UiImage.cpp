/*
 * Holds an image's texture, uv range and fill settings.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace dr {

// NaN needs its own test, as std::clamp would hand it back unchanged.
static float clampFill(float f) { return std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

void UiImage::inspect(Inspector& in) { in.field("fillAmount", &fill_); }

void UiImage::setTexture(std::uint64_t texture, Vec2 uvMin, Vec2 uvMax) {
  texture_ = texture;
  uvMin_ = uvMin;
  uvMax_ = uvMax;
}

// Clamped again on reading, since inspect hands out fill_ itself, bypassing setFillAmount.
float UiImage::fillAmount() const { return clampFill(fill_); }

void UiImage::setFillAmount(float amount) { fill_ = clampFill(amount); }

void UiImage::setFillMethod(FillMethod m, FillOrigin origin, bool clockwise) {
  fillMethod_ = m;
  fillOrigin_ = origin;
  clockwise_ = clockwise;
}

} // namespace dr
