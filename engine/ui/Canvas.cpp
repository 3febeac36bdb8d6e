/*
 * Computes the canvas's scale factor and reports its enabling and disabling to the UiSystem, if
 * there is one.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace dr {

void Canvas::inspect(Inspector& in) { in.field("sortOrder", &sortOrder_); }

bool Canvas::setReferenceSize(Vec2 size) {
  // The negated comparison also refuses NaN. scaleFor divides by this size, so zero must not get
  // in.
  if (!(size.x > 0.0f && size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) return false;
  referenceSize_ = size;
  return true;
}

float Canvas::scaleFor(Vec2 windowSize) const {
  if (!(windowSize.x > 0.0f && windowSize.y > 0.0f)) return 1.0f;
  const float sx = windowSize.x / referenceSize_.x;
  const float sy = windowSize.y / referenceSize_.y;
  switch (scaling_) {
  case CanvasScaling::MatchWidth:
    return sx;
  case CanvasScaling::MatchHeight:
    return sy;
  case CanvasScaling::FitInside:
    break;
  }
  // FitInside ends up here: the smaller ratio keeps both axes within the window.
  return std::min(sx, sy);
}

bool Canvas::nested() const {
  // Starts at the parent, so a canvas does not count itself.
  for (const SceneObject* o = object().parent(); o; o = o->parent())
    if (o->get<Canvas>()) return true;
  return false;
}

void Canvas::onEnable() {
  if (UiSystem* ui = engine().services().ui) ui->canvasEnabled(*this);
}

void Canvas::onDisable() {
  if (UiSystem* ui = engine().services().ui) ui->canvasDisabled(*this);
}

} // namespace dr
