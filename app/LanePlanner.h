#pragma once
// Where to ride next: given what stands on the road ahead, the lane x to steer for now so that every
// row of obstacles within sight can be passed, moving sideways no faster than the steering allows
// (`reachPerUnit` units sideways per unit forward). Rows are obstacles whose stretches of road
// overlap; the plan goes through a free x of each row in turn, preferring little steering and the
// middle of the road, and riding over a flyover ramp when it can; when every way meets something,
// it takes a wobble rather than a crash. Units: engine units.

#include <vector>

namespace dr::app {

struct Obstacle {
  float x;               // centre, lateral
  float ahead;           // centre's distance ahead of the bike's centre (negative: beside or behind)
  float halfWidth;       // how far either side of x the bike's centre must stay away
  float halfLength;      // how far it reaches along the road either side of its centre
  bool ramp = false;     // a flyover ramp: ride its centre line, or keep off its edges
  float severity = 1.0f; // what meeting it costs: 1 a crash, less for a wobble
  float reward = 0.0f;   // what riding through it earns (a pickup, a coin); such a one never blocks
};

struct LaneLimits {
  float minX = 1.15f;
  float maxX = 4.5f;
  float middle = 2.8f;
};

class LanePlanner {
public:
  static constexpr float kStep = 0.1f; // lateral grid
  static constexpr float kBikeHalfLength = 0.75f;
  static constexpr float kRampLane = 0.2f; // within this of a ramp's centre line rides it
  static constexpr float kRampEdge = 0.8f; // out to here its edges catch the bike

  explicit LanePlanner(float reachPerUnit, LaneLimits limits = {}) : reach_(reachPerUnit), limits_(limits) {}

  // The x to steer for from `bikeX`.
  float plan(float bikeX, const std::vector<Obstacle>& ahead) const;
  // Whether riding at x meets `o` (its stretch aside).
  static bool blocks(const Obstacle& o, float x);

private:
  float reach_;
  LaneLimits limits_;
};

} // namespace dr::app
