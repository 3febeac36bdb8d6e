/*
 * Assembles the attackers from scene objects, components and looks, and registers the builders of
 * the pieces they spawn. The jeep and the helicopter are built straight into the scene and keep
 * the names of their projectile prefabs, so the library must know those names before the first
 * shot. Bursts and wrecks are built in advance and left inactive, so that showing them is enough
 * to start them. Looks go through a drawn check, while colliders, bodies and behaviour are made
 * either way, so that the game plays the same without drawing.
 */
#include "game/scenes/AttackerBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/BlastEffect.h"
#include "game/combat/ExplosionOnContact.h"
#include "game/combat/MissleDestroy.h"
#include "game/combat/RocketDestroy.h"
#include "game/combat/Rocketshoot.h"
#include "game/combat/ScorePopup.h"
#include "game/combat/SmokeTrail.h"
#include "game/combat/TrafficBlast.h"
#include "game/combat/fireSound.h"
#include "game/combat/gangster_hide.h"
#include "game/combat/gangsters.h"
#include "game/combat/heliControls.h"
#include "game/combat/heliMissileScript.h"
#include "game/combat/heliMissileShoot.h"
#include "game/combat/jeepControl.h"
#include "game/combat/missileHitEffect.h"
#include "game/combat/missileRocket.h"
#include "game/content/AttackerVisuals.h"
#include "game/content/TrackVisuals.h"
#include "game/content/Visuals.h"
#include "game/core/PhysicsLayers.h"
#include "game/track/Rotating360.h"

#include <memory>

