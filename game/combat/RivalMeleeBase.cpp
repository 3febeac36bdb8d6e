/*
 * Drives a rival's melee from the race start to the landed blow. Each frame refreshes the player's
 * state, tests the blow of a kick already under way, then decides on a new one, so a kick is first
 * tested on the frame after it starts. isAttacking opens the hit test and blocks a second kick,
 * while callOnce lets one blow through. The attack ends by a timer or by OpponentWeaponAI's swing,
 * which re-arms the flags and lets the physics step bring the riding clip back. The MeleeRules
 * reference sets each variant's distances and conditions.
 */
#include "game/combat/RivalMeleeBase.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SettingsStore.h"
#include "game/combat/OpponentWeaponAI.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/turnLevelcontrols.h"

namespace dr::game {

namespace {

bool holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr float kWeaponRayLength = 0.5f;
constexpr float kWeaponHitMin = -2.2f;
constexpr float kWeaponHitMax = 0.5f;
// Only widens the early exit in kickDecision(); too small a value would drop kicks whose ray could
// still touch the bike's side.
constexpr float kBikeHalfWidth = 1.0f; // generous: wider than any bike's box

} // namespace

void RivalMeleeBase::inspectShared(Inspector& in) {
  DR_FIELD(in, start);
  DR_FIELD(in, left);
  DR_FIELD(in, crashed);
  DR_FIELD(in, unstability);
  DR_FIELD(in, attackOnce);
  DR_FIELD(in, isAttacking);
  DR_FIELD(in, playerCrashed);
  DR_FIELD(in, callOnce);
  DR_FIELD(in, layerMask);
  DR_FIELD(in, playOnce);
  DR_FIELD(in, bikeNo);
  DR_FIELD(in, distanceRange);
  DR_FIELD(in, levelClear);
  DR_FIELD(in, startRaceAnim);
  DR_FIELD(in, raycast);
  DR_OPERATION(in, attackOn);
  DR_OPERATION(in, resetBools);
}

// --- Set-up ---

void RivalMeleeBase::onStart() {
  weaponAttack = startRaceAnim = crashed = unstability = isAttacking = false;
  layerMask = kLayerMask;
  callOnce = playOnce = attackOnce = punchOnce = true;
  if (ClipPlayer* clips = opponent ? opponent->object().get<ClipPlayer>() : nullptr) {
    const auto layer = [clips](const std::string& clip, int l, float speed) {
      if (ClipState* s = clips->state(clip)) {
        s->layer = l;
        s->speed = speed;
      }
    };
    layer(punch, 1, 2.0f);
    layer(attack, 2, 2.0f);
    layer(race, 4, 1.0f);
  }
  playOnly(itself, idle);
  // The player is told by its rider controller, not by the rider object's name.
  if (player)
    if (heavyBikeTurns* bike = player->root().object().get<heavyBikeTurns>(); bike && bike->player)
      player = &bike->player->transform();
  // The controller found on the rider decides which flags onFrame() reads; if neither is there,
  // bikeNo keeps its value, and a null controller reads as not crashed.
  if (player) {
    if (auto* harley = player->object().get<turnLevelcontrols>()) {
      bikeNo = 0;
      harleyBikescript = harley;
    } else if (auto* heavy = player->object().get<heavyBikeTurnControls>()) {
      bikeNo = 1;
      heavyBikeScript = heavy;
    }
  }
  if (itself) left = itself->position().x < rules_.leftBelowX;
  playername = "bikeParent";
  // The sound setting is read once, here: kick() and punchAt() only ask whether the source is
  // enabled, so this code does not notice a later change.
  if (audioSource) {
    const SettingsStore* store = engine().services().store;
    audioSource->source().setEnabled(!(store && store->getInt(keys::SoundOff) == 1));
  }
  const std::string name = itself ? itself->object().name() : std::string();
  const bool kicksLeft =
      holds(name, "heavybike endless") || (rules_.tallKicksLeft && holds(name, "opponentTallguys"));
  // hitTest() casts along this direction and its opposite, so this settles only which side is
  // tried first.
  dirRaycast = kicksLeft ? Vec3{-1.0f, 0.0f, 0.0f} : Vec3{1.0f, 0.0f, 0.0f};
}

void RivalMeleeBase::onPhysicsStep() {
  // startRaceAnim latches the riding clip. attackOn(), resetBools() after a cool-down, or
  // punchOn() clears it, and the clip returns on a later physics step once the rival is neither
  // crashed, wobbling nor attacking.
  if (startRaceAnim) return;
  start = shared::heavyBikeTurns::startRace;
  if (!crashed && !isAttacking && !unstability && start) {
    playOnly(opponent, race);
    startRaceAnim = true;
  }
}

// --- The frame ---

void RivalMeleeBase::onFrame() {
  spinWheels();
  if (bikeNo == 0) {
    playerCrashed = harleyBikescript && harleyBikescript->crash;
    levelClear = shared::turnLevelcontrols::levelClear;
  } else {
    playerCrashed = heavyBikeScript && heavyBikeScript->crash;
    levelClear = shared::heavyBikeTurnControls::levelClear;
  }
  if (playerCrashed) return;
  if (!crashed && !levelClear && isAttacking) hitTest();
  kickDecision();
}

void RivalMeleeBase::spinWheels() {
  if (!shared::handleArrow::start || crashed) return;
  const float turn = kWheelDegreesPerSecond * engine().time().delta();
  for (Transform* w : {wheelFL, wheelRL})
    if (w) w->rotate({0.0f, 0.0f, turn});
}

void RivalMeleeBase::hitTest() {
  const PhysicsWorld* world = engine().services().physics;
  if (!world || !player) return;
  const auto mask = static_cast<LayerMask>(layerMask);
  if (rules_.weaponRays && callOnce && withinReach(kWeaponHitMin, kWeaponHitMax)) {
    for (Transform* from : {axe, bat}) {
      if (!from) continue;
      const auto h = world->raycast(from->position(), kDown, kWeaponRayLength, mask);
      if (h) hit = *h;
      // Weapon rays ask for a player on the ground whatever legHitNeedsGround says. Once one ray
      // lands, landBlow() ignores the rest through callOnce.
      if (countsAsHit(h, kWeaponHitMin, kWeaponHitMax, true)) {
        distanceRange = kWeaponHitMax;
        landBlow("bat");
      }
    }
  }
  // A blow counts only from the reach, so the leg's rays are cast only from within it.
  if (!leg || !callOnce || !withinReach(rules_.legHitMin, rules_.legHitMax)) return;
  for (const Vec3 direction : {dirRaycast, -dirRaycast}) {
    const auto h = world->raycast(leg->position(), direction, rules_.legRayLength, mask);
    if (h) hit = *h;
    if (countsAsHit(h, rules_.legHitMin, rules_.legHitMax, rules_.legHitNeedsGround)) {
      distanceRange = rules_.legHitMax;
      landBlow("");
    }
  }
}

// A cheap test before any ray is cast. dx is the rival's x minus the player's: 1.0 and 2.5 give
// -1.5, inside -2.25 to 2.25. Under tallHitMaxOnly it takes the wider bound of 2.15 for every
// rider and leaves the stricter -1.78 to countsAsHit(); it must not become narrower than that
// check.
bool RivalMeleeBase::withinReach(float minDx, float maxDx) const {
  const float dx = (itself ? itself->position().x : transform().position().x) - playerRootX();
  if (rules_.tallHitMaxOnly) return dx <= 2.15f;
  return dx >= minDx && dx <= maxDx;
}

bool RivalMeleeBase::countsAsHit(const std::optional<RaycastHit>& h, float minDx, float maxDx,
                                 bool needsGround) const {
  if (!h || !h->root || !holds(h->root->name(), playername.c_str())) return false;
  if (playerFlying() || (needsGround && playerJumping())) return false;
  const float dx = (itself ? itself->position().x : transform().position().x) - playerRootX();
  if (rules_.tallHitMaxOnly) {
    const bool tall = itself && holds(itself->object().name(), "opponentTallguys");
    // At dx 0 the tall rider's blow counts and another rider's does not; that one has to be at
    // least 1.78 from the player toward negative x.
    return dx <= (tall ? 2.15f : -1.78f);
  }
  return dx >= minDx && dx <= maxDx;
}

void RivalMeleeBase::landBlow(const std::string& weaponName) {
  if (!callOnce) return;
  // Spent before the guard below, so a striking player uses up the whole kick and no later ray of
  // it can land after all.
  callOnce = false;
  if (!rules_.shieldAndGuard) {
    if (RiderController* rider = playerRider()) rider->blow(weaponName);
    return;
  }
  RiderController* rider = playerRider();
  const RiderWeapons* weapons = player ? player->root().object().get<RiderWeapons>() : nullptr;
  // A player who is striking at that moment takes no blow.
  if ((rider && rider->isAttacking) || (weapons && weapons->attackRunning())) return;
  if (heavyBikeTurns* bike = playerBike()) bike->isShieldedFtn();
  if (rider) rider->blow(weaponName);
}

void RivalMeleeBase::kickDecision() {
  if (playerCrashed || isAttacking || crashed || unstability || levelClear || playerFlying()) return;
  if (rules_.kickNeedsGround && playerJumping()) return;
  if (!player || !itself) return;
  const float dz = player->position().z - itself->position().z;
  // This field holds the result of the reach test along the road, 10 units ahead or behind, not
  // that of a ray.
  raycast = dz >= -kReach && dz <= kReach;
  if (!raycast) return;
  const PhysicsWorld* world = engine().services().physics;
  if (!world || !opponent) return;
  // The ray cannot reach the player's bike from further off: no need to cast it.
  const float across = player->root().position().x - opponent->position().x;
  // The distance is counted toward the side the rival kicks to. With offset 0.1, ray length 0.35
  // and half width 1.0, a player more than 1.45 away is skipped; one on the other side gives a
  // negative value, passes here and is left to the ray.
  if ((left ? across : -across) > rules_.kickRayOffset.x + rules_.kickRayLength + kBikeHalfWidth) return;
  const Vec3 offset{left ? rules_.kickRayOffset.x : -rules_.kickRayOffset.x, rules_.kickRayOffset.y, 0.0f};
  const Vec3 toward{left ? 1.0f : -1.0f, 0.0f, 0.0f};
  const auto h = world->raycast(opponent->position() + offset, toward, rules_.kickRayLength,
                                static_cast<LayerMask>(layerMask));
  if (!h) return;
  hit = *h;
  if (!holds(h->object->tag(), "Player") && !(h->root && holds(h->root->name(), playername.c_str()))) return;
  // With a cool-down, attackOn() frees isAttacking at 0.916 s but attackOnce returns 0.3 s later,
  // so after a timed kick the next one waits until about 1.216 s.
  if (rules_.kickNeedsAttackOnce && !attackOnce) return;
  attackOnce = false;
  isAttacking = true;
  // The order of the test keeps variants without punches from drawing a gameplay random number.
  if (rules_.punches && engine().gameplayRandom().range(0, 2) == 0)
    punchAt();
  else
    kick();
}

// Either the timer here ends the kick or, when a swing began, OpponentWeaponAI::turnPlayerOn()
// does. Running both would call attackOn() twice and could re-arm the rival in mid-swing.
void RivalMeleeBase::kick() {
  mirrorToward(left, rules_.mirrorAt);
  if (playOnce && audioSource && audioSource->source().enabled()) audioSource->playOneShot(kickSound);
  playOnce = false;
  playOnly(opponent, attack);
  // A level-19 swing ends the kick itself.
  if (!startSwing()) callAfter("attackOn", rules_.kickSeconds, [this] { attackOn(); });
}

void RivalMeleeBase::punchAt() {
  if (!punchOnce) return;
  punchOnce = false;
  // A punch comes from the other arm: the model faces the other way.
  mirrorToward(!left, rules_.mirrorAt);
  if (audioSource && audioSource->source().enabled()) audioSource->playOneShot(kickSound);
  playOnly(opponent, punch);
  callAfter("punchOn", kPunchSeconds, [this] { punchOn(); });
}

void RivalMeleeBase::mirrorToward(bool playerOnRight, float threshold) {
  if (!itself) return;
  Vec3 s = itself->localScale();
  if ((playerOnRight && s.x <= -threshold) || (!playerOnRight && s.x >= threshold)) {
    s.x = -s.x;
    itself->setLocalScale(s);
  }
}

bool RivalMeleeBase::startSwing() {
  if (!weaponScript || !weaponScript->isActiveAndEnabled()) return false;
  // Level 19: the kick comes with a swing of the bat or the axe toward the player.
  const bool useAxe = (swings++ % 2) != 0;
  if (left)
    useAxe ? weaponScript->playerAxeRightAttack() : weaponScript->playerBatRightAttack();
  else
    useAxe ? weaponScript->playerAxeLeftAttack() : weaponScript->playerBatLeftAttack();
  return true;
}

// --- The end of a kick ---

void RivalMeleeBase::attackOn() {
  isAttacking = false;
  // isAttacking is already false during the cool-down, so hit tests stop at once while the other
  // flags wait for resetBools().
  if (rules_.coolsDown) {
    callAfter("resetBools", kCoolSeconds, [this] { resetBools(); });
    return;
  }
  startRaceAnim = false;
  playOnce = attackOnce = callOnce = true;
}

void RivalMeleeBase::resetBools() {
  startRaceAnim = false;
  playOnce = attackOnce = callOnce = true;
  axeAttack = false;
}

void RivalMeleeBase::punchOn() {
  // A punch re-arms without a cool-down. attackOnce is not restored here, so punches need rules
  // where kickNeedsAttackOnce is false, as in physicsControlRules().
  isAttacking = false;
  startRaceAnim = false;
  playOnce = callOnce = true;
  if (rules_.punches) punchOnce = true;
}

// --- Helpers ---

void RivalMeleeBase::playOnly(Transform* on, const std::string& clip) {
  ClipPlayer* clips = on ? on->object().get<ClipPlayer>() : nullptr;
  // A missing clip leaves the current animation running instead of stopping it with nothing to
  // follow.
  if (!clips || !clips->hasClip(clip)) return;
  clips->stopAll();
  clips->play(clip);
}

heavyBikeTurns* RivalMeleeBase::playerBike() const {
  return player ? player->root().object().get<heavyBikeTurns>() : nullptr;
}

RiderController* RivalMeleeBase::playerRider() const {
  return bikeNo == 0 ? static_cast<RiderController*>(harleyBikescript)
                     : static_cast<RiderController*>(heavyBikeScript);
}

bool RivalMeleeBase::playerFlying() const {
  const heavyBikeTurns* b = playerBike();
  return b && b->flyoverStart;
}

bool RivalMeleeBase::playerJumping() const {
  const heavyBikeTurns* b = playerBike();
  return b && b->isJumping;
}

// hitTest() returns early without a player, so the 0 does not decide a hit.
float RivalMeleeBase::playerRootX() const { return player ? player->root().position().x : 0.0f; }

// --- The three members' rules ---

const MeleeRules& knockOutControlRules() {
  // The base stores a reference, so the rules are a static that lasts as long as any component
  // using them.
  static const MeleeRules r{
      .leftBelowX = 1.5f,
      .tallKicksLeft = true,
      .weaponRays = true,
      .legRayLength = 0.18f,
      .legHitNeedsGround = true,
      .legHitMin = -0.45f,
      .legHitMax = 0.43f,
      .tallHitMaxOnly = false,
      .shieldAndGuard = true,
      .kickNeedsGround = true,
      .kickRayOffset = {0.1f, 0.2f, 0.0f},
      .kickRayLength = 0.35f,
      .kickNeedsAttackOnce = true,
      .mirrorAt = 1.0f,
      .kickSeconds = 0.916f,
      .coolsDown = true,
      .punches = false,
  };
  return r;
}

const MeleeRules& newopponentControlRules() {
  static const MeleeRules r = [] {
    // Starts from a copy, so a field not set here, such as tallHitMaxOnly or punches, follows
    // knockOutControlRules().
    MeleeRules n = knockOutControlRules();
    n.leftBelowX = -1.0f;
    n.tallKicksLeft = false;
    n.weaponRays = false;
    n.legRayLength = 0.5f;
    n.legHitNeedsGround = false;
    n.legHitMin = -2.25f;
    n.legHitMax = 2.25f;
    n.shieldAndGuard = false;
    n.kickNeedsGround = false;
    n.kickRayOffset = {0.6f, 1.0f, 0.0f};
    n.kickRayLength = 2.0f;
    n.kickNeedsAttackOnce = false;
    n.mirrorAt = 1.5f;
    n.kickSeconds = 0.92f;
    n.coolsDown = false;
    return n;
  }();
  return r;
}

const MeleeRules& physicsControlRules() {
  static const MeleeRules r = [] {
    MeleeRules p = newopponentControlRules();
    // kickNeedsGround stays false, so this variant still kicks at a jumping player, but the leg
    // cannot land a blow then.
    p.legHitNeedsGround = true;
    // With this set, the fixed limits in withinReach() and countsAsHit() bound a hit in place of
    // legHitMin and legHitMax.
    p.tallHitMaxOnly = true;
    p.punches = true;
    return p;
  }();
  return r;
}

} // namespace dr::game
