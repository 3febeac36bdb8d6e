/*
 * Flattens the canvas trees into one back-to-front array, with a map from object to array slot,
 * and answers pointer questions from it. build() walks depth-first from each root canvas, and
 * visit() resolves a rectangle from the parent's before descending. topmostAt() reads the array
 * backwards; receiverFor() climbs from a hit through the map. Returned entries point into the
 * array, so the next build() invalidates them.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

#include <algorithm>

namespace dr {

UiElement* UiLayoutEntry::control() const {
  if (button) return button;
  if (slider) return slider;
  return toggle;
}

bool UiLayoutEntry::catchesPointer() const {
  // A control answers for itself here, without the active-and-enabled test that a panel, image or
  // text must pass.
  if (UiElement* c = control(); c && c->catchesPointer()) return true;
  const auto catches = [](const UiElement* e) { return e && e->isActiveAndEnabled() && e->catchesPointer(); };
  return catches(panel) || catches(image) || catches(text);
}

void UiLayout::build(const std::vector<Canvas*>& canvases, Vec2 windowSize, float uiScale) {
  entries_.clear();
  index_.clear();
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases)
    if (c->isActiveAndEnabled() && !c->object().destroyed() && !c->nested()) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder() != b->sortOrder() ? a->sortOrder() < b->sortOrder() : a->serial() < b->serial();
  });
  // unique() drops only neighbouring repeats, so it has to come after the sort.
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  const ScreenRect window{0.0f, 0.0f, windowSize.x, windowSize.y};
  for (Canvas* c : roots) visit(c->object(), window, *c, c->scaleFor(windowSize) * uiScale, 0);
}

void UiLayout::visit(SceneObject& object, const ScreenRect& parentRect, const Canvas& root, float scale,
                     int depth) {
  if (object.destroyed() || !object.activeInHierarchy()) return;
  // A disabled canvas on the object, nested ones included, hides the whole subtree.
  for (const Canvas* c : object.getAll<Canvas>())
    if (!c->enabled()) return;

  UiLayoutEntry e;
  e.object = &object;
  e.canvas = &root;
  e.scale = scale;
  e.depth = depth;
  const UiRect* rect = depth > 0 ? object.get<UiRect>() : nullptr;
  e.rect = rect ? rect->placement().resolve(parentRect, scale) : parentRect;
  e.panel = object.get<UiPanel>();
  e.text = object.get<UiText>();
  e.image = object.get<UiImage>();
  e.button = object.get<UiButton>();
  e.slider = object.get<UiSlider>();
  e.toggle = object.get<UiToggle>();
  // Taken before the push, size() is the slot this entry will get.
  index_[&object] = entries_.size();
  entries_.push_back(e);

  const ScreenRect mine = e.rect;
  // Copy: children are not added during layout, but the vector is the transform's own.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) visit(child->object(), mine, root, scale, depth + 1);
}

const UiLayoutEntry* UiLayout::entryFor(const SceneObject& object) const {
  const auto it = index_.find(&object);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

const UiLayoutEntry* UiLayout::topmostAt(Vec2 point) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->rect.contains(point) && it->catchesPointer()) return &*it;
  return nullptr;
}

// A pointer on a text label inside a button hits the label first; the climb then finds the button
// on the parent's entry. It ends at depth 0, so it stays within one canvas.
const UiLayoutEntry* UiLayout::receiverFor(const UiLayoutEntry& hit) const {
  for (const UiLayoutEntry* e = &hit; e;) {
    if (e->control()) return e;
    if (e->depth == 0) return nullptr;
    SceneObject* parent = e->object->parent();
    e = parent ? entryFor(*parent) : nullptr;
  }
  return nullptr;
}

} // namespace dr
