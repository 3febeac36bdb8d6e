#include "app/Autopilot.h"

#include "app/GameSession.h"
#include "app/ProjectileDodge.h"
#include "app/RoadItemsAhead.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameActions.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"
#include "game/race/endlessmodeGraphics.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace dr::app {

namespace {

// What the rider must not touch. Sizes come from the thing's collider; these are for the ones
// without one, and how close the bike may pass (units, beyond the bike's own half width).
struct Threat {
  std::string_view tag;
  float halfWidth, halfLength;
  float severity = 1.0f; // a crash; drums, barriers and small mines only wobble the rider
};
constexpr float kWobble = 0.3f;
constexpr Threat kThreats[] = {
    {"car", 0.9f, 2.1f},      {"chowkCar", 0.9f, 2.1f},           {"hurdle", 0.7f, 0.4f},
    {"hurdles", 0.7f, 0.4f},  {"newLevelHurdle", 0.7f, 0.4f},     {"barrel", 0.3f, 0.3f, kWobble},
    {"Mine", 0.4f, 0.4f},     {"smallMine", 0.3f, 0.3f, kWobble}, {"rocket", 0.4f, 0.4f},
    {"Gangster", 0.4f, 0.4f}, {"gangsterAttack", 0.4f, 0.4f},
};
constexpr float kBikeHalfWidth = 0.15f;
constexpr float kMargin = 0.25f;
// A road-works barrier bursts at the bike within this distance, wherever it is.
constexpr std::string_view kBarrierName = "barrier hurdle";
constexpr float kBarrierReach = 3.0f;
constexpr std::string_view kRampTag = "rampStart";
constexpr float kRampRun = 4.1f;    // the deck's length along the road, from its entrance
constexpr float kLookAhead = 45.0f; // units
constexpr float kDeadBand = 0.12f;  // units: close enough, stop steering
constexpr int kLookFrames = 5;      // frames between two looks ahead
// The share of the steering's full sideways pace the plan counts on (buttons are held and let go
// a frame late, and the look ahead is a few frames old).
constexpr float kSteerShare = 0.7f;
constexpr std::string_view kRivalNames[] = {"opponentFatguy", "opponentTallguys"};
constexpr std::string_view kUntagged = "Untagged";

// Half the extent of `o`'s collider across and along the road, if it has a live one.
bool colliderExtent(const SceneObject& o, float& halfWidth, float& halfLength) {
  const Vec3 scale = o.transform().lossyScale();
  const glm::mat3 turn = glm::mat3_cast(o.transform().rotation());
  if (const BoxCollider* box = o.get<BoxCollider>()) {
    if (!box->enabled()) return false;
    const Vec3 half = 0.5f * box->size() * glm::abs(scale);
    // The box's reach along the world's axes, however it is turned.
    const Vec3 reach = glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y + glm::abs(turn[2]) * half.z;
    halfWidth = reach.x;
    halfLength = reach.z;
    return true;
  }
  if (const CapsuleCollider* capsule = o.get<CapsuleCollider>()) {
    if (!capsule->enabled()) return false;
    halfWidth = halfLength = capsule->radius() * std::max(std::fabs(scale.x), std::fabs(scale.z));
    return true;
  }
  return true; // no collider: the table's sizes
}

} // namespace

void Autopilot::hold(const char* button, bool down) {
  bool& held = button[0] == 'l' ? leftHeld_ : rightHeld_;
  if (held == down) return;
  UiSystem& ui = session_.ui();
  held = down ? static_cast<bool>(ui.press(button)) : (ui.release(button), false);
}

void Autopilot::closeAds() {
  // As a player would: an ad goes as soon as it may, a video plays to its end, the review waits.
  LocalAdService& ads = session_.ads();
  const AdScreen s = ads.screen();
  if (s.fullScreen == AdScreen::FullScreen::Review)
    ads.answerReview(false);
  else if (s.closable && s.fullScreen != AdScreen::FullScreen::Rewarded)
    ads.closeFullScreen();
}

