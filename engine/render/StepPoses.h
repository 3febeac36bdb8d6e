#pragma once
// The world matrices the drawn objects and cameras had when the last game step began (where the
// step before it left them), so that a picture drawn between two steps can show each of them part
// of the way from there to where it is now. Kept for every active object with an enabled
// MeshRenderer, BlobShadowCaster, EffectSprite or SceneCamera, in the engine's creation order.
// Positions in engine units.

#include "engine/core/Math.h"
#include "engine/render/ObjectBlur.h"

#include <cstdint>
#include <vector>

namespace dr {

class Engine;
class SceneObject;

class StepPoses {
public:
  // A jump longer than this in one step is a teleport, shown where it lands (as the blur takes it).
  static constexpr float kTeleportDistance = ObjectBlur::kTeleportDistance;
  // A turn larger than this in one step (a camera cut, a wheel spinning fast) is shown as it is
  // now: half of it could as well be the other way round.
  static constexpr float kMaxTurnDegrees = 90.0f;

  struct Pose {
    Vec3 position{0.0f};
    Quat rotation = identityRotation();
    Vec3 scale{1.0f};
    Mat4 matrix() const;
  };

  // Forgets what it kept, then keeps every drawn object's and camera's world matrix as it is now.
  void remember(const Engine& engine);
  // Keeps one more, which must come after those kept so far in creation order.
  void add(const SceneObject& object, const Mat4& world);
  void clear() { kept_.clear(); }
  bool empty() const { return kept_.empty(); }
  std::size_t size() const { return kept_.size(); }

  // The world matrix `object` had when remembered; null when it was not kept (made since, or not
  // drawn then). Asking in creation order with the same `cursor` (from 0) costs O(1) a question.
  const Mat4* find(const SceneObject& object, std::size_t& cursor) const;
  const Mat4* find(const SceneObject& object) const;

  // The pose `alpha` of the way from `before` (0) to `now` (1): positions and scales lerped,
  // rotations slerped (past kMaxTurnDegrees, `now`'s). False when it cannot be blended: a jump past
  // kTeleportDistance, or a matrix that is no position, rotation and scale (a zero scale).
  static bool blend(const Mat4& before, const Mat4& now, float alpha, Pose& out);

private:
  struct Kept {
    std::uint64_t serial;
    Mat4 world;
  };
  std::vector<Kept> kept_;
};

} // namespace dr
