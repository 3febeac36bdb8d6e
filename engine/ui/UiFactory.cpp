/*
 * Builds UI objects for scene code. Apart from canvas, the builders go through child, which
 * creates the object under its parent and gives it a UiRect, and then add their element and return
 * it. Button and toggle also call text to hang a label below the new object.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiRect.h"

namespace dr {

SceneObject& UiFactory::child(SceneObject& parent, std::string name, const UiPlacement& placement) {
  SceneObject& o = parent.engine().createObject(std::move(name), &parent);
  o.add<UiRect>(placement);
  return o;
}

Canvas& UiFactory::canvas(Engine& engine, std::string name, int sortOrder) {
  // Created without a parent or a UiRect, so the canvas object is a root that can be passed as
  // parent to the other builders.
  return engine.createObject(std::move(name)).add<Canvas>(sortOrder);
}

UiPanel& UiFactory::panel(SceneObject& parent, std::string name, const UiPlacement& placement) {
  return child(parent, std::move(name), placement).add<UiPanel>();
}

UiText& UiFactory::text(SceneObject& parent, std::string name, const UiPlacement& placement, std::string text,
                        float size) {
  return child(parent, std::move(name), placement).add<UiText>(std::move(text), size);
}

UiImage& UiFactory::image(SceneObject& parent, std::string name, const UiPlacement& placement, Vec4 colour) {
  return child(parent, std::move(name), placement).add<UiImage>(colour);
}

UiButton& UiFactory::button(SceneObject& parent, std::string name, const UiPlacement& placement,
                            std::string label, float labelSize) {
  SceneObject& o = child(parent, std::move(name), placement);
  UiButton& b = o.add<UiButton>();
  // An empty label creates no child at all, so code looking for "label" below such a button finds
  // nothing.
  if (!label.empty()) text(o, "label", UiPlacement::stretch(), std::move(label), labelSize);
  return b;
}

UiSlider& UiFactory::slider(SceneObject& parent, std::string name, const UiPlacement& placement,
                            float minValue, float maxValue, float value) {
  return child(parent, std::move(name), placement).add<UiSlider>(minValue, maxValue, value);
}

UiToggle& UiFactory::toggle(SceneObject& parent, std::string name, const UiPlacement& placement,
                            std::string label, bool on) {
  SceneObject& o = child(parent, std::move(name), placement);
  UiToggle& t = o.add<UiToggle>(on);
  if (!label.empty()) {
    // Right of the square box, which is as tall as the toggle.
    const float side = placement.size.y;
    // Box and label both scale with the placement's height: a toggle 40 high gets a label inset by
    // 40 + 12 = 52 with text size 40 * 0.8 = 32.
    UiText& l =
        text(o, "label", UiPlacement::stretch(side + 12.0f, 0.0f, 0.0f, 0.0f), std::move(label), side * 0.8f);
    l.setAlign(TextAlign::MiddleLeft);
  }
  return t;
}

} // namespace dr
