// The racer AI's crashes and comebacks: what it runs into, the reset 100 behind the player, the
// respawn a little ahead after its own crash, the ramp constraints and the looks worn in turn.
#include "game/opponents/RivalRacerAI.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/content/RivalLooks.h"

#include <initializer_list>

namespace dr::game {

namespace {

bool oneOf(const std::string& tag, std::initializer_list<const char*> tags) {
  for (const char* t : tags)
    if (tag == t) return true;
  return false;
}

bool inLevels(int level, std::initializer_list<int> levels) {
  for (int l : levels)
    if (l == level) return true;
  return false;
}

// Racing freezes x, so contacts can't shove a rival sideways; lane changes go through moveTo
// instead. Over a ramp the rotation about x is left free, which lets the bike pitch with the
// slope.
constexpr std::uint32_t kRacing = Freeze::PositionX | Freeze::Rotation;
constexpr std::uint32_t kOverRamp = Freeze::PositionX | Freeze::RotationY | Freeze::RotationZ;

} // namespace

// --- Contacts ---

void RivalRacerAI::onCollisionEnter(const Contact& contact) {
  // A collider without a tag of its own takes the tag of the body it belongs to, so an untagged
  // part of a car still counts as "car". The rules still get the object that was touched.
  SceneObject& other = *contact.otherObject;
  const std::string& tag =
      other.hasTag("Untagged") && contact.otherBody ? contact.otherBody->tag() : other.tag();
  collisionRules(tag, other);
}

void RivalRacerAI::onTriggerEnter(const Contact& contact) {
  SceneObject& other = *contact.otherObject;
  // Pitch is freed for one second and then locked again by resetConstraints. The return keeps the
  // ramp out of the collision rules.
  if (rules_.allCollisionRules && other.hasTag("rampStart")) {
    if (RigidBody* rb = body()) rb->setFrozen(kOverRamp);
    callAfter("resetConstraints", 1.0f, [this] { resetConstraints(); });
    return;
  }
  // The road's obstacles are trigger volumes: a rival meets them as it would meet solid ones.
  collisionRules(other.tag(), other);
}

// Hitting a car crashes the rival under any rules. The rest needs allCollisionRules and an idle
// rival, and sorts by tag and level: close to the player the rival crashes, elsewhere it is moved
// past the obstacle.
void RivalRacerAI::collisionRules(const std::string& tag, SceneObject& other) {
  if (tag == "car") {
    playOnModel("death");
    // Drops a respawn still waiting from an earlier hit, so the delay counts from this one.
    cancelCall("setPos");
    callAfter("setPos", rules_.carCrashSetPosDelay, [this] { setPos(); });
    itselfCrashed = true;
  }
  if (!rules_.allCollisionRules || !idle()) return;
  if (oneOf(tag, {"newLevelHurdle", "car", "chowkCar", "rocket", "barrel"}) &&
      inLevels(levelID, {5, 6, 8, 9, 10})) {
    if (nearPlayer())
      crashOnObstacle();
    else
      pushOn();
  }
  if (oneOf(tag, {"Mine", "smallMine"}) && inLevels(levelID, {11, 12})) {
    if (nearPlayer()) {
      // Depends on the order of the mine's siblings: the holder's child 0 is the burst to show and
      // child 1 the shell to hide. Without a holder the rival still crashes, just without the
      // swap.
      if (Transform* holder = other.transform().parent()) {
        if (Transform* burst = holder->child(0)) burst->object().setActive(true);
        if (Transform* shell = holder->child(1)) shell->object().setActive(false);
      }
      if (soundOn() && audioSource) audioSource->playOneShot(explosionSound);
      crashOnObstacle();
    } else {
      pushOn();
    }
  }
  // Levels 5 and 6 are left out because the first block has already dealt with these three tags
  // there.
  if (oneOf(tag, {"newLevelHurdle", "car", "barrel"}) && levelID != 5 && levelID != 6) {
    if (nearPlayer())
      crashOnObstacle();
    else
      pushOn();
  }
}

// True from 1.5 ahead of the player to just under 7 behind. With the rival at z 100, a player at
// 106 gives 6 and counts as near; a player at 98 gives -2 and does not.
bool RivalRacerAI::nearPlayer() const {
  const float d = playerPosition().z - transform().position().z;
  return FollowPlayer && d >= -1.5f && d < 7.0f;
}

void RivalRacerAI::crashOnObstacle() {
  playOnModel("death");
  cancelCall("setPos");
  callAfter("setPos", 0.5f, [this] { setPos(); });
  itselfCrashed = true;
  resetOnce = false;
  if (RigidBody* rb = body()) {
    rb->setVelocity(Vec3(0.0f));
    rb->setAngularVelocity(Vec3(0.0f));
  }
}

// Out of the player's reach no crash is played; the rival is set 3 further on and keeps its speed.
void RivalRacerAI::pushOn() {
  const Vec3 at = transform().position();
  moveTo({at.x, at.y, at.z + 3.0f});
}

// The rotation is reset along with the mask, as freezing it alone would lock in whatever pitch the
// ramp left.
void RivalRacerAI::resetConstraints() {
  if (RigidBody* rb = body()) rb->setFrozen(kRacing);
  transform().setRotation(identityRotation());
}

// --- Resets and respawns ---

void RivalRacerAI::resetPosition() {
  // After the move the old speed has to go too, or the rival would carry it on from its new place.
  resetPos();
  if (RigidBody* rb = body()) {
    rb->setVelocity(Vec3(0.0f));
    rb->setAngularVelocity(Vec3(0.0f));
  }
  if (wheel_r) {
    wheel_r->motorTorque = 0.0f;
    wheel_r->brakeTorque = kResetBrake; // the next racing frame lets go
  }
}

void RivalRacerAI::resetPos() {
  const Vec3 at = transform().position();
  const float x = rules_.resetX.from == LaneX::From::Unchanged ? at.x : laneX(rules_.resetX);
  moveTo({x, 0.2f, playerPosition().z - kResetBehind});
  wearNextLooks();
}

// On narrow rules a set `crash` or `death` stops the comeback, and itselfCrashed stays true.
// Otherwise the rival returns 1.5 ahead with 50 added to its forward speed, or 20 ahead on the
// other rules: from z 40 to 41.5 or to 60.
void RivalRacerAI::setPos() {
  if (rules_.narrowSetPos && (crash || death)) return;
  itselfCrashed = false;
  playOnModel("race");
  const Vec3 at = transform().position();
  if (rules_.narrowSetPos) {
    resetOnce = true;
    moveTo({at.x, at.y, at.z + 1.5f});
    xPosition = extendedxPosition;
    if (RigidBody* rb = body()) rb->setVelocity(rb->velocity() + Vec3(0.0f, 0.0f, 50.0f));
  } else {
    moveTo({at.x, at.y, at.z + 20.0f});
  }
  wearNextLooks();
}

// Picks the fat or tall meshes by the rules, dresses them with the current costumes and then moves
// on to the next ones. An oppoBikeID other than 0 or 1 dresses nothing, yet the costumes still
// advance.
void RivalRacerAI::wearNextLooks() {
  bool tall = false;
  bool dressed = true;
  switch (rules_.looks) {
  case RacerRules::Looks::ByOppoBikeID:
    dressed = oppoBikeID == 0 || oppoBikeID == 1;
    tall = oppoBikeID == 1;
    break;
  case RacerRules::Looks::Fat:
    break;
  case RacerRules::Looks::Tall:
    tall = true;
    break;
  case RacerRules::Looks::ByRootNameAtRandom:
    tall = oppoBikeNo == 1;
    // Both draws happen before the model is looked up, so the random sequence moves on by two even
    // when there is nothing to dress.
    bikerCostume = engine().gameplayRandom().range(0, kRivalLookCount);
    bikeCostume = engine().gameplayRandom().range(0, kRivalLookCount);
    break;
  }
  // An index outside the list gives an empty name instead of a read past its end.
  const auto look = [](const std::vector<std::string>& looks, int i) {
    return i >= 0 && i < static_cast<int>(looks.size()) ? looks[static_cast<std::size_t>(i)] : std::string();
  };
  if (SceneObject* m = model(); m && dressed) {
    dressRivalPart(m->child(std::string("riderBody/") + (tall ? kTallRiderMesh : kFatRiderMesh)),
                   look(biker, bikerCostume));
    dressRivalPart(m->child(tall ? kTallBikeMesh : kFatBikeMesh), look(bike, bikeCostume));
  }
  // Wraps at the look count: with 5 looks, 3 goes to 4 and 4 back to 0. Random looks skip this, as
  // they are drawn afresh on the next call.
  if (rules_.looks != RacerRules::Looks::ByRootNameAtRandom) {
    bikeCostume = bikeCostume < kRivalLookCount - 1 ? bikeCostume + 1 : 0;
    bikerCostume = bikerCostume < kRivalLookCount - 1 ? bikerCostume + 1 : 0;
  }
}

} // namespace dr::game
