#pragma once
// The root of a UI tree. Elements below it are laid out in reference pixels (1280×720 unless changed)
// and scaled to the window by one factor, the largest that keeps the whole reference area visible
// (FitInside): at 1920×1080 the factor is 1.5, at 800×600 it is 0.625 and the canvas gains height.
// Anchors still follow the real window edges, so corner-anchored elements stay in their corners.
//
// Canvases draw in ascending sort order; among equal orders the one switched on first is drawn
// first (below). A Canvas below another Canvas is part of the outer tree; disabling it hides its
// subtree. Canvases announce themselves to the engine's UiSystem (Services::ui) when enabled, so that
// system must be in place before UI is built.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace dr {

enum class CanvasScaling {
  FitInside,   // min(window / reference) on both axes
  MatchWidth,  // window width / reference width
  MatchHeight, // window height / reference height
};

class Canvas : public Component {
public:
  explicit Canvas(int sortOrder = 0) : sortOrder_(sortOrder) {}
  std::string_view className() const override { return "Canvas"; }
  void inspect(Inspector& in) override;

  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  // Reference resolution in reference pixels; non-positive sizes are refused (the old one stays).
  Vec2 referenceSize() const { return referenceSize_; }
  bool setReferenceSize(Vec2 size);
  CanvasScaling scaling() const { return scaling_; }
  void setScaling(CanvasScaling s) { scaling_ = s; }

  // Window pixels per reference pixel for a window of `windowSize` pixels (1 for a degenerate window).
  float scaleFor(Vec2 windowSize) const;

  // True when a Canvas sits on some ancestor object: this one is then drawn as part of that tree.
  bool nested() const;

  // Order of first registration with the UiSystem; 0 before.
  std::uint64_t serial() const { return serial_; }
  void setSerial(std::uint64_t s) { serial_ = s; }

protected:
  void onEnable() override;
  void onDisable() override;

private:
  int sortOrder_ = 0;
  Vec2 referenceSize_{1280.0f, 720.0f};
  CanvasScaling scaling_ = CanvasScaling::FitInside;
  std::uint64_t serial_ = 0;
};

} // namespace dr
