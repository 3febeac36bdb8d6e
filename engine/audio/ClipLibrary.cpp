#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace dr {

void ClipLibrary::addRecipe(ClipRecipe recipe) {
  if (recipe.name.empty() || !recipe.make) return;
  std::string name = recipe.name;
  if (recipes_.insert_or_assign(name, std::move(recipe)).second) recipeOrder_.push_back(std::move(name));
}

const ClipRecipe* ClipLibrary::recipe(std::string_view name) const {
  auto it = recipes_.find(name);
  return it != recipes_.end() ? &it->second : nullptr;
}

ClipRef ClipLibrary::get(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const ClipRecipe* r = recipe(name);
  ClipRef clip = r ? r->make() : nullptr;
  if (clip) clips_.emplace(std::string(name), clip);
  return clip;
}

ClipRef ClipLibrary::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it != clips_.end() ? it->second : nullptr;
}

void ClipLibrary::buildAll() {
  // Recipes are self-contained (each makes its own noise), so they are made side by side. Taken
  // last registered first: the long music tracks come last and should not start at the end.
  std::vector<std::pair<const std::string*, const ClipRecipe*>> todo;
  for (auto it = recipeOrder_.rbegin(); it != recipeOrder_.rend(); ++it)
    if (!clips_.count(*it))
      if (const ClipRecipe* r = recipe(*it)) todo.emplace_back(&*it, r);
  std::vector<ClipRef> made(todo.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < todo.size(); i = next++) made[i] = todo[i].second->make();
  };
  const std::size_t helpers =
      std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), kMaxBuildThreads) - 1;
  std::vector<std::thread> pool;
  for (std::size_t h = 0; h < std::min(helpers, todo.size()); ++h) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (std::size_t i = 0; i < todo.size(); ++i)
    if (made[i]) clips_.emplace(*todo[i].first, std::move(made[i]));
}

std::vector<std::string> ClipLibrary::build(std::span<const std::string> names) {
  std::vector<std::string> unknown;
  for (const std::string& name : names)
    if (!get(name)) unknown.push_back(name);
  return unknown;
}

void ClipLibrary::add(ClipRef clip) {
  if (!clip) return;
  std::string name = clip->name();
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

std::vector<std::string> ClipLibrary::builtNames() const {
  std::vector<std::string> names;
  names.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

} // namespace dr
