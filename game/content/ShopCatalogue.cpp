/*
 * Holds the price tables of the garage and the weapon shop, and the text handling that ties them
 * to buttons. The tables are built on first use and shared by reference, so a pointer from
 * weapon() stays valid. buttonArgument joins name and price; argumentName and argumentPrice split
 * them again at the first comma, so a name must not contain one, though a price may; priceValue
 * makes the price a number.
 */
#include "game/content/ShopCatalogue.h"

#include <charconv>

namespace dr::game::shop {

// The two flags are heavy and harley. This list and harleyColours differ only in the last item:
// black is for the heavy bike, orange for the Harley.
const std::vector<OutfitItem>& heavyColours() {
  static const std::vector<OutfitItem> kItems{
      {"yellow", "", true, true},      {"grey", "$5,000", true, true},    {"red", "$8,000", true, true},
      {"blue", "$12,000", true, true}, {"black", "$15,000", true, false},
  };
  return kItems;
}

const std::vector<OutfitItem>& harleyColours() {
  static const std::vector<OutfitItem> kItems{
      {"yellow", "", true, true},      {"grey", "$5,000", true, true},     {"red", "$8,000", true, true},
      {"blue", "$12,000", true, true}, {"orange", "$15,000", false, true},
  };
  return kItems;
}

const std::vector<OutfitItem>& shirts() {
  static const std::vector<OutfitItem> kItems{
      {"shirt1", ""},       {"shirt2", "$2,000"},   {"shirt3", "$2,000"}, {"shirt4", "$4,000"},
      {"shirt5", "$4,000"}, {"shirt6", "$6,000"},   {"shirt7", "$6,000"}, {"shirt8", "$9,000"},
      {"shirt9", "$9,000"}, {"shirt10", "$20,000"},
  };
  return kItems;
}

const std::vector<WeaponItem>& weapons() {
  static const std::vector<WeaponItem> kItems{
      {"freeBat", "freeBat", "BAT", WeaponSlot::Melee, "", 0, 0.25f, 0.3f},
      {"axe", "axe", "AXE", WeaponSlot::Melee, "10,000", 1, 0.95f, 0.9f},
      {"yellowBat", "yellowBat", "YELLOW BAT", WeaponSlot::Melee, "5,000", 2, 0.45f, 0.4f},
      {"redBat", "redBat", "RED BAT", WeaponSlot::Melee, "15,000", 2, 0.6f, 0.55f},
      {"blueBat", "blueBat", "BLUE BAT", WeaponSlot::Melee, "30,000", 2, 0.75f, 0.7f},
      {"pistol", "pistol", "PISTOL", WeaponSlot::Gun, "", 0, 0.4f, 0.3f},
      {"shotgun", "shot gun", "SHOTGUN", WeaponSlot::Gun, "50,000", 1, 0.6f, 0.5f},
      {"missile", "missile", "LAUNCHER", WeaponSlot::Gun, "70,000", 2, 0.75f, 0.8f},
  };
  return kItems;
}

// Looks up the stored name, not the button's: "shotgun" is found, "shot gun" gives null, as does
// any unknown name.
const WeaponItem* weapon(std::string_view name) {
  for (const WeaponItem& w : weapons())
    if (w.name == name) return &w;
  return nullptr;
}

std::string buttonArgument(const std::string& name, const std::string& priceText) {
  return name + "," + priceText;
}

std::string argumentName(const std::string& argument) { return argument.substr(0, argument.find(',')); }

std::string argumentPrice(const std::string& argument) {
  const std::size_t comma = argument.find(',');
  return comma == std::string::npos ? std::string() : argument.substr(comma + 1);
}

int priceValue(const std::string& priceText) {
  std::string digits;
  for (char c : priceText)
    if (c != '$' && c != ',') digits += c;
  const std::size_t first = digits.find_first_not_of(" \t");
  // An empty price text ends here as -1, not 0, so an item owned from the start has to be
  // recognised before its price is used as cash.
  if (first == std::string::npos) return -1;
  const std::size_t last = digits.find_last_not_of(" \t");
  digits = digits.substr(first, last - first + 1);
  int value = 0;
  // Reading must use up every character, so "$5,000" becomes "5000" and gives 5000, while "12x"
  // stops early and gives -1. A number too large for an int sets the error and also gives -1.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value < 0) return -1;
  return value;
}

} // namespace dr::game::shop
