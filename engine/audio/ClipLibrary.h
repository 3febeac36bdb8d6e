#pragma once
// All clips of a run, by name. Clips are built from ClipRecipes either up front
// (buildAll(), or build() for a chosen few) or lazily on the first get() of a name, so
// tests pay only for the clips they touch. Clips from elsewhere can be added by hand.
// Main thread only.

#include "engine/audio/AudioClip.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

class ClipLibrary {
public:
  // The clip of that name, synthesising it now if it has a recipe and was not built yet;
  // nullptr for a name that is neither added nor a recipe.
  ClipRef get(std::string_view name);
  // Only clips already built or added; never synthesises.
  ClipRef find(std::string_view name) const;

  void buildAll();
  // Unknown names are skipped and returned, so a caller can report them.
  std::vector<std::string> build(std::span<const std::string> names);
  // Adds or replaces a clip under its own name; a null clip is ignored.
  void add(ClipRef clip);

  std::size_t size() const { return clips_.size(); }
  std::vector<std::string> builtNames() const;

private:
  std::map<std::string, ClipRef, std::less<>> clips_;
};

} // namespace dr
