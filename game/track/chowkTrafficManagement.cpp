/*
 * Refills the list of free crossroads on creation, then hands it with `hurdles` to
 * shuffleIntoSlots, which does the drawing and moving; the result is kept as text for the
 * inspector.
 */
#include "game/track/chowkTrafficManagement.h"

#include "engine/core/Engine.h"
#include "game/content/TrackPatches.h"

namespace dr::game {

const std::vector<float>& chowkTrafficManagement::crossroads() { return patches::crossroadsSlots(); }

void chowkTrafficManagement::inspect(Inspector& in) {
  DR_FIELD(in, totalPosition);
  in.field("layout", FieldRef{static_cast<const std::string*>(&layout)});
}

void chowkTrafficManagement::onCreate() {
  // The shuffle gets both this count and the list of z values, so kCrossroads must match the
  // length of crossroads().
  totalPosition = kCrossroads;
  Zpos = {};
  for (float z : crossroads()) Zpos.add(z);
  if (hurdles.size() > static_cast<std::size_t>(kCrossroads))
    engine().log().warning("chowkTrafficManagement: " + std::to_string(hurdles.size()) +
                           " crossing groups for 16 crossroads; the rest stay where they are");
  layout = describePlacements(shuffleIntoSlots(engine().gameplayRandom(), Zpos, totalPosition, hurdles),
                              "crossroads");
}

} // namespace dr::game
