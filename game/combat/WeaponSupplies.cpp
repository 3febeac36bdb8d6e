// weaponAI's consumables: the boost and shield buttons, and the supply panels that open (the race
// paused) when a stock is empty and close through closeBundle.
#include "game/combat/weaponAI.h"

#include "game/combat/WeaponDetail.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "game/content/LevelTable.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/ProfileKeys.h"
#include "game/player/heavyBikeTurns.h"

#include <algorithm>

namespace dr::game {

using weapon_detail::show;

// Spends one boost, or opens the boost panel when none is left. A press during a jump, a flyover,
// a running boost, slow motion or any game mode but Idle is ignored before anything changes.
void weaponAI::BoostClick() {
  if (parentBike && (parentBike->flyoverStart || parentBike->isJumping)) return;
  if (shared::endlessmodeGraphics::gameMode != GameMode::Idle || shared::heavyBikeTurns::boostbool ||
      shared::PhycamViews::slowingDown)
    return;
  // Runs before the stock is checked, so it also applies when the press only opens the panel.
  cameraRule();
  SettingsStore* s = store();
  if (!s) return;
  // Nothing is spent on this path. The 0.0 mutes the game while the panel is open; the shield
  // panel passes 1.0 and stays audible.
  if (s->getInt(keys::boosts) < 1) return openBundle(boostPanel, boostBundleOpened, 0.0f);
  s->setInt(keys::boostTimerUsed, s->getInt(keys::boostTimerUsed) + 1);
  // One boost's share of the bar filled when the stock last stood at startedValue (a bar filled
  // from none counts as one).
  updatedValue = (100.0f / std::max(startedValue, 1.0f)) / 100.0f;
  // With startedValue at 4 the share is 0.25, so four boosts empty a full bar. A startedValue of 0
  // is treated as 1, which avoids a division by zero.
  if (boostFG) boostFG->setFillAmount(std::max(0.0f, boostFG->fillAmount() - updatedValue));
  s->setInt(keys::boosts, s->getInt(keys::boosts) - 1);
  s->save();
  // Looked up on the first boost and kept for later ones.
  if (!booster) booster = engine().findComponent<Booster>();
  if (booster) booster->startBoost();
  if (NewSoundsManager* sounds = NewSoundsManager::find(engine()); sounds && soundOn())
    sounds->OneShotAudioFunc(sounds->boostClip, 1.0f);
}

void weaponAI::shieldBtnClicked() {
  if (!levels::isShieldLevel(levelID) || shared::heavyBikeTurns::shieldOn) return;
  SettingsStore* s = store();
  if (!s) return;
  if (s->getInt(keys::shields) < 1) return openBundle(shieldPanel, shieldBundleOpened, 1.0f);
  s->setInt(keys::shieldUsed, s->getInt(keys::shieldUsed) + 1);
  s->setInt(keys::shields, s->getInt(keys::shields) - 1);
  s->save();
  // Only asks for the shield through a shared flag; shieldOn, which blocks another press, is not
  // set here.
  shared::heavyBikeTurns::activateShield = true;
}

bool weaponAI::anyBundleOpen() const {
  return boostBundleOpened || ammoBundleOpened || shieldBundleOpened || missileBundleOpened;
}

// The flag comes by reference, so one method serves different panels and still records which one
// is open. Time scale 0 halts the race until closeBundle sets it back to 1.
void weaponAI::openBundle(SceneObject* panel, bool& flag, float volume) {
  show(panel, true);
  flag = true;
  CashBgStatus(true);
  engine().time().setScale(0.0f);
  if (soundOn()) setListenerVolume(volume);
}

void weaponAI::closeBundle() {
  // Taken from the stock at closing, so anything bought must be in the store before this call.
  // Closing with 5 boosts makes each one worth 0.2 of the bar.
  if (SettingsStore* s = store()) startedValue = static_cast<float>(s->getInt(keys::boosts));
  boostBundleOpened = ammoBundleOpened = shieldBundleOpened = missileBundleOpened = false;
  // Closes all four panels without asking which was open.
  for (SceneObject* p : {boostPanel, ammoPanel, shieldPanel, missilePanel}) show(p, false);
  CashBgStatus(false);
  engine().time().setScale(1.0f);
  if (soundOn()) setListenerVolume(1.0f);
}

void weaponAI::CashBgStatus(bool on) {
  show(cashBg, on);
  if (on) ShowCash();
}

void weaponAI::setListenerVolume(float volume) {
  if (AudioOutput* audio = engine().services().audio) audio->setListenerVolume(volume);
}

} // namespace dr::game
