/*
 * Assembles the player's bike as one object tree and wires its parts together by raw pointers. The
 * root gets its physics and control components first, then the children are created, and only then
 * are the references filled in, all between beginBuild and endBuild so that components start with
 * their references in place. Both riders are built on every bike and share the same two wheels.
 * Registration hands the builder to the prefab library, along with the rider ragdoll.
 */
#include "game/scenes/PlayerBikePrefab.h"
#include "game/scenes/BikeWheel.h"

#include "engine/anim/CameraShake.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/combat/WeaponRig.h"
#include "game/combat/weaponAI.h"
#include "game/content/Visuals.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/RiderRigs.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"
#include "game/player/turnLevelcontrols.h"

namespace dr::game {

namespace {

// Light, so that the brake's 150 N·m beyond the motor stops it within a few metres.
constexpr float kMass = 30.0f;
constexpr float kDrag = 0.02f; // per second: a coasting bike keeps 90 % of its speed over 5 s
constexpr float kAngularDrag = 1.0f;
constexpr Vec3 kCentreOfMass{0.0f, kBikeCentreOfMassHeight, 0.0f};
// Half goes to each side of the root: the front wheel sits at z = +0.65 and the rear at z = -0.65.
constexpr float kWheelBase = 1.3f;
constexpr float kStrutTop = 0.35f; // above the root, which rests at road level

// The new object takes the layer its parent has at this moment, so the parent's layer must be set
// before the call. Without a position it sits at the parent's origin.
SceneObject& child(Engine& engine, SceneObject& parent, const char* name, Vec3 at = Vec3(0.0f)) {
  SceneObject& o = engine.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  o.setLayer(parent.layer());
  return o;
}

} // namespace

SceneObject& buildPlayerBike(Engine& engine) {
  // References are set before any component is created, also when called outside a prefab copy.
  engine.beginBuild();
  SceneObject& root = engine.createObject("bikeParent");
  root.setTag("Player");
  // Set before the first child() call, since children copy this layer on creation.
  root.setLayer(layers::RivalAvoidance);
  root.add<BoxCollider>(Vec3{0.3f, 0.45f, 1.5f}).setCenter({0.0f, 0.55f, 0.0f});
  auto& rb = root.add<RigidBody>();
  rb.setMass(kMass);
  rb.setDrag(kDrag);
  rb.setAngularDrag(kAngularDrag);
  // Both wheels lie on the centre line at x = 0 and give no sideways support, so a free roll axis
  // would let the bike tip over.
  rb.setFrozen(Freeze::RotationZ);
  auto& sound = root.add<SoundEmitter>();
  auto& bike = root.add<heavyBikeTurns>();
  auto& steering = root.add<tiltControl>();
  auto& weapons = root.add<weaponAI>();

  SceneObject& com = child(engine, root, "COM", kCentreOfMass);
  SceneObject& front = child(engine, root, "wheel_F", {0.0f, kStrutTop, 0.5f * kWheelBase});
  SceneObject& rear = child(engine, root, "wheel_r", {0.0f, kStrutTop, -0.5f * kWheelBase});
  SceneObject& shield = child(engine, root, "shieldEffect", {0.0f, 0.6f, 0.0f});
  // Starts hidden, as does the explosion below; heavyBikeTurns receives pointers to both and can
  // reach them while they are inactive.
  shield.setActive(false);
  SceneObject& blast = child(engine, root, "explosion", {0.0f, 0.4f, 0.6f});
  blast.setActive(false);
  // Stands in until the race scene points the bike at its camera's own shake.
  SceneObject& shakeAt = child(engine, root, "cameraShake");
  auto& shake = shakeAt.add<CameraShake>();
  // Disabled, yet still assigned to camshakeScript below, so that pointer is valid before a race
  // scene replaces it.
  shake.setEnabled(false);
  SceneObject& heavyShadow = child(engine, root, "heavyBike_shadow");
  SceneObject& harleyShadow = child(engine, root, "harleyBike_shadow");
  SceneObject& tallguy = child(engine, root, "tallguy");
  // Each rider has its own controller type, but both are handled as RiderController once the
  // wheels are handed out.
  auto& heavyRider = tallguy.add<heavyBikeTurnControls>();
  buildRiderRig(tallguy, heavyRider, false);
  SceneObject& fatguy = child(engine, root, "fatguy");
  auto& harleyRider = fatguy.add<turnLevelcontrols>();
  buildRiderRig(fatguy, harleyRider, true);

  bike.audioSource = &sound;
  bike.camshakeScript = &shake;
  bike.explosion = &blast;
  bike.shieldEffect = &shield;
  bike.parent = &root;
  bike.heavyBike_shadow = &heavyShadow;
  bike.harleyBike_shadow = &harleyShadow;
  // Half of 30 kg puts 15 kg on each strut. The two shares must add up to 1 if the wheels are to
  // carry the whole bike.
  bike.wheel_F = &addBikeWheel(front, kMass, 0.5f); // each strut carries half the weight
  bike.wheel_r = &addBikeWheel(rear, kMass, 0.5f);
  bike.COM = &com.transform();
  bike.tallguy = &tallguy;
  bike.fatguy = &fatguy;
  steering.parentPlayer = &root.transform();
  steering.tallguy = &tallguy;
  steering.fatguy = &fatguy;
  buildWeaponRig(root, weapons);
  // Runs after the wheels are added, because it copies wheel_F and wheel_r from the bike; earlier,
  // the riders would not get these wheels. The casts give the list a single element type, which
  // two different controller pointers would not.
  for (RiderController* rider :
       {static_cast<RiderController*>(&heavyRider), static_cast<RiderController*>(&harleyRider)}) {
    rider->front = bike.wheel_F;
    rider->rear = bike.wheel_r;
  }
  addObjectBlur(root);
  engine.endBuild();
  return root;
}

void registerPlayerBikePrefab(PrefabLibrary& prefabs) {
  prefabs.add(kPlayerBikePrefab, &buildPlayerBike);
  // The ragdoll prefab may already have been registered elsewhere, so it is added only when
  // absent. The bike itself has no such check.
  if (!prefabs.has(kRiderRagdollPrefab)) registerRiderRagdollPrefab(prefabs);
}

} // namespace dr::game
