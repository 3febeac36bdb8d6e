/*
 * Drives one spin from swipe to unlock. startSpinner takes a ticket, sets the shared bonusGiven
 * lock and launches the body; slowDown then raises the drag while onFrame wraps the reel and
 * watches for it to stop. stopped finds the tile under the pointer and credits it, after which a
 * chain of routines flies it out, types the message and flies it back. Both a win and a miss end
 * in resetParent, which restores the reel and releases the lock after a delay.
 */
#include "game/rewards/resetDailySpin.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiText.h"
#include "game/core/ProfileKeys.h"
#include "game/menu/MainMenuScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dr::game {

namespace {

// A prize kind: a tile whose name contains part is credited to the store entry key.
struct Kind {
  const char* part;
  const char* key;
};
constexpr Kind kKinds[] = {{"boost", keys::boosts},   {"bullet", keys::ammos}, {"timer", keys::timers},
                           {"helmet", keys::helmets}, {"cash", keys::cash},    {"shield", keys::shields}};

} // namespace

void resetDailySpin::inspect(Inspector& in) {
  DR_FIELD(in, force);
  DR_FIELD(in, velocity);
  DR_FIELD(in, dragWaitTime);
  DR_FIELD(in, swipeValue);
  DR_FIELD(in, start);
  DR_FIELD(in, amountOfBonus);
  DR_FIELD(in, bonusWonText);
  DR_FIELD(in, textAdded);
  DR_FIELD(in, moveTowardTarget);
  DR_FIELD(in, moveTowardOriginal);
  DR_OPERATION(in, startSpinner);
}

RigidBody* resetDailySpin::body() const { return object().get<RigidBody>(); }

void resetDailySpin::onCreate() {
  swipeValue = 1.0f;
  restPosition = transform().position();
  if (rewardSound)
    if (const SettingsStore* store = engine().services().store)
      rewardSound->setEnabled(store->getInt(keys::SoundOff) != 1);
  // Local positions are recorded before any flight, so resetParent can put each tile back exactly.
  if (Transform* parent = transform().find("parent"))
    for (Transform* tile : parent->children()) childs.emplace_back(&tile->object(), tile->localPosition());
}

void resetDailySpin::startSpinner() {
  SettingsStore* store = engine().services().store;
  RigidBody* reel = body();
  if (MainMenuScript::bonusGiven || !store || !reel) return;
  if (store->getInt(keys::Tickets) <= 0) {
    if (mainmenu) mainmenu->insufficientTicketFtn();
    return;
  }
  // Locks out further spins until giveBonusbool runs, so a second swipe during the spin or the
  // prize show costs no ticket.
  MainMenuScript::bonusGiven = true;
  store->addInt(keys::Tickets, -1);
  store->save();
  // The remainder keeps the index within the eight presets: a draw of 17 picks preset 1.
  const Preset& p = kPresets[engine().gameplayRandom().range(0, 20) % 8];
  force = p.force;
  velocity = p.velocity;
  dragWaitTime = p.dragWaitTime;
  reel->setDrag(0.0f);
  // A swipe leaves a negative swipeValue, which adds speed towards -x: 90 pixels turn preset 0's
  // -20 m/s into -50.
  reel->setVelocity({velocity + swipeValue / 3.0f, 0.0f, 0.0f});
  reel->applyForce({-(force + swipeValue / 3.0f), 0.0f, 0.0f});
  startRoutine(slowDown());
  start = true;
  store->addInt(keys::ticketUsed, 1); // a tally, saved with the next save
}

void resetDailySpin::swipe(float fpx, float lpx) {
  const float length = fpx - lpx;
  if (length <= kSwipePixels && length >= -kSwipePixels) return;
  engine().log().info("swipe value: " + std::to_string(swipeValue));
  // The sign is dropped, so 200 to 120 and 120 to 200 both give -80. It must be set before
  // startSpinner, which reads it.
  swipeValue = -std::fabs(length);
  startSpinner();
}

// Brakes harder the longer the reel runs: with a 0.25 s wait the drag grows by 0.1 per second.
// Drag alone only approaches zero speed; the loop ends because onFrame sets the velocity to zero
// below kStopSpeed.
Routine resetDailySpin::slowDown() {
  while (RigidBody* reel = body()) {
    if (glm::length(reel->velocity()) <= 0.0f) break;
    reel->setDrag(reel->drag() + kDragStep);
    co_await WaitGameSeconds{dragWaitTime};
  }
}

void resetDailySpin::readSwipe() {
  // The reel's body sits outside the panel, so swipes count only while the panel shows it.
  const Input* input = engine().services().input;
  if (!input || !ticketImage || !ticketImage->activeInHierarchy()) return;
  for (const Touch& t : input->touches()) {
    if (t.phase == TouchPhase::Began) fp = lp = t.position;
    if (t.phase == TouchPhase::Moved) lp = t.position;
    if (t.phase == TouchPhase::Ended) {
      lp = t.position;
      swipe(fp.x, lp.x);
    }
  }
}

