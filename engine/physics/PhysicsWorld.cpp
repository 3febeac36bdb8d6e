/*
 * Keeps a Bullet world in step with the collider, body and wheel components that join it. Each
 * collider and body gets a heap slot holding its Bullet objects, and component and slot point at
 * each other, so whatever removes one side must clear the other. A solid collider under a body
 * becomes a child of that body's compound; triggers and colliders without a body get a collision
 * object of their own. `physicsStep` carries transforms in, applies torques and wheel forces,
 * solves, and carries poses out before contacts are reported. Changes to a body's parts, centre of
 * mass or mode go through `rebuildBody`.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

// The world keeps the Bullet objects, knows which collider belongs to which body, and runs the
// step; CollisionFilter decides which pairs may touch, ContactEvents turns the pairs that touch
// into callbacks, and PhysicsQueries answers rays.

namespace dr {

using bullet::fromBt;
using bullet::toBt;

namespace {

const ColliderSlot* slotOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<const ColliderSlot*>(shape->getUserPointer()) : nullptr;
}

// The shape is asked first because a part of a compound is known only by its child shape. A
// triangle that Bullet tests out of a mesh has no user pointer, so the lookup falls back to the
// mesh's own collision object. A body's compound itself yields null.
const ColliderSlot* slotOfWrapper(const btCollisionObjectWrapper* w) {
  if (const ColliderSlot* s = slotOfShape(w->getCollisionShape())) return s;
  const btCollisionObject* o = w->getCollisionObject();
  return o->getUserIndex() == kColliderObject ? static_cast<const ColliderSlot*>(o->getUserPointer())
                                              : nullptr;
}

// Each part keeps its own material, so the surfaces are combined per contact point.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  const ColliderSlot* s0 = slotOfWrapper(w0);
  const ColliderSlot* s1 = slotOfWrapper(w1);
  // Without both slots the point keeps the values Bullet combined from the two objects.
  if (!s0 || !s1) return true;
  const PhysicsMaterial& m0 = s0->collider->material();
  const PhysicsMaterial& m1 = s1->collider->material();
  // A plain average after clamping: frictions 0.4 and 0.8 give 0.6, and -1 with 0.8 gives 0.4,
  // since a negative value counts as zero.
  cp.m_combinedFriction = 0.5f * (std::max(0.0f, m0.friction) + std::max(0.0f, m1.friction));
  cp.m_combinedRestitution =
      0.5f * (std::clamp(m0.bounciness, 0.0f, 1.0f) + std::clamp(m1.bounciness, 0.0f, 1.0f));
  return true;
}

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Returns null for a mesh without vertices, without indices or with fewer than three indices;
// callers then leave things as they were. `mesh` is filled only for triangle meshes and has to
// live as long as the shape, which keeps a plain pointer to it.
std::unique_ptr<btCollisionShape> buildShape(const ColliderShape& d, Vec3 scale,
                                             std::unique_ptr<btTriangleMesh>& mesh) {
  constexpr float kMin = 0.001f;
  const Vec3 s = absolute(scale);
  switch (d.kind) {
  case ColliderShape::Kind::Box: {
    // Mirrored scales count by size and flat boxes get a minimum thickness: half extents (0.5,
    // 0.5, 0) at scale (2, -1, 1) become (1, 0.5, 0.001).
    const Vec3 he = glm::max(absolute(d.halfExtents) * s, Vec3(kMin));
    auto box = std::make_unique<btBoxShape>(toBt(he));
    // The margin shrinks with the thinnest side so that it cannot swallow a small box: a half
    // extent of 0.1 gives 0.02, and from 0.2 upwards it stays at 0.04.
    box->setMargin(std::min(0.04f, 0.2f * std::min({he.x, he.y, he.z})));
    return box;
  }
  case ColliderShape::Kind::Sphere:
    // A Bullet sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    return std::make_unique<btSphereShape>(std::max(kMin, std::fabs(d.radius) * std::max({s.x, s.y, s.z})));
  case ColliderShape::Kind::Capsule: {
    const float r = std::max(kMin, std::fabs(d.radius) * std::max(s.x, s.z));
    // `height` includes both round caps, while Bullet wants only the straight part between them.
    // Height 2 with radius 0.5 passes 1; a height below the diameter passes 0, which leaves a
    // ball.
    const float h = std::fabs(d.height) * s.y;
    return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2.0f * r));
  }
  case ColliderShape::Kind::TriangleMesh: {
    if (!d.vertices || !d.indices || d.indices->size() < 3) return nullptr;
    mesh = std::make_unique<btTriangleMesh>(true, false);
    const auto& v = *d.vertices;
    const auto& ix = *d.indices;
    // Indices left over after the last full triple are skipped: seven of them make two triangles.
    // The signed `scale` is used here, not `s`, so a mirrored object gets mirrored geometry.
    for (std::size_t i = 0; i + 2 < ix.size(); i += 3)
      mesh->addTriangle(toBt(v[ix[i]] * scale), toBt(v[ix[i + 1]] * scale), toBt(v[ix[i + 2]] * scale),
                        false);
    return std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  }
  }
  return nullptr;
}

struct Pose {
  Vec3 position;
  Quat rotation;
};

// The centre is scaled, then rotated, then added to the position: a root at (1, 0, 0) with no
// rotation, scale (1, 2, 1) and centre (0, 1, 0) gives (1, 2, 0).
Pose colliderPose(const Collider& c) {
  const Transform& t = c.object().transform();
  const Vec3 center = c.center();
  if (!t.parent()) {
    // Most static colliders are roots; this runs for each of them every step.
    const Quat q = t.localRotation();
    const Vec3 p = t.localPosition();
    return {center == Vec3(0.0f) ? p : p + q * (center * t.localScale()), q};
  }
  const Vec3 p = center == Vec3(0.0f) ? t.position() : t.transformPoint(center);
  return {p, t.rotation()};
}

// The nearest rigid body that is taking part, on the object or up the tree.
RigidBody* nearestBody(SceneObject& o) {
  // The search starts on the object itself. Inactive or disabled bodies are passed over, so their
  // colliders can go to a body further up.
  for (SceneObject* p = &o; p; p = p->parent())
    for (const auto& c : p->components())
      if (auto* rb = dynamic_cast<RigidBody*>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

} // namespace

btTransform bodyFrame(const RigidBody& rb) {
  const Transform& t = rb.object().transform();
  const Quat q = t.rotation();
  // `writeBack` subtracts this same scaled and rotated offset. The two formulas must stay alike,
  // or bodies would drift a little at each step.
  const Vec3 com = rb.centerOfMass() * t.lossyScale();
  return toBt(t.position() + q * com, q);
}

// The object's transform must already hold the pose, because it is read back here as the last
// written one. Both Bullet poses move together so that the jump is not taken for motion.
void placeBody(BodySlot& b, const btTransform& frame) {
  b.body->setWorldTransform(frame);
  b.body->setInterpolationWorldTransform(frame);
  const Transform& t = b.rigidBody->object().transform();
  b.writtenPosition = t.position();
  b.writtenRotation = t.rotation();
}

// Members are built in declaration order, and later ones hold pointers or references to earlier
// ones: the dispatcher to `config` and `filter`, the world to everything it is built from. The
// slots come after `world` and so die before it, which is why the PhysicsWorld destructor takes
// their objects out first.
struct PhysicsWorld::Impl {
  Impl(PhysicsWorld& owner, const CollisionLayers& layers)
      : owner(owner), filter(layers), dispatcher(&config, filter),
        world(&dispatcher, &broadphase, &solver, &config), contacts(dispatcher, filter), queries(world) {
    CollisionFilter::installPartHooks();
    // This callback is one global for the whole process. Several worlds can share it because
    // `combineMaterials` finds all it needs through the slots of the two objects.
    gContactAddedCallback = &combineMaterials;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes only the bounds of active objects, so a static collider that moves
    // needs `updateSingleAabb`.
    world.setForceUpdateAllAabbs(false);
    // Bounds of moving objects reach half their size ahead, so that a body crossing a few
    // centimetres a step is not re-sorted every step.
    broadphase.m_prediction = 0.5f;
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  }

  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config;
  CollisionFilter filter;
  CollisionFilter::Dispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  ContactEvents contacts;
  PhysicsQueries queries;

  // Slots are allocated one by one because Bullet user pointers, `slot_` and `parts` hold their
  // addresses, which must survive growth of the vector.
  std::vector<std::unique_ptr<ColliderSlot>> colliders; // registration order
  std::vector<std::unique_ptr<BodySlot>> bodies;
  std::vector<WheelCollider*> wheels;
  std::uint64_t nextId = 1;
  // Set by `sceneUnloading` and cleared by the next `beginFrame`; in between, `drop` ends contacts
  // without announcing them.
  bool silent = false; // a scene is being unloaded

  // --- Building ---

  void attachStandalone(ColliderSlot& s) {
    Collider& c = *s.collider;
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(s.shape.get());
    obj->setUserIndex(kColliderObject);
    obj->setUserPointer(&s);
    // `home` and `addBody` set the collider's `body_` before coming here, since this choice
    // decides between a kinematic and a static object.
    s.follows = c.attachedBody() != nullptr;
    // Bullet calls `combineMaterials` only when at least one of the two objects carries this flag.
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= s.follows ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    obj->setCollisionFlags(flags);
    obj->setFriction(std::max(0.0f, c.material().friction));
    obj->setRestitution(std::clamp(c.material().bounciness, 0.0f, 1.0f));
    const Pose pose = colliderPose(c);
    obj->setWorldTransform(toBt(pose.position, pose.rotation));
    s.syncedPosition = pose.position;
    s.syncedRotation = pose.rotation;
    // Static objects sleep so that the per-step bounds update skips them.
    obj->forceActivationState(s.follows ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Every object joins with the same group and mask, so these separate nothing; with a filter
    // callback installed, Bullet asks that instead.
    world.addCollisionObject(obj.get(), 1, -1);
    s.object = std::move(obj);
  }

  // Takes the slot out of Bullet but keeps its shape, so that `home` or `addBody` can place it
  // again. Bullet holds plain pointers, so the object is removed from the world before it is
  // freed.
  void detach(ColliderSlot& s) {
    if (s.object) {
      world.removeCollisionObject(s.object.get());
      s.object.reset();
    }
    if (BodySlot* b = s.part) {
      // The compound must never keep a shape that is about to go.
      b->compound->removeChildShape(s.shape.get());
      b->parts.erase(std::remove(b->parts.begin(), b->parts.end(), &s), b->parts.end());
      s.part = nullptr;
    }
  }

  // `announce` false: destructors and unloads, which must not call back into components.
  void drop(Collider& c, bool announce) {
    ColliderSlot* s = c.slot_;
    if (!s) return;
    // Read before `detach`, which clears `part`.
    BodySlot* body = s->part;
    detach(*s);
    c.world_ = nullptr; // a disabled collider must not reach a world that may be gone by then
    c.slot_ = nullptr;
    c.body_ = nullptr;
    // The body's inertia was worked out with the lost shape, so it is built again from the parts
    // that remain.
    if (body && announce && !body->rigidBody->object().destroyed()) rebuildBody(*body);
    // The slot has to exist until its contacts have ended, so it is erased only afterwards. The
    // component's links are already cleared, and a second removal from here on returns at once.
    contacts.end(*s, announce && !silent);
    colliders.erase(
        std::find_if(colliders.begin(), colliders.end(), [s](const auto& p) { return p.get() == s; }));
  }

  // Puts a collider where it belongs now: a part of its body, or a collision object of its own.
  void home(ColliderSlot& s) {
    Collider& c = *s.collider;
    RigidBody* owner = nearestBody(c.object());
    if (owner && !owner->inWorld()) owner = nullptr; // it joins later and collects its colliders
    const bool mesh = c.shape().kind == ColliderShape::Kind::TriangleMesh;
    if (owner && mesh && !s.trigger) {
      c.engine().log().error("triangle mesh \"" + c.object().name() +
                             "\" cannot move with a rigid body; kept static");
      owner = nullptr;
    }
    c.body_ = owner;
    // Bullet's no-response flag covers a whole collision object, so a trigger cannot be one part
    // of a solid compound. It gets its own object, which follows the body from step to step.
    if (owner && !s.trigger) {
      BodySlot& b = *owner->slot_;
      b.parts.push_back(&s);
      s.part = &b;
      rebuildBody(b);
    } else {
      attachStandalone(s);
    }
  }

  // Builds a fresh compound from `parts` but keeps an existing Bullet body, so its velocity
  // carries over. Leaving and rejoining the world makes Bullet sort the body anew by its current
  // shape and mode.
  void rebuildBody(BodySlot& b) {
    RigidBody& rb = *b.rigidBody;
    if (b.body && b.body->isInWorld()) world.removeRigidBody(b.body.get());
    const btTransform frame = bodyFrame(rb);
    const btTransform toBody = frame.inverse();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    for (ColliderSlot* p : b.parts) {
      const Pose pose = colliderPose(*p->collider);
      // Children are stored relative to the centre of mass: with an unrotated body frame at (0, 1,
      // 0), a collider at (0, 3, 0) becomes a child at (0, 2, 0).
      compound->addChildShape(toBody * toBt(pose.position, pose.rotation), p->shape.get());
    }
    if (!b.body) {
      btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, compound.get());
      b.body = std::make_unique<btRigidBody>(info);
      b.body->setUserIndex(kBodyObject);
      b.body->setUserPointer(&b);
      // Velocity set or kept while the body was outside the world enters here, on first creation
      // only.
      b.body->setLinearVelocity(toBt(rb.velocity_));
      b.body->setAngularVelocity(toBt(rb.angularVelocity_));
    } else {
      // The body is pointed at the new compound before the old one is freed by the move below.
      b.body->setCollisionShape(compound.get());
    }
    b.compound = std::move(compound);
    rb.body_ = b.body.get();
    placeBody(b, frame);
    // Needs `body_` and `compound` in place, and has to run before the body is added, because
    // Bullet looks at its flags on joining to decide about world gravity.
    rb.applySettings();
    world.addRigidBody(b.body.get(), 1, -1);
    b.body->forceActivationState(DISABLE_DEACTIVATION);
  }

  // `rehome` false: destructors, which leave the colliders out of the world.
  void dropBody(RigidBody& rb, bool rehome) {
    BodySlot* b = rb.slot_;
    if (!b) return;
    if (b->body->isInWorld()) world.removeRigidBody(b->body.get());
    // Kept on the component, so a body that is disabled and enabled again goes on with the same
    // motion.
    rb.velocity_ = fromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = fromBt(b->body->getAngularVelocity());
    rb.world_ = nullptr;
    rb.slot_ = nullptr;
    rb.body_ = nullptr;
    // Its colliders fall to the next body up the tree, or stay behind as static ones.
    std::vector<ColliderSlot*> moved;
    // The first test finds the compound's parts, the second the separate objects that follow this
    // body, such as its triggers.
    for (const auto& sp : colliders)
      if (sp->part == b || sp->collider->body_ == &rb) moved.push_back(sp.get());
    for (ColliderSlot* s : moved) {
      detach(*s);
      s->collider->body_ = nullptr;
      if (rehome && !s->collider->object().destroyed()) home(*s);
    }
    // The slot goes last because `detach` still edits its compound and its list of parts.
    bodies.erase(std::find_if(bodies.begin(), bodies.end(), [b](const auto& p) { return p.get() == b; }));
  }

  // --- Stepping ---

  void syncInputs() {
    // Inspector writes go around the setters; catch them here.
    std::vector<ColliderSlot*> changed;
    for (const auto& sp : colliders) {
      ColliderSlot& s = *sp;
      const Collider& c = *s.collider;
      if (!s.object && !s.part) continue; // its tree is being destroyed
      if (c.trigger_ != s.trigger) {
        // Handled after the loop: `colliderChanged` erases from and appends to `colliders`, which
        // would break the iteration.
        changed.push_back(&s);
        continue;
      }
      // A part's centre is fixed in the compound when that is built, so a new one needs a rebuild.
      // For a standalone object the new centre simply shows up as a changed pose below.
      if (s.part && c.center_ != s.center) {
        s.center = c.center_;
        rebuildBody(*s.part);
        continue;
      }
      s.center = c.center_;
      if (!s.object) continue;
      const Pose pose = colliderPose(c);
      if (!s.follows && pose.position == s.syncedPosition && pose.rotation == s.syncedRotation) continue;
      s.object->setWorldTransform(toBt(pose.position, pose.rotation));
      s.syncedPosition = pose.position;
      s.syncedRotation = pose.rotation;
      // A sleeping static object is left out of the regular bounds update, so its new place must
      // be passed on here. Followers never sleep and are picked up by Bullet.
      if (!s.follows) world.updateSingleAabb(s.object.get());
    }
    for (ColliderSlot* s : changed) owner.colliderChanged(*s->collider);

    for (const auto& bp : bodies) {
      BodySlot& b = *bp;
      RigidBody& rb = *b.rigidBody;
      // A switch of mode needs a full rebuild, while other settings can be applied in place.
      // Neither path changes `bodies`, so the loop stays valid.
      if (rb.kinematic_ != rb.appliedKinematic_) {
        owner.bodyModeChanged(rb);
      } else if (rb.settingsDiffer()) {
        rb.applySettings();
      }
      const Transform& t = rb.object().transform();
      // `placeBody` would move the previous pose along with the current one, and a moving platform
      // would seem to stand still to whatever touches it.
      if (b.body->isKinematicObject()) {
        // Bullet works out the kinematic velocity from the previous pose.
        b.body->setWorldTransform(bodyFrame(rb));
      } else if (t.position() != b.writtenPosition || t.rotation() != b.writtenRotation) {
        // Position and rotation are replaced; velocity is left alone, so a falling body goes on
        // falling from its new place.
        placeBody(b, bodyFrame(rb));
      }
    }
  }

  void rememberVelocities() {
    for (const auto& bp : bodies) {
      bp->stepVelocity = fromBt(bp->body->getLinearVelocity());
      bp->stepSpin = fromBt(bp->body->getAngularVelocity());
      bp->stepCentre = fromBt(bp->body->getCenterOfMassPosition());
    }
  }

  void writeBack() {
    for (const auto& bp : bodies) {
      BodySlot& b = *bp;
      btRigidBody& body = *b.body;
      if (body.isKinematicObject()) continue;
      RigidBody& rb = *b.rigidBody;
      // Frozen axes stay exactly still, and the turning speed keeps under its cap.
      body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
      btVector3 w = body.getAngularVelocity() * body.getAngularFactor();
      const float cap = std::max(0.0f, rb.maxAngularVelocity_);
      // Only the length changes, not the axis: a spin of 10 under a cap of 5 is halved. A cap of 0
      // stops the spin, and the test above rules out dividing by zero.
      if (w.length2() > cap * cap) w *= cap / w.length();
      body.setAngularVelocity(w);

      const btTransform& frame = body.getWorldTransform();
      const Quat q = glm::normalize(fromBt(frame.getRotation()));
      Transform& t = rb.object().transform();
      const Vec3 com = rb.centerOfMass_ * t.lossyScale();
      t.setRotation(q);
      // Goes back from the centre of mass to the object's origin: with offset (0, 1, 0) and no
      // rotation, a Bullet origin of (0, 5, 0) puts the object at (0, 4, 0).
      t.setPosition(fromBt(frame.getOrigin()) - q * com);
      // Read back rather than copied, since going through a parent can round the value and
      // `syncInputs` compares exactly; a copy could look like a teleport.
      b.writtenPosition = t.position();
      b.writtenRotation = t.rotation();
    }
  }
};

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this, layers_)) {}

// Components may outlive the world, and their destructors call it through `world_`, so every link
// is cleared here. Bodies also get their last velocities back.
PhysicsWorld::~PhysicsWorld() {
  Impl& m = *impl_;
  for (WheelCollider* w : m.wheels) {
    w->world_ = nullptr;
    w->body_ = nullptr;
  }
  for (const auto& s : m.colliders) {
    if (s->object) m.world.removeCollisionObject(s->object.get());
    s->collider->world_ = nullptr;
    s->collider->slot_ = nullptr;
    s->collider->body_ = nullptr;
  }
  for (const auto& b : m.bodies) {
    if (b->body->isInWorld()) m.world.removeRigidBody(b->body.get());
    RigidBody& rb = *b->rigidBody;
    rb.velocity_ = fromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = fromBt(b->body->getAngularVelocity());
    rb.world_ = nullptr;
    rb.slot_ = nullptr;
    rb.body_ = nullptr;
  }
  // Bodies go before the shapes their compounds point at.
  m.bodies.clear();
  m.colliders.clear();
}

Vec3 PhysicsWorld::gravity() const { return fromBt(impl_->world.getGravity()); }

void PhysicsWorld::setGravity(Vec3 acceleration) {
  impl_->world.setGravity(toBt(acceleration));
  // `applySettings` reads the world's gravity, so that is set first. Bodies with gravity turned
  // off are given zero again.
  for (const auto& b : impl_->bodies) b->rigidBody->applySettings();
}

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

void PhysicsWorld::beginFrame() { impl_->silent = false; }
void PhysicsWorld::sceneUnloading() { impl_->silent = true; }

void PhysicsWorld::physicsStep(float seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0.0f)) return;
  Impl& m = *impl_;
  m.syncInputs();
  for (const auto& b : m.bodies) b->rigidBody->turnForStep(seconds);
  // All wheels measure before any pushes, so that none feels another's push as motion.
  for (WheelCollider* w : m.wheels) w->sense(*this);
  for (WheelCollider* w : m.wheels) w->drive(seconds);
  // Taken after torques and wheels have acted and before the solver changes the speeds in
  // collisions.
  m.rememberVelocities();
  // With zero substeps Bullet makes one step of exactly `seconds` and saves no remainder for
  // later.
  m.world.stepSimulation(seconds, 0, seconds);
  m.writeBack();
  m.world.updateAabbs(); // raycasts between steps see where things are now
  ++steps_;
  // Comes last, so that handlers see the written poses, the fresh bounds and the new step count,
  // and no loop over the slots is running when they add or remove components.
  m.contacts.report();
}

// --- Colliders ---

void PhysicsWorld::addCollider(Collider& c) {
  Impl& m = *impl_;
  if (c.slot_) return;
  auto slot = std::make_unique<ColliderSlot>();
  ColliderSlot& s = *slot;
  s.world = this;
  s.collider = &c;
  s.trigger = c.trigger_;
  s.center = c.center_;
  // The object's world scale is built into the shape here; `colliderReshaped` builds it again from
  // the current scale.
  s.shape = buildShape(c.shape(), c.object().transform().lossyScale(), s.mesh);
  if (!s.shape) return; // the collider reported why
  s.shape->setUserPointer(&s);
  s.id = m.nextId++;
  c.world_ = this;
  c.slot_ = &s;
  m.colliders.push_back(std::move(slot));
  m.home(s);
}

void PhysicsWorld::removeCollider(Collider& c) { impl_->drop(c, true); }
void PhysicsWorld::forgetCollider(Collider& c) { impl_->drop(c, false); }

void PhysicsWorld::colliderReshaped(Collider& c) {
  Impl& m = *impl_;
  ColliderSlot* s = c.slot_;
  if (!s) return;
  // Built into locals first, so that if no shape can be made the collider keeps its old one.
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionShape> shape = buildShape(c.shape(), c.object().transform().lossyScale(), mesh);
  if (!shape) return;
  shape->setUserPointer(s);
  // Same collider, same contacts: only the geometry is swapped.
  if (s->object) {
    btCollisionObject& o = *s->object;
    o.setCollisionShape(shape.get());
    // Bullet caches a collision algorithm for each pair, chosen by shape type. This drops those of
    // the old shape but keeps the pairs, and new ones are made at the next step.
    m.world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(o.getBroadphaseHandle(),
                                                                            &m.dispatcher);
    m.world.updateSingleAabb(&o);
    // The old shape is freed before the old triangles it points at.
    s->shape = std::move(shape);
    s->mesh = std::move(mesh);
  } else if (BodySlot* b = s->part) {
    b->compound->removeChildShape(s->shape.get());
    s->shape = std::move(shape);
    s->mesh = std::move(mesh);
    m.rebuildBody(*b);
  }
}

// The collider comes back with a new id, so it moves to the end of the registration order, and
// contacts it had end when it leaves.
void PhysicsWorld::colliderChanged(Collider& c) {
  if (!c.slot_) return;
  removeCollider(c);
  addCollider(c);
}

// --- Bodies ---

void PhysicsWorld::addBody(RigidBody& rb) {
  Impl& m = *impl_;
  if (rb.slot_) return;
  auto slot = std::make_unique<BodySlot>();
  BodySlot& b = *slot;
  b.rigidBody = &rb;
  rb.world_ = this;
  rb.slot_ = &b;
  m.bodies.push_back(std::move(slot));
  // Colliders already in the world under this body now belong to it.
  for (const auto& sp : m.colliders) {
    ColliderSlot& s = *sp;
    if (!s.collider->object().transform().isChildOf(rb.object().transform())) continue;
    // With body A above body B, a collider under B finds B first and stays there when A joins.
    if (nearestBody(s.collider->object()) != &rb) continue;
    m.detach(s);
    s.collider->body_ = &rb;
    if (s.trigger || s.collider->shape().kind == ColliderShape::Kind::TriangleMesh)
      m.attachStandalone(s);
    else {
      b.parts.push_back(&s);
      s.part = &b;
    }
  }
  // One rebuild after all parts are gathered, instead of one for each. It runs even without parts,
  // since this is where the Bullet body is created.
  m.rebuildBody(b);
}

void PhysicsWorld::removeBody(RigidBody& rb) { impl_->dropBody(rb, true); }
void PhysicsWorld::forgetBody(RigidBody& rb) { impl_->dropBody(rb, false); }

void PhysicsWorld::bodyModeChanged(RigidBody& rb) {
  if (BodySlot* b = rb.slot_) {
    if (!rb.kinematic_) {
      // A body that turns dynamic starts from rest instead of keeping the speed Bullet worked out
      // from its kinematic movement.
      b->body->setLinearVelocity(btVector3(0, 0, 0));
      b->body->setAngularVelocity(btVector3(0, 0, 0));
    }
    b->body->clearForces();
    rb.pendingTorque_ = Vec3(0.0f);
    rb.pendingSpin_ = Vec3(0.0f);
    impl_->rebuildBody(*b);
  }
}

// Children are stored relative to the centre of mass, so moving it shifts them all.
void PhysicsWorld::bodyShapeChanged(RigidBody& rb) {
  if (BodySlot* b = rb.slot_) impl_->rebuildBody(*b);
}

// --- Wheels ---

void PhysicsWorld::addWheel(WheelCollider& w) {
  auto& wheels = impl_->wheels;
  // Joining twice must not list a wheel twice, or it would push its body twice in a step.
  if (std::find(wheels.begin(), wheels.end(), &w) == wheels.end()) wheels.push_back(&w);
  w.world_ = this;
}

void PhysicsWorld::removeWheel(WheelCollider& w) {
  auto& wheels = impl_->wheels;
  wheels.erase(std::remove(wheels.begin(), wheels.end(), &w), wheels.end());
  w.world_ = nullptr;
  w.body_ = nullptr;
}

// --- Queries ---

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  return raycast(origin, direction, maxDistance, layers_.defaultRayMask());
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                LayerMask mask, TriggerHits triggers) const {
  return impl_->queries.raycast(origin, direction, maxDistance, mask, triggers == TriggerHits::Include,
                                nullptr);
}

std::optional<RaycastHit> PhysicsWorld::groundRay(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                                                  const RigidBody* ignore) const {
  return impl_->queries.raycast(origin, direction, length, mask, false, ignore);
}

} // namespace dr
