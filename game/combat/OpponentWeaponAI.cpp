/*
 * Swaps a rival between a plain and an armed rider model for the length of a bat or axe swing.
 * RivalMeleeBase starts a swing through one of the four attack operations; that sets a single
 * flag, and the flag then decides the clip, the prop on the back and the prop in the hand. Timed
 * calls move the prop and restore the plain rider, and restoring it calls attackOn() so that the
 * kick ends with the swing. A new swing first clears what the previous one left behind.
 */
#include "game/combat/OpponentWeaponAI.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RacePorts.h"

namespace dr::game {

namespace {

// Null props are skipped and an unchanged state is not set again, so callers may repeat this on
// every frame.
void show(SceneObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

// The rider meshes whose looks the armed rider copies from the plain one.
constexpr const char* kLookParts[] = {"biker_fat-01", "biker-v3"};

} // namespace

void OpponentWeaponAI::inspect(Inspector& in) {
  DR_FIELD(in, isAttacking);
  DR_FIELD(in, BatLeftAttack);
  DR_FIELD(in, BatRightAttack);
  DR_FIELD(in, axeLeftAttack);
  DR_FIELD(in, axeRightAttack);
  DR_FIELD(in, bikeID);
  DR_OPERATION(in, playerBatLeftAttack);
  DR_OPERATION(in, playerBatRightAttack);
  DR_OPERATION(in, playerAxeLeftAttack);
  DR_OPERATION(in, playerAxeRightAttack);
}

void OpponentWeaponAI::onCreate() {
  const SettingsStore* store = engine().services().store;
  const int level = store ? store->getInt(keys::levels) : 0;
  // Without a store the level reads 0 and the component goes off; RivalMeleeBase::startSwing()
  // then reports no swing and the kick times itself.
  if (level != kLevel) {
    setEnabled(false);
    return;
  }
  for (SceneObject* prop : {batNormal, batWeaponised, axeNormal, axeWeaponised}) show(prop, true);
  // The tall rider's model carries its own name.
  bikeID = object().name().find("opponentTallguys") != std::string::npos || object().child("opponentTallguys")
               ? 1
               : 0;
}

void OpponentWeaponAI::onStart() {
  isAttacking = false;
  // At double speed a swing lasts half its clip's length, which BatAttack() relies on for its
  // timers.
  if (ClipPlayer* clips = weaponisedPlayer ? weaponisedPlayer->get<ClipPlayer>() : nullptr)
    for (const std::string& clip : {batLeft, batRight})
      if (ClipState* s = clips->state(clip)) s->speed = 2.0f;
}

void OpponentWeaponAI::onFrame() {
  RivalMelee* m = melee();
  if (!m || !m->wobbling()) return;
  // Struck during a swing: the plain rider is back at once.
  resetAll();
  isAttacking = false;
  for (SceneObject* o : {normalPlayer, batNormal, axeNormal}) show(o, true);
  show(weaponisedPlayer, false);
}

RivalMelee* OpponentWeaponAI::melee() const {
  SceneObject* rider = object().child(bikeID == 1 ? "opponentTallguys" : "opponentFatguy");
  return rider ? rider->get<RivalMelee>() : nullptr;
}

// --- Swings ---

void OpponentWeaponAI::playerBatLeftAttack() { swing(BatLeftAttack); }
void OpponentWeaponAI::playerBatRightAttack() { swing(BatRightAttack); }
void OpponentWeaponAI::playerAxeLeftAttack() { swing(axeLeftAttack); }
void OpponentWeaponAI::playerAxeRightAttack() { swing(axeRightAttack); }

void OpponentWeaponAI::swing(bool& flag) {
  // The reset clears all four flags, so it has to come before this swing's flag is set;
  // BatAttack() reads that flag.
  resetAll();
  flag = true;
  turnPlayerOff();
  BatAttack();
}

void OpponentWeaponAI::resetAll() {
  // Timers of an earlier swing would otherwise fire into the new one: a swing begun 0.3 s after
  // another would have its weapon put away at 0.25 s, not 0.55 s.
  cancelAllCalls();
  show(batWeaponised, true);
  show(axeWeaponised, true);
  for (SceneObject* o : {axeLeftInner, axeRightInner, batLeftInner, batRightInner}) show(o, false);
  BatLeftAttack = BatRightAttack = axeLeftAttack = axeRightAttack = false;
}

void OpponentWeaponAI::turnPlayerOff() {
  isAttacking = true;
  show(normalPlayer, false);
  show(weaponisedPlayer, true);
  if (normalPlayer && weaponisedPlayer) {
    for (const char* part : kLookParts) {
      SceneObject* from = normalPlayer->child(part);
      SceneObject* to = weaponisedPlayer->child(part);
      MeshRenderer* a = from ? from->get<MeshRenderer>() : nullptr;
      MeshRenderer* b = to ? to->get<MeshRenderer>() : nullptr;
      if (a && b) b->material = a->material;
    }
  }
  show(batNormal, false);
  show(axeNormal, false);
}

void OpponentWeaponAI::BatAttack() {
  ClipPlayer* clips = weaponisedPlayer ? weaponisedPlayer->get<ClipPlayer>() : nullptr;
  // The clips run at speed 2, so a 1.4 s clip ends after 0.7 s. ChangeBatBack() finds its weapon
  // by the flag, which is cleared at this time, so the clip has to be longer than 1.1 s (twice
  // 0.55 s). batLeft is measured for both sides.
  const float half = 0.5f * (clips ? clips->length(batLeft) : 0.0f);
  callAfter("ChangeBat", kInHandFrom, [this] { ChangeBat(); });
  callAfter("ChangeBatBack", kInHandUntil, [this] { ChangeBatBack(); });
  callAfter("turnPlayerOn", half, [this] { turnPlayerOn(); });
  if (clips) {
    clips->stopAll();
    // Axe swings use the bat clips too; only the side matters.
    clips->play(swingsLeft() ? batLeft : batRight);
  }
  // The swing's flag ends with the swing.
  if (BatLeftAttack) callAfter("LeftbatAttackEnd", half, [this] { BatLeftAttack = false; });
  if (axeLeftAttack) callAfter("LeftAxeAttackEnd", half, [this] { axeLeftAttack = false; });
  if (BatRightAttack) callAfter("RightbatAttackEnd", half, [this] { BatRightAttack = false; });
  if (axeRightAttack) callAfter("RightAxeAttackEnd", half, [this] { axeRightAttack = false; });
}

SceneObject* OpponentWeaponAI::inHand() const {
  if (BatLeftAttack) return batLeftInner;
  if (BatRightAttack) return batRightInner;
  if (axeLeftAttack) return axeLeftInner;
  if (axeRightAttack) return axeRightInner;
  return nullptr;
}

SceneObject* OpponentWeaponAI::onBack() const {
  if (BatLeftAttack || BatRightAttack) return batWeaponised;
  if (axeLeftAttack || axeRightAttack) return axeWeaponised;
  return nullptr;
}

void OpponentWeaponAI::ChangeBat() {
  show(onBack(), false);
  show(inHand(), true);
}

void OpponentWeaponAI::ChangeBatBack() {
  show(onBack(), true);
  show(inHand(), false);
}

// After a swing began, RivalMeleeBase::kick() set no timer of its own, so attackOn() has to be
// called here to end the attack.
void OpponentWeaponAI::turnPlayerOn() {
  isAttacking = false;
  for (SceneObject* o : {normalPlayer, batNormal, axeNormal}) show(o, true);
  show(weaponisedPlayer, false);
  if (RivalMelee* m = melee()) m->attackOn();
}

} // namespace dr::game
