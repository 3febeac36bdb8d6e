/*
 * Carries a crashed race on from the Revival state or ends it. The button enters through revival,
 * which either pays with a stored helmet and goes straight to reStartPlayer, or opens the offer.
 * From the offer, a granted helmet purchase calls reStartPlayer, while closing it leads to game
 * over. reStartPlayer sets bike, rivals, camera and weapons up again and schedules startFollow,
 * which moves the rivals closer. `stopTimer` is the shared flag that keeps fillingSprite from
 * counting meanwhile.
 */
#include "game/race/revivePlayer.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiImage.h"
#include "game/camera/camFollow.h"
#include "game/combat/Rocketshoot.h"
#include "game/combat/heliMissileShoot.h"
#include "game/combat/weaponAI.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RacePorts.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurns.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/race/fillingSprite.h"

namespace dr::game {

revivePlayer* revivePlayer::find(Engine& engine) {
  if (SceneObject* bike = engine.findWithTag("Player"))
    if (auto* r = bike->transform().root().object().get<revivePlayer>()) return r;
  return engine.findComponent<revivePlayer>();
}

void revivePlayer::inspect(Inspector& in) {
  DR_FIELD(in, revivals);
  DR_OPERATION(in, revival);
  DR_OPERATION(in, reStartPlayer);
  DR_OPERATION(in, closeBundleFtn);
}

void revivePlayer::onStart() {
  stopTimer = false;
  player = activeRiderOf(&object());
}

void revivePlayer::showCountdown(bool on) {
  if (imageRefill)
    if (SceneObject* display = imageRefill->object().parent()) display->setActive(on);
}

void revivePlayer::setAudioPaused(bool paused) {
  if (AudioOutput* audio = engine().services().audio) audio->setAllPaused(paused);
}

void revivePlayer::revival() {
  if (shared::endlessmodeGraphics::gameMode != GameMode::Revival) return;
  SettingsStore* store = engine().services().store;
  // The helmet is taken and saved before the restart, so the payment is already stored whatever
  // happens in the race next. With 2 helmets, a press leaves 1 and raises the used count by 1.
  if (store && store->getInt(keys::helmets) > 0) {
    store->addInt(keys::helmetUsed, 1);
    store->addInt(keys::helmets, -1);
    store->save();
    reStartPlayer();
    return;
  }
  // Without this the ring could fill up behind the open offer and end the race while the player is
  // still choosing.
  stopTimer = true;
  setAudioPaused(true);
  showCountdown(false);
  if (bundlePanel) bundlePanel->setActive(true);
}

void revivePlayer::closeBundleFtn() {
  setAudioPaused(false);
  showCountdown(false);
  if (bundlePanel) bundlePanel->setActive(false);
  // The state changes before the controller is called, the same order as when the countdown
  // expires. `stopTimer` stays set; the next onStart clears it.
  shared::endlessmodeGraphics::gameMode.to(GameMode::GameOver, engine().log());
  if (gameOverMode) gameOverMode->gameOverFtn();
}

void revivePlayer::reStartPlayer() {
  if (shared::endlessmodeGraphics::gameMode != GameMode::Revival) return;
  ++revivals;
  setAudioPaused(false);
  reviveAttackers();
  showCountdown(false);
  if (bundlePanel) bundlePanel->setActive(false);

  Transform& bike = transform();
  // Kept for the rivals below, which are placed from the new position: a crash at z 500 puts the
  // bike at 520 and the rivals at 320.
  const Vec3 at = bike.position() + Vec3(0.0f, 0.0f, kForwardOnRevival);
  bike.setPosition(at);

  shared::endlessmodeGraphics::gameMode.to(GameMode::Idle, engine().log());
  if (imageRefill) imageRefill->setFillAmount(0.0f);
  // revivalStart only sets a flag that fillingSprite handles in its next Revival frame, so a later
  // crash counts from 0 and not from where this countdown stopped. The scene search covers an
  // image without that component.
  if (fillingSprite* ring = imageRefill ? imageRefill->object().get<fillingSprite>() : nullptr)
    ring->revivalStart();
  else if (fillingSprite* any = engine().findComponent<fillingSprite>())
    any->revivalStart();

  engine().time().setScale(1.0f);
  engine().time().setFixedStep(0.02f);

  if (MainCamera && cameraview)
    if (camFollow* follow = MainCamera->get<camFollow>()) follow->target = follow->player = cameraview;

  // The rivals start well behind and close up once the player is away again.
  for (auto [rival, x] : {std::pair{leftBike, kLeftRivalX}, std::pair{rightBike, kRightRivalX}}) {
    if (!rival) continue;
    Transform& root = rival->transform().root();
    // Following stays off until startFollow turns it on again.
    if (auto* racer = root.object().get<RivalRacer>()) racer->setFollowPlayer(false);
    root.setPosition({x, root.position().y, at.z - kRivalsBehind});
  }

  shared::heavyBikeTurns::isdead = false;
  if (heavyBikeTurns* b = bikeOf(&object())) {
    // With the counter at 0, playerHealthBar shows the full 3 again.
    b->counter = 0;
    b->revivalStart();
  }
  // A second revival within 2.5 s drops the pending call, so the rivals get their full delay
  // again.
  cancelCall("startFollow");
  callAfter("startFollow", kStartFollowSeconds, [this] { startFollow(); });

  restartRider(player);
  if (gameOverMode) gameOverMode->riderLifeBegins();
  if (weaponAI* weapons = object().get<weaponAI>()) weapons->revive();
  stopTimer = false;
}

void revivePlayer::reviveAttackers() {
  // The helicopter's launcher on its levels, the jeep's on 6 and 21 only (on 9 and 27 it keeps
  // firing through a revival).
  const SettingsStore* store = engine().services().store;
  // Without a store the level counts as 1, which revives neither launcher.
  const int level = store ? selectedLevel(*store) : 1;
  if (level == 15 || level == 28) {
    if (!heliMissileScript) heliMissileScript = engine().findComponent<heliMissileShoot>();
    if (heliMissileScript) heliMissileScript->revive();
  }
  if (level == 6 || level == 21) {
    if (!jeepControls) jeepControls = engine().findComponent<Rocketshoot>();
    if (jeepControls) jeepControls->revive();
  }
}

// Measures from where the bike is now, not where it was revived: if it has ridden from 520 to 560,
// the rivals go to 460. Both get the left rival's height, or 0 without a left rival, whereas
// reStartPlayer keeps each one's own.
void revivePlayer::startFollow() {
  const float z = transform().position().z - kRivalsFollowBehind;
  const float y = leftBike ? leftBike->transform().root().position().y : 0.0f;
  for (auto [rival, x] : {std::pair{leftBike, kLeftRivalX}, std::pair{rightBike, kRightRivalX}}) {
    if (!rival) continue;
    Transform& root = rival->transform().root();
    root.setPosition({x, y, z});
    if (auto* racer = root.object().get<RivalRacer>()) racer->setFollowPlayer(true);
  }
}

} // namespace dr::game
