#pragma once
// The splash scene's loader: 9 s after the splash starts it loads the main menu in the background
// with the switch held back, and once the load has come far enough (progress 0.9) it swaps the
// loading text for the tap-to-continue button; only that tap lets the new scene in. It also raises
// `splashInter`, which keeps an app-open ad away right after start (the main menu clears it).
// Class-level fields: in shared::splash (game/core/RaceState.h). Waits are in real seconds.

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

#include <memory>
#include <string>

#include "game/core/SceneNames.h"

namespace dr {
class SceneLoad;
}

namespace dr::game {

class splash : public Component, public shared::splash {
public:
  static constexpr float kGameStartSeconds = 9.0f; // game seconds, a delayed call
  static constexpr float kLoadDelay = 0.5f;        // real seconds before the load begins
  static constexpr float kReadyProgress = 0.9f;

  DR_COMPONENT_NAME(splash)
  void inspect(Inspector& in) override;

  // --- Scene references ---
  SceneObject* tapToContinueBtn = nullptr;
  SceneObject* loadingtxt = nullptr;

  // --- State ---
  std::shared_ptr<SceneLoad> asyncOperation; // the background load, once begun
  std::string sceneName;

  void GameStart();
  // Loads `name` the same way (held back until the tap).
  void LoadScene(const std::string& name);
  // The continue button: lets the held-back scene in. Nothing happens before the load begins.
  void TabToContinue();

protected:
  void onStart() override;

private:
  Routine loading();
};

} // namespace dr::game
