#pragma once
// Seeded white noise for sound synthesis: the same seed gives the same samples on every
// run and every standard library (its own generator, no <random> distributions).

#include <cstdint>
#include <string_view>

namespace dr {

class NoiseSource {
public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

  // A seed derived from a name, so each recipe gets its own stream.
  static std::uint32_t seedFor(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }

  std::uint32_t nextBits() {
    // xorshift32: fast, and good enough to hear as noise.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [-1, 1).
  float next() { return static_cast<float>(nextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
  // Uniform in [0, 1).
  float unit() { return static_cast<float>(nextBits() >> 8) * (1.0f / 16777216.0f); }
  // Uniform integer in [0, count).
  int below(int count) {
    return count > 0 ? static_cast<int>(nextBits() % static_cast<std::uint32_t>(count)) : 0;
  }

private:
  std::uint32_t state_;
};

} // namespace dr
