/*
 * Runs a gangster from idling through one axe swing to its death, steered by three flags.
 * collideOnce is true while it lives, isWalking is false during a swing, and playOnce is the
 * permission to swing. onFrame starts the swing and a timed attackEnd finishes it; gangsterDeath
 * can come at any moment and ends all frame work. The body is destroyed then, while this component
 * can still report the death.
 */
#include "game/combat/gangsters.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CombatEffects.h"
#include "game/combat/ScorePopup.h"
#include "game/core/GameMode.h"
#include "game/player/RiderController.h"
#include "game/player/RiderLookup.h"
#include "game/player/heavyBikeTurns.h"

namespace dr::game {

void gangsters::inspect(Inspector& in) {
  DR_FIELD(in, isWalking);
  DR_FIELD(in, collideOnce);
  DR_FIELD(in, forceSpeed);
  DR_FIELD(in, levelID);
  DR_FIELD(in, scoreOnce);
  DR_FIELD(in, playerDeath);
  DR_FIELD(in, playerCrash);
  DR_FIELD(in, playOnce);
  DR_FIELD(in, gameMode);
  DR_FIELD(in, swings);
  DR_OPERATION(in, gangsterDeath);
  DR_OPERATION(in, attackEnd);
}

AttackerStatus gangsters::attackerStatus() const {
  // Death is tested first because a gangster killed in mid-swing still has isWalking false.
  const char* state = !collideOnce ? "killed" : !isWalking ? "swinging" : swings > 0 ? "swung" : "idle";
  return {"gangster", state, 0, swings};
}

ClipPlayer* gangsters::clips() const { return itself ? itself->get<ClipPlayer>() : nullptr; }

// Without restart a clip that is already playing is left alone, so calling this every frame does
// not keep idle at its first moment.
void gangsters::playOnly(const std::string& clip, bool restart) {
  ClipPlayer* c = clips();
  if (!c || (!restart && c->isPlaying(clip))) return;
  c->stopAll();
  c->play(clip);
}

void gangsters::onStart() {
  playOnce = true;
  player = activeRiderOf(engine().findWithTag("Player"));
  isWalking = true;
  collideOnce = true;
  forceSpeed = kForceSpeed;
  if (ClipPlayer* c = clips())
    if (ClipState* swing = c->state(axeAttack)) swing->speed = kSwingSpeed;
  // Holds the number of the rider's bike, not a race level: 1 selects heavyBike and its shared
  // state.
  levelID = riderBikeNumber(player);
}

void gangsters::onFrame() {
  if (!collideOnce) return;
  const RiderController* rider = levelID == 1 ? heavyBike : harleyBike;
  playerDeath = levelID == 1 ? shared::heavyBikeTurnControls::isdead : shared::turnLevelcontrols::isdead;
  playerCrash = rider && rider->crash;
  gameMode = shared::endlessmodeGraphics::gameMode.name();
  const bool paused = shared::endlessmodeGraphics::gameMode == GameMode::Pause;
  // Leaving here during a pause keeps the code below from setting the time scale back to 1.
  if (playerDeath || paused) return;
  if (!playerCrash) {
    if (isWalking) playOnly(idle, false);
    if (!player || !itself) return;
    // With the rider at 100, a gangster at 109 swings and one at 110 does not. Past the gangster
    // the difference is negative, so the test still holds.
    if (itself->transform().position().z - player->transform().position().z < kSwingFrom && playOnce) {
      isWalking = false;
      callAfter("attackEnd", kSwingSeconds, [this] { attackEnd(); });
      playOnly(axeAttack, true);
      // Stays false after the swing, so attackEnd alone does not permit another; only the crash
      // branch below does.
      playOnce = false;
      ++swings;
    }
    return;
  }
  engine().time().setScale(1.0f);
  engine().time().setFixedStep(0.02f);
  playOnce = true;
  if (isWalking) playOnly(idle, false);
}

void gangsters::attackEnd() { isWalking = true; }

void gangsters::gangsterDeath() {
  // Further hits on a dead gangster end here, so sound, ragdoll and pay come once.
  if (!collideOnce) return;
  collideOnce = false;
  if (player)
    if (SoundEmitter* s = player->getInParent<SoundEmitter>()) playEffect(engine(), &s->object(), hitSound);
  if (!itself || itself->destroyed()) return;
  if (auto* capsule = itself->get<CapsuleCollider>()) capsule->setEnabled(false);

  // Copied now because the ragdoll and the popup are placed from it and the body is destroyed at
  // the end.
  const Vec3 at = itself->transform().position();
  ragdoll = engine().instantiate(ragdollTemplate, at + kRagdollOffset, identityRotation());
  // If the prefab yields no object, the death goes on without a ragdoll and the pay is still
  // given.
  if (ragdoll) {
    ragdoll->transform().rotate({0.0f, 90.0f, 0.0f});
    ragdoll_rigid = ragdoll->child("Bip01");
    if (RigidBody* bone = ragdoll_rigid ? ragdoll_rigid->get<RigidBody>() : nullptr) {
      bone->setVelocity({0.0f, 0.0f, forceSpeed});
      bone->applyForce({0.0f, 0.0f, forceSpeed});
    }
  }
  if (RigidBody* own = itself->get<RigidBody>()) {
    own->applyForce({0.0f, 0.0f, forceSpeed});
    own->setVelocity(Vec3(0.0f));
    own->setAngularVelocity(Vec3(0.0f));
  }
  // The ragdoll wears the body's shirt.
  SceneObject* bodyMesh = itself->child("biker_fat-022");
  if (SceneObject* ragdollMesh = ragdoll ? ragdoll->child("Bip01/biker_fat-022") : nullptr) {
    const MeshRenderer* from = bodyMesh ? bodyMesh->getInChildren<MeshRenderer>(true) : nullptr;
    // Only direct children of the ragdoll's mesh node get the material, and only if the body has a
    // renderer to take it from.
    for (Transform* c : ragdollMesh->transform().children())
      if (auto* to = c->object().get<MeshRenderer>(); to && from) to->material = from->material;
  }
  if (bodyMesh) bodyMesh->setActive(false);

  if (scoreOnce) {
    scoreOnce = false;
    if (SceneObject* popup = engine().instantiate(scorePopup, at + kPopupOffset, identityRotation()))
      if (ScorePopup* text = popup->get<ScorePopup>()) {
        text->text = "+50";
        // Given as bytes on the 0..1 scale: red and green saturate to 1.
        text->color = glm::min(Vec4(253.0f, 246.0f, 0.0f, 255.0f), Vec4(1.0f));
      }
    (levelID == 0 ? shared::turnLevelcontrols::score : shared::heavyBikeTurnControls::score) += kKillPay;
  }
  // Comes last because the steps above still read the body. Clearing the pointer makes clips()
  // return null from then on.
  engine().destroy(*itself);
  itself = nullptr;
}

} // namespace dr::game
