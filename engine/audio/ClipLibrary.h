#pragma once
// All clips of a run, by name. The game registers the recipes of its clips at start-up; a clip is
// built from its recipe either up front (buildAll(), or build() for a chosen few) or lazily on the
// first get() of its name, so tests pay only for the clips they touch. Clips from elsewhere can be
// added by hand, and stand in for a recipe of the same name. Main thread only (buildAll() makes
// the clips on helper threads of its own and returns when they are all done).

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRecipe.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

class ClipLibrary {
public:
  // Registers a recipe, replacing one of the same name; a clip already built or added under that
  // name stays. A recipe without a name or a way to make it is ignored.
  void addRecipe(ClipRecipe recipe);
  // nullptr for a name without a recipe.
  const ClipRecipe* recipe(std::string_view name) const;
  // Recipe names in the order they were first registered.
  const std::vector<std::string>& recipeNames() const { return recipeOrder_; }

  // The clip of that name, synthesising it now if it has a recipe and was not built yet;
  // nullptr for a name that is neither added nor a recipe.
  ClipRef get(std::string_view name);
  // Only clips already built or added; never synthesises.
  ClipRef find(std::string_view name) const;

  // Builds every recipe's clip not built yet, on up to kMaxBuildThreads threads at once.
  static constexpr std::size_t kMaxBuildThreads = 8;
  void buildAll();
  // Unknown names are skipped and returned, so a caller can report them.
  std::vector<std::string> build(std::span<const std::string> names);
  // Adds or replaces a clip under its own name; a null clip is ignored.
  void add(ClipRef clip);

  std::size_t size() const { return clips_.size(); }
  std::vector<std::string> builtNames() const;

private:
  std::map<std::string, ClipRef, std::less<>> clips_;
  std::map<std::string, ClipRecipe, std::less<>> recipes_;
  std::vector<std::string> recipeOrder_;
};

} // namespace dr
