#pragma once
// Shorthands for scene builders: each makes a child object of `parent` named `name`, with a UiRect at
// `placement` and one UI element in the default look, and returns the element. Labels of buttons and
// toggles are child objects named "label".

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiPlacement.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

#include <string>

namespace dr {

class Engine;
class SceneObject;

class UiFactory {
public:
  // A root object carrying a Canvas.
  static Canvas& canvas(Engine& engine, std::string name, int sortOrder = 0);
  static UiPanel& panel(SceneObject& parent, std::string name, const UiPlacement& placement);
  static UiText& text(SceneObject& parent, std::string name, const UiPlacement& placement, std::string text,
                      float size = 32.0f);
  static UiImage& image(SceneObject& parent, std::string name, const UiPlacement& placement, Vec4 colour);
  // A button whose label (empty: none) fills it.
  static UiButton& button(SceneObject& parent, std::string name, const UiPlacement& placement,
                          std::string label = {}, float labelSize = 34.0f);
  static UiSlider& slider(SceneObject& parent, std::string name, const UiPlacement& placement, float minValue,
                          float maxValue, float value);
  // A toggle whose label (empty: none) sits right of its box.
  static UiToggle& toggle(SceneObject& parent, std::string name, const UiPlacement& placement,
                          std::string label, bool on = false);

private:
  static SceneObject& child(SceneObject& parent, std::string name, const UiPlacement& placement);
};

} // namespace dr
