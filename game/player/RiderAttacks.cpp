// The rider controller's bare-hand attacks: touches and keys ask for a punch or a kick, the
// gate that lets one start, and the arm rays that land it on a rival through its crash component.
#include "game/player/RiderController.h"

#include "game/player/RiderControllerDetail.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameActions.h"
#include "game/core/RacePorts.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"

#include <cmath>

namespace dr::game {

using namespace rider_detail;

void RiderController::onPhysicsStep() {
  if (rules_.ridingInPhysicsStep) {
    timeOverAndFinish();
    riding();
  }
  // Only raises startGame; clearing start later does not lower it here.
  if (shared::handleArrow::start) *cls_.startGame = true;
  readAttackInput();
}

// Touches and keys both pass this gate. Level clear and the steering flag count only for riders
// whose rules ask for them.
bool RiderController::attackGateOpen() const {
  if (!*cls_.startGame || *cls_.isdead) return false;
  if (rules_.attackTouchNeedsSteering && (*cls_.levelClear || !shared::tiltControl::startTiltAfterCam))
    return false;
  return true;
}

bool RiderController::bikeLetsAttack() const {
  const heavyBikeTurns* b = bikeScript();
  if (b && (b->flyoverStart || b->isJumping)) return false;
  const RiderWeapons* w = weapons();
  return !(w && w->attackRunning());
}

void RiderController::cameraRule() {
  if (shared::PhycamViews::counter == 11 || shared::PhycamViews::counter == 12) {
    shared::PhycamViews::counter = 2;
    if (mainCamera) mainCamera->changeCamView();
  }
}

// Called on every step while the area is held, so punchOnce limits it to one request until setter
// or the end of the punch re-arms it.
void RiderController::requestPunch() {
  if (!bikeLetsAttack()) return;
  cameraRule();
  if (!punchOnce) return;
  leftPunchbool = true;
  punchOnce = false;
  callAfter("setter", rules_.punchRearm, [this] { setter(); });
}

void RiderController::requestKick() {
  if (!bikeLetsAttack()) return;
  cameraRule();
  if (!attackOnce) return;
  leftAttackbool = true;
  attackOnce = false;
  // Punch and kick share the name setter, and that method re-arms both, so either timer frees both
  // attacks.
  callAfter("setter", rules_.kickRearm, [this] { setter(); });
}

void RiderController::readAttackInput() {
  Input* input = engine().services().input;
  if (!input || !attackGateOpen()) return;
  // The desktop's mouse is touch 0, so the same areas serve both.
  const float h = screenSize().y;
  for (const Touch& t : input->touches()) {
    // Lifting a finger withdraws a request that no frame has picked up yet.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      leftPunchbool = leftAttackbool = false;
      continue;
    }
    // The attack areas measure y from the top while touches measure it from the bottom: on a
    // screen 720 high, a touch at y 100 becomes 620.
    const Vec2 p{t.position.x, h - t.position.y};
    if (punchRect.contains(p))
      requestPunch();
    else if (kickRect.contains(p))
      requestKick();
  }
}

void RiderController::readAttackKeys() {
  Input* input = engine().services().input;
  if (!input || !attackGateOpen()) return;
  if (input->actionWentUp(actions::punch) || input->actionWentUp(actions::kick))
    leftPunchbool = leftAttackbool = false;
  if (input->actionHeld(actions::punch)) requestPunch();
  if (input->actionHeld(actions::kick)) requestKick();
}

void RiderController::attackRays() {
  PhysicsWorld* world = engine().services().physics;
  if (!world) return;
  // Rivals are told apart by parts of their root object's name, so renaming those objects stops
  // the blows from landing.
  const auto isRival = [this](const SceneObject* root) {
    const std::string& n = root->name();
    return holds(n, "opponentFatguy") || holds(n, "heavybike endless") ||
           (rules_.raysFindTallguys && holds(n, "opponentTallguys"));
  };
  const float playerX = transform().root().position().x;
  if (hand) {
    if (auto hit = world->raycast(hand->position(), {-1.0f, 0.0f, 0.0f}, rules_.rayLength,
                                  static_cast<LayerMask>(layerMask));
        hit && hit->root && isRival(hit->root)) {
      if (hit->root->transform().position().x - playerX <= kRivalPunchDx && callOnce) {
        hitRival(*hit->root, "punch");
        // The rays can hit on many frames of one punch; clearing callOnce makes it count once, and
        // the end of the attack sets it again.
        callOnce = false;
      }
    }
  }
  if (leg) {
    if (auto hit = world->raycast(leg->position() + Vec3{0.1f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
                                  rules_.rayLength, static_cast<LayerMask>(layerMask));
        hit && hit->root && isRival(hit->root)) {
      if (hit->root->transform().position().x - playerX <= kRivalKickDx && callOnce) {
        // Where the rules limit kicks to the desert, a kick elsewhere reaches the rival without
        // being reported to its crash component.
        if (!rules_.kickOnlyInDesert || desertLevel == 1) hitRival(*hit->root, "kick");
        if (rules_.kickClearsCallOnce) callOnce = false;
      }
    }
  }
}

// The lookup goes through the common crash type, so one call serves both kinds of rival; a root
// without such a component ignores the blow.
void RiderController::hitRival(SceneObject& rivalRoot, const char* how) {
  // Either crash component: a level-one Harley rival carries level1Crashed.
  if (auto* crashed = rivalRoot.get<RivalCrash>()) crashed->opponentAttacked(how);
}

} // namespace dr::game
