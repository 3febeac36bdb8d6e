#pragma once
// The game's own ads, shown where an ad network would fill: every item the garage and the weapon
// shop sell for cash, as a title and a line. An ad service's creative number picks one.

#include <string>
#include <vector>

namespace dr::game::houseAds {

struct HouseAd {
  std::string title; // "THE AXE"
  std::string line;  // "10,000 in the weapon shop"
};

// Weapons first, then bike colours, then shirts; the free items are left out.
const std::vector<HouseAd>& all();
// The ad for `creative` (any whole number, negative ones too).
const HouseAd& pick(int creative);

} // namespace dr::game::houseAds