namespace dr::game {

namespace {

// The helicopter hovers low: its missiles, aimed at the bike and then flying straight, must come
// down to it over the 30 units between them.
constexpr float kHeliHeight = 2.0f;
// Where a gangster's swinging arm hangs from his body.
constexpr Vec3 kShoulder{0.32f, 1.45f, 0.05f};

// `at` is relative to the parent, so a child follows its parent's move, turn and scale. The
// default puts it on the parent's origin.
SceneObject& child(Engine& engine, SceneObject& parent, const char* name, Vec3 at = Vec3(0.0f)) {
  SceneObject& o = engine.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

// A projectile: kinematic (it flies by its own code), solid so that the bike's collision rules
// see it, tagged "rocket".
SceneObject& projectileRoot(Engine& engine, const char* name, Vec3 size) {
  // Made without a parent, so a projectile in flight is not carried along by the vehicle that
  // fired it.
  SceneObject& root = engine.createObject(name);
  root.setTag("rocket");
  root.add<RigidBody>().setKinematic(true);
  root.add<BoxCollider>(size);
  return root;
}

SceneObject& buildJeepRocket(Engine& engine) {
  engine.beginBuild();
  // The box is longest along z, the axis of flight: the smoke's tail sits at z -0.55, just behind
  // the box's rear face at -0.45.
  SceneObject& root = projectileRoot(engine, "jeepRocket", {0.3f, 0.3f, 0.9f});
  root.add<RocketDestroy>();
  addVisualPartsIfDrawn(child(engine, root, "body"), rocketModel());
  root.add<SmokeTrail>().tail = {0.0f, 0.0f, -0.55f};
  addObjectBlur(root);
  engine.endBuild();
  return root;
}

SceneObject& buildHeliMissile(Engine& engine) {
  engine.beginBuild();
  // Its warhead goes off a little way from the bike too: wider than the missile itself.
  SceneObject& root = projectileRoot(engine, "heliMissile", {0.7f, 0.5f, 1.2f});
  SceneObject& body = child(engine, root, "body"); // child 0: hidden on impact
  addVisualPartsIfDrawn(body, heliMissileModel());
  SceneObject& blastObject = child(engine, root, "explosion");
  BlastEffect& blast = blastObject.add<BlastEffect>();
  blast.size = 2.0f;
  blast.sound = "explosion";
  blast.debris = kBlastDebrisPrefab;
  blast.debrisCount = 3;
  blastObject.add<SoundEmitter>();
  // Hidden until impact. heliMissileScript and MissleDestroy are both given this same object
  // below, so renaming or moving it has to keep both links.
  blastObject.setActive(false);
  auto& missile = root.add<heliMissileScript>();
  missile.explosion = &blast;
  missile.explotion = &blastObject;
  root.add<MissleDestroy>().explosionEffect = &blastObject;
  auto& trail = root.add<SmokeTrail>();
  trail.tail = {0.0f, 0.0f, -0.8f};
  trail.puffSize = 0.22f;
  addObjectBlur(body);
  engine.endBuild();
  return root;
}

SceneObject& buildBlastDebris(Engine& engine) {
  engine.beginBuild();
  SceneObject& root = engine.createObject("blastDebris");
  root.setLayer(layers::Debris);
  // One size serves the collider and the drawn box, so that a piece rests on the road where it
  // seems to.
  const Vec3 size{0.25f, 0.12f, 0.3f};
  root.add<BoxCollider>(size);
  root.add<RigidBody>().setMass(5.0f);
  root.add<missileHitEffect>();
  if (isDrawn(engine)) addVisualParts(root, {{"box", "wreck", Vec3(0.0f), Vec3(0.0f), size}});
  // The lifetime is set here, so whoever spawns debris has nothing to clean up.
  engine.destroyAfter(root, 4.0f);
  engine.endBuild();
  return root;
}

// A rocket's burst where it met the traffic: flash, smoke, debris and the bang, then gone.
SceneObject& buildRocketBlast(Engine& engine) {
  engine.beginBuild();
  SceneObject& root = engine.createObject("rocketBlast");
  root.add<SoundEmitter>();
  BlastEffect& blast = root.add<BlastEffect>();
  blast.size = 2.0f;
  blast.playOnEnable = true;
  blast.sound = "explosion";
  blast.debris = kBlastDebrisPrefab;
  blast.debrisCount = 3;
  // The lifetime is read from the blast's own duration, with 0.1 s to spare so that the effect is
  // not cut off. A change to the duration has to be made above this line.
  engine.destroyAfter(root, blast.duration + 0.1f);
  engine.endBuild();
  return root;
}

SceneObject& buildGangsterRagdoll(Engine& engine) {
  engine.beginBuild();
  SceneObject& root = engine.createObject("gangsterRagdoll");
  // The body sits on the bone, not on the root: the mesh and the arm hang below the bone and
  // tumble with it, while the root stays where it was spawned and is what gets destroyed in the
  // end.
  SceneObject& bone = child(engine, root, "Bip01");
  bone.setLayer(layers::Debris);
  // The box is 1.7 tall and centred at 0.85, so it reaches from the bone's origin at the feet up
  // to 1.7.
  bone.add<BoxCollider>(Vec3{0.5f, 1.7f, 0.3f}).setCenter({0.0f, 0.85f, 0.0f});
  auto& body = bone.add<RigidBody>();
  body.setMass(60.0f);
  body.setAngularDrag(0.5f);
  SceneObject& mesh = child(engine, bone, "biker_fat-022");
  // Lying down along its throw, as a body thrown off its feet would.
  mesh.transform().setLocalEulerAngles({-75.0f, 0.0f, 0.0f});
  addVisualPartsIfDrawn(mesh, gangsterBodyModel());
  SceneObject& arm = child(engine, mesh, "arm", kShoulder);
  // The same -150 as the resting arm in makeGangster, so that the arm keeps its angle to the body
  // when the ragdoll takes over.
  arm.transform().setLocalEulerAngles({-150.0f, 0.0f, 0.0f});
  addVisualPartsIfDrawn(arm, gangsterArmModel());
  engine.destroyAfter(root, 6.0f);
  engine.endBuild();
  return root;
}

SceneObject& buildScorePopup(Engine& engine) {
  engine.beginBuild();
  SceneObject& root = engine.createObject("scorePopup");
  root.add<ScorePopup>();
  engine.endBuild();
  return root;
}

// The swing: the arm goes from raised behind the head down through the front in the clip's
// length; idle lets it rest, raised.
void addGangsterClips(ClipPlayer& clips) {
  auto idle = std::make_shared<AnimationClip>();
  idle->name = "idle";
  idle->length = 1.2f;
  idle->wrap = WrapMode::Loop;
  // The last key repeats the first, so the loop closes without a jump. The target "arm" is the
  // child's name in makeGangster and has to be changed in both places.
  idle->key("arm", Channel::Rotation, 0.0f, {-150.0f, 0.0f, 0.0f})
      .key("arm", Channel::Rotation, 0.6f, {-140.0f, 0.0f, 5.0f})
      .key("arm", Channel::Rotation, 1.2f, {-150.0f, 0.0f, 0.0f});
  clips.addClip(idle);
  auto swing = std::make_shared<AnimationClip>();
  swing->name = "axeAttack";
  // The clip is longer than the blow by the playing speed: played at kSwingSpeed it lasts
  // kSwingSeconds. The keys are fractions of this length and keep their proportions when either
  // constant changes.
  swing->length = gangsters::kSwingSeconds * gangsters::kSwingSpeed;
  swing->wrap = WrapMode::Once;
  // Up to 35% of the length the arm draws back 20 degrees, from -170 to -190; by 75% it has come
  // down 150 degrees to -40, then it eases to -60. It does not end in the idle pose of -150.
  swing->key("arm", Channel::Rotation, 0.0f, {-170.0f, 0.0f, 0.0f})
      .key("arm", Channel::Rotation, 0.35f * swing->length, {-190.0f, 0.0f, 0.0f})
      .key("arm", Channel::Rotation, 0.75f * swing->length, {-40.0f, 0.0f, 0.0f})
      .key("arm", Channel::Rotation, swing->length, {-60.0f, 0.0f, 0.0f});
  // The body leans into the blow; it faces down the road at the bike (turned half round).
  swing->key("", Channel::Rotation, 0.0f, {0.0f, 180.0f, 0.0f})
      .key("", Channel::Rotation, 0.75f * swing->length, {12.0f, 180.0f, 0.0f})
      .key("", Channel::Rotation, swing->length, {0.0f, 180.0f, 0.0f});
  clips.addClip(swing);
}

} // namespace

// Has to run before anything spawns one of these by name. Builders are stored here, not called.
void registerAttackerPrefabs(PrefabLibrary& prefabs) {
  prefabs.add(kJeepRocketPrefab, &buildJeepRocket);
  prefabs.add(kHeliMissilePrefab, &buildHeliMissile);
  prefabs.add(kBlastDebrisPrefab, &buildBlastDebris);
  prefabs.add(kRocketBlastPrefab, &buildRocketBlast);
  prefabs.add(kGangsterRagdollPrefab, &buildGangsterRagdoll);
  // The score popup may have been registered by another part of the race; the one already there is
  // kept.
  if (!prefabs.has(kScorePopupPrefab)) prefabs.add(kScorePopupPrefab, &buildScorePopup);
}

// Switches off the pairs of debris with the four rider layers and leaves the other pairs as they
// are, debris with debris included. Without physics there is nothing to separate.
void separateDebris(Engine& engine) {
  PhysicsWorld* world = engine.services().physics;
  if (!world) return;
  for (int rider : {layers::RivalAvoidance, layers::Rivals, layers::Ahead, layers::PushedBack})
    world->layers().setCollide(layers::Debris, rider, false);
}

// Builds the parts first and the jeepControl last, since it is handed the flash, the wreck and the
// bar made on the way. The references that are null in `refs` are passed on as null.
SceneObject& buildJeep(Engine& engine, SceneObject& parent, Vec3 start, const AttackerRefs& refs) {
  SceneObject& root = engine.createObject("jeep", &parent);
  root.setTag("jeep");
  // With the race's start at x 2.2 the jeep stands at x 2.8. The z offset is jeepControl's own
  // constant, so that the build and the driving agree on the distance.
  root.transform().setPosition({start.x + 0.6f, 0.0f, start.z + jeepControl::kAhead});
  addVisualPartsIfDrawn(child(engine, root, "jeepBody"), jeepModel());

  SceneObject& launcher = child(engine, root, "launcher", {0.0f, 1.55f, -1.0f});
  addVisualPartsIfDrawn(launcher, rocketLauncherModel());
  // Its fields are filled at the end, as it needs the jeepControl that does not exist yet.
  Rocketshoot& shoot = launcher.add<Rocketshoot>();

  SceneObject& bar = child(engine, root, "healthBar", {0.0f, 2.4f, -0.4f});
  // The name picks the picture and also names the object, so both follow from this list. All four
  // start hidden; the bar's holder goes to jeepControl.
  for (const char* image : {"new13", "new9", "new1", "new0"}) {
    SceneObject& o = child(engine, bar, image);
    addVisualPartsIfDrawn(o, jeepHealthImage(image));
    o.setActive(false);
  }
  SceneObject& flash = child(engine, root, "hitEffect");
  addVisualPartsIfDrawn(flash, jeepHitFlashModel());
  flash.setActive(false);

  // A child of the jeep, so it appears wherever the jeep is when it blows up. Everything below it
  // stays quiet until the wreck is switched on.
  SceneObject& wreck = child(engine, root, "explodedJeep");
  addVisualPartsIfDrawn(wreck, jeepWreckModel());
  BlastEffect& blast = wreck.add<BlastEffect>();
  blast.size = 3.5f;
  blast.duration = 2.2f;
  // Activating the wreck is what sets the blast off; no separate call is needed.
  blast.playOnEnable = true;
  blast.debris = kBlastDebrisPrefab;
  blast.debrisCount = 6;
  // Pieces that come off the wreck and fall about it.
  ExplosionOnContact& parts = wreck.add<ExplosionOnContact>();
  for (auto [name, at, size] : {std::tuple{"bonnet", Vec3{0.1f, 1.2f, 1.2f}, Vec3{1.5f, 0.08f, 1.0f}},
                                std::tuple{"door", Vec3{0.95f, 0.9f, 0.2f}, Vec3{0.06f, 0.5f, 0.9f}},
                                std::tuple{"spare", Vec3{0.0f, 1.0f, -1.9f}, Vec3{0.7f, 0.7f, 0.25f}}}) {
    SceneObject& piece = child(engine, wreck, name, at);
    // The drawn box is one unit in size and the scale gives it its shape: the bonnet becomes 1.5
    // wide, 0.08 thick and 1.0 long. Putting the size into the box as well would apply it twice.
    piece.transform().setLocalScale(size);
    piece.setLayer(layers::Debris);
    addVisualPartsIfDrawn(piece, {{"box", "wreck", Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)}});
    // The list holds plain pointers to children of the wreck, so they live as long as it does.
    parts.ObjectsParts.push_back(&piece);
  }
  SceneObject& blaze = child(engine, wreck, "fire", {0.0f, 0.5f, 0.0f});
  blaze.add<SoundEmitter>().setClip("fire");
  blaze.get<SoundEmitter>()->source().setLoop(true);
  blaze.add<fireSound>();
  // Switched off after its children are in place, so that they are hidden with it and come on
  // together.
  wreck.setActive(false);

