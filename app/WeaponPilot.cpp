#include "app/WeaponPilot.h"

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/CarWreck.h"
#include "game/combat/weaponAI.h"
#include "game/content/LevelTable.h"
#include "game/core/GameActions.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>

namespace dr::app {

namespace {

constexpr const char* kPanels[][2] = {{"boostPanel", "boostBundleCloseBtn"},
                                      {"ammoPanel", "ammoBundleCloseBtn"},
                                      {"shieldPanel", "shieldBundleCloseBtn"},
                                      {"missilePanel", "missileBundleCloseBtn"}};
constexpr int kSwingFrames = 40;      // a swing takes 0.6 s
constexpr int kShotFrames = 70;       // the slowest gun sequence, 1.2 s
constexpr int kBoostFrames = 60 * 25; // one boost in 25 s at most
constexpr int kFirstBoostFrame = 60 * 12;
constexpr int kShieldFrame = 60 * 6;
// A shot leaves ½ s after the press: the target must still be more than 1 away and in reach then.
constexpr float kShotLead = 7.0f;
constexpr float kAimFrom = 16.0f;
// A car is shot from this far: still a dozen ahead when the shot leaves, room to swerve after.
constexpr float kCarShotFrom = 18.0f;
constexpr int kHoldBandFrames =
    36; // the shot leaves 30 frames after the press // a target car this far ahead or more is steered for
constexpr float kAimTo = 38.0f;

int band(float x, const game::weaponAI& w) {
  return x >= w.lane1 ? 0 : x >= w.lane2 ? 1 : x >= w.lane3 ? 2 : 3;
}

} // namespace

void WeaponPilot::reset() {
  cooldown_ = boostCooldown_ = raceFrames_ = holdBandUntil_ = 0;
  aimedCar_ = nullptr;
  ammoOut_ = missileOut_ = boostOut_ = shieldRaised_ = videoTried_ = false;
}

void WeaponPilot::tap(const char* action) {
  session_.queueInput([action](ScriptedInput& in) { in.tapAction(action); });
}

bool WeaponPilot::closeOpenPanel() {
  UiSystem& ui = session_.ui();
  for (const auto& p : kPanels) {
    if (!ui.isVisible(p[0])) continue;
    // Out of bullets on a car hunt: the panel's video offer, once, if it has one; else close it.
    if (std::string_view(p[0]) == "ammoPanel" && !videoTried_ && huntingCars())
      if (const std::string video = videoOfferOn(p[0]); !video.empty()) {
        videoTried_ = true;
        ui.click(video);
        ++videosWatched;
        return true;
      }
    ui.click(p[1]);
    ++panelsClosed;
    videoTried_ = false;
    return true;
  }
  return false;
}

bool WeaponPilot::huntingCars() const {
  const SceneObject* bike = session_.engine().findWithTag("Player");
  const game::weaponAI* w = bike ? bike->get<game::weaponAI>() : nullptr;
  return w && game::levels::isCarHuntLevel(w->levelID) && game::shared::weaponAI::noOfCarsHit > 0;
}

std::string WeaponPilot::videoOfferOn(const char* panel) const {
  const SceneObject* root = session_.engine().findIncludingInactive(panel);
  std::vector<const SceneObject*> open{root};
  while (!open.empty()) {
    const SceneObject* o = open.back();
    open.pop_back();
    if (!o) continue;
    const std::string& name = o->name();
    if (o->get<UiButton>() &&
        (name.find("Video") != std::string::npos || name.find("video") != std::string::npos) &&
        session_.ui().isVisible(name))
      return name;
    for (const Transform* c : o->transform().children()) open.push_back(&c->object());
  }
  return "";
}

SceneObject* WeaponPilot::huntTarget(Vec3 bike, float nearest, float farthest) const {
  // The car the gun will go for: the nearest live one ahead, as the crow flies.
  SceneObject* best = nullptr;
  float bestD2 = 0.0f, bestAhead = 0.0f;
  for (SceneObject* o : session_.engine().findAllWithTag("newLevelHurdle")) {
    if (!o->activeInHierarchy()) continue;
    const Vec3 d = o->transform().position() - bike;
    if (d.z <= 0.0f) continue;
    const game::CarParts car = game::carOf(o);
    if (!car.root || car.wrecked()) continue;
    const float d2 = glm::dot(d, d);
    if (!best || d2 < bestD2) best = car.root, bestD2 = d2, bestAhead = d.z;
  }
  return best && bestAhead >= nearest && bestAhead <= farthest ? best : nullptr;
}

SceneObject* WeaponPilot::ammoPickupAhead(float bikeZ) const {
  SceneObject* best = nullptr;
  float bestAhead = kAimTo;
  for (SceneObject* o : session_.engine().objects()) {
    if (!o->activeInHierarchy() || o->name().find("ammo") == std::string::npos) continue;
    const float ahead = o->transform().position().z - bikeZ;
    if (ahead > kAimFrom && ahead < bestAhead) best = o, bestAhead = ahead;
  }
  return best;
}

float WeaponPilot::steer(float plannedX, float bikeZ, const std::vector<Obstacle>& threats) {
  SceneObject* bike = session_.engine().findWithTag("Player");
  const game::weaponAI* w = bike ? bike->get<game::weaponAI>() : nullptr;
  if (!w || !game::levels::isCarHuntLevel(w->levelID)) return plannedX;
  // Nothing before `ahead` stands on the line x.
  const auto clear = [&threats](float x, float ahead) {
    for (const Obstacle& o : threats)
      if (o.ahead > -2.0f && o.ahead < ahead - 3.0f && std::fabs(o.x - x) < o.halfWidth) return false;
    return true;
  };
  // Short of bullets for the cars still to destroy: ride through the next ammunition on the road.
  if (session_.store().getInt(game::keys::ammos) < game::shared::weaponAI::noOfCarsHit)
    if (SceneObject* ammo = ammoPickupAhead(bikeZ)) {
      const Vec3 at = ammo->transform().position();
      const float x = std::clamp(at.x, 1.3f, 4.4f);
      if (clear(x, at.z - bikeZ)) return x;
    }
  // A shot just pressed at a car holds the car's band until it has left.
  const bool holding = raceFrames_ < holdBandUntil_ && aimedCar_;
  SceneObject* car = holding ? aimedCar_ : nullptr;
  if (!car) {
    if (session_.store().getInt(game::keys::ammos) < 1) return plannedX;
    car = huntTarget(bike->transform().position(), kAimFrom, kAimTo);
    if (!car) return plannedX;
  }
  const Vec3 at = car->transform().position();
  // Into the car's band, as near the planned line as the band allows, until the shot is gone.
  const float edges[] = {4.5f, w->lane1, w->lane2, w->lane3, 1.15f};
  const int b = band(at.x, *w);
  const float x = std::clamp(plannedX, edges[b + 1] + 0.15f, edges[b] - 0.15f);
  return holding || clear(x, at.z - bikeZ) ? x : plannedX;
}

void WeaponPilot::act(SceneObject& bike, const std::vector<Vec3>& rivals, bool roadClear, float targetX) {
  ++raceFrames_;
  if (closeOpenPanel()) return;
  game::weaponAI* w = bike.get<game::weaponAI>();
  if (!w || !w->canvas || !w->canvas->activeInHierarchy()) return;
  if (cooldown_ > 0) --cooldown_;
  if (boostCooldown_ > 0) --boostCooldown_;
  SettingsStore& store = session_.store();
  const Vec3 p = bike.transform().position();

  if (cooldown_ == 0 && !w->isAttacking)
    for (const Vec3& q : rivals) {
      const float dx = q.x - p.x, dz = q.z - p.z;
      // The swing sweeps the side from ahead of the rider to behind it.
      const bool left = dx >= -1.2f && dx <= game::weaponAI::kLeftSwingDx && dz >= -1.5f && dz <= 1.5f;
      const bool right = dx >= 0.3f && dx <= game::weaponAI::kRightSwingDx && dz >= -1.5f && dz <= 1.6f;
      if (!left && !right) continue;
      tap(left ? game::actions::swingLeft : game::actions::swingRight);
      ++swings;
      cooldown_ = kSwingFrames;
      return;
    }

  // What is worth a shot now.
  const game::weapons::Gun gun = w->gun();
  const float range = game::weapons::gunRange(gun);
  const int level = w->levelID;
  bool worth = false;
  if (game::levels::isCarHuntLevel(level)) {
    // In the car's band now and still when the shot leaves: the steering is not taking the bike out.
    if (SceneObject* car = huntTarget(p, kCarShotFrom, range - 2.0f)) {
      const int b = band(car->transform().position().x, *w);
      worth = band(p.x, *w) == b && band(targetX, *w) == b;
      aimedCar_ = car;
    }
  } else {
    const char* tag = game::levels::isJeepLevel(level)        ? "jeep"
                      : game::weapons::isGangsterLevel(level) ? "Gangster"
                                                              : nullptr;
    if (tag)
      for (SceneObject* t : session_.engine().findAllWithTag(tag)) {
        const Vec3 at = t->transform().position();
        const float ahead = at.z - p.z;
        if (t->activeInHierarchy() && ahead > kShotLead && ahead < range - 2.0f &&
            band(at.x, *w) == band(p.x, *w))
          worth = true;
      }
    // The close rivals ahead, each on its own side of its lane boundary.
    for (const auto& [rival, boundary, left] :
         {std::tuple{w->leftBike, w->lane3, true}, std::tuple{w->rightBike, w->lane1, false}}) {
      if (!rival || !rival->activeInHierarchy()) continue;
      const Vec3 q = rival->transform().position();
      const float ahead = q.z - p.z;
      const bool side =
          left ? (q.x >= boundary) == (p.x >= boundary) : (q.x <= boundary) == (p.x <= boundary);
      if (side && ahead > game::weapons::kRivalNearest + 6.0f &&
          ahead < range + game::weapons::kRivalBeyondRange)
        worth = true;
    }
  }
  const int stock =
      store.getInt(gun == game::weapons::Gun::Launcher ? game::keys::missile : game::keys::ammos);
  bool& out = gun == game::weapons::Gun::Launcher ? missileOut_ : ammoOut_;
  if (stock > 0) out = false;
  // Cars to hunt and nothing to shoot them with: ask for the supply panel at once, not at the first car.
  if (game::levels::isCarHuntLevel(level) && stock < 1 && game::shared::weaponAI::noOfCarsHit > 0)
    worth = true;
  if (worth && cooldown_ == 0 && !w->isAttacking && !(stock < 1 && out)) {
    tap(game::actions::fire);
    if (stock < 1) {
      out = true; // the supply panel opens; it is closed next frame
    } else {
      ++shots;
      if (game::levels::isCarHuntLevel(level)) holdBandUntil_ = raceFrames_ + kHoldBandFrames;
    }
    cooldown_ = kShotFrames;
    return;
  }

  if (store.getInt(game::keys::boosts) > 0) boostOut_ = false;
  if (roadClear && boostCooldown_ == 0 && raceFrames_ > kFirstBoostFrame && !boostOut_ &&
      !game::shared::heavyBikeTurns::boostbool) {
    if (store.getInt(game::keys::boosts) < 1)
      boostOut_ = true;
    else
      ++boosts;
    tap(game::actions::boost);
    boostCooldown_ = kBoostFrames;
    return;
  }
  if (game::levels::isShieldLevel(level) && !shieldRaised_ && raceFrames_ > kShieldFrame &&
      store.getInt(game::keys::shields) > 0 && !game::shared::heavyBikeTurns::shieldOn) {
    tap(game::actions::shield);
    shieldRaised_ = true;
  }
}

} // namespace dr::app