void resetDailySpin::onFrame() {
  readSwipe();
  RigidBody* reel = body();
  if (!start || !reel) return;
  // The strip is short: past one repeat of the tiles the reel jumps back by it, keeping its speed,
  // so the same tiles pass under the pointer however far it runs.
  const float passed = restPosition.x - transform().position().x;
  // Whole repeats are removed at once: with a wrap length of 7.2 m, 15 m passed jumps back 14.4 m
  // and leaves 0.6. A zero length turns wrapping off and avoids the division.
  if (wrapLength > 0.0f && passed > wrapLength)
    reel->teleport(transform().position() + Vec3{wrapLength * std::floor(passed / wrapLength), 0.0f, 0.0f},
                   transform().rotation());
  if (glm::length(reel->velocity()) > kStopSpeed) return;
  // Cleared first so that stopped runs once per spin.
  start = false;
  reel->setVelocity(Vec3(0.0f));
  reel->setDrag(0.0f);
  stopped();
}

void resetDailySpin::stopped() {
  const PhysicsWorld* world = engine().services().physics;
  // Tiles are 1 m wide at 1.2 m spacing, so the ray can pass through a 0.2 m gap and hit nothing.
  const std::optional<RaycastHit> hit =
      world && pointer ? world->raycast(pointer->transform().position(), {0.0f, 0.0f, 1.0f}, 1.0f)
                       : std::nullopt;
  SceneObject* tile = hit ? hit->object : nullptr;
  const Transform* amount = tile ? tile->transform().child(0) : nullptr;
  if (!amount) {
    // Stopped between tiles: the spin never happened.
    if (SettingsStore* store = engine().services().store) {
      store->addInt(keys::Tickets, 1);
      store->save();
    }
    resetParent();
    return;
  }
  // Hiding the panel image also stops readSwipe from taking swipes during the prize show.
  if (ticketImage) ticketImage->setActive(false);
  moveTowardTarget = true;
  startingPosOfChild = tile->transform().position();
  prizeTile = tile;
  // Credits and saves the prize before the flight, so leaving midway does not lose it, and sets
  // amountOfBonus, which the message below needs.
  giveBonus(tile->name(), amount->object().name());
  if (rewardSound) rewardSound->playOneShot(rewardSound->clipName());
  const std::string message =
      "You have won " + std::to_string(amountOfBonus) +
      (tile->name().find("cash") != std::string::npos ? " Coins !!" : " " + tile->name() + "!!");
  startRoutine(rescaleReward(tile, message));
}

bool resetDailySpin::stepTowards(SceneObject& tile, Vec3 to) {
  const Vec3 at = tile.transform().position();
  const Vec3 way = to - at;
  const float left = glm::length(way);
  // Moves by at most the distance left, so the tile cannot overshoot; a tile already there is
  // skipped to avoid dividing by zero.
  if (left > 0.0f) tile.transform().setPosition(at + way * (std::min(left, kFlyStep) / left));
  return glm::length(to - tile.transform().position()) <= kArrived;
}

void resetDailySpin::giveBonus(const std::string& name, const std::string& childName) {
  // atoi gives 0 for a name that is not a number. The amount is set even without a store, so the
  // message can still show it.
  amountOfBonus = std::atoi(childName.c_str());
  SettingsStore* store = engine().services().store;
  if (!store) return;
  for (const Kind& k : kKinds)
    if (name.find(k.part) != std::string::npos) {
      store->addInt(k.key, amountOfBonus);
      store->save();
      return;
    }
}

// The message is taken by value because the routine outlives the local string in stopped.
Routine resetDailySpin::rescaleReward(SceneObject* tile, std::string message) {
  while (target && !stepTowards(*tile, target->transform().position()))
    co_await WaitGameSeconds{kFlyOutInterval};
  if (firework) firework->setActive(true);
  moveTowardTarget = false;
  moveTowardOriginal = true;
  bonusWonText = std::move(message);
  textAdded.clear();
  if (bonusText) bonusText->setText("");
  // Typing runs alongside the wait in originalPos: 22 letters take about 1.1 s of the 2.5 s.
  startRoutine(TypeText());
  startRoutine(originalPos(tile));
}

Routine resetDailySpin::TypeText() {
  for (char c : bonusWonText) {
    textAdded += c;
    if (bonusText) bonusText->setText(textAdded);
    co_await WaitGameSeconds{kTypeInterval};
  }
}

Routine resetDailySpin::originalPos(SceneObject* tile) {
  co_await WaitGameSeconds{kShowSeconds};
  for (;;) {
    if (firework) firework->setActive(false);
    if (stepTowards(*tile, startingPosOfChild)) break;
    co_await WaitGameSeconds{kFlyBackInterval};
  }
  moveTowardOriginal = false;
  if (bonusText) bonusText->setText("");
  callAfter("resetParent", kResetDelay, [this] { resetParent(); });
}

void resetDailySpin::resetParent() {
  if (ticketImage) ticketImage->setActive(true);
  prizeTile = nullptr;
  // The flight back ends up to half a metre short, so the exact place is restored here.
  for (auto& [tile, local] : childs) tile->transform().setLocalPosition(local);
  if (RigidBody* reel = body()) {
    reel->setVelocity(Vec3(0.0f));
    reel->teleport(restPosition, transform().rotation());
  }
  callAfter("giveBonusbool", kUnlockDelay, [this] { giveBonusbool(); });
}

void resetDailySpin::giveBonusbool() { MainMenuScript::bonusGiven = false; }

} // namespace dr::game
