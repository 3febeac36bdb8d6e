/*
 * Takes the loading panel from being switched on to the continue tap. LoadScene() resets the panel
 * and starts loading(), which begins the background load, keeps it in `asyncOperation` and polls
 * it each frame; TabToContinue() releases the scene through that same handle.
 */
#include "game/menu/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneLibrary.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdShowInterstitial.h"

#include <algorithm>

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
  showProgress(0.0f);
  startRoutine(loading());
}

Routine SceneLoader::loading() {
  co_await WaitRealSeconds{kLoadDelay};
  asyncOperation = engine().loadSceneInBackground(sceneName);
  if (!asyncOperation) co_return; // an unknown scene is logged by the engine; the panel stays
  while (!asyncOperation->isDone()) {
    showProgress(asyncOperation->progress());
    if (asyncOperation->progress() >= kReadyProgress) {
      if (tapToContinueBtn) tapToContinueBtn->setActive(true);
      if (loadingBarImg) loadingBarImg->setActive(false);
    }
    co_await WaitNextFrame{};
  }
}

void SceneLoader::showProgress(float progress) {
  if (!loadingBarImg) return;
  // The bar's own image is the fallback; an image on the first child takes precedence.
  UiImage* fill = loadingBarImg->get<UiImage>();
  if (SceneObject* inner =
          loadingBarImg->transform().child(0) ? &loadingBarImg->transform().child(0)->object() : nullptr)
    if (UiImage* i = inner->get<UiImage>()) fill = i;
  // Full at the point where the button appears: progress 0.45 fills half, and 1.0 would give 1.11
  // and is capped at 1.
  if (fill) fill->setFillAmount(std::min(progress / kReadyProgress, 1.0f));
}

void SceneLoader::TabToContinue() {
  if (asyncOperation && asyncOperation->progress() >= kReadyProgress) asyncOperation->allowActivation = true;
}

} // namespace dr::game
