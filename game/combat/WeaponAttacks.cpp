// weaponAI's attacks: the two melee buttons and their swing, the arm rays that land a swing on a
// rival, the fire button and the timed sequences of the pistol, the shotgun and the launcher.
#include "game/combat/weaponAI.h"

#include "game/combat/WeaponDetail.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SettingsStore.h"
#include "game/combat/ProjectileLauncher.h"
#include "game/content/LevelTable.h"
#include "game/core/ProfileKeys.h"
#include "game/player/RiderController.h"

namespace dr::game {

using weapon_detail::show;

namespace {

bool holds(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// A rival's tree: its root, or the rider model under it, carries a rival rider's name.
bool isRivalTree(const SceneObject& root) {
  // Matches part of a name, so extra text before or after it does no harm. The loop below looks at
  // the root's direct children only, not deeper.
  const auto named = [](const std::string& n) {
    return holds(n, "opponentFatguy") || holds(n, "opponentTallguys");
  };
  if (named(root.name())) return true;
  for (const Transform* c : root.transform().children())
    if (named(c->object().name())) return true;
  return false;
}

// World-axis offsets from this object's position, not turned with its rotation. missileDamage uses
// the heavy one for bikeID 1 and the Harley one for any other bike.
constexpr Vec3 kHeavyRocketAt{0.0f, 0.25f, 0.1f};
constexpr Vec3 kHarleyRocketAt{0.05f, 0.387f, 0.205f};

} // namespace

// --- Melee ---

void weaponAI::AxeAttack_Left() { meleeButton(true); }
void weaponAI::AxeAttack_Right() { meleeButton(false); }

// Starts a swing unless the same weapon and side is still swinging. The matching once flag is
// lowered here and raised again by that swing's own end method, half a clip later, so presses in
// between do nothing.
void weaponAI::meleeButton(bool left) {
  // Either bat swings as a bat; the axe has its own flags.
  const bool axe = melee() == weapons::Melee::Axe;
  // Both are references to the member flags: the writes below must reach the members, because
  // ChangeBat and meleeRay read them later.
  bool& once = axe ? (left ? axeLeftOnce : axeRightOnce) : (left ? batLeftOnce : batRightOnce);
  bool& attack = axe ? (left ? axeLeftAttack : axeRightAttack) : (left ? BatLeftAttack : BatRightAttack);
  if (!once) return;
  cameraRule();
  playOnBike(axe ? axeSound : batSound);
  resetAll();
  attack = true;
  turnPlayerOff();
  startSwing(left);
  once = false;
}

void weaponAI::startSwing(bool left) {
  // Both sides end on the left clip's half, as the rig's two swings are timed alike.
  const float half = 0.5f * clipLength(batLeft);
  // The model swaps come at fixed times, while the end call depends on the clip. ChangeBat must
  // run before that end call, which lowers the flag it tests; otherwise it would show nothing.
  callAfter("ChangeBat", kChangeBatAt, [this] { ChangeBat(); });
  callAfter("ChangeBatBack", kChangeBatBackAt, [this] { ChangeBatBack(); });
  callAfter("turnPlayerOn", half, [this] { turnPlayerOn(); });
  playAttackClip(left ? batLeft : batRight);
  // Captured by value in the end calls, so the flags of the weapon that began the swing are the
  // ones released, even if melee() answers differently by then.
  const bool axe = melee() == weapons::Melee::Axe;
  if (left)
    callAfter(axe ? "LeftAxeAttackEnd" : "LeftbatAttackEnd", half,
              [this, axe] { axe ? LeftAxeAttackEnd() : LeftbatAttackEnd(); });
  else
    callAfter(axe ? "RightAxeAttackEnd" : "RightbatAttackEnd", half,
              [this, axe] { axe ? RightAxeAttackEnd() : RightbatAttackEnd(); });
}

// The attack flags choose the models here, since melee() alone cannot tell the side. The comma
// chains keep all three calls under their `if`.
void weaponAI::ChangeBat() {
  if (BatLeftAttack) show(batLeftTrail, true), show(batWeaponised, false), show(batLeftInner, true);
  if (BatRightAttack) show(batRightTrail, true), show(batWeaponised, false), show(batRightInner, true);
  if (axeLeftAttack) show(SimpleTrail, true), show(axeWeaponised, false), show(axeLeftInner, true);
  if (axeRightAttack) show(axeRightTrail, true), show(axeWeaponised, false), show(axeRightInner, true);
}

// Hides the trails and hand models of both sides without asking which one swung, so it also works
// after the end call has lowered the attack flags.
void weaponAI::ChangeBatBack() {
  for (SceneObject* t : {SimpleTrail, batLeftTrail, batRightTrail, axeRightTrail}) show(t, false);
  if (melee() == weapons::Melee::Axe)
    show(axeWeaponised, true);
  else
    show(batWeaponised, true);
  for (SceneObject* o : {batLeftInner, batRightInner, axeLeftInner, axeRightInner}) show(o, false);
}

void weaponAI::LeftbatAttackEnd() { BatLeftAttack = false, batLeftOnce = true; }
void weaponAI::RightbatAttackEnd() { BatRightAttack = false, batRightOnce = true; }
void weaponAI::LeftAxeAttackEnd() { axeLeftAttack = false, axeLeftOnce = true; }
void weaponAI::RightAxeAttackEnd() { axeRightAttack = false, axeRightOnce = true; }

void weaponAI::onPhysicsStep() {
  if (!isAttacking) return;
  // If the left ray lands, it clears callOnce and the right one returns at once, so a single step
  // cannot land two hits.
  meleeRay(leftRaycast, true);
  meleeRay(rightRaycast, false);
}

void weaponAI::meleeRay(Transform* from, bool left) {
  PhysicsWorld* world = engine().services().physics;
  if (!from || !world || !callOnce) return;
  // Cast straight down in world space from the arm's position, whatever way the arm is turned.
  const auto hit = world->raycast(from->position(), {0.0f, -1.0f, 0.0f}, kMeleeRayLength,
                                  static_cast<LayerMask>(layerMask));
  if (!hit || !hit->root || !isRivalTree(*hit->root)) return;
  // Measured between the two roots, not from the arm: a rival at x 3 and a player at 1.8 give 1.2.
  const float dx = hit->root->transform().position().x - transform().root().position().x;
  if (left ? dx > kLeftSwingDx : dx > kRightSwingDx) return;
  const bool bat = BatLeftAttack || BatRightAttack;
  // Only the reaction needs a RivalCrash; the pay, the popup and the count below go ahead for a
  // rival without one. The name is "axe" whenever neither bat flag is up.
  if (auto* rival = hit->root->get<RivalCrash>()) rival->opponentAttacked(bat ? "bat" : "axe");
  if (bikeID == 1)
    shared::heavyBikeTurnControls::score += kMeleePay;
  else
    shared::turnLevelcontrols::score += kMeleePay;
  // No rider or no such prefab just means no popup; the hit still counts.
  if (RiderController* r = rider(); r && engine().prefabs().has(r->scorePopup))
    if (SceneObject* popup = engine().instantiate(
            r->scorePopup, transform().position() + Vec3(0.0f, 2.0f, 4.0f), identityRotation()))
      popup->setName("+100");
  ++meleeHits;
  // Blocks both rays until callOnce is raised again; it stays up after a miss, so later steps can
  // still land the swing.
  callOnce = false;
}

// --- Guns ---

void weaponAI::WeaponFire() {
  timeSet();
  SettingsStore* s = store();
  if (!s) return;
  // Each gun has its own once flag, lowered when its attack starts and raised by its AttackEnd
  // method. While it is down, another press cannot book a second sequence for that gun.
  switch (gun()) {
  case weapons::Gun::Pistol:
    if (!pistolAttackOnce) return;
    // The pistol and the shotgun draw on the same ammo count. Returning here leaves the once flag
    // up, so the button works again as soon as there is ammo.
    if (s->getInt(keys::ammos) < 1) return openBundle(ammoPanel, ammoBundleOpened, 0.0f);
    resetAll();
    isPistolAttack = true;
    turnPlayerOff();
    pistolSequence();
    pistolAttackOnce = false;
    return;
  case weapons::Gun::Shotgun:
    if (!shotgunAttackOnce) return;
    if (s->getInt(keys::ammos) < 1) return openBundle(ammoPanel, ammoBundleOpened, 0.0f);
    resetAll();
    isShotgunAttack = true;
    turnPlayerOff();
    shotgunSequence();
    shotgunAttackOnce = false;
    return;
  case weapons::Gun::Launcher:
    // An empty launcher opens its panel even while the last missile's attack still runs.
    if (s->getInt(keys::missile) < 1) return openBundle(missilePanel, missileBundleOpened, 0.0f);
    if (!missileOnce) return;
    resetAll();
    missileAttack = true;
    turnPlayerOff();
    missileSequence();
    missileOnce = false;
    return;
  }
}

// The model swaps use fixed seconds and the rest fractions of the clip: a 2 s clip fires at 0.5 s
// and ends the attack at 1 s, with the holstered model back at 0.925 s.
void weaponAI::pistolSequence() {
  const float clip = clipLength(pistol);
  callAfter("Changepistol", 0.3f, [this] { Changepistol(); });
  callAfter("ChangepistolBack", 0.925f, [this] { ChangepistolBack(); });
  playAttackClip(pistol);
  callAfter("PistolFire", 0.25f * clip, [this] { PistolFire(); });
  callAfter("turnPlayerOn", 0.5f * clip, [this] { turnPlayerOn(); });
  callAfter("pistolAttackEnd", 0.5f * clip, [this] { pistolAttackEnd(); });
}

void weaponAI::shotgunSequence() {
  const float clip = clipLength(shotgun);
  const bool heavy = bikeID == 1;
  callAfter("Changepistol", heavy ? 0.5333f : 0.4f, [this] { Changepistol(); });
  callAfter("ChangepistolBack", heavy ? 1.4f : 1.6f, [this] { ChangepistolBack(); });
  playAttackClip(shotgun);
  // The heavy bike fires a third of the way into the clip, the other halfway: 1 s against 1.5 s
  // for a 3 s clip. Unlike the pistol's, this attack lasts the whole clip.
  callAfter("ShotGunFire", heavy ? 0.5f * clip / 1.5f : 0.5f * clip, [this] { ShotGunFire(); });
  callAfter("turnPlayerOn", clip, [this] { turnPlayerOn(); });
  callAfter("shotgunAttackEnd", clip, [this] { shotgunAttackEnd(); });
}

void weaponAI::missileSequence() {
  const float clip = clipLength(missile);
  playAttackClip(missile);
  // The missile is spent when the attack starts, not when it flies. WeaponFire has already checked
  // that at least one is left, so the count cannot go below 0 here.
  if (SettingsStore* s = store()) s->setInt(keys::missile, s->getInt(keys::missile) - 1);
  show(missileWeaponised, false);
  show(missileInner, true);
  callAfter("missileDamage", missileAnimLength, [this] { missileDamage(); });
  callAfter("turnPlayerOn", clip, [this] { turnPlayerOn(); });
  callAfter("missileAttackEnd", clip, [this] { missileAttackEnd(); });
}

// Serves both small guns and reads gun() when the delay ends, not when it was booked. The launcher
// does its own swap in missileSequence.
void weaponAI::Changepistol() {
  const bool shotgunNow = gun() == weapons::Gun::Shotgun;
  show(shotgunNow ? shotGunWeaponised : pistolWeaponised, false);
  show(shotgunNow ? shotgunInner : pistolInner, true);
}

void weaponAI::ChangepistolBack() {
  const bool shotgunNow = gun() == weapons::Gun::Shotgun;
  show(shotgunNow ? shotGunWeaponised : pistolWeaponised, true);
  show(shotgunNow ? shotgunInner : pistolInner, false);
}

void weaponAI::pistolAttackEnd() { isPistolAttack = false, pistolAttackOnce = true; }
void weaponAI::shotgunAttackEnd() { isShotgunAttack = false, shotgunAttackOnce = true; }
void weaponAI::missileAttackEnd() { missileAttack = false, missileOnce = true; }

void weaponAI::PistolFire() {
  // A shoot() that returns false stops the shot before it is counted or tested against targets.
  // With no control set, the shot goes ahead.
  if (pistolControl && !pistolControl->shoot()) return;
  ++shotsFired;
  if (levels::isJeepLevel(levelID)) shared::jeepControl::gunName = "pistol";
  shotTest("pistol", weapons::gunRange(weapons::Gun::Pistol));
}

void weaponAI::ShotGunFire() {
  if (shotgunControl && !shotgunControl->shoot()) return;
  ++shotsFired;
  if (levels::isJeepLevel(levelID)) shared::jeepControl::gunName = "shotgun";
  shotTest("shotgun", weapons::gunRange(weapons::Gun::Shotgun));
}

void weaponAI::missileDamage() {
  show(missileInner, false);
  if (rocket) {
    // Placed before it is activated, so the rocket does not appear where it was last left.
    rocket->transform().setPosition(transform().position() +
                                    (bikeID == 1 ? kHeavyRocketAt : kHarleyRocketAt));
    rocket->setActive(true);
  }
  shared::missileScript::_enabled = true;
  playOnBike(missileSound);
  // The result is not looked at, unlike with the other two guns: the missile was spent in
  // missileSequence, so it counts as fired either way.
  if (missileControl) missileControl->shoot();
  ++missilesFired;
  if (levels::isJeepLevel(levelID)) shared::jeepControl::gunName = "missile";
  // The rocket destroys target cars itself.
  if (levels::isCarHuntLevel(levelID)) return;
  shotTest("missile", weapons::gunRange(weapons::Gun::Launcher));
}

} // namespace dr::game
