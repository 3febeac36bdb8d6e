#pragma once
// What the garage and the weapon shop sell, as data: the bike colours and rider shirts with their
// price texts (each button's argument is the item's name, a comma and its price text), and the
// weapons with their selection, bars and prices. An empty price text means owned from the start.
// Item names are the ones stored in the profile ("grey" gives "greyPurchased").

#include <string>
#include <string_view>
#include <vector>

namespace dr::game::shop {

struct OutfitItem {
  std::string name;      // "grey", "shirt4"
  std::string priceText; // "$5,000"; "" for the free item
  bool heavy = true;     // offered on the heavy bike
  bool harley = true;    // offered on the Harley
};

// The colour bar of each bike and the shirt bar, in button order; the free item first.
const std::vector<OutfitItem>& heavyColours();
const std::vector<OutfitItem>& harleyColours();
const std::vector<OutfitItem>& shirts();

enum class WeaponSlot { Melee, Gun };

struct WeaponItem {
  std::string name;       // stored name: "axe", "redBat", "shotgun"; the free bat is "freeBat"
  std::string buttonName; // the shop button: "axe", "pistol", "shot gun", "missile", ...
  std::string label;      // shown on the button
  WeaponSlot slot;
  std::string priceText; // "10,000"; "" for a weapon owned from the start
  int select;            // "batSelect" or "pistolSelect" once chosen
  float damage;          // bar fill, 0..1
  float range;           // bar fill, 0..1
};

// Melee weapons then guns, each in button order.
const std::vector<WeaponItem>& weapons();
const WeaponItem* weapon(std::string_view name);

// A button's argument: "grey,$5,000".
std::string buttonArgument(const std::string& name, const std::string& priceText);
// The item's name: the text before the first comma (all of it without one).
std::string argumentName(const std::string& argument);
// The price text: everything after the first comma, so that a price written with thousands
// separators stays whole ("$5,000", not "000"); "" without a comma.
std::string argumentPrice(const std::string& argument);
// A price text as cash: "$" and "," removed, spaces trimmed, read as a whole number; -1 when what is
// left is not one.
int priceValue(const std::string& priceText);

} // namespace dr::game::shop
