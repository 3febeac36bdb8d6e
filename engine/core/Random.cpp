#include "engine/core/Random.h"

namespace dr {

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Multiply-shift keeps the mapping identical on every platform (std distributions are not).
  const std::uint64_t draw = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(draw));
}

float Random::value() { return static_cast<float>(static_cast<double>(engine_()) / 4294967295.0); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

} // namespace dr
