#pragma once
// The medium rectangle (300 × 250, bottom left) over pause screens, end screens and menus. For now
// it asks the platform's AdService directly; the three price-floor tiers of the real ad layer come
// later behind the same two operations. One per scene that needs it, published as `Instance`.

#include "engine/core/Component.h"

namespace dr::game {

class SideBannerAds : public Component {
public:
  static inline SideBannerAds* Instance = nullptr;
  static void describeClass(ClassFieldInspector& c) {
    c.onReset([] { Instance = nullptr; });
  }

  DR_COMPONENT_NAME(SideBannerAds)
  void inspect(Inspector& in) override;

  void ShowBannerMRECT();
  void HideBannerMRECT();

  // Hides the medium rectangle through `Instance`, or straight through the engine's ad service when
  // the scene has none (a hide must never be lost).
  static void hideMediumRectangle(Engine& engine);

  int shown = 0; // requests made, for scripts
  int hidden = 0;

protected:
  void onCreate() override;
  void onDestroy() override;
};

} // namespace dr::game
