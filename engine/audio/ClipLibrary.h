#pragma once
// All clips of a run, by name. The game registers the recipes of its clips at start-up; a clip is
// built from its recipe either up front (buildAll(), or build() for a chosen few) or lazily on the
// first get() of its name, so tests pay only for the clips they touch. Clips from elsewhere can be
// added by hand, and stand in for a recipe of the same name. Main thread only (buildAll() makes
// the clips on helper threads of its own and returns when they are all done;
// buildAllInBackground() leaves them making the clips while the game goes on).

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRecipe.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

class ClipLibrary {
public:
  ClipLibrary();
  ~ClipLibrary(); // asks background work to stop after the clips in hand, and waits for it
  ClipLibrary(ClipLibrary&&) noexcept;
  ClipLibrary& operator=(ClipLibrary&&) noexcept;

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
  // Starts making every recipe's clip not built yet on threads of their own, the same way, and
  // returns at once: get() takes a clip from there once it is made (and makes it itself if it is
  // wanted sooner). Recipes registered later are left to get(). Once only.
  void buildAllInBackground();
  // Clips the background work has made so far (whether or not taken yet).
  std::size_t madeInBackground() const;
  // Unknown names are skipped and returned, so a caller can report them.
  std::vector<std::string> build(std::span<const std::string> names);
  // Adds or replaces a clip under its own name; a null clip is ignored.
  void add(ClipRef clip);

  std::size_t size() const { return clips_.size(); }
  std::vector<std::string> builtNames() const;

private:
  struct Background;
  // Recipes not built yet, last registered first (the long music tracks come last and should
  // not start at the end).
  std::vector<std::pair<std::string, ClipRecipe>> pending() const;
  ClipRef takeFromBackground(std::string_view name);

  std::map<std::string, ClipRef, std::less<>> clips_;
  std::unique_ptr<Background> background_;
  std::map<std::string, ClipRecipe, std::less<>> recipes_;
  std::vector<std::string> recipeOrder_;
};

} // namespace dr
