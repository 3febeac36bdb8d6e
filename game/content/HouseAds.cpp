/*
 * Turns the shops' priced items into ad texts once, on the first request, and picks among them by
 * number; later changes to the catalogue do not reach the list.
 */
#include "game/content/HouseAds.h"

#include "game/content/ShopCatalogue.h"

#include <cctype>

namespace dr::game::houseAds {

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::vector<HouseAd> build() {
  std::vector<HouseAd> ads;
  for (const shop::WeaponItem& w : shop::weapons())
    if (!w.priceText.empty()) ads.push_back({"THE " + w.label, w.priceText + " in the weapon shop"});
  for (const shop::OutfitItem& c : shop::heavyColours())
    if (!c.priceText.empty()) ads.push_back({upper(c.name) + " PAINT", c.priceText + " in the garage"});
  // The title drops the first five characters of the shirt's name, so a priced shirt needs a name
  // at least that long: substr throws past the end.
  for (const shop::OutfitItem& s : shop::shirts())
    if (!s.priceText.empty())
      ads.push_back({"RIDER SHIRT " + s.name.substr(5), s.priceText + " in the garage"});
  return ads;
}

} // namespace

const std::vector<HouseAd>& all() {
  static const std::vector<HouseAd> kAds = build();
  return kAds;
}

const HouseAd& pick(int creative) {
  // With n = 4, creative -1 gives (-1 + 4) % 4 = 3; n must not be zero.
  const int n = static_cast<int>(all().size());
  return all()[static_cast<std::size_t>(((creative % n) + n) % n)];
}

} // namespace dr::game::houseAds
