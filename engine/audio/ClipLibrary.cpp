#include "engine/audio/ClipLibrary.h"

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
  for (const std::string& name : recipeOrder_) get(name);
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
