/*
 * Loads the main menu in the background while the splash stays up. A delayed GameStart leads
 * through LoadScene to the loading routine, which polls progress each frame and swaps the loading
 * text for the continue button. TabToContinue then permits activation.
 */
#include "game/core/splash.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneLibrary.h"

namespace dr::game {

void splash::inspect(Inspector& in) {
  DR_FIELD(in, sceneName);
  DR_OPERATION(in, GameStart);
  DR_OPERATION(in, TabToContinue);
  DR_OPERATION_ARG(in, LoadScene);
}

void splash::onStart() {
  splashInter = true;
  if (tapToContinueBtn) tapToContinueBtn->setActive(false);
  callAfter("GameStart", kGameStartSeconds, [this] { GameStart(); });
}

void splash::GameStart() { LoadScene(kMainMenuScene); }

void splash::LoadScene(const std::string& name) {
  // Kept in a member because loading reads the name only after its delay.
  sceneName = name;
  startRoutine(loading());
}

Routine splash::loading() {
  co_await WaitRealSeconds{kLoadDelay};
  asyncOperation = engine().loadSceneInBackground(sceneName);
  if (!asyncOperation) co_return; // an unknown scene is logged by the engine; the splash stays
  while (!asyncOperation->isDone()) {
    if (asyncOperation->progress() >= kReadyProgress) {
      if (loadingtxt) loadingtxt->setActive(false);
      if (tapToContinueBtn) tapToContinueBtn->setActive(true);
    }
    co_await WaitNextFrame{};
  }
}

void splash::TabToContinue() {
  // A tap before the load is ready is dropped, not remembered.
  if (asyncOperation && asyncOperation->progress() >= kReadyProgress) asyncOperation->allowActivation = true;
}

} // namespace dr::game
