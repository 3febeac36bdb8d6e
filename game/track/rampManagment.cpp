#include "game/track/rampManagment.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/content/LevelTable.h"
#include "game/core/ProfileRules.h"

namespace dr::game {

void rampManagment::inspect(Inspector& in) {
  DR_FIELD(in, level);
  DR_FIELD(in, zPosition);
  DR_FIELD(in, totalPosition);
  DR_FIELD(in, offTheRoad);
  in.field("layout", FieldRef{static_cast<const std::string*>(&layout)});
}

void rampManagment::onStart() {
  const SettingsStore* store = engine().services().store;
  const int stored = store ? selectedLevel(*store) : 1;
  level = 3; // whatever "levels" holds, the ramps are laid out as on level 3
  if (hurdlesParent) hurdlesParent->setActive(true);
  totalPosition = kShuffledSlots;
  Zpos = {};
  const float wideEnd = Zpos.extend(zPosition, kWideSpacing, kWideSlots);
  Zpos.extend(wideEnd, kNarrowSpacing, kNarrowSlots);

  std::vector<Placement> placed;
  const float ground = 0.0f;
  for (std::size_t i = 0; i < hurdles.size() && i < 2; ++i) {
    const int slot = i == 0 ? kFirstFixedSlot : kSecondFixedSlot;
    Vec3 p = hurdles[i]->transform().position();
    p.y = ground;
    p.z = Zpos.zOf(slot);
    hurdles[i]->transform().setPosition(p);
    placed.push_back({slot, p.z, hurdles[i]});
  }
  Zpos.take(kSecondFixedSlot);
  Zpos.take(kFirstFixedSlot);
  std::vector<SceneObject*> rest;
  for (std::size_t i = 2; i < hurdles.size(); ++i) rest.push_back(hurdles[i]);
  for (const Placement& p : shuffleIntoSlots(engine().gameplayRandom(), Zpos, totalPosition, rest, &ground))
    placed.push_back(p);

  const float finish = levels::finishZ(stored);
  layout = describePlacements(placed, "slot");
  for (const Placement& p : placed) {
    // Off the race's stretch of road (behind the start line, at or past the finish) a ramp only
    // stands in the way of the start and finish views.
    if (p.z <= levels::kTrackStartZ || p.z >= finish) {
      p.object->setActive(false);
      ++offTheRoad;
    }
  }
}

} // namespace dr::game
