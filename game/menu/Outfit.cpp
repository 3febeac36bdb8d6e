/*
 * Turns stored outfit names into texture names, with a fallback for names not on offer.
 */
#include "game/menu/Outfit.h"

#include "game/content/RiderRules.h"
#include "game/content/ShopCatalogue.h"

namespace dr::game {

std::string bikeTextureFor(bool harley, const std::string& colour) {
  std::string c = colour;
  // The swap comes before the lookup: a stored "black" on the Harley becomes "orange" and is then
  // looked for in harleyColours().
  if (harley && c == "black") c = "orange";
  if (!harley && c == "orange") c = "black";
  bool known = false;
  for (const shop::OutfitItem& item : harley ? shop::harleyColours() : shop::heavyColours())
    known = known || item.name == c;
  return std::string(harley ? "harley" : "heavy") + (known ? c : "yellow");
}

std::string shirtTextureFor(const std::string& shirt) {
  for (int n = 1; n <= kShirtCount; ++n)
    if (shirt == "shirt" + std::to_string(n)) return shirt;
  return "shirt1";
}

} // namespace dr::game
