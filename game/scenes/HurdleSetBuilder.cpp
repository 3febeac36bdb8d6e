#include "game/scenes/HurdleSetBuilder.h"

#include "engine/core/Engine.h"
#include "game/content/HurdleSets.h"
#include "game/content/LevelTable.h"
#include "game/scenes/HurdlePieces.h"
#include "game/scenes/RoadItemsBuilder.h"
#include "game/track/hurdleManagement.h"

#include <string>

namespace dr::game {

namespace {

// The pickups' lanes before the layout moves them (the pickups take their own lanes later).
constexpr float kPickupX[] = {3.129f, 4.118f, 1.828f, 2.485f, 3.129f};
constexpr float kPickupY = 0.6f;
// The magnet and the two coin groups at the start; they leapfrog down the road from there.
constexpr float kMagnetZ = -640.0f;
constexpr float kCoinsX[] = {2.2f, 3.6f};
constexpr float kCoinsZ[] = {-820.0f, -720.0f};

} // namespace

hurdleManagement& buildHurdleSets(Engine& engine, const StrikeRefs& strikes) {
  // The sets are roots of their own: every piece's place is worked out through its parents, and the
  // race asks for them every physics step.
  SceneObject& holder = engine.createObject("hurdleManagement");
  hurdleManagement& manager = holder.add<hurdleManagement>();
  manager.zPosition = hurdles::kFirstSlotBase;

  int serial = 0;
  for (int i = 0; i < levels::kHurdleSetCount; ++i) {
    const hurdles::HurdleSet& table = hurdles::hurdleSet(i);
    SceneObject& set = engine.createObject(table.name);
    for (const hurdles::HurdlePiece& piece : table.pieces)
      buildHurdlePiece(engine, set, piece, table.layout ? piece.z : hurdles::kFirstSlotBase, serial++,
                       strikes);
    set.setActive(false);
    manager.TotalHurdles[static_cast<std::size_t>(i)] = &set;
  }

  SceneObject& pickups = engine.createObject("pickups", &holder);
  for (int i = 0; i < hurdleManagement::kPickupCount; ++i) {
    SceneObject& p = engine.createObject(kPickupNames[i], &pickups);
    p.transform().setPosition({kPickupX[i], kPickupY, hurdles::kFirstSlotBase});
    dressPickup(engine, p);
    manager.hurdles.push_back(&p);
  }
  // Its own place (the layout leaves it alone): it is on the road only on the car-hunt levels.
  SceneObject& missile = engine.createObject(kMissilePickupName, &pickups);
  missile.transform().setPosition({kPickupX[2], kPickupY, hurdles::kFirstSlotBase});
  dressPickup(engine, missile);
  buildMagnet(engine, pickups, {kPickupX[0], kPickupY, kMagnetZ});

  for (SceneObject** coins : {&manager.coins1, &manager.coins2}) {
    const bool first = coins == &manager.coins1;
    SceneObject& c = engine.createObject(first ? "coins1" : "coins2", &holder);
    buildCoinGroup(engine, c, {first ? kCoinsX[0] : kCoinsX[1], 0.0f, first ? kCoinsZ[0] : kCoinsZ[1]},
                   strikes.finish);
    c.setActive(false);
    *coins = &c;
  }
  return manager;
}

} // namespace dr::game
