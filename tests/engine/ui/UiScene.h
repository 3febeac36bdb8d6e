#pragma once
// An engine with a UiSystem and one canvas, and small builders for the UI tests.

#include "engine/core/Engine.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

#include <string>
#include <vector>

namespace dr::test {

struct UiScene {
  Engine engine;
  UiSystem ui{engine};
  Canvas* canvas = nullptr;

  UiScene() { canvas = &UiFactory::canvas(engine, "hud"); }
  SceneObject& root() { return canvas->object(); }

  // A button that appends "<name>.click" / ".press" / ".release" to `log`.
  UiButton& loggedButton(SceneObject& parent, const std::string& name, const UiPlacement& where) {
    UiButton& b = UiFactory::button(parent, name, where, name);
    b.whenClicked([this, name] { log.push_back(name + ".click"); });
    b.whenPressed([this, name] { log.push_back(name + ".press"); });
    b.whenReleased([this, name] { log.push_back(name + ".release"); });
    return b;
  }

  // Pointer positions in the input layer's convention: window pixels from the bottom-left corner.
  Vec2 fromBottomLeft(Vec2 topLeftPoint) const {
    return {topLeftPoint.x, ui.windowSize().y - topLeftPoint.y};
  }
  void tap(Vec2 topLeftPoint, int pointer = 0) {
    ui.pointerDown(pointer, fromBottomLeft(topLeftPoint));
    ui.pointerUp(pointer, fromBottomLeft(topLeftPoint));
    engine.runFrame();
  }

  std::vector<std::string> log;
};

} // namespace dr::test
