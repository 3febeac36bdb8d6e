#pragma once
// What the race made of the pickups and the traffic, counted from the scene as it stands: pickups
// collected (by kind), cars on the road and cars destroyed. For the level report and the dump.

#include <string>

namespace dr {
class Engine;
}

namespace dr::app {

struct RoadTally {
  int pickups = 0;         // supply pickups and magnets collected
  std::string pickupKinds; // "Clock 1, shield 2" ("none" when none)
  int cars = 0;            // lane and target cars built for the level's hurdle set
  int carsWrecked = 0;     // of those, destroyed by shots or missiles
};

RoadTally roadTally(Engine& engine);

} // namespace dr::app
