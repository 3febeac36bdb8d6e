#pragma once
// The reward dispatcher on the persistent "inapp" object: once a rewarded video has been watched to
// the end ("GetReward" is "true" in the profile) it pays the offer the video was started for, on its
// next frame and in whatever scene is up by then. In the race it also applies the offer: a revival
// for helmets, a refilled gauge and a closed supply panel for the others.

#include "engine/core/Component.h"

#include <string>

namespace dr::game {

class rewardedVideo : public Component {
public:
  struct Offer {
    const char* part; // contained in the offer's name; the first match pays
    const char* key;
    int amount;
  };
  static constexpr Offer kOffers[] = {
      {"helmet", "helmets", 2}, {"shield", "shields", 1},  {"time", "timers", 3}, {"boost", "boosts", 2},
      {"bullets", "ammos", 15}, {"missile", "missile", 2}, {"cash", "cash", 300}, {"ticket", "Tickets", 2}};
  // The offer a name asks for, nullptr when none.
  static const Offer* offerFor(const std::string& itemName);

  DR_COMPONENT_NAME(rewardedVideo)
  void inspect(Inspector& in) override;

  std::string currentItemName; // the offer of the last video
  int noOfItemPurchased = 0;   // the amount last paid

  void rewardedVideoFtn(const std::string& itemName);
  // Refill the race's timer and boost gauges from the stored counts.
  void timerCollection();
  void boostCollection();

protected:
  void onFrame() override;
};

} // namespace dr::game
