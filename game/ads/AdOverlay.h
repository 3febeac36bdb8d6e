#pragma once
// Draws what the ad service has on screen, in the game's own look, over everything: a full-screen
// house ad (an interstitial or app-open ad with its countdown and close button, a rewarded video
// with its progress and close button), the review dialog, the top banner and the medium rectangle
// at the bottom left. It holds no ad state of its own: each frame it shows the service's screen(),
// so a scene change in the middle of an ad carries on in the next scene's overlay. The buttons
// answer the service: "adClose", "reviewRate", "reviewLater".

#include "engine/core/Component.h"

namespace dr {
class UiButton;
class UiImage;
class UiText;
} // namespace dr

namespace dr::game {

class AdOverlay : public Component {
public:
  // A canvas over every other with the overlay on it.
  static AdOverlay& build(Engine& engine);

  DR_COMPONENT_NAME(AdOverlay)
  void inspect(Inspector& in) override;

  SceneObject* fullScreen = nullptr;
  SceneObject* review = nullptr;
  SceneObject* banner = nullptr;
  SceneObject* mrec = nullptr;
  UiText* kindText = nullptr;
  UiText* titleText = nullptr;
  UiText* lineText = nullptr;
  UiText* countdownText = nullptr;
  UiImage* progress = nullptr;
  UiButton* closeButton = nullptr;
  UiText* bannerText = nullptr;
  UiText* bannerLine = nullptr;
  UiText* mrecTitle = nullptr;
  UiText* mrecLine = nullptr;
  std::string showing; // "", "interstitial", "rewarded", "appOpen", "review"

protected:
  void onFrame() override;
};

} // namespace dr::game
