#pragma once
// The UI of one moment, laid out: every visible object under the enabled root canvases with its
// rectangle in window pixels (top-left origin), back to front. Canvases go by sort order; within one,
// an object comes before its children and earlier siblings before later ones, so later means on top.
// Entries point into the scene; a layout is valid until the hierarchy changes, so it is rebuilt
// whenever it is needed (it is cheap).

#include "engine/ui/ScreenRect.h"

#include <unordered_map>
#include <vector>

namespace dr {

class Canvas;
class SceneObject;
class UiButton;
class UiElement;
class UiImage;
class UiPanel;
class UiSlider;
class UiText;
class UiToggle;

struct UiLayoutEntry {
  SceneObject* object = nullptr;
  const Canvas* canvas = nullptr; // the root canvas it is drawn with
  ScreenRect rect;
  float scale = 1.0f; // window pixels per reference pixel
  int depth = 0;      // 0 for the canvas object
  UiPanel* panel = nullptr;
  UiText* text = nullptr;
  UiImage* image = nullptr;
  UiButton* button = nullptr;
  UiSlider* slider = nullptr;
  UiToggle* toggle = nullptr;

  // The button, slider or toggle on this object (the first found in that order), or null.
  UiElement* control() const;
  // Whether a pointer over the rectangle stops at this entry.
  bool catchesPointer() const;
};

class UiLayout {
public:
  // Lays out the root canvases among `canvases` (nested, disabled and inactive ones are skipped) for a
  // window of `windowSize` pixels, each canvas's scale multiplied by `uiScale`.
  void build(const std::vector<Canvas*>& canvases, Vec2 windowSize, float uiScale = 1.0f);

  const std::vector<UiLayoutEntry>& entries() const { return entries_; }
  const UiLayoutEntry* entryFor(const SceneObject& object) const;

  // The topmost entry under `point` (window pixels, top-left origin) that catches pointers, or null.
  const UiLayoutEntry* topmostAt(Vec2 point) const;
  // The entry that answers a pointer landing on `hit`: the nearest entry at or above it in the same
  // canvas that carries a control, or null when it only blocks.
  const UiLayoutEntry* receiverFor(const UiLayoutEntry& hit) const;

private:
  void visit(SceneObject& object, const ScreenRect& parentRect, const Canvas& root, float scale, int depth);

  std::vector<UiLayoutEntry> entries_;
  std::unordered_map<const SceneObject*, std::size_t> index_;
};

} // namespace dr
