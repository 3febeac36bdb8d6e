/*
 * Looks builders up by name and lists the names in sorted order; a found pointer stays valid while
 * others are added.
 */
#include "engine/core/PrefabLibrary.h"

namespace dr {

const PrefabLibrary::Builder* PrefabLibrary::find(const std::string& name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> PrefabLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, builder] : builders_) out.push_back(name);
  return out;
}

} // namespace dr
