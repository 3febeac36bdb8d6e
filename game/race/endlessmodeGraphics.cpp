/*
 * Runs a race from scene start to exit: it mirrors the rider's state each frame, handles pause,
 * game over and level complete, and leaves by restart, menu or next level. Earnings reach the
 * stored cash through wallet_, which pays only differences, so pausing, ending and leaving can
 * each call it. levelCompleteAdd is used up by whichever of game over and level complete comes
 * first, while levelComp keeps completion from running twice. onStart has to run before the rest,
 * because bikeNo decides which rider class supplies score, cash and death.
 */
#include "game/race/endlessmodeGraphics.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiText.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/InAppReviewHandling.h"
#include "game/ads/SideBannerAds.h"
#include "game/camera/PhycamViews.h"
#include "game/combat/weaponAI.h"
#include "game/content/LevelTable.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/GameActions.h"
#include "game/core/GameMode.h"
#include "game/core/NewSoundsManager.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/core/UIObjectHandling.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"
#include "game/player/turnLevelcontrols.h"
#include "game/race/revivePlayer.h"
#include "game/track/LevelController.h"

#include <cmath>
#include <cstdlib>

namespace dr::game {

namespace {

constexpr float kVictoryPanelSeconds = 3.5f;
constexpr float kLevelCompletePanelSeconds = 1.5f;

// The fallback is one static store, so values written in one call are still there in the next.
// soundOn does not use it: with no store there, sound counts as on.
SettingsStore& storeOf(Engine& engine) {
  static SettingsStore fallback(":memory:"); // a bare scene without a profile still runs
  return engine.services().store ? *engine.services().store : fallback;
}

} // namespace

// The track starts at z = -900 and pays 500 for every 1000 units: z = 100 gives 500, z = 1100
// gives 1000. Behind the start the result is negative, which the wallet counts as nothing to pay.
int endlessmodeGraphics::distanceCashAt(float z) {
  const float d = (z + 900.0f) / 1000.0f * 500.0f;
  return static_cast<int>(std::nearbyint(d));
}

std::string endlessmodeGraphics::distanceTextAt(float z) {
  const float km = (z + 900.0f) / 1000.0f;
  const long hundredths = std::lrint(km * 100.0f); // the default rounding: halves to even
  // The sign is taken off here and put back in front, because whole kilometres of 0 would lose it.
  // At z = -950 the value is -5 hundredths, padded to "05" and shown as "-0.05 Km"; z = 334 gives
  // "1.23 Km".
  const long whole = std::labs(hundredths);
  std::string digits = std::to_string(whole % 100);
  if (digits.size() < 2) digits.insert(0, "0");
  return (hundredths < 0 ? "-" : "") + std::to_string(whole / 100) + "." + digits + " Km";
}

void endlessmodeGraphics::inspect(Inspector& in) {
  DR_FIELD(in, bikeNo);
  DR_FIELD(in, levelNumber);
  DR_FIELD(in, started);
  DR_FIELD(in, death);
  DR_FIELD(in, levelClear);
  DR_FIELD(in, levelCompleteAdd);
  DR_FIELD(in, levelComp);
  DR_FIELD(in, totalCoins);
  DR_FIELD(in, WholeDistanceCovered);
  DR_OPERATION(in, Paused);
  DR_OPERATION(in, resumeFtn);
  DR_OPERATION(in, restartFtn);
  DR_OPERATION(in, menuFtn);
  DR_OPERATION(in, nextLevelFtn);
  DR_OPERATION(in, BuyMissileLauncher);
  DR_OPERATION(in, SkipMissilePurchase);
  DR_OPERATION(in, statsPanelOpen);
  DR_OPERATION(in, statsPanelClose);
  DR_OPERATION(in, gameOverFtn);
  DR_OPERATION(in, levelCompleteFtn);
  DR_OPERATION(in, revivePlayer);
}

// The first controller keeps the pointer; a later one runs on without being published.
void endlessmodeGraphics::onCreate() {
  if (!instance) instance = this;
}

void endlessmodeGraphics::onDestroy() {
  if (instance == this) instance = nullptr;
}

bool endlessmodeGraphics::soundOn() const {
  const SettingsStore* store = engine().services().store;
  return !store || store->getInt(keys::SoundOff) != 1;
}

void endlessmodeGraphics::setListenerVolume(float volume) {
  if (AudioOutput* audio = engine().services().audio) audio->setListenerVolume(volume);
}

void endlessmodeGraphics::playClick() {
  if (audioSource && audioSource->source().enabled()) audioSource->playOneShot(clickSound);
}

void endlessmodeGraphics::show(SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

// Returns a reference to the class-wide score of the current rider: bike 1 uses
// heavyBikeTurnControls, any other number turnLevelcontrols. riderCash chooses the same way, and
// callers assign through it.
int& endlessmodeGraphics::riderScore() const {
  return bikeNo == 1 ? shared::heavyBikeTurnControls::score : shared::turnLevelcontrols::score;
}

int& endlessmodeGraphics::riderCash() const {
  return bikeNo == 1 ? shared::heavyBikeTurnControls::cash : shared::turnLevelcontrols::cash;
}

// Belongs at the moment the rider's score restarts from the stored cash, since payFromRider
// subtracts this base from that score.
void endlessmodeGraphics::riderLifeBegins() { wallet_.beginLife(storeOf(engine()).getInt(keys::cash)); }

int endlessmodeGraphics::distanceCash() const {
  return bike ? distanceCashAt(bike->transform().position().z) : 0;
}

std::string endlessmodeGraphics::distanceText() const {
  return distanceTextAt(bike ? bike->transform().position().z : levels::kTrackStartZ);
}

void endlessmodeGraphics::onStart() {
  SettingsStore& store = storeOf(engine());
  WholeDistanceCovered = 0.0f;
  crashedOpponent = 0;
  levelNumber = selectedLevel(store);
  show(shieldBtn, true);
  // Arms the single payment that gameOverFtn or levelCompleteFtn makes at the end of the race.
  levelCompleteAdd = true;
  levelComp = false;

  // Pause and game over stop the clock, so a new race sets the scale again before anything depends
  // on it.
  engine().time().setScale(1.0f);
  engine().time().setFixedStep(0.02f);
  gameMode.to(GameMode::Idle, engine().log());

  if (!soundOn()) {
    if (audioSource) {
      audioSource->source().pause();
      audioSource->source().setEnabled(false);
    }
    setListenerVolume(0.0f);
  } else {
    if (audioSource) audioSource->source().setEnabled(true);
    setListenerVolume(1.0f);
  }

  // The scene gives the bike's root; the rider object on it decides whose class fields count.
  bike = player;
  // The root has to be saved in bike before player is replaced, as distances are read from the
  // root's z. The rider's number must also be known before any score or cash is read.
  if (SceneObject* rider = activeRiderOf(player)) player = rider;
  bikeNo = riderBikeNumber(player);
  wallet_.beginLife(store.getInt(keys::cash));
}

void endlessmodeGraphics::onFrame() {
  const SettingsStore& store = storeOf(engine());
  if (bike) WholeDistanceCovered = bike->transform().position().z + 900.0f;
  if (gamePlayCoins) gamePlayCoins->setText(std::to_string(shared::heavyBikeTurns::coins));

  // These copies are refreshed once a frame; Paused tests death and started as they were last
  // copied here.
  death = bikeNo == 1 ? shared::heavyBikeTurnControls::isdead : shared::turnLevelcontrols::isdead;
  levelClear =
      bikeNo == 1 ? shared::heavyBikeTurnControls::levelClear : shared::turnLevelcontrols::levelClear;
  if (noOfshield && levels::isShieldLevel(levelNumber))
    noOfshield->setText(std::to_string(store.getInt(keys::shields)));

  started = shared::handleArrow::start;
  // Repeated every frame, so a source that was started while sound is off is paused again.
  if (!soundOn() && audioSource) audioSource->source().pause();

  const Input* input = engine().services().input;
  // With any of the four offers open, the pause action closes offers; only with none open does it
  // reach Paused.
  if (input && input->actionWentDown(actions::pause)) {
    if (shared::weaponAI::boostBundleOpened || shared::PhycamViews::slowBundleOpened)
      closeOffers();
    else if (!shared::weaponAI::ammoBundleOpened && !shared::weaponAI::shieldBundleOpened)
      Paused();
    else
      closeOffers();
  }
}

void endlessmodeGraphics::closeOffers() {
  if (bundleCloseScript) bundleCloseScript->closeBundle();
  if (timercloseScript) timercloseScript->closeTimerBundle();
}

// Works as a toggle: from Idle it stops the race, from Pause it resumes it. A race that has not
// started, a dead rider or any other mode leaves panels, wallet and clock alone.
void endlessmodeGraphics::Paused() {
  const bool pausable = gameMode == GameMode::Idle || gameMode == GameMode::Pause;
  if (started && !death && shared::tiltControl::startTiltAfterCam && pausable) {
    SettingsStore& store = storeOf(engine());
    show(pausePanel, true);
    show(statsPanel, true);
    statsPanelOpen();
    // Distance is left out because it is still growing; the end of the race or leaving from pause
    // pays it. Pausing again pays only rewards gained since the last payment, so 200 earned and
    // paid adds 0 on the next press.
    wallet_.payFromRider(store, riderScore(), distanceCash(), false);
    riderCash() = store.getInt(keys::cash);
    store.save();
    playClick();
    if (gameMode == GameMode::Idle) {
      gameMode.to(GameMode::Pause, engine().log());
      engine().time().setScale(0.0f);
      if (soundOn()) setListenerVolume(0.0f);
    } else {
      show(pausePanel, false);
      show(statsPanel, false);
      gameMode.to(GameMode::Idle, engine().log());
      engine().time().setScale(1.0f);
      if (soundOn()) setListenerVolume(1.0f);
    }
  }
  AdShowInterstitial::request(engine(), true);
}

// Resumes without the checks in Paused and pays nothing, since entering pause has already banked
// the rewards.
void endlessmodeGraphics::resumeFtn() {
  playClick();
  gameMode.to(GameMode::Idle, engine().log());
  engine().time().setScale(1.0f);
  show(pausePanel, false);
  show(statsPanel, false);
  if (soundOn()) setListenerVolume(1.0f);
  SideBannerAds::hideMediumRectangle(engine());
}

// Fills the texts but does not show the panel; callers do that.
void endlessmodeGraphics::statsPanelOpen() {
  const int d = distanceCash();
  if (distance) distance->setText(distanceText());
  if (enemyHit) enemyHit->setText(std::to_string(crashedOpponent));
  if (enemyHitCash) enemyHitCash->setText(std::to_string(shared::heavyBikeTurns::opponentCrashedCash));
  if (DistanceCash) DistanceCash->setText(std::to_string(d));
  // Uses the bike's score, which holds only this race's rewards. The rider's score would bring the
  // wallet it started from into the total.
  totalCoins = saturatingAdd(d, shared::heavyBikeTurns::score);
  if (score) score->setText(std::to_string(totalCoins));
  if (coins) coins->setText(std::to_string(shared::heavyBikeTurns::coins));
  if (coinCash) coinCash->setText(std::to_string(shared::heavyBikeTurns::coinCash));
}

void endlessmodeGraphics::statsPanelClose() { show(statsPanel, false); }

void endlessmodeGraphics::gameOverFtn() {
  SettingsStore& store = storeOf(engine());
  show(gameOverPanel, true);
  show(statsPanel, true);
  statsPanelOpen();
  show(gamePlayPanel, false);

  const int d = distanceCash();
  // Stored as the level's result, apart from the payment below, which works from the rider's
  // score.
  store.setInt(keys::singelLevelScore, saturatingAdd(d, shared::heavyBikeTurns::score));
  leaderBoardScore = saturatingAdd(leaderBoardScore, store.getInt(keys::singelLevelScore));
  store.setInt(keys::leaderBoardScore, leaderBoardScore);

  // Only the first end of the race pays; a later one (a second game over) finds it all paid.
  if (levelCompleteAdd) wallet_.payFromRider(store, riderScore(), d, true);
  riderCash() = store.getInt(keys::cash);
  store.save();

  if (soundOn()) {
    setListenerVolume(0.0f);
    if (audioSource) audioSource->source().setEnabled(false);
  }
  if (!isFlagSet(store, keys::missilePurchased) && selectedLevel(store) == 8) show(warningBox, true);
  // The flag is cleared only here because the payment above tests it; clearing it sooner would
  // leave the race unpaid.
  if (levelCompleteAdd) {
    AdShowInterstitial::request(engine(), true);
    levelCompleteAdd = false;
  }
  // Stops scaled time. Routines that wait in real seconds still go on.
  engine().time().setScale(0.0f);
}

void endlessmodeGraphics::levelCompleteFtn() {
  // Completion can be reported more than once; a repeat only makes sure the clock runs, without a
  // second unlock, routine or payment.
  if (levelComp) {
    engine().time().setScale(1.0f);
    return;
  }
  SettingsStore& store = storeOf(engine());
  levelComp = true;
  show(gamePlayPanel, false);
  // Marks level 1 as completed so that LevelCompleteFunc does not start the celebration again.
  if (levelNumber == 1)
    if (ConstAndVarClass* flags = ConstAndVarClass::find(engine())) flags->oneTimeLC = true;
  if (LevelController* lc = LevelController::find(engine())) show(lc->level1ChkPoint, false);

  if (levelNumber < kLevelCount && !isFlagSet(store, keys::LevelWithVideo)) {
    int highest = 0;
    // The loop keeps the last unlocked level below this one. On level 5 with level 4 unlocked,
    // highest is 4 and level 6 opens; with 4 still locked, nothing opens. On level 1 the loop is
    // empty, highest stays 0 and level 2 opens. The last level is excluded because it has no
    // successor.
    for (int i = 1; i < levelNumber; ++i)
      if (isFlagSet(store, levelUnlockedKey(i))) highest = i;
    if (levelNumber == highest + 1) setFlag(store, levelUnlockedKey(levelNumber + 1), true);
  }

  startRoutine(LCPanelAfterVictory());
  store.save();
  if (soundOn() && audioSource) audioSource->source().setEnabled(false);

  const int d = distanceCash();
  store.setInt(keys::singelLevelScore, saturatingAdd(d, shared::heavyBikeTurns::score));
  // The rider's score already contains the wallet it began with, so 1000 stored, 300 earned and
  // 500 for distance give 1800.
  riderCash() = saturatingAdd(riderScore(), d);

  if (levelCompleteAdd) {
    statsPanelOpen();
    // The bike's score covers the whole race, so rewards from before a revival that were never
    // paid are included here, unlike in a payment from the rider's score.
    wallet_.payFromBike(store, shared::heavyBikeTurns::score, d);
    store.save();
    levelCompleteAdd = false;
  }
  engine().time().setScale(1.0f);
}

// Shows the victory panel for 3.5 seconds, swaps it for the level complete panel, and mutes the
// listener 1.5 seconds later. Both waits use real time, so the clock's scale does not stretch
// them.
Routine endlessmodeGraphics::LCPanelAfterVictory() {
  NewSoundsManager* sounds = NewSoundsManager::find(engine());
  if (sounds) sounds->StopMusicGPFunc();
  ConstAndVarClass::victoryCounter += 1;
  if (sounds) sounds->StopBikeSounds();
  UIObjectHandling* ui = UIObjectHandling::find(engine());
  if (ui) show(ui->victoryPanel, true);
  co_await WaitRealSeconds{kVictoryPanelSeconds};

  if (sounds) {
    const int n = ConstAndVarClass::victoryCounter;
    sounds->OneShotAudioFunc(n == 1   ? sounds->victorySound1
                             : n == 2 ? sounds->victorySound2
                                      : sounds->victorySound3,
                             0.5f);
  }
  // The counter is class-wide and carries on across races: victories play sounds 1, 2 and 3, then
  // it wraps to 0 and the next plays sound 1 again. The wrap must follow the choice of sound,
  // which reads the counter.
  if (ConstAndVarClass::victoryCounter > 2) ConstAndVarClass::victoryCounter = 0;
  show(levelCompletePanel, true);
  show(statsPanel, true); // the earnings the level complete paid, beside it
  if (ui) show(ui->victoryPanel, false);
  AdShowInterstitial::request(engine(), true);
  co_await WaitRealSeconds{kLevelCompletePanelSeconds};

  if (soundOn()) setListenerVolume(0.0f);
  if (levels::isReviewLevel(levelNumber) && InAppReviewHandling::instance)
    InAppReviewHandling::instance->RateUsMan();
}

void endlessmodeGraphics::revivePlayer() {
  SettingsStore& store = storeOf(engine());
  // reviveCounter returns to 0 in restartFtn, menuFtn and nextLevelFtn, so the top-up to 2 helmets
  // is tied to the first revival after one of them.
  if (reviveCounter == 0 && store.getInt(keys::helmets) <= 1) {
    store.setInt(keys::helmets, 2);
    store.save();
  }
  reviveCounter += 1;
  if (store.getInt(keys::helmets) <= 0)
    if (game::revivePlayer* reviver = game::revivePlayer::find(engine())) reviver->revival();
  show(canvas, true);
  releaseSteeringButtons(engine());
}

// gameMode is shared and outlives the scene, so it is put back to Idle here. Callers that depend
// on Pause have to test it first.
void endlessmodeGraphics::leaveScene() {
  gameMode.to(GameMode::Idle, engine().log());
  SideBannerAds::hideMediumRectangle(engine());
}

void endlessmodeGraphics::restartFtn() {
  SettingsStore& store = storeOf(engine());
  engine().time().setScale(1.0f);
  reviveCounter = 0;
  show(loadingPanel, true);
  playClick();
  store.setInt(keys::helmetUsed, 0);
  // Adds the distance as of the last frame, in track units from the start, to the total over all
  // races.
  store.setFloat(keys::totalDistaneCovered, store.getFloat(keys::totalDistaneCovered) + WholeDistanceCovered);
  leaderBoardScore = 0;
  store.setInt(keys::leaderBoardScore, 0);

  const int d = distanceCash();
  const bool fromPause = gameMode == GameMode::Pause;
  // Leaving from pause is the first time distance can be paid, because Paused held it back. In any
  // other mode it is not offered here, and rewards already paid add nothing.
  wallet_.payFromRider(store, riderScore(), d, fromPause);
  riderCash() = store.getInt(keys::cash);
  store.setInt(keys::singelLevelScore, saturatingAdd(d, shared::heavyBikeTurns::score));
  store.save();
  leaveScene();
  engine().reloadScene();
}

void endlessmodeGraphics::menuFtn() {
  SettingsStore& store = storeOf(engine());
  engine().time().setScale(1.0f);
  reviveCounter = 0;
  show(loadingPanel, true);
  playClick();
  store.setInt(keys::helmetUsed, 0);
  store.setFloat(keys::totalDistaneCovered, store.getFloat(keys::totalDistaneCovered) + WholeDistanceCovered);
  store.setInt(keys::leaderBoardScore, 0);
  const int d = distanceCash();
  store.setInt(keys::singelLevelScore, saturatingAdd(d, shared::heavyBikeTurns::score));
  // Only a paused race still has earnings to settle here; game over and level complete make their
  // own payment.
  if (gameMode == GameMode::Pause) {
    wallet_.payFromRider(store, riderScore(), d, true);
    riderCash() = store.getInt(keys::cash);
  }
  store.save();
  shared::bikeSelection::backFromLevel = false;
  shared::bikeSelection::backToMode = true;
  leaveScene();
  engine().loadScene(kMenuScene);
}

void endlessmodeGraphics::nextLevelFtn() {
  SettingsStore& store = storeOf(engine());
  engine().time().setScale(1.0f);
  reviveCounter = 0;
  show(loadingPanel, true);
  playClick();
  store.setFloat(keys::totalDistaneCovered, store.getFloat(keys::totalDistaneCovered) + WholeDistanceCovered);
  store.setInt(keys::singelLevelScore, saturatingAdd(distanceCash(), shared::heavyBikeTurns::score));
  leaderBoardScore = saturatingAdd(leaderBoardScore, store.getInt(keys::singelLevelScore));
  store.save();
  // Undoes the mute that LCPanelAfterVictory leaves behind.
  if (soundOn()) setListenerVolume(1.0f);
  shared::bikeSelection::backToMode = true;
  // When the LevelWithVideo flag is set it is used up and the selected level stays as it was.
  // Otherwise the selection moves on by one, from 7 to 8 for example, and stays put on the last
  // level.
  if (isFlagSet(store, keys::LevelWithVideo))
    setFlag(store, keys::LevelWithVideo, false);
  else if (selectedLevel(store) <= kLevelCount - 1)
    store.setInt(keys::levels, selectedLevel(store) + 1);
  store.save();
  leaveScene();
  engine().loadScene(kMenuScene);
}

void endlessmodeGraphics::BuyMissileLauncher() {
  SettingsStore& store = storeOf(engine());
  // Tests the stored cash, not the rider's copy. gameOverFtn pays before it shows this offer, so
  // the race's earnings count, and having exactly the price is enough.
  if (store.getInt(keys::cash) < kMissileLauncherPrice) {
    show(notEnoughCash, true);
    return;
  }
  store.setInt(keys::pistolSelect, 2);
  setFlag(store, keys::missilePurchased, true);
  // Subtracts from the stored value; later wallet payments only add to it, so the purchase stays
  // deducted.
  store.addInt(keys::cash, -kMissileLauncherPrice);
  store.save();
  SkipMissilePurchase();
}

void endlessmodeGraphics::SkipMissilePurchase() {
  show(warningBox, false);
  show(notEnoughCash, false);
}

} // namespace dr::game