  jeepControl& jeep = root.add<jeepControl>();
  jeep.levelClear = refs.finish;
  jeep.hitEffect = &flash;
  jeep.explodedJeep = &wreck;
  jeep.healthBar = &bar;
  jeep.enemyCar = &root;
  jeep.playerBike = refs.bike;
  jeep.heavyBike = refs.heavyRider;
  jeep.harleyBike = refs.harleyRider;
  // The launcher is given its jeep's control as well as the bike and both riders, any of which can
  // be null.
  shoot.jeep = &jeep;
  shoot.bike = refs.bike;
  shoot.heavyBike = refs.heavyRider;
  shoot.harleyBike = refs.harleyRider;
  shoot.rocket = kJeepRocketPrefab;
  return root;
}

SceneObject& buildHelicopter(Engine& engine, SceneObject& parent, Vec3 start, const AttackerRefs& refs) {
  SceneObject& root = engine.createObject("helicopter", &parent);
  // The height is above the road, at y 2.0, and x comes to 2.8 for a start at 2.2, as for the
  // jeep.
  root.transform().setPosition({start.x + 0.6f, kHeliHeight, start.z + heliControls::kAhead});
  // Nose and missile pods to the player, flying backwards ahead of it; big enough to read at 30.
  root.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
  // The scale also stretches the children's offsets: the rotor at 1.25 sits 1.75 above the root,
  // which is 3.75 above the road.
  root.transform().setLocalScale(Vec3(1.4f));
  addVisualPartsIfDrawn(child(engine, root, "heliBody"), helicopterModel());
  // The rotors are nothing but looks, so without drawing the objects and their spinning are left
  // out altogether, not just their parts.
  if (isDrawn(engine)) {
    SceneObject& rotor = child(engine, root, "rotor", {0.0f, 1.25f, 0.2f});
    addVisualParts(rotor, helicopterRotorModel());
    Rotating360& spin = rotor.add<Rotating360>();
    spin.speed = 1100.0f;
    spin.Direction = 'y';
    // Local z -3.75 is behind the nose. With the half turn and the scale it lies 5.25 further down
    // the road than the root.
    SceneObject& tail = child(engine, root, "tailRotor", {0.12f, 0.75f, -3.75f});
    addVisualParts(tail, helicopterTailRotorModel());
    Rotating360& tailSpin = tail.add<Rotating360>();
    tailSpin.speed = 1600.0f;
    tailSpin.Direction = 'x';
  }
  SoundEmitter& sound = root.add<SoundEmitter>();
  sound.setClip("rotor");
  sound.source().setLoop(true);
  heliControls& heli = root.add<heliControls>();
  heli.playerBike = refs.bike;
  heli.engineSound = &sound;
  heliMissileShoot& launcher = root.add<heliMissileShoot>();
  // A prefab name, looked up when a missile is launched, so the order of registering and building
  // does not matter as long as both come before the first launch.
  launcher.rocket1 = kHeliMissilePrefab;
  launcher.bike = refs.bike;
  launcher.heavyBike = refs.heavyRider;
  launcher.harleyBike = refs.harleyRider;
  return root;
}

void addFallingBomb(Engine& engine, SceneObject& strike) {
  // High enough that it lands about when a bike that saw the strike placed 30 ahead gets there.
  SceneObject& bomb = child(engine, strike, "bomb", {0.0f, 6.5f, 0.0f});
  bomb.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f}); // nose down
  addVisualPartsIfDrawn(bomb, bombModel());
  // The burst hangs from the strike and not from the bomb, so it does not move or turn with the
  // bomb as it falls.
  SceneObject& blastObject = child(engine, strike, "bombBlast");
  blastObject.add<SoundEmitter>();
  BlastEffect& blast = blastObject.add<BlastEffect>();
  blast.size = 2.2f;
  blast.sound = "explosion";
  blastObject.setActive(false);
  missileRocket& fall = bomb.add<missileRocket>();
  fall.explotion = &blastObject;
  fall.explosion = &blast;
  // The strike is the object to switch off after the fall, which takes the bomb and the burst with
  // it.
  fall.root = &strike;
  // The bomb's nose is its +z and points down, so this tail point is above it and the smoke trails
  // upwards.
  bomb.add<SmokeTrail>().tail = {0.0f, 0.0f, -0.45f};
}

