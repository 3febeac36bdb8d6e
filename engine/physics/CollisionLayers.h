#pragma once
// Which of the 32 object layers touch each other, and which layer plain raycasts pass through.
// Every pair of layers collides until told otherwise; the matrix is symmetric. Layer numbers
// outside 0..31 are ignored by the setters and collide with nothing.

#include <array>
#include <cstdint>

namespace dr {

// One bit per layer: bit n set means layer n is included.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xffffffffu;

constexpr LayerMask layerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

class CollisionLayers {
public:
  CollisionLayers() { rows_.fill(kAllLayers); }

  bool collide(int a, int b) const { return a >= 0 && a < kLayerCount && (rows_[a] & layerBit(b)) != 0; }
  void setCollide(int a, int b, bool on);
  // The layers that layer `a` touches.
  LayerMask collidesWith(int a) const { return a >= 0 && a < kLayerCount ? rows_[a] : 0; }

  // Plain raycasts (those given no mask) skip this layer; 2 unless changed, -1 for none.
  int rayIgnoredLayer() const { return rayIgnored_; }
  void setRayIgnoredLayer(int layer) { rayIgnored_ = layer >= 0 && layer < kLayerCount ? layer : -1; }
  LayerMask defaultRayMask() const { return kAllLayers & ~layerBit(rayIgnored_); }

private:
  std::array<LayerMask, kLayerCount> rows_{};
  int rayIgnored_ = 2;
};

} // namespace dr
