#include "app/RoadItemsAhead.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/content/LevelTable.h"
#include "game/core/ProfileRules.h"
#include "game/core/RacePorts.h"
#include "game/track/coinManager.h"

#include <algorithm>
#include <cmath>

namespace dr::app {

namespace {

constexpr float kBehind = -2.0f;
constexpr float kCarSpeed = 6.0f;    // a lane car's pace, units per second
constexpr float kCatchWidth = 0.45f; // how near the bike's centre must pass a pickup's centre

Obstacle goodie(float x, float ahead, float reward) {
  Obstacle o{x, ahead, kCatchWidth, 0.3f};
  o.severity = 0.0f;
  o.reward = reward;
  return o;
}

} // namespace

void addRoadItemsAhead(Engine& engine, float bikeZ, float speed, float lookAhead,
                       std::vector<Obstacle>& ahead) {
  // On a car hunt the target cars' lanes come first: coins pay the planner nothing there, and the
  // weapon hand, which lines up for a car only across a clear road, sees them as in its way.
  const SettingsStore* store = engine.services().store;
  const bool hunting = store && game::levels::isCarHuntLevel(game::selectedLevel(*store));
  for (SceneObject* o : engine.objects()) {
    if (!o->activeInHierarchy()) continue;
    const game::RoadItem* item = o->get<game::RoadItem>();
    if (!item) continue;
    const Vec3 p = o->transform().position();
    const float dz = p.z - bikeZ;
    if (dz < kBehind - 10.0f || dz > lookAhead + 20.0f) continue;
    const game::RoadItemStatus s = item->roadStatus();
    if (s.kind == "pickup" || s.kind == "magnet") {
      if (s.collectable && dz > kBehind && dz < lookAhead)
        ahead.push_back(goodie(p.x, dz, s.kind == "pickup" ? kPickupReward : kMagnetReward));
    } else if (s.kind == "coins") {
      for (Transform* place : o->transform().children())
        for (Transform* c : place->children()) {
          const game::coinManager* coin = c->object().get<game::coinManager>();
          if (!coin || !coin->animationOnce) continue;
          const Vec3 q = c->position();
          if (q.z - bikeZ > kBehind && q.z - bikeZ < lookAhead)
            ahead.push_back(goodie(q.x, q.z - bikeZ, hunting ? 0.0f : kCoinReward));
        }
    } else if ((s.kind == "laneCar" || s.kind == "targetCar") && s.state == "driving" && dz > 0.0f &&
               dz < lookAhead) {
      // The car drives on while the bike closes in: the bike meets it, and takes longer to pass
      // it, k = v / (v − car's pace) times farther on than it stands. The look ahead's entry for
      // it is moved there.
      const float k = speed > kCarSpeed + 1.0f ? speed / (speed - kCarSpeed) : 1.0f;
      for (Obstacle& t : ahead)
        if (t.reward == 0.0f && std::fabs(t.x - p.x) < 0.01f && std::fabs(t.ahead - dz) < 0.01f) {
          t.ahead *= k;
          t.halfLength *= k;
        }
    }
  }
}

} // namespace dr::app
