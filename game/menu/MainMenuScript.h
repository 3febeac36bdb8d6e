#pragma once
// The main menu: class-level state.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Inspector.h"

namespace dr::game {

class MainMenuScript {
public:
  static inline bool showInterstitial{};
  static inline bool isShowInterstitial{};
  static inline bool openAdsCall{};

  static void describeClass(ClassFieldInspector& c) {
    c.field("showInterstitial", showInterstitial, true);
    c.field("isShowInterstitial", isShowInterstitial, true);
    c.field("openAdsCall", openAdsCall, true);
  }
};

} // namespace dr::game
