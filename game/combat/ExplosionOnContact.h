#pragma once
// Something that breaks apart: at start, and again whenever it meets an object named "Ground",
// every part in `ObjectsParts` still hanging under a parent comes loose as a solid of its own (a
// box collider the size of the part, a rigid body with gravity and the scene's mass, drag and
// spin limit, the metallic surface). `DragChangeDelay` seconds later the parts are slowed one
// after the other (the post-explosion drag for a moment, then none), so the pieces settle.
// Units: kg, seconds, engine units.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsMaterial.h"

#include <vector>

namespace dr::game {

class ExplosionOnContact : public Component {
public:
  DR_COMPONENT_NAME(ExplosionOnContact)
  void inspect(Inspector& in) override;

  std::vector<SceneObject*> ObjectsParts;
  float DragChangeDelay = 0.5f;
  PhysicsMaterial MetallicMat{0.4f, 0.2f};
  float gMass = 20.0f;
  float gAngularDrag = 0.5f;
  float gDrag = 0.1f;
  float gMaxAngularVelocity = 7.0f;
  float PostExplosionDrag = 2.0f;
  float PostExplosionAngularDrag = 2.0f;
  int loosened = 0; // parts set loose so far

  void Explode(Vec3 CollisionPosition);
  Routine Tweakvelocity();

protected:
  void onStart() override;
  void onCollisionEnter(const Contact& contact) override;
};

} // namespace dr::game
