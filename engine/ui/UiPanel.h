#pragma once
// A filled rounded rectangle behind other elements: a window, a HUD plate, a modal backdrop. Sizes in
// reference pixels of the canvas. Catches pointers, so a panel over a button shields it.

#include "engine/ui/UiElement.h"
#include "engine/ui/UiPalette.h"

namespace dr {

struct PanelLook {
  Vec4 colour = palette::kPanelBrown;
  float cornerRadius = 18.0f;
  Vec4 borderColour = palette::kSunOrange;
  float borderWidth = 3.0f; // 0: no border
  bool shadow = true;       // a soft drop shadow below the panel
};

class UiPanel : public UiElement {
public:
  UiPanel() = default;
  explicit UiPanel(Vec4 colour) { look_.colour = colour; }
  std::string_view className() const override { return "UiPanel"; }
  UiKind kind() const override { return UiKind::Panel; }

  const PanelLook& look() const { return look_; }
  PanelLook& look() { return look_; }
  void setColour(Vec4 c) { look_.colour = c; }

private:
  PanelLook look_;
};

} // namespace dr