void Autopilot::beforeFrame() {
  using namespace dr::game;
  closeAds();
  const GameModeState& mode = shared::endlessmodeGraphics::gameMode;
  if (mode == GameMode::GameOver || mode == GameMode::LevelComplete) return finish();
  endWait_ = 0;
  if (mode == GameMode::Revival) {
    hold("leftBtn", false);
    hold("rightBtn", false);
    UiSystem& ui = session_.ui();
    if (session_.store().getInt(keys::helmets) > 0 && ui.isVisible("reviveBtn"))
      ui.click("reviveBtn");
    else if (ui.isVisible("closeBundleBtn"))
      ui.click("closeBundleBtn"); // no helmet left: the offer is turned down and the race ends
    return;
  }
  if (mode != GameMode::Idle || !shared::handleArrow::start) return;
  // The bike lives as long as its scene, so it is found once per load (a tag search walks the
  // whole scene).
  Engine& engine = session_.engine();
  if (sceneLoad_ != engine.sceneLoadCount() || !bike_) {
    sceneLoad_ = engine.sceneLoadCount();
    bike_ = engine.findWithTag("Player");
    weapons_.reset();
    rivalRiders_.clear();
    for (std::string_view name : kRivalNames)
      if (SceneObject* rider = engine.findIncludingInactive(name)) rivalRiders_.push_back(rider);
  }
  SceneObject* bike = bike_;
  if (!bike || !bike->activeInHierarchy()) return;
  const Vec3 p = bike->transform().position();
  // A rider glances ahead ten times a second, not every frame, and keeps to the plan in between;
  // with a rocket or missile in the air every frame counts.
  if (lookCountdown_-- <= 0 || projectilesInFlight_ > 0) {
    look(p.z);
    plan(p.x);
    lookCountdown_ = kLookFrames;
  }
  hold("rightBtn", targetX_ > p.x + kDeadBand);
  hold("leftBtn", targetX_ < p.x - kDeadBand);
  attack(p.x, p.z);
  weapons_.act(*bike, rivals_, threats_.empty(), targetX_);
}

void Autopilot::look(float bikeZ) {
  threats_.clear();
  rivals_.clear();
  for (SceneObject* o : session_.engine().objects()) {
    if (!o->activeInHierarchy()) continue;
    const std::string_view tag = o->tag();
    if (tag == kUntagged) continue; // scenery: most of the scene
    const std::string_view name = o->name();
    const Vec3 q = o->transform().position();
    const float ahead = q.z - bikeZ;
    if (ahead < -5.0f || ahead > kLookAhead) continue;
    if (tag == kRampTag) {
      threats_.push_back({q.x, ahead + 0.3f + 0.5f * kRampRun, 0.0f, 0.5f * kRampRun, true});
      continue;
    }
    if (isFlyingProjectile(*o)) continue; // seen where it will cross, below
    for (const Threat& t : kThreats) {
      if (tag != t.tag) continue;
      float halfWidth = t.halfWidth, halfLength = t.halfLength;
      if (!colliderExtent(*o, halfWidth, halfLength)) break; // already set off
      if (name == kBarrierName)
        halfWidth = halfLength = kBarrierReach;
      else
        halfWidth += kBikeHalfWidth + kMargin;
      threats_.push_back({q.x, ahead, halfWidth, halfLength, false, t.severity});
      break;
    }
  }
  for (const SceneObject* rival : rivalRiders_)
    if (rival->activeInHierarchy()) rivals_.push_back(rival->transform().position());
  if (bike_) projectilesInFlight_ = addProjectileThreats(session_.engine(), *bike_, threats_);
  const RigidBody* body = bike_ ? bike_->get<RigidBody>() : nullptr;
  addRoadItemsAhead(session_.engine(), bikeZ, body ? glm::length(body->velocity()) : 0.0f, kLookAhead,
                    threats_);
}

void Autopilot::plan(float bikeX) {
  const float tilt = session_.store().getFloat(game::keys::tiltSpeed);
  // Sideways the buttons move t × speed per frame, forward the bike goes speed / 60: the reach per
  // unit forward is 60 t, whatever the speed.
  const float reach = 60.0f * (tilt > 0.0f ? tilt : 0.0055f) * kSteerShare;
  targetX_ = LanePlanner(reach).plan(bikeX, threats_);
  if (bike_) targetX_ = weapons_.steer(targetX_, bike_->transform().position().z, threats_);
}

void Autopilot::attack(float bikeX, float bikeZ) {
  if (attackCooldown_ > 0) {
    --attackCooldown_;
    return;
  }
  for (const Vec3& q : rivals_) {
    if (std::fabs(q.z - bikeZ) > 1.5f || std::fabs(q.x - bikeX) > 2.2f) continue;
    // Punch the one on the left, kick the one on the right, as the player has them bound.
    const char* action = q.x < bikeX ? game::actions::punch : game::actions::kick;
    session_.queueInput([action](ScriptedInput& in) { in.tapAction(action); });
    attackCooldown_ = 2;
    return;
  }
}

void Autopilot::finish() {
  hold("leftBtn", false);
  hold("rightBtn", false);
  // Give the end panel a moment, as a player would.
  if (atTheEnd == AtTheEnd::Stop || ++endWait_ < 90) return;
  UiSystem& ui = session_.ui();
  const bool won = game::shared::endlessmodeGraphics::gameMode == game::GameMode::LevelComplete;
  if (atTheEnd == AtTheEnd::Next && won)
    ui.click("nextBtn");
  else
    ui.click(won ? "levelCompleteRestartBtn" : "gameOverRestartBtn");
  endWait_ = 0;
}

} // namespace dr::app
