#include "game/menu/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneLibrary.h"
#include "game/ads/AdShowInterstitial.h"

namespace dr::game {

void SceneLoader::inspect(Inspector& in) {
  DR_FIELD(in, sceneName);
  DR_OPERATION(in, TabToContinue);
  DR_OPERATION_ARG(in, LoadScene);
}

void SceneLoader::onEnable() {
  AdShowInterstitial::request(engine(), false);
  LoadScene("desert");
}

void SceneLoader::LoadScene(const std::string& name) {
  sceneName = name;
  if (tapToContinueBtn) tapToContinueBtn->setActive(false);
  if (loadingBarImg) loadingBarImg->setActive(true);
  startRoutine(loading());
}

Routine SceneLoader::loading() {
  co_await WaitRealSeconds{kLoadDelay};
  asyncOperation = engine().loadSceneInBackground(sceneName);
  if (!asyncOperation) co_return; // an unknown scene is logged by the engine; the panel stays
  while (!asyncOperation->isDone()) {
    if (asyncOperation->progress() >= kReadyProgress) {
      if (tapToContinueBtn) tapToContinueBtn->setActive(true);
      if (loadingBarImg) loadingBarImg->setActive(false);
    }
    co_await WaitNextFrame{};
  }
}

void SceneLoader::TabToContinue() {
  if (asyncOperation && asyncOperation->progress() >= kReadyProgress) asyncOperation->allowActivation = true;
}

} // namespace dr::game
