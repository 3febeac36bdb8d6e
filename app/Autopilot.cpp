#include "app/Autopilot.h"

#include "app/GameSession.h"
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

// What the rider must not touch, and how wide each is across the road (units).
struct Threat {
  std::string_view tag;
  float halfWidth;
};
constexpr Threat kThreats[] = {
    {"car", 1.3f},       {"chowkCar", 1.3f},       {"jeep", 1.4f},     {"hurdle", 0.9f},
    {"hurdles", 0.9f},   {"newLevelHurdle", 0.9f}, {"barrel", 0.6f},   {"Mine", 0.6f},
    {"smallMine", 0.5f}, {"rocket", 0.5f},         {"Gangster", 0.6f},
};
constexpr float kMinX = 1.15f, kMaxX = 4.5f;
constexpr float kLookAhead = 45.0f; // units
constexpr float kDeadBand = 0.12f;  // units: close enough, stop steering
constexpr std::string_view kRivalNames[] = {"opponentFatguy", "opponentTallguys"};
constexpr std::string_view kUntagged = "Untagged";

} // namespace

void Autopilot::hold(const char* button, bool down) {
  bool& held = button[0] == 'l' ? leftHeld_ : rightHeld_;
  if (held == down) return;
  UiSystem& ui = session_.ui();
  held = down ? static_cast<bool>(ui.press(button)) : (ui.release(button), false);
}

void Autopilot::beforeFrame() {
  using namespace dr::game;
  const GameModeState& mode = shared::endlessmodeGraphics::gameMode;
  if (mode == GameMode::GameOver || mode == GameMode::LevelComplete) return finish();
  endWait_ = 0;
  if (mode == GameMode::Revival) {
    hold("leftBtn", false);
    hold("rightBtn", false);
    if (session_.store().getInt(keys::helmets) > 0 && session_.ui().isVisible("reviveBtn"))
      session_.ui().click("reviveBtn");
    return;
  }
  if (mode != GameMode::Idle || !shared::handleArrow::start) return;
  // The bike lives as long as its scene, so it is found once per load (a tag search walks the
  // whole scene).
  Engine& engine = session_.engine();
  if (sceneLoad_ != engine.sceneLoadCount() || !bike_) {
    sceneLoad_ = engine.sceneLoadCount();
    bike_ = engine.findWithTag("Player");
  }
  SceneObject* bike = bike_;
  if (!bike || !bike->activeInHierarchy()) return;
  const Vec3 p = bike->transform().position();
  // A rider glances ahead a few times a second, not every frame.
  if (lookCountdown_-- <= 0) {
    look(p.z);
    lookCountdown_ = 3;
  }
  steer(p.x);
  attack(p.x, p.z);
}

void Autopilot::look(float bikeZ) {
  threats_.clear();
  rivals_.clear();
  for (SceneObject* o : session_.engine().objects()) {
    if (!o->activeInHierarchy()) continue;
    const std::string_view name = o->name();
    for (std::string_view rival : kRivalNames)
      if (name == rival) rivals_.push_back(o->transform().position());
    const std::string_view tag = o->tag();
    if (tag == kUntagged) continue; // scenery: most of the scene
    for (const Threat& t : kThreats) {
      if (tag != t.tag) continue;
      const Vec3 q = o->transform().position();
      if (q.z - bikeZ >= -1.0f && q.z - bikeZ <= kLookAhead)
        threats_.push_back({q.x, q.z - bikeZ, t.halfWidth});
      break;
    }
  }
}

void Autopilot::steer(float bikeX) {
  // Score every lane position by what stands in it ahead, nearer threats weighing more.
  float bestX = bikeX, bestCost = 1e9f;
  for (float x = kMinX; x <= kMaxX + 1e-3f; x += 0.15f) {
    float cost = std::fabs(x - bikeX) * 0.05f + std::fabs(x - 2.8f) * 0.01f;
    for (const Seen& s : threats_)
      if (std::fabs(s.x - x) - s.halfWidth - 0.5f < 0.0f)
        cost += 10.0f * (1.0f - s.ahead / kLookAhead) + 1.0f;
    if (cost < bestCost) {
      bestCost = cost;
      bestX = x;
    }
  }
  targetX_ = bestX;
  hold("rightBtn", targetX_ > bikeX + kDeadBand);
  hold("leftBtn", targetX_ < bikeX - kDeadBand);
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
    attackCooldown_ = 40;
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
