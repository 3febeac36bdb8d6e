#include "app/LanePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dr::app {

namespace {

struct Row {
  float nearEnd, farEnd; // along the road, relative to the bike's centre
  std::vector<const Obstacle*> members;
};

constexpr float kBlocked = 1000.0f;
constexpr float kSteerCost = 0.05f;  // per unit of sideways travel
constexpr float kMiddleCost = 0.01f; // per unit away from the middle
constexpr float kRampBonus = 0.3f;

} // namespace

bool LanePlanner::blocks(const Obstacle& o, float x) {
  const float dx = std::fabs(x - o.x);
  if (o.ramp) return dx > kRampLane && dx < kRampEdge;
  return dx < o.halfWidth;
}

float LanePlanner::plan(float bikeX, const std::vector<Obstacle>& ahead) const {
  // Rows: obstacles whose stretches (widened by the bike's length) overlap, nearest first; what is
  // wholly behind the bike is gone.
  std::vector<const Obstacle*> sorted;
  for (const Obstacle& o : ahead)
    if (o.ahead + o.halfLength + kBikeHalfLength > 0.0f) sorted.push_back(&o);
  std::sort(sorted.begin(), sorted.end(), [](const Obstacle* a, const Obstacle* b) {
    return a->ahead - a->halfLength < b->ahead - b->halfLength;
  });
  std::vector<Row> rows;
  for (const Obstacle* o : sorted) {
    const float nearEnd = o->ahead - o->halfLength - kBikeHalfLength;
    const float farEnd = o->ahead + o->halfLength + kBikeHalfLength;
    if (!rows.empty() && nearEnd <= rows.back().farEnd) {
      rows.back().farEnd = std::max(rows.back().farEnd, farEnd);
      rows.back().members.push_back(o);
    } else {
      rows.push_back({nearEnd, farEnd, {o}});
    }
  }

  const int n = static_cast<int>(std::floor((limits_.maxX - limits_.minX) / kStep + 1e-3f)) + 1;
  const auto xAt = [this](int i) { return limits_.minX + kStep * static_cast<float>(i); };
  const auto laneCost = [&](const Row& row, float x) {
    float c = kMiddleCost * std::fabs(x - limits_.middle);
    for (const Obstacle* o : row.members) {
      if (o->reward > 0.0f) {
        if (std::fabs(x - o->x) < o->halfWidth) c -= o->reward;
        continue;
      }
      if (blocks(*o, x)) c += kBlocked * o->severity;
      if (o->ramp && std::fabs(x - o->x) <= kRampLane) c -= kRampBonus;
    }
    return c;
  };

  if (rows.empty()) {
    // Nothing in sight: drift back towards the middle.
    return limits_.middle;
  }

  // Cheapest way through the rows: cost[i] of being at grid x i while passing the current row.
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> cost(static_cast<std::size_t>(n), inf);
  std::vector<std::vector<int>> from(rows.size(), std::vector<int>(static_cast<std::size_t>(n), -1));
  float previousFar = 0.0f;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Row& row = rows[r];
    const float budget = reach_ * std::max(0.0f, row.nearEnd - previousFar);
    std::vector<float> next(static_cast<std::size_t>(n), inf);
    for (int i = 0; i < n; ++i) {
      const float x = xAt(i);
      float best = inf;
      int bestFrom = -1;
      if (r == 0) {
        const float move = std::fabs(x - bikeX);
        if (move <= budget + kStep * 0.5f) best = kSteerCost * move;
      } else {
        const int reach = static_cast<int>(budget / kStep) + 1;
        for (int j = std::max(0, i - reach); j <= std::min(n - 1, i + reach); ++j) {
          if (cost[static_cast<std::size_t>(j)] == inf) continue;
          const float move = std::fabs(x - xAt(j));
          if (move > budget + kStep * 0.5f) continue;
          const float c = cost[static_cast<std::size_t>(j)] + kSteerCost * move;
          if (c < best) {
            best = c;
            bestFrom = j;
          }
        }
      }
      if (best == inf) continue;
      next[static_cast<std::size_t>(i)] = best + laneCost(row, x);
      from[r][static_cast<std::size_t>(i)] = bestFrom;
    }
    if (std::all_of(next.begin(), next.end(), [inf](float c) { return c == inf; })) {
      // Nothing reachable at all (the bike is already alongside): keep the plan so far.
      rows.resize(r);
      break;
    }
    cost = std::move(next);
    previousFar = row.farEnd;
  }
  if (rows.empty()) return bikeX;

  int at = static_cast<int>(std::min_element(cost.begin(), cost.end()) - cost.begin());
  for (std::size_t r = rows.size() - 1; r > 0; --r) at = from[r][static_cast<std::size_t>(at)];
  return xAt(at);
}

} // namespace dr::app
