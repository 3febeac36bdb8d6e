#include "game/scenes/HurdleSetBuilder.h"

#include "engine/core/Engine.h"
#include "game/content/HurdleSets.h"
#include "game/content/LevelTable.h"
#include "game/scenes/HurdlePieces.h"
#include "game/track/hurdleManagement.h"

#include <string>

namespace dr::game {

namespace {

// The pickups' lanes before the layout moves them (the pickups take their own lanes later).
constexpr float kPickupX[] = {3.129f, 4.118f, 1.828f, 2.485f, 3.129f};
constexpr float kPickupY = 0.6f;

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
    manager.hurdles.push_back(&p);
  }
  for (SceneObject** coins : {&manager.coins1, &manager.coins2}) {
    SceneObject& c = engine.createObject(coins == &manager.coins1 ? "coins1" : "coins2", &holder);
    c.setActive(false);
    *coins = &c;
  }
  return manager;
}

} // namespace dr::game
