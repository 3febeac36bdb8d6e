// weaponAI's set-up, its frame and the rig's presentation states (riding, attacking, back).
#include "game/combat/weaponAI.h"

#include "game/combat/WeaponDetail.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/LevelTable.h"
#include "game/content/Visuals.h"
#include "game/content/WeaponClips.h"
#include "game/core/GameActions.h"
#include "game/core/ProfileKeys.h"
#include "game/player/RiderController.h"
#include "game/player/RiderRigs.h"
#include "game/player/heavyBikeTurns.h"

namespace dr::game {

using weapon_detail::show;

namespace {

// Does nothing for a null button, one without a "label" child or one whose child has no UiText, so
// the scene may leave buttons out.
void setLabel(UiButton* b, const std::string& text) {
  if (!b) return;
  if (SceneObject* l = b->object().child("label"))
    if (auto* t = l->get<UiText>()) t->setText(text);
}

// The target cars a hunt level starts with, for instance 7 on level 20. The -1 for other levels
// tells onCreate to leave noOfCarsHit as it is.
int carsToHunt(int level) {
  switch (level) {
  case 11:
    return 5;
  case 20:
    return 7;
  case 23:
    return 9;
  case 24:
    return 10;
  default:
    return -1;
  }
}

} // namespace

SettingsStore* weaponAI::store() const { return engine().services().store; }

// The order matters: the saved choices come first because melee(), gun() and levelID steer the
// labels and the rig, then the attacking rider is picked, then the rig's parts are looked up, and
// only then can the bats be painted and the clips measured.
void weaponAI::onCreate() {
  // All four: a panel left open by the last race would hold the Back key here.
  boostBundleOpened = ammoBundleOpened = shieldBundleOpened = missileBundleOpened = false;
  SettingsStore* s = store();
  // Without a store the fields keep their initial values, so the race still starts with default
  // weapons on level 0.
  if (s) {
    batSelected = static_cast<int>(weapons::meleeFrom(s->getInt(keys::batSelect)));
    pistolSelected = static_cast<int>(weapons::gunFrom(s->getInt(keys::pistolSelect)));
    batColorPref = weapons::batColourFrom(s->getString(keys::batColor));
    // Tests for the key, not for a zero stock: a player who has fired down to 0 missiles still has
    // the key and isn't given the first-run 20 again.
    if (!s->hasKey(keys::missile)) s->setInt(keys::missile, kMissileFirstRun);
    startedValue = static_cast<float>(s->getInt(keys::boosts));
    levelID = s->getInt(keys::levels);
  }
  // The gauge starts either empty or full: a stock of 0 gives 0, while 1 or 12 both give 1.
  setFill(startedValue == 0.0f ? 0.0f : 1.0f);
  if (carHitText && carHitText->object().parent())
    show(carHitText->object().parent(), levels::isCarHuntLevel(levelID));
  updatedValue = 0.0f;
  layerMask = kLayerMask;
  if (const int cars = carsToHunt(levelID); cars >= 0) noOfCarsHit = cars;

  // A plain bat matches neither branch, so its two buttons keep the labels the scene gave them.
  if (melee() == weapons::Melee::ColouredBat) {
    setLabel(axeLeft, batLeftSprite);
    setLabel(axeRight, batRightSprite);
  } else if (melee() == weapons::Melee::Axe) {
    setLabel(axeLeft, axeLeftSprite);
    setLabel(axeRight, axeRightSprite);
  }
  setLabel(bulletBtnBG, gun() == weapons::Gun::Launcher ? missileBtn : bulletBtn);

  callOnce = true;
  // A bikeCount of 2 gives bikeID 0 and the "fat" rider, any other count gives 1 and the "tall"
  // one. rider(), the rig lookup and the shared state read in onFrame follow this number.
  bikeID = shared::bikeSelection::bikeCount == 2 ? 0 : 1;
  weaponisedPlayer = bikeID == 1 ? tallWeaponised : fatWeaponised;
  for (SceneObject* w : {tallWeaponised, fatWeaponised}) show(w, false);
  if (weaponisedPlayer && s)
    dressSkin(weaponisedPlayer->child("biker-v3"), weapons::shirtFrom(s->getString(keys::shirtColor)));

  // The parent bike's own rider is preferred; the child looked up by name serves when there is no
  // parent bike or it has no such rider.
  SceneObject* rig = nullptr;
  if (parentBike) rig = bikeID == 1 ? parentBike->tallguy : parentBike->fatguy;
  if (!rig) rig = object().child(bikeID == 1 ? "tallguy" : "fatguy");
  if (rig) findRigObjects(*rig);
  // Both controllers are kept, and rider() chooses between them by bikeID. With no parent bike
  // they aren't set here, so users of rider() must test for null.
  if (parentBike) {
    heavyBikeScript = parentBike->tallguy ? parentBike->tallguy->get<RiderController>() : nullptr;
    harleyBikescript = parentBike->fatguy ? parentBike->fatguy->get<RiderController>() : nullptr;
  }
  // Must follow findRigObjects, which fills the four bat pointers painted here.
  dressBats();
  missileAnimLength = clipLength(missile);
}

// Needs batSelected and weaponisedPlayer already set. It caches the holstered weapons of the
// riding rig and the back and hand weapons of the attacking one, so later state changes only
// toggle pointers.
void weaponAI::findRigObjects(SceneObject& rig) {
  normalPlayer = rig.child("biker-v3");
  // A coloured bat rides in the long bat's place; the plain one stays away.
  SceneObject* plainBat = rig.child(weapons::holsteredMelee(weapons::Melee::Bat));
  SceneObject* longBat = rig.child(weapons::holsteredMelee(weapons::Melee::ColouredBat));
  // batNormal stands for whichever bat was chosen, so the showing and hiding code handles one
  // pointer. The other bat is hidden on the next line and isn't kept. With an axe, batNormal is
  // the plain bat.
  batNormal = melee() == weapons::Melee::ColouredBat ? longBat : plainBat;
  show(melee() == weapons::Melee::ColouredBat ? plainBat : longBat, false);
  axeNormal = rig.child(weapons::holsteredMelee(weapons::Melee::Axe));
  pistolNormal = rig.child(weapons::holsteredGun(weapons::Gun::Pistol));
  shotgunNormal = rig.child(weapons::holsteredGun(weapons::Gun::Shotgun));
  missileNormal = rig.child(weapons::holsteredGun(weapons::Gun::Launcher));
  SceneObject* w = weaponisedPlayer;
  // With no attacking rider the holstered weapons are still found, and the back, hand, trail and
  // ray pointers keep their previous values.
  if (!w) return;
  const auto at = [w](const char* path) { return w->child(path); };
  batWeaponised = at("back/bat");
  axeWeaponised = at("back/axe");
  pistolWeaponised = at("back/pistol");
  shotGunWeaponised = at("back/shotgun");
  missileWeaponised = at("back/missileLauncher");
  batLeftInner = at("biker-v3/Bone01/leftArm/batLeftInner");
  axeLeftInner = at("biker-v3/Bone01/leftArm/axeLeftInner");
  batRightInner = at("biker-v3/Bone01/rightArm/batRightInner");
  axeRightInner = at("biker-v3/Bone01/rightArm/axeRightInner");
  pistolInner = at("biker-v3/Bone01/rightArm/pistolInner");
  shotgunInner = at("biker-v3/Bone01/rightArm/shotgunInner");
  missileInner = at("biker-v3/Bone01/rightArm/missileInner");
  SimpleTrail = at("biker-v3/Bone01/leftArm/SimpleTrail");
  batLeftTrail = at("biker-v3/Bone01/leftArm/batLeftTrail");
  batRightTrail = at("biker-v3/Bone01/rightArm/batRightTrail");
  axeRightTrail = at("biker-v3/Bone01/rightArm/axeRightTrail");
  // The transform is stored instead of the object, as meleeRay takes one. A missing child leaves
  // the pointer unchanged.
  if (SceneObject* o = at("biker-v3/Bone01/leftArm/leftRaycast")) leftRaycast = &o->transform();
  if (SceneObject* o = at("biker-v3/Bone01/rightArm/rightRaycast")) rightRaycast = &o->transform();
}

// Puts the chosen colour on the bats of both riders. An empty batMaterial means plain bats: it
// results from another melee choice or an index outside batColor, and then nothing is repainted.
void weaponAI::dressBats() {
  const int i = melee() == weapons::Melee::ColouredBat ? weapons::batTextureIndex(batColorPref) : -1;
  batMaterial = i >= 0 && i < static_cast<int>(batColor.size()) ? batColor[static_cast<std::size_t>(i)] : "";
  if (batMaterial.empty()) return;
  RenderAssets* assets = engine().services().renderAssets;
  if (!assets || !assets->renderer()) return;
  const MaterialId m = visualMaterial(*assets, batMaterial);
  for (SceneObject* bat : {batNormal, batWeaponised, batLeftInner, batRightInner}) {
    if (!bat) continue;
    // Only direct children called batWood change material, so a bat's other parts keep theirs.
    for (Transform* part : bat->transform().children())
      if (part->object().name() == "batWood")
        if (auto* r = part->object().get<MeshRenderer>()) r->material = m;
  }
}

// Puts the attack flags at rest, sets the clip speeds and ends in the riding state, so the first
// frame begins with the normal rider visible.
void weaponAI::onStart() {
  if (levels::isJeepLevel(levelID)) target_obj = engine().findWithTag("jeep");
  isAttacking = false;
  batLeftOnce = batRightOnce = axeLeftOnce = axeRightOnce = pistolAttackOnce = shotgunAttackOnce =
      missileOnce = true;
  missileAttack = false;
  if (ClipPlayer* clips = attackClips()) {
    const auto speed = [clips](const std::string& clip, float s) {
      if (ClipState* st = clips->state(clip)) st->speed = s;
    };
    // At speed 2 a clip takes half its length, so a 1 s clip would end after 0.5 s. The missile
    // clip stays at 1, which keeps missileAnimLength equal to its playing time.
    speed(pistol, 2.0f);
    speed(batLeft, 2.0f);
    speed(batRight, 2.0f);
    speed(missile, 1.0f);
    // On the other bike the shotgun clip keeps the speed it already has.
    if (bikeID == 1) speed(shotgun, 1.5f);
  }
  turnPlayerOn();
}

RiderController* weaponAI::rider() const { return bikeID == 1 ? heavyBikeScript : harleyBikescript; }

ClipPlayer* weaponAI::attackClips() const {
  return weaponisedPlayer ? weaponisedPlayer->get<ClipPlayer>() : nullptr;
}

// A missing player or a length of 0 falls back to the table in WeaponClips, so callers get a
// length even when the rig has no such clip.
float weaponAI::clipLength(const std::string& clip) const {
  const ClipPlayer* clips = attackClips();
  const float l = clips ? clips->length(clip) : 0.0f;
  return l > 0.0f ? l : weaponClipLength(clip);
}

void weaponAI::playAttackClip(const std::string& clip) {
  if (ClipPlayer* clips = attackClips()) clips->play(clip);
}

// One test for both the HUD and the keyboard: onFrame shows the buttons by it and readKeys ignores
// keys by it, so a hidden button can't be pressed by key.
bool weaponAI::buttonsShown() const {
  return shared::handleArrow::start && !isdead && !crash && shared::tiltControl::startTiltAfterCam &&
         !levelClear;
}

// The bike's state is copied first, because resetAll and buttonsShown decide by these copies.
// Resets come next and keys last, so a strike begun by a key isn't wiped in the same frame.
void weaponAI::onFrame() {
  isdead = bikeID == 1 ? shared::heavyBikeTurnControls::isdead : shared::turnLevelcontrols::isdead;
  levelClear =
      bikeID == 1 ? shared::heavyBikeTurnControls::levelClear : shared::turnLevelcontrols::levelClear;
  // With no controller, crash and unstable keep their last values.
  if (const RiderController* r = rider()) {
    crash = r->crash;
    unstable = r->unstability;
  }
  if (SettingsStore* s = store(); s && bullets)
    bullets->setText(
        std::to_string(s->getInt(gun() == weapons::Gun::Launcher ? keys::missile : keys::ammos)));
  if (carHitText) carHitText->setText(std::to_string(noOfCarsHit));

  // Repeats on each frame of a wobble or crash, so delayed steps of a strike are cancelled and the
  // normal rider is back at once.
  if (unstable || crash) {
    resetAll();
    turnPlayerOn();
  }
  const bool shown = buttonsShown();
  show(boostBG, shown);
  show(canvas, shown);
  // Comes after the crash block on purpose: turnPlayerOn there shows the holstered weapons again,
  // and a dead rider must end the frame without them.
  if (isdead) {
    resetAll();
    isAttacking = false;
    show(boostBG, false);
    show(weaponisedPlayer, false);
    showHolstered(false);
  }
  show(outOfRangeLabel, outOfRange && shared::endlessmodeGraphics::gameMode == GameMode::Idle);
  readKeys();
}

// Keys call the same handlers as the HUD buttons. The tests are independent, so two keys pressed
// in one frame both act, in the order listed.
void weaponAI::readKeys() {
  const Input* input = engine().services().input;
  if (!input || !buttonsShown() || shared::endlessmodeGraphics::gameMode != GameMode::Idle) return;
  // While a supply panel is open, key presses aren't passed to the weapons or the boost and shield
  // buttons.
  if (anyBundleOpen() || shared::PhycamViews::slowBundleOpened) return;
  if (input->actionWentDown(actions::swingLeft)) AxeAttack_Left();
  if (input->actionWentDown(actions::swingRight)) AxeAttack_Right();
  if (input->actionWentDown(actions::fire)) WeaponFire();
  if (input->actionWentDown(actions::boost)) BoostClick();
  if (input->actionWentDown(actions::shield)) shieldBtnClicked();
}

// Called as an attack begins. Views 11 and 12 are exchanged for 2; any other view stays. The
// counter is set before the call, since changeCamView takes no argument.
void weaponAI::cameraRule() {
  if (shared::PhycamViews::counter == 11 || shared::PhycamViews::counter == 12) {
    shared::PhycamViews::counter = 2;
    if (mainCamera) mainCamera->changeCamView();
  }
}

void weaponAI::showHolstered(bool on) {
  for (SceneObject* o : {batNormal, axeNormal, pistolNormal, shotgunNormal, missileNormal}) show(o, on);
}

void weaponAI::showAttackingWeapons() {
  // The plain and coloured bats share one object on the back, so the test is for not being an axe.
  show(batWeaponised, melee() != weapons::Melee::Axe);
  show(axeWeaponised, melee() == weapons::Melee::Axe);
  show(pistolWeaponised, gun() == weapons::Gun::Pistol);
  show(shotGunWeaponised, gun() == weapons::Gun::Shotgun);
  show(missileWeaponised, gun() == weapons::Gun::Launcher);
}

// Returns an attack to its start, but leaves isAttacking and the choice of visible rider alone.
// Callers must follow it with turnPlayerOn or clear the flag themselves.
void weaponAI::resetAll() {
  // Pending calls go first: a delayed shot or strike end would otherwise run later, on flags
  // already put back to rest.
  cancelAllCalls();
  // The racing clip restarts only for an upright living rider; in a wobble, crash or death the
  // clip being played is left alone.
  if (!crash && !isdead && !unstable)
    if (RiderController* r = rider(); r && r->player)
      if (auto* clips = r->player->get<ClipPlayer>()) clips->play(r->race);
  for (SceneObject* t : {SimpleTrail, batLeftTrail, batRightTrail, axeRightTrail}) show(t, false);
  // The weapons return to the attacking rider's back as the copies in the hands are hidden, so the
  // same weapon isn't seen twice.
  showAttackingWeapons();
  for (SceneObject* o :
       {batLeftInner, batRightInner, axeLeftInner, axeRightInner, pistolInner, shotgunInner, missileInner})
    show(o, false);
  BatLeftAttack = BatRightAttack = axeLeftAttack = axeRightAttack = isPistolAttack = isShotgunAttack =
      missileAttack = false;
  batLeftOnce = batRightOnce = axeLeftOnce = axeRightOnce = pistolAttackOnce = shotgunAttackOnce =
      missileOnce = true;
}

// Swaps in the attacking rider. isAttacking is what attackRunning() reports to other code, and the
// holstered weapons are hidden because this rider carries copies.
void weaponAI::turnPlayerOff() {
  cameraRule();
  isAttacking = true;
  show(normalPlayer, false);
  show(weaponisedPlayer, true);
  showHolstered(false);
}

void weaponAI::turnPlayerOn() {
  isAttacking = false;
  show(normalPlayer, true);
  show(weaponisedPlayer, false);
  // Hides the whole set first, then shows one melee weapon and one gun, so what was visible before
  // doesn't matter.
  showHolstered(false);
  show(melee() == weapons::Melee::Axe ? axeNormal : batNormal, true);
  show(gun() == weapons::Gun::Pistol    ? pistolNormal
       : gun() == weapons::Gun::Shotgun ? shotgunNormal
                                        : missileNormal,
       true);
  callOnce = true;
}

// The reset clears the attack and turnPlayerOn clears isAttacking, which the reset leaves. The
// racing clip restarts only if the last copies of crash, isdead and unstable are already false.
void weaponAI::revive() {
  resetAll();
  turnPlayerOn();
}

// Restores the scale and the physics step together: at normal speed, 0.02 s means 50 steps a
// second.
void weaponAI::timeSet() {
  engine().time().setScale(1.0f);
  engine().time().setFixedStep(kNormalStep);
}

void weaponAI::ShowCash() {
  if (totalCoinsText && store()) totalCoinsText->setText(std::to_string(store()->getInt(keys::cash)));
}

// The key stores "off", so 0 means sound is on, and so does a missing store.
bool weaponAI::soundOn() const {
  const SettingsStore* s = engine().services().store;
  return !s || s->getInt(keys::SoundOff) == 0;
}

// Plays through the emitter on this component's own object; without one the sound is skipped.
void weaponAI::playOnBike(const std::string& clip) {
  if (!soundOn() || clip.empty()) return;
  if (auto* source = object().get<SoundEmitter>()) source->playOneShot(clip);
}

void weaponAI::setFill(float fill) {
  if (boostFG) boostFG->setFillAmount(fill);
}

// Lists the state and tallies to watch, then the handlers that can be run by hand. A new field has
// to be added here to be seen.
void weaponAI::inspect(Inspector& in) {
  DR_FIELD(in, batSelected);
  DR_FIELD(in, pistolSelected);
  DR_FIELD(in, batColorPref);
  DR_FIELD(in, batMaterial);
  DR_FIELD(in, levelID);
  DR_FIELD(in, bikeID);
  DR_FIELD(in, isAttacking);
  DR_FIELD(in, BatLeftAttack);
  DR_FIELD(in, BatRightAttack);
  DR_FIELD(in, axeLeftAttack);
  DR_FIELD(in, axeRightAttack);
  DR_FIELD(in, isPistolAttack);
  DR_FIELD(in, isShotgunAttack);
  DR_FIELD(in, missileAttack);
  DR_FIELD(in, batLeftOnce);
  DR_FIELD(in, batRightOnce);
  DR_FIELD(in, axeLeftOnce);
  DR_FIELD(in, axeRightOnce);
  DR_FIELD(in, pistolAttackOnce);
  DR_FIELD(in, shotgunAttackOnce);
  DR_FIELD(in, missileOnce);
  DR_FIELD(in, callOnce);
  DR_FIELD(in, isdead);
  DR_FIELD(in, crash);
  DR_FIELD(in, unstable);
  DR_FIELD(in, levelClear);
  DR_FIELD(in, dist);
  DR_FIELD(in, outOfRange);
  DR_FIELD(in, missileAnimLength);
  DR_FIELD(in, lane1);
  DR_FIELD(in, lane2);
  DR_FIELD(in, lane3);
  DR_FIELD(in, shotsFired);
  DR_FIELD(in, shotHits);
  DR_FIELD(in, missilesFired);
  DR_FIELD(in, meleeHits);
  DR_FIELD(in, carsDestroyed);
  DR_OPERATION(in, WeaponFire);
  DR_OPERATION(in, AxeAttack_Left);
  DR_OPERATION(in, AxeAttack_Right);
  DR_OPERATION(in, BoostClick);
  DR_OPERATION(in, shieldBtnClicked);
  DR_OPERATION(in, closeBundle);
  DR_OPERATION(in, timeSet);
  DR_OPERATION(in, ShowCash);
  DR_OPERATION(in, revive);
}

} // namespace dr::game
