/*
 * Registers a blur effect with the renderer and switches it on or off each frame from the race and
 * player settings.
 */
#include "game/camera/BoostBlur.h"

#include "engine/core/Engine.h"
#include "engine/platform/UserSettings.h"
#include "engine/render/AccumulationBlurEffect.h"
#include "engine/render/Renderer.h"
#include "game/core/RaceState.h"

namespace dr::game {

void BoostBlur::inspect(Inspector& in) {
  DR_FIELD(in, allowed);
  DR_FIELD(in, blurring);
}

void BoostBlur::onCreate() {
  Renderer* renderer = engine().services().renderer;
  // Leaves effect_ null and id_ at its default, which the other methods check.
  if (!renderer) return;
  effect_ = std::make_shared<AccumulationBlurEffect>();
  id_ = renderer->addPostEffect(effect_);
}

void BoostBlur::onDestroy() {
  if (Renderer* renderer = engine().services().renderer; renderer && id_) renderer->removePostEffect(id_);
  effect_.reset();
}

void BoostBlur::onFrame() {
  const SettingsService* settings = engine().services().settings;
  // With no settings service the blur counts as wanted.
  const bool setting = !settings || settings->settings().motionBlur;
  blurring = allowed && setting && shared::heavyBikeTurns::boostbool;
  if (effect_) effect_->active = blurring;
}

} // namespace dr::game
