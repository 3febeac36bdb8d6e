#pragma once
// A seedable random stream. The engine keeps two: `gameplay` (rules that shape a race; a seed fixes
// the race) and `cosmetic` (looks and sounds only), so that cosmetic draws never shift a race.

#include <cstdint>
#include <random>

namespace dr {

class Random {
public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}

  void seed(std::uint32_t seed) { engine_.seed(seed); }

  // Integer in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive);
  // Float in [min, max], both ends included.
  float range(float min, float max);
  // Float in [0, 1].
  float value();

private:
  std::mt19937 engine_;
};

} // namespace dr
