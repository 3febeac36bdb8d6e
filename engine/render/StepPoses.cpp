/*
 * Notes the world matrices of drawn and looking objects, finds them again by serial, and mixes an
 * old matrix with a new one. Everything rests on kept_ being in rising serial order: one find
 * walks it with the caller's cursor, the other searches it by halving. blend touches no stored
 * state; it splits both matrices into parts and mixes those, and Pose::matrix joins them again.
 */
#include "engine/render/StepPoses.h"

#include "engine/core/Engine.h"
#include "engine/render/BlobShadowCaster.h"
#include "engine/render/EffectSprite.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneCamera.h"

#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>

namespace dr {

namespace {

bool drawnOrLooking(const SceneObject& o) {
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    const Component* comp = c.get();
    if (dynamic_cast<const MeshRenderer*>(comp) || dynamic_cast<const BlobShadowCaster*>(comp) ||
        dynamic_cast<const EffectSprite*>(comp) || dynamic_cast<const SceneCamera*>(comp))
      return true;
  }
  return false;
}

bool decompose(const Mat4& m, StepPoses::Pose& out) {
  Vec3 skew;
  Vec4 perspective;
  if (!glm::decompose(m, out.scale, out.rotation, out.position, skew, perspective)) return false;
  // A vanished axis leaves no rotation to read.
  constexpr float kTiny = 1e-6f;
  return std::fabs(out.scale.x) > kTiny && std::fabs(out.scale.y) > kTiny && std::fabs(out.scale.z) > kTiny;
}

} // namespace

Mat4 StepPoses::Pose::matrix() const {
  // Scale acts first, then rotation, then translation; in another order the scale would stretch
  // the position or shear a turned object.
  Mat4 m = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

void StepPoses::remember(const Engine& engine) {
  kept_.clear();
  for (const SceneObject* o : engine.objects())
    if (o->activeInHierarchy() && drawnOrLooking(*o)) add(*o, o->transform().worldMatrix());
}

void StepPoses::add(const SceneObject& object, const Mat4& world) {
  kept_.push_back({object.serial(), world});
}

const Mat4* StepPoses::find(const SceneObject& object, std::size_t& cursor) const {
  // The cursor only moves forward. With 2, 5 and 9 kept, asking for 7 stops at 9 and gives null,
  // and 9 is still found next.
  const std::uint64_t serial = object.serial();
  while (cursor < kept_.size() && kept_[cursor].serial < serial) ++cursor;
  return cursor < kept_.size() && kept_[cursor].serial == serial ? &kept_[cursor].world : nullptr;
}

const Mat4* StepPoses::find(const SceneObject& object) const {
  const auto at = std::lower_bound(kept_.begin(), kept_.end(), object.serial(),
                                   [](const Kept& k, std::uint64_t serial) { return k.serial < serial; });
  return at != kept_.end() && at->serial == object.serial() ? &at->world : nullptr;
}

bool StepPoses::blend(const Mat4& before, const Mat4& now, float alpha, Pose& out) {
  Pose from, to;
  if (!decompose(before, from) || !decompose(now, to)) return false;
  // Up to here `out` is untouched, so a false result leaves the caller's pose as it was.
  if (glm::distance(from.position, to.position) > kTeleportDistance) return false;
  out.position = glm::mix(from.position, to.position, alpha);
  // The angle between two rotations, whichever sign each quaternion has.
  const float turn = 2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(from.rotation, to.rotation))));
  // The arc cosine is half the turn: a dot product of 0.5 gives 60 degrees, so a turn of 120,
  // which is cut. Position and scale are blended even then.
  const bool cut = glm::degrees(turn) > kMaxTurnDegrees;
  out.rotation = cut ? to.rotation : glm::slerp(from.rotation, to.rotation, alpha);
  out.scale = glm::mix(from.scale, to.scale, alpha);
  return true;
}

} // namespace dr
