#pragma once
// The loading panel before a race: when the panel is switched on it asks for an interstitial
// (without the medium rectangle) and, 1.2 real seconds later, loads the race scene in the
// background with the switch held back; once the load has come far enough (progress 0.9) the
// loading bar gives way to the tap-to-continue button, and only that tap lets the race in. A UiImage
// on the bar or its first child fills with the load's progress on the way.

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace dr {
class SceneLoad;
}

namespace dr::game {

class SceneLoader : public Component {
public:
  static constexpr float kLoadDelay = 1.2f; // real seconds before the load begins
  static constexpr float kReadyProgress = 0.9f;

  DR_COMPONENT_NAME(SceneLoader)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  SceneObject* tapToContinueBtn = nullptr;
  SceneObject* loadingBarImg = nullptr;

  // --- State ---
  std::shared_ptr<SceneLoad> asyncOperation; // the background load, once begun
  std::string sceneName;

  // Loads `name` the same way (held back until the tap).
  void LoadScene(const std::string& name);
  // The continue button: lets the held-back scene in. Nothing happens before the load is ready.
  void TabToContinue();

protected:
  void onEnable() override;

private:
  Routine loading();
  void showProgress(float progress);
};

} // namespace dr::game
