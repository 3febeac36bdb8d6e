/*
 * Turns hits on a rival into damage, a knock-out and a timed return to the race. opponentAttacked
 * is the way in, called directly or from a trigger contact; it pays, counts the damage, updates
 * the bar and at three points calls knockOut. From there delayed calls take over: attacked parks
 * the rival and clears its state, then reset chooses who races again. countonce shuts out further
 * hits during a wobble, and playOnce keeps the knock-out bookkeeping from running twice before
 * attacked re-arms it. The racer AI and the melee component learn of each stage through flags set
 * here.
 */
#include "game/opponents/RivalCrashBase.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/content/RivalLooks.h"
#include "game/core/ProfileKeys.h"
#include "game/opponents/RivalRacerAI.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/turnLevelcontrols.h"

namespace dr::game {

namespace {

bool holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The search is case-sensitive, so both spellings are tried.
bool isBat(const std::string& name) { return holds(name, "bat") || holds(name, "Bat"); }

} // namespace

void RivalCrashBase::inspectShared(Inspector& in) {
  DR_FIELD(in, playOnce);
  DR_FIELD(in, count);
  DR_FIELD(in, countonce);
  DR_FIELD(in, scoreOnce);
  DR_FIELD(in, OppobikeNo);
  DR_FIELD(in, healthTexture);
  DR_OPERATION_ARG(in, opponentAttacked);
  DR_OPERATION(in, unstableBike);
  DR_OPERATION(in, attacked);
  DR_OPERATION(in, reset);
  DR_OPERATION(in, shadowsOn);
  DR_OPERATION(in, shadowsOff);
}

void RivalCrashBase::onStart() {
  count = 0;
  countonce = playOnce = true;
  showBar(new13);
  SceneObject* bike = engine().findWithTag("Player");
  heavyBikeTurns* bikeScript = bike ? bike->get<heavyBikeTurns>() : nullptr;
  Player = bikeScript && bikeScript->player ? &bikeScript->player->transform() : nullptr;
  if (bikeScript) {
    if (!heavybikeScript && bikeScript->tallguy)
      heavybikeScript = bikeScript->tallguy->get<heavyBikeTurnControls>();
    if (!harleybikeScript && bikeScript->fatguy)
      harleybikeScript = bikeScript->fatguy->get<turnLevelcontrols>();
  }
}

// --- A hit ---

void RivalCrashBase::opponentAttacked(const std::string& weaponName) {
  // Payment comes before the damage check and depends on scoreOnce alone, not on whether the hit
  // ends up being counted.
  if (rules_.paysAndWeighsWeapons) pay(weaponName);
  registerDamage(weaponName);
  // Still zero when the first hit was refused, and zero again after a knock-out, so such hits
  // change neither the bar nor the race.
  if (count == 0) return;
  showHealth();
  // At least three rather than exactly three, because a weighted hit can jump past it: 2 points
  // plus an axe's 3 make 5.
  if (count >= 3) knockOut(weaponName);
}

void RivalCrashBase::pay(const std::string& weaponName) {
  if (!scoreOnce) return;
  // The bat test comes first; names that match nothing here get 166.
  const int amount = isBat(weaponName) ? 375
                     : holds(weaponName, "axe") || holds(weaponName, "pistol") || holds(weaponName, "missile")
                         ? 1000
                         : 166;
  // Both rider classes get the same amount, so the score is right whichever of them is riding.
  shared::heavyBikeTurnControls::score += amount;
  shared::turnLevelcontrols::score += amount;
  shared::heavyBikeTurns::opponentCrashedCash += amount;
  shared::heavyBikeTurns::score += amount;
  // Within this class only unstableBike sets it again, and only under wobbleEndStrikesBack.
  scoreOnce = false;
}

void RivalCrashBase::registerDamage(const std::string& weaponName) {
  RivalMelee* m = melee();
  // A rival that is knocked out or still wobbling takes no further damage.
  if ((m && m->knockedOut()) || !countonce) return;
  // The sound follows the clip the player's rider is playing at this moment, not the weapon name.
  if (Player && riderSoundOn()) {
    const ClipPlayer* riderClips = Player->object().get<ClipPlayer>();
    if (riderClips && riderClips->isPlaying("attack"))
      playSound(kickSound);
    else if (riderClips && riderClips->isPlaying("punch"))
      playSound(punchSOund);
  }
  if (m) m->setUnstability(true);
  playOn(itself, unstable);
  const ClipPlayer* clips = itself ? itself->get<ClipPlayer>() : nullptr;
  // The wobble lasts as long as its clip, or zero seconds without a clip player. unstableBike must
  // follow, since it lifts the melee block and sets countonce again.
  callAfter("unstableBike", clips ? clips->length(unstable) : 0.0f, [this] { unstableBike(); });
  // Each counted hit costs 1 point, and the weapon rule adds to that. A bat makes 2, so a bat and
  // then a punch reach 3; an axe makes 3 and knocks the rival out at once.
  ++count;
  if (rules_.paysAndWeighsWeapons) {
    if (holds(weaponName, "axe") && riderSoundOn()) playSound(AxeHit);
    if (isBat(weaponName)) {
      if (riderSoundOn()) playSound(batHit);
      count += 1;
    } else if (holds(weaponName, "axe") || holds(weaponName, "pistol") || holds(weaponName, "shotgun") ||
               holds(weaponName, "missile")) {
      count += 2;
    }
  }
  countonce = false;
}

void RivalCrashBase::showHealth() {
  if (count == 1)
    showBar(new9);
  else if (count == 2)
    showBar(new1);
  else if (count >= 3)
    showBar(new0);
}

void RivalCrashBase::knockOut(const std::string& weaponName) {
  // The statistics, the delayed attacked call and the flags belong to one knock-out and must
  // happen once; the clip, shadow timers and sound below are outside this guard.
  if (playOnce) {
    if (rules_.knockOutExtras) {
      const bool gun = weaponName == "pistol" || holds(weaponName, "shotgun");
      if (!gun && mainCam) mainCam->oppoCrashCam();
    }
    --shared::tiltControl::totalOppo;
    ++shared::endlessmodeGraphics::crashedOpponent;
    if (rules_.knockOutExtras)
      if (SettingsStore* store = engine().services().store) {
        // The first match wins and exactly one counter goes up, so an axe knock-out is not added
        // to totalOpponentCrashed as well.
        const char* key = holds(weaponName, "axe")       ? keys::OpponentCrashedUsingAxe
                          : holds(weaponName, "pistol")  ? keys::OpponentCrashedUsingPistol
                          : holds(weaponName, "shotgun") ? keys::OpponentCrashedUsingShotgun
                                                         : keys::totalOpponentCrashed;
        store->setInt(key, store->getInt(key) + 1);
      }
    callAfter("attacked", kKnockOutLeaves, [this] { attacked(); });
    if (RivalMelee* m = melee()) m->setCrashed(true);
    RivalRacerAI* racer = racerOf(&object());
    // From now on speedAndCrashState holds the motor torque at zero, until attacked clears the
    // flag.
    if (racer) racer->itselfCrashed = true;
    if (rules_.knockOutExtras && weaponName == "pistol" && racer) {
      // Shot off at the road's edge: it keeps to a lane just inside it.
      Vec3 at = transform().position();
      // An x of 0.8 becomes 1.2 and 5.0 becomes 4.5. For 3.0 the result is 0, which here means
      // that no lane is forced.
      const float lane = at.x <= 1.0f ? 1.2f : at.x >= 4.6f ? 4.5f : 0.0f;
      if (lane != 0.0f) {
        racer->attackedThroughGun = true;
        // onFrame copies this into the racer's target while attackedThroughGun is set. The
        // transform is moved as well, so there is no sideways gap left to ease.
        racer->extendedxPosition = lane;
        at.x = lane;
        transform().setPosition(at);
      }
    }
  }
  playOn(itself, survive);
  callAfter("shadowsOn", rules_.shadowsOnDelay, [this] { shadowsOn(); });
  callAfter("shadowsOff", kShadowsOff, [this] { shadowsOff(); });
  if (soundOn())
    if (auto* own = object().get<SoundEmitter>()) own->playOneShot(crashSound);
  playOnce = false;
  count = 0;
}

// Ends the wobble: the rival may kick again and the next hit counts. Under wobbleEndStrikesBack
// that hit can also pay again.
void RivalCrashBase::unstableBike() {
  RivalMelee* m = melee();
  if (m) m->setUnstability(false);
  countonce = true;
  if (!rules_.wobbleEndStrikesBack) return;
  scoreOnce = true;
  if (m) m->attackOn();
}

void RivalCrashBase::shadowsOn() {
  if (shadow) shadow->setActive(true);
}

void RivalCrashBase::shadowsOff() {
  if (shadow) shadow->setActive(false);
}

// --- Out of the race and back ---

void RivalCrashBase::attacked() {
  RivalRacerAI* racer = racerOf(&object());
  // Cleared before the parking below, or onFrame would keep forcing the pistol lane.
  if (racer) racer->attackedThroughGun = false;
  countonce = true;
  count = 0;
  shadowsOff();
  if (RivalMelee* m = melee()) m->setCrashed(false);
  playOnce = true;
  playOn(itself, race);
  const SettingsStore* store = engine().services().store;
  const int level = store ? store->getInt(keys::levels) : 0;
  callAfter("reset", level == 5 || level == 6 ? rules_.level5And6ResetDelay : rules_.resetDelay,
            [this] { reset(); });
  // With the player at 1000 the rival is parked at 800.
  const float parkZ = playerZ() - kParkBehind;
  if (OppobikeNo == 0 || OppobikeNo == 1) {
    if (shared::tiltControl::twoBiker) {
      const float x = OppobikeNo == 1 ? rules_.rightLaneXTwoRivals : rules_.leftLaneX;
      park(object(), x, parkZ);
    } else {
      // With a single racing rival both are parked, the other one in the opposite lane (1 - 0 = 1,
      // 1 - 1 = 0); reset then picks which of them returns.
      park(object(), laneOf(OppobikeNo), parkZ);
      if (opponent) park(*opponent, laneOf(1 - OppobikeNo), parkZ);
    }
  }
  // isCrashed is consumed by the racer's next speedAndCrashState if its rules have a knock-out
  // lane. Clearing itselfCrashed lets the rival drive again.
  if (rules_.landsWhateverSeat || OppobikeNo == 0 || OppobikeNo == 1) {
    if (racer) {
      racer->itselfCrashed = false;
      racer->isCrashed = true;
    }
    showBar(new13);
  }
}

void RivalCrashBase::reset() {
  // Drawn before the two-rival branch, so a number is used up even where the result is not needed.
  const int r = engine().gameplayRandom().range(0, 10);
  const float z = playerZ();
  if (shared::tiltControl::twoBiker) {
    const float x = OppobikeNo == 1 ? rules_.twoRivalsReturnX1 : rules_.twoRivalsReturnX0;
    sendRacing(object(), x, z - rules_.returnBehind);
    return;
  }
  if (OppobikeNo != 0 && OppobikeNo != 1) return;
  // Sorts this rival and its partner by lane, whichever of the two was knocked out. The partner
  // may be null, hence the checks below.
  SceneObject* right = OppobikeNo == 1 ? &object() : opponent;
  SceneObject* left = OppobikeNo == 0 ? &object() : opponent;
  // An odd draw sends the right-lane rival racing and parks the left one: 7 races the right, 4 the
  // left.
  const bool rightRaces = r % 2 != 0;
  if (right) {
    if (rightRaces)
      sendRacing(*right, rules_.rightLaneX, z - rules_.returnBehind);
    else
      park(*right, rules_.rightLaneX, z - kParkBehind);
  }
  if (left) {
    if (rightRaces)
      park(*left, rules_.leftLaneX, z - kParkBehind);
    else
      sendRacing(*left, rules_.leftLaneX, z - rules_.returnBehind);
  }
}

void RivalCrashBase::park(SceneObject& rivalRoot, float x, float z) {
  Transform& t = rivalRoot.transform();
  t.setPosition({x, t.position().y, z});
  // With a follow switch this puts the racer in lock-step with the player, so the distance set
  // here is held.
  if (RivalRacerAI* racer = racerOf(&rivalRoot)) racer->setFollowPlayer(false);
}

void RivalCrashBase::sendRacing(SceneObject& rivalRoot, float x, float z) {
  Transform& t = rivalRoot.transform();
  t.setPosition({x, t.position().y, z});
  if (RivalRacerAI* racer = racerOf(&rivalRoot)) racer->setFollowPlayer(true);
}

float RivalCrashBase::laneOf(int oppobikeNo) const {
  return oppobikeNo == 1 ? rules_.rightLaneX : rules_.leftLaneX;
}

// --- RivalCrash ---

void RivalCrashBase::resetHealth(const std::string& texture) {
  // Clears the damage and the bar but leaves the wobble and knock-out latches as they are.
  count = 0;
  showBar(texture);
}

// --- Trigger reaction ---

void RivalCrashBase::onTriggerEnter(const Contact& contact) {
  if (!rules_.reactsToAttackVolumes) return;
  SceneObject& volume = *contact.otherObject;
  if (!volume.hasTag("PlayerAttack")) return;
  // The weapons component is looked up on the root of the volume's hierarchy, not on the volume
  // itself.
  const RiderWeapons* weapons = volume.transform().root().object().get<RiderWeapons>();
  const bool attacking = (weapons && weapons->attackRunning()) ||
                         (heavybikeScript && heavybikeScript->isAttacking) ||
                         (harleybikeScript && harleybikeScript->isAttacking);
  // Mere contact does nothing without a running attack. The volume's object name serves as the
  // weapon name, so renaming it changes payout and damage.
  if (attacking) opponentAttacked(volume.name());
}

// --- Helpers ---

void RivalCrashBase::showBar(const std::string& texture) {
  healthTexture = texture;
  dressRivalPart(healthBar, texture);
}

void RivalCrashBase::playOn(SceneObject* model, const std::string& clip) {
  ClipPlayer* clips = model ? model->get<ClipPlayer>() : nullptr;
  if (!clips || !clips->hasClip(clip)) return;
  clips->stopAll();
  clips->play(clip);
}

void RivalCrashBase::playSound(const std::string& clip) {
  // Hit sounds come from the player's rider, so without a rider or its emitter they are silent.
  if (SoundEmitter* s = Player ? Player->object().get<SoundEmitter>() : nullptr) s->playOneShot(clip);
}

bool RivalCrashBase::riderSoundOn() const {
  SoundEmitter* s = Player ? Player->object().get<SoundEmitter>() : nullptr;
  return s && s->source().enabled();
}

bool RivalCrashBase::soundOn() const {
  const SettingsStore* store = engine().services().store;
  return !store || store->getInt(keys::SoundOff) != 1;
}

RivalMelee* RivalCrashBase::melee() const { return itself ? itself->get<RivalMelee>() : nullptr; }

RivalRacerAI* RivalCrashBase::racerOf(SceneObject* root) const {
  return root ? root->get<RivalRacerAI>() : nullptr;
}

float RivalCrashBase::playerZ() const {
  const SceneObject* bike = engine().findWithTag("Player");
  return bike ? bike->transform().position().z : 0.0f;
}

} // namespace dr::game
