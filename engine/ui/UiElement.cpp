/*
 * Works out from an element's object and the canvases above it whether it shows.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace dr {

bool UiElement::onScreen() const {
  const SceneObject& self = object();
  if (self.destroyed() || !self.activeInHierarchy()) return false;
  bool anyCanvas = false;
  // Climbs to the root instead of stopping at the nearest canvas, since a disabled one further up
  // hides the element too.
  for (const SceneObject* o = &self; o; o = o->parent())
    for (Canvas* c : o->getAll<Canvas>()) {
      if (!c->enabled()) return false;
      anyCanvas = true;
    }
  return anyCanvas;
}

bool UiElement::drawn() const { return onScreen() && (isControl() || enabled()); }

Canvas* UiElement::canvas() const { return object().getInParent<Canvas>(); }

} // namespace dr
