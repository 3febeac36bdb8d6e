#pragma once
// The layout of one UI object: a placement inside the parent's rectangle (see UiPlacement). An object
// under a canvas without a UiRect fills its parent, and the canvas object itself always covers the
// whole window, so a UiRect on it is ignored.

#include "engine/core/Component.h"
#include "engine/ui/UiPlacement.h"

namespace dr {

class UiRect : public Component {
public:
  UiRect() = default;
  explicit UiRect(const UiPlacement& placement) : placement_(placement) {}
  std::string_view className() const override { return "UiRect"; }
  void inspect(Inspector& in) override;

  const UiPlacement& placement() const { return placement_; }
  UiPlacement& placement() { return placement_; }
  UiRect& setPlacement(const UiPlacement& p) {
    placement_ = p;
    return *this;
  }
  UiRect& setPosition(Vec2 referencePixels) {
    placement_.position = referencePixels;
    return *this;
  }
  UiRect& setSize(Vec2 referencePixels) {
    placement_.size = referencePixels;
    return *this;
  }

private:
  UiPlacement placement_;
};

} // namespace dr