// The root and the body have to be in place before the call, since the body's world x decides the
// side of the drum.
void makeGangster(Engine& engine, SceneObject& root, SceneObject& body, RiderController* heavyRider,
                  RiderController* harleyRider) {
  // The look the ragdoll takes over is the body's mesh "biker_fat-022".
  SceneObject& mesh = child(engine, body, "biker_fat-022");
  addVisualPartsIfDrawn(mesh, gangsterBodyModel());
  SceneObject& arm = child(engine, body, "arm", kShoulder);
  arm.transform().setLocalEulerAngles({-150.0f, 0.0f, 0.0f});
  addVisualPartsIfDrawn(arm, gangsterArmModel());
  // Hangs from the arm, 0.95 below the shoulder, so that the swing carries it through the bike's
  // path. The box is a trigger: it reports the hit by its tag and pushes nothing.
  SceneObject& axe = child(engine, arm, "axe", {0.0f, -0.95f, 0.1f});
  axe.setTag("gangsterAttack");
  axe.setLayer(layers::Ahead);
  axe.add<BoxCollider>(Vec3{0.1f, 0.45f, 0.35f}).setTrigger(true);
  body.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f}); // facing the bike
  // The player goes on the body because the clips name their targets from there: "arm" is its
  // child and the empty name is the body itself.
  addGangsterClips(body.add<ClipPlayer>());

  gangsters& g = root.add<gangsters>();
  g.itself = &body;
  g.heavyBike = heavyRider;
  g.harleyBike = harleyRider;
  g.ragdollTemplate = kGangsterRagdollPrefab;
  g.scorePopup = kScorePopupPrefab;
  root.add<gangster_hide>();

  // The gang's fire drum, off the road at its side.
  SceneObject& drum =
      child(engine, root, "fireDrum", {body.transform().position().x < 2.8f ? -1.6f : 1.6f, 0, 0.6f});
  // A body left of x 2.8 gets its drum at -1.6 from the root and one at 2.8 or beyond at +1.6: at
  // 1.5 it stands on the left, at 4.0 on the right.
  addVisualPartsIfDrawn(drum, fireDrumModel());
  SoundEmitter& crackle = drum.add<SoundEmitter>();
  crackle.setClip("fire");
  crackle.source().setLoop(true);
  crackle.source().setVolume(0.35f);
  drum.add<fireSound>();
}

} // namespace dr::game
