/*
 * Runs the countdown that decides a crashed race. Each Revival frame adds real time to `elapsed_`,
 * derives the ring's fill from it, and at a full ring switches the state to GameOver before
 * calling the race controller. In any other state the frame returns at once, so a requested reset
 * waits for the next Revival.
 */
#include "game/race/fillingSprite.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/race/revivePlayer.h"

#include <algorithm>

namespace dr::game {

void fillingSprite::inspect(Inspector& in) {
  DR_FIELD(in, adder);
  DR_FIELD(in, reset);
  DR_OPERATION(in, revivalStart);
}

void fillingSprite::onCreate() {
  if (!ring) ring = object().get<UiImage>();
}

void fillingSprite::onFrame() {
  if (shared::endlessmodeGraphics::gameMode != GameMode::Revival) return;
  if (Helmets) {
    const SettingsStore* store = engine().services().store;
    const int helmets = store ? store->getInt(keys::helmets) : 0;
    Helmets->setText(std::to_string(std::max(0, helmets)) + "X");
  }
  // Comes before the expiry check, so a ring left full by an earlier countdown is emptied before
  // its old 1 could end the race.
  if (reset) {
    elapsed_ = 0.0;
    adder = 0.0f;
    if (ring) ring->setFillAmount(0.0f);
    reset = false;
  }
  if (!shared::revivePlayer::stopTimer && adder <= 1.0f) {
    // Real time, counted in double so that 600 frames make exactly the 10 s.
    elapsed_ += engine().time().unscaledDelta();
    // 4 s counted give a fill of 0.4; a long last frame is capped at 1.
    adder = static_cast<float>(std::min(1.0, elapsed_ / kCountdownSeconds));
    if (ring) ring->setFillAmount(adder);
  }
  if (adder >= 1.0f) {
    shared::endlessmodeGraphics::gameMode.to(GameMode::GameOver, engine().log());
    if (gameOverMode) gameOverMode->gameOverFtn();
    if (ring)
      if (SceneObject* display = ring->object().parent()) display->setActive(false);
  }
}

} // namespace dr::game
