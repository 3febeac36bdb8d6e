#pragma once
// Small helpers and tuning shared by the rider controller's files (RiderController.cpp and the
// RiderStart, RiderAttacks, RiderCrash and RiderStunts parts). Not for use outside them.

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

#include <string_view>

namespace dr::game::rider_detail {

inline bool holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

inline bool onThreeStep(int count) { return count == 3 || count == 6 || count == 9; }

inline void setRendered(SceneObject* o, bool on) {
  if (!o) return;
  for (MeshRenderer* r : o->getAll<MeshRenderer>()) r->setEnabled(on);
  for (Transform* c : o->transform().children()) setRendered(&c->object(), on);
}

inline void setActive(SceneObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

constexpr Vec3 kPopupOffset{0.0f, 2.0f, 6.0f};
constexpr float kFinishWheelDegrees = 80.0f; // per frame
constexpr float kRigWheelDegreesPerSecond = 700.0f;
constexpr float kRigLowestY = -0.05f;
constexpr float kRigRestY = 0.0294692f;
constexpr Vec3 kLevel5Respawn{2.2f, -0.01882806f, 130.0f}; // z is added to the last hurdle's
constexpr float kRecoveredScale = 0.985f;
constexpr float kRecoveredStep = 0.0195f;

} // namespace dr::game::rider_detail
