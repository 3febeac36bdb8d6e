#pragma once
// For a test of one folder that must look at a component of another floor (the race camera's
// lock seen from the finish line, the weapons seen from the rider): its instance fields by class
// and field name, as scripts reach them, without that component's header.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <optional>
#include <string_view>

namespace dr::test {

// The field `field` of the first component of class `className` on `object`; nullopt if none.
inline std::optional<FieldRef> componentField(SceneObject& object, std::string_view className,
                                              std::string_view field) {
  struct Finder : Inspector {
    std::string_view wanted;
    std::optional<FieldRef> found;
    void field(std::string_view name, FieldRef ref) override {
      if (!found && name == wanted) found = ref;
    }
  } finder;
  finder.wanted = field;
  for (const auto& c : object.components())
    if (c->className() == className) {
      c->inspect(finder);
      break;
    }
  return finder.found;
}

} // namespace dr::test
