/*
 * Builds the rider and bike object trees from simple shapes, and later swaps the materials on
 * their shirt and paint parts. buildRiderModel makes the visible model, and buildRiderRig calls
 * it, adds the sound and ray nodes and fills in the controller's references. Building and dressing
 * are tied together by object names: parts called "shirt" and "paint" are what applyRiderLooks and
 * dressSkin look for, and dressMaterial turns a material name into a texture. Without a renderer
 * the named parts are still created, but they get no mesh renderer from here and dressing does
 * nothing.
 */
#include "game/player/RiderRigs.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/TextureMaker.h"
#include "game/content/RiderClips.h"
#include "game/content/RiderRules.h"
#include "game/content/Visuals.h"
#include "game/player/RiderController.h"

namespace dr::game {

namespace {

// Null means there is nothing to draw with, either because the asset service is absent or because
// it has no renderer. Callers test this one result and skip their mesh or material work.
RenderAssets* assetsOf(Engine& e) {
  RenderAssets* a = e.services().renderAssets;
  return a && a->renderer() ? a : nullptr;
}

// Derives the look from the name alone. The comparison is on the whole name, so "shirt1" does not
// also catch "shirt10". Shirt names run from 1 to kShirtCount, and paint names are a bike prefix
// joined directly to a colour, as in "heavyred".
MaterialId dressMaterial(RenderAssets& assets, const std::string& name) {
  // The lambda holds references to the arguments, so it is valid only while this call runs. The
  // texture lambdas inside copy their colour and number instead.
  return assets.material(name, [&assets, &name] {
    Material m;
    for (int n = 1; n <= kShirtCount; ++n)
      if (name == "shirt" + std::to_string(n)) {
        const Vec4 body = shirtColour(n);
        m.texture = assets.texture(name, [body, n] {
          // The remainder keeps the printed number to one digit, so shirt 3 shows 3 and shirt 10
          // shows 0.
          return TextureMaker::numberedShirt(64, body, {0.9f, 0.9f, 0.9f, 1}, {0.05f, 0.05f, 0.05f, 1},
                                             n % 10);
        });
        return m;
      }
    // The race's five paints, and the Harley's orange that the garage sells.
    for (const char* prefix : {"heavy", "harley"})
      for (std::string_view colour : {"yellow", "red", "grey", "blue", "black", "orange"})
        if (name == std::string(prefix) + std::string(colour)) {
          const Vec4 paint = bikePaint(std::string(colour));
          m.texture = assets.texture(name, [paint] {
            // The second stripe is the same paint a quarter darker. Adding 0.25 to alpha undoes
            // the scaling there: an opaque paint with red 0.8 gives red 0.6 and alpha 0.75 + 0.25
            // = 1.
            return TextureMaker::stripes(32, 32, paint, paint * 0.75f + Vec4(0, 0, 0, 0.25f), 4);
          });
          return m;
        }
    // A name that matches no shirt or paint ends up here and gets a default material rather than
    // an error.
    return m;
  });
}

// A box part that can be dressed: its object is named `name`.
SceneObject& dressedBox(SceneObject& parent, const char* name, const std::string& material, Vec3 at,
                        Vec3 size) {
  Engine& e = parent.engine();
  SceneObject& o = e.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  // The mesh is a unit box, so the scale is the part's size. Children hung below this object would
  // be stretched by it too, which is why other parts are attached beside it.
  o.transform().setLocalScale(size);
  if (RenderAssets* a = assetsOf(e))
    o.add<MeshRenderer>(a->mesh("riderBox", [] { return MeshBuilder::box(Vec3(1.0f)); }),
                        dressMaterial(*a, material));
  return o;
}

SceneObject& node(SceneObject& parent, const char* name, Vec3 at = Vec3(0.0f)) {
  SceneObject& o = parent.engine().createObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

// The emitter is set to play when its object is activated, so the sound is switched by setActive
// on the returned node rather than by a separate play call.
SceneObject& loop(SceneObject& parent, const char* name, const char* clip) {
  SceneObject& o = node(parent, name);
  auto& s = o.add<SoundEmitter>();
  s.setClip(clip);
  s.source().setLoop(true);
  s.source().setPlayOnActivation(true);
  return o;
}

// The two riders differ at a glance: the heavy bike's is slim, crouched in a full-face red helmet and
// a black jacket; the Harley's is broad and upright in a leather vest over the shirt, bare arms, a
// beard, shades and a black half helmet, feet forward on the pegs.
void riderBody(SceneObject& rig, bool harley, const std::string& shirt) {
  // Widens the spacing of the arms and camera mounts for the broader rider: the arm offset 0.24
  // becomes 0.312 and the mount offset 0.3 becomes 0.39.
  const float girth = harley ? 1.3f : 1.0f;
  SceneObject& body = node(rig, "biker-v3", {0.0f, 0.85f, 0.0f});
  if (harley) {
    // The torso is a named object of its own, not one of the visual parts below, because
    // applyRiderLooks finds it by the path "biker-v3/shirt" to change its material.
    SceneObject& torso = dressedBox(body, "shirt", shirt, {0, 0.27f, -0.02f}, {0.46f, 0.52f, 0.32f});
    torso.transform().setLocalEulerAngles({-4.0f, 0.0f, 0.0f});
    // The first three panels are the vest's back and sides. They share the torso's -4 degree tilt
    // so that they stay flush with it: the torso's side lies at x 0.23, and the side panel spans
    // 0.225 to 0.265. No panel covers the front, so the shirt shows there.
    addVisualParts(body, {
                             {"box", "leather", {0, 0.28f, -0.19f}, {-4, 0, 0}, {0.5f, 0.5f, 0.04f}},
                             {"box", "leather", {0.245f, 0.28f, -0.02f}, {-4, 0, 0}, {0.04f, 0.5f, 0.33f}},
                             {"box", "leather", {-0.245f, 0.28f, -0.02f}, {-4, 0, 0}, {0.04f, 0.5f, 0.33f}},
                             {"box", "denim", {0, 0.0f, 0}, {0, 0, 0}, {0.44f, 0.18f, 0.34f}},
                             {"box", "denim", {0.15f, 0.0f, 0.22f}, {0, 0, 0}, {0.16f, 0.16f, 0.44f}},
                             {"box", "denim", {-0.15f, 0.0f, 0.22f}, {0, 0, 0}, {0.16f, 0.16f, 0.44f}},
                             {"box", "denim", {0.16f, -0.2f, 0.52f}, {-25, 0, 0}, {0.14f, 0.42f, 0.14f}},
                             {"box", "denim", {-0.16f, -0.2f, 0.52f}, {-25, 0, 0}, {0.14f, 0.42f, 0.14f}},
                             {"box", "boot", {0.16f, -0.4f, 0.64f}, {0, 0, 0}, {0.14f, 0.12f, 0.26f}},
                             {"box", "boot", {-0.16f, -0.4f, 0.64f}, {0, 0, 0}, {0.14f, 0.12f, 0.26f}},
                             {"sphere", "skin", {0, 0.66f, 0.02f}, {0, 0, 0}, {0.28f, 0.3f, 0.28f}},
                             {"sphere", "helmet", {0, 0.74f, 0.0f}, {0, 0, 0}, {0.31f, 0.17f, 0.31f}},
                             {"box", "beard", {0, 0.54f, 0.1f}, {0, 0, 0}, {0.22f, 0.16f, 0.12f}},
                             {"box", "visor", {0, 0.68f, 0.14f}, {0, 0, 0}, {0.24f, 0.05f, 0.03f}},
                         });
  } else {
    // This torso leans 18 degrees forward for the crouch, where the Harley's leans 4 degrees back.
    SceneObject& torso = dressedBox(body, "shirt", shirt, {0, 0.27f, 0.05f}, {0.36f, 0.48f, 0.24f});
    torso.transform().setLocalEulerAngles({18.0f, 0.0f, 0.0f});
    addVisualParts(body, {
                             {"box", "leather", {0, 0.0f, 0}, {0, 0, 0}, {0.34f, 0.16f, 0.28f}},
                             {"box", "leather", {0.11f, 0.02f, 0.2f}, {8, 0, 0}, {0.13f, 0.13f, 0.42f}},
                             {"box", "leather", {-0.11f, 0.02f, 0.2f}, {8, 0, 0}, {0.13f, 0.13f, 0.42f}},
                             {"box", "leather", {0.12f, -0.2f, 0.34f}, {20, 0, 0}, {0.12f, 0.4f, 0.12f}},
                             {"box", "leather", {-0.12f, -0.2f, 0.34f}, {20, 0, 0}, {0.12f, 0.4f, 0.12f}},
                             {"box", "boot", {0.12f, -0.4f, 0.28f}, {0, 0, 0}, {0.12f, 0.1f, 0.24f}},
                             {"box", "boot", {-0.12f, -0.4f, 0.28f}, {0, 0, 0}, {0.12f, 0.1f, 0.24f}},
                             {"sphere", "helmetRed", {0, 0.6f, 0.16f}, {0, 0, 0}, {0.3f, 0.3f, 0.33f}},
                             {"box", "visor", {0, 0.61f, 0.3f}, {0, 0, 0}, {0.22f, 0.1f, 0.06f}},
                             {"box", "white", {0, 0.745f, 0.15f}, {0, 0, 0}, {0.06f, 0.03f, 0.3f}},
                         });
  }
  if (harley) node(rig, "biker_fat-01");
  // The arms and mounts hang from this node, so their offsets are relative to it. With the body at
  // height 0.85, it sits 1.3 above the rig's origin.
  SceneObject& bones = node(body, "Bone01", {0.0f, 0.45f, 0.1f});
  // "Cube" and "leftCube" are the side-view camera mounts the race camera hides and shows;
  // the arms are separate so that hiding a mount never takes an arm with it.
  node(bones, "Cube", {0.3f * girth, 0.1f, 0});
  node(bones, "leftCube", {-0.3f * girth, 0.1f, 0});
  SceneObject& right = node(bones, "rightArm", {0.24f * girth, 0, 0});
  SceneObject& left = node(bones, "leftArm", {-0.24f * girth, 0, 0});
  // Arms reach the bars: down to the heavy bike's low clip-ons, out and up to the Harley's ape-hangers.
  const char* sleeve = harley ? "skin" : "leather";
  // The side factor mirrors the Harley arm's sideways offset and yaw: the right arm gets x 0.02
  // and yaw 10, the left -0.02 and -10. The heavy bike's arms have no sideways offset or yaw, so
  // both use the same numbers.
  for (const float side : {1.0f, -1.0f})
    addVisualParts(side > 0 ? right : left,
                   harley ? std::vector<VisualPart>{{"box",
                                                     sleeve,
                                                     {0.02f * side, 0.02f, 0.2f},
                                                     {-8, 10 * side, 0},
                                                     {0.12f, 0.12f, 0.44f}},
                                                    {"box",
                                                     "boot",
                                                     {0.05f * side, 0.06f, 0.43f},
                                                     {0, 0, 0},
                                                     {0.1f, 0.1f, 0.1f}}}
                          : std::vector<VisualPart>{
                                {"box", sleeve, {0.0f, -0.12f, 0.22f}, {40, 0, 0}, {0.1f, 0.1f, 0.5f}},
                                {"box", "boot", {0.0f, -0.28f, 0.41f}, {0, 0, 0}, {0.1f, 0.1f, 0.1f}}});
  // A separate chain of empty nodes beside the visible body, starting at the same height of 0.85.
  // It gives the weapon mounts their path, so the names and nesting must stay as they are for
  // lookups by path.
  SceneObject& hips = node(rig, "Bip01", {0.0f, 0.85f, 0.0f});
  SceneObject& pelvis = node(hips, "Bip01 Pelvis");
  SceneObject& spine = node(pelvis, "Bip01 Spine");
  SceneObject& spine1 = node(spine, "Bip01 Spine1", {0, 0.3f, 0});
  // The weapon mounts start inactive, so a new rig shows none of them. The missile launcher hangs
  // from the spine, one level above the other three.
  for (const char* weapon : {"baseball bat", "long bat"}) node(spine1, weapon).setActive(false);
  SceneObject& shotgun = node(spine1, "shotgun");
  node(shotgun, "Shotgun_Mesh");
  shotgun.setActive(false);
  node(spine, "missileLauncher").setActive(false);
}

// The bikes: a sport bike under a fairing, and a long low cruiser with a teardrop tank, fenders over
// both wheels, a V-twin, pipes, saddlebags and high bars. The garage's paint goes on every "paint".
void bikeBody(SceneObject& rig, bool harley, const std::string& paint) {
  // A rig gets just one of these two names. applyRiderLooks tries both, and it looks only at the
  // direct children of this node, so a "paint" panel nested any deeper would keep its old colour.
  SceneObject& bike = node(rig, harley ? "bike_body" : "bike_crb");
  if (harley) {
    dressedBox(bike, "paint", paint, {0, 0.86f, 0.2f}, {0.3f, 0.2f, 0.5f});
    // The front fender, centred over the front wheel. The tyre's top is at 0.3 + 0.3 = 0.6, and
    // the middle of the fender's underside is at about 0.63, so changing the wheel's size or
    // height means moving both fenders as well.
    dressedBox(bike, "paint", paint, {0, 0.66f, 0.7f}, {0.2f, 0.06f, 0.46f})
        .transform()
        .setLocalEulerAngles({12, 0, 0});
    dressedBox(bike, "paint", paint, {0, 0.66f, -0.64f}, {0.27f, 0.07f, 0.56f})
        .transform()
        .setLocalEulerAngles({-12, 0, 0});
    addVisualParts(bike,
                   {
                       {"box", "paintBlack", {0, 0.42f, 0.0f}, {0, 0, 0}, {0.28f, 0.2f, 0.46f}},
                       {"cylinder", "chrome", {0, 0.62f, 0.12f}, {30, 0, 0}, {0.2f, 0.3f, 0.2f}},
                       {"cylinder", "chrome", {0, 0.62f, -0.1f}, {-30, 0, 0}, {0.2f, 0.3f, 0.2f}},
                       {"box", "paintBlack", {0.12f, 0.32f, -0.36f}, {4, 0, 0}, {0.04f, 0.05f, 0.62f}},
                       {"box", "paintBlack", {-0.12f, 0.32f, -0.36f}, {4, 0, 0}, {0.04f, 0.05f, 0.62f}},
                       {"box", "seat", {0, 0.82f, -0.22f}, {0, 0, 0}, {0.36f, 0.1f, 0.5f}},
                       {"box", "seat", {0, 1.0f, -0.52f}, {-10, 0, 0}, {0.3f, 0.25f, 0.06f}},
                       {"cylinder", "chrome", {0.14f, 0.92f, -0.56f}, {0, 0, 0}, {0.03f, 0.36f, 0.03f}},
                       {"cylinder", "chrome", {-0.14f, 0.92f, -0.56f}, {0, 0, 0}, {0.03f, 0.36f, 0.03f}},
                       {"cylinder", "chrome", {0.09f, 0.68f, 0.57f}, {-11, 0, 0}, {0.05f, 0.78f, 0.05f}},
                       {"cylinder", "chrome", {-0.09f, 0.68f, 0.57f}, {-11, 0, 0}, {0.05f, 0.78f, 0.05f}},
                       {"cylinder", "chrome", {0.22f, 1.18f, 0.5f}, {0, 0, 0}, {0.03f, 0.32f, 0.03f}},
                       {"cylinder", "chrome", {-0.22f, 1.18f, 0.5f}, {0, 0, 0}, {0.03f, 0.32f, 0.03f}},
                       {"cylinder", "chrome", {0, 1.04f, 0.5f}, {0, 0, 90}, {0.04f, 0.48f, 0.04f}},
                       {"cylinder", "leather", {0, 1.34f, 0.5f}, {0, 0, 90}, {0.05f, 0.6f, 0.05f}},
                       {"sphere", "chrome", {0, 0.98f, 0.68f}, {0, 0, 0}, {0.22f, 0.22f, 0.16f}},
                       {"sphere", "lamp", {0, 0.98f, 0.75f}, {0, 0, 0}, {0.17f, 0.17f, 0.03f}},
                       {"cylinder", "chrome", {0.2f, 0.36f, -0.3f}, {90, 0, 0}, {0.07f, 0.9f, 0.07f}},
                       {"cylinder", "chrome", {0.23f, 0.45f, -0.26f}, {90, 0, 0}, {0.07f, 0.86f, 0.07f}},
                       {"box", "leather", {0.25f, 0.56f, -0.56f}, {0, 0, 0}, {0.12f, 0.22f, 0.36f}},
                       {"box", "leather", {-0.25f, 0.56f, -0.56f}, {0, 0, 0}, {0.12f, 0.22f, 0.36f}},
                       {"box", "tailLamp", {0, 0.72f, -0.93f}, {0, 0, 0}, {0.1f, 0.05f, 0.03f}},
                   });
    return;
  }
  // The sport bike's three painted panels, from here down: the tank, the nose of the fairing and
  // the tail. They share the name "paint" so that one colour change reaches them all.
  dressedBox(bike, "paint", paint, {0, 0.82f, 0.18f}, {0.3f, 0.22f, 0.5f})
      .transform()
      .setLocalEulerAngles({-8, 0, 0});
  dressedBox(bike, "paint", paint, {0, 0.78f, 0.55f}, {0.36f, 0.34f, 0.3f})
      .transform()
      .setLocalEulerAngles({-25, 0, 0});
  dressedBox(bike, "paint", paint, {0, 0.86f, -0.55f}, {0.26f, 0.14f, 0.45f})
      .transform()
      .setLocalEulerAngles({10, 0, 0});
  addVisualParts(bike, {
                           {"box", "glass", {0, 1.0f, 0.62f}, {-35, 0, 0}, {0.28f, 0.16f, 0.04f}},
                           {"box", "paintGrey", {0, 0.48f, 0.0f}, {0, 0, 0}, {0.3f, 0.3f, 0.45f}},
                           {"box", "paintBlack", {0, 0.56f, 0.14f}, {0, 0, 0}, {0.32f, 0.12f, 0.7f}},
                           {"box", "seat", {0, 0.93f, -0.25f}, {0, 0, 0}, {0.28f, 0.08f, 0.4f}},
                           {"cylinder", "chrome", {0.08f, 0.6f, 0.68f}, {-22, 0, 0}, {0.05f, 0.62f, 0.05f}},
                           {"cylinder", "chrome", {-0.08f, 0.6f, 0.68f}, {-22, 0, 0}, {0.05f, 0.62f, 0.05f}},
                           {"box", "paintBlack", {0.1f, 0.36f, -0.34f}, {6, 0, 0}, {0.05f, 0.06f, 0.6f}},
                           {"box", "paintBlack", {-0.1f, 0.36f, -0.34f}, {6, 0, 0}, {0.05f, 0.06f, 0.6f}},
                           {"cylinder", "chrome", {0.18f, 0.64f, -0.58f}, {70, 0, 0}, {0.1f, 0.36f, 0.1f}},
                           {"box", "lamp", {0, 0.82f, 0.72f}, {0, 0, 0}, {0.16f, 0.08f, 0.04f}},
                           {"box", "tailLamp", {0, 0.88f, -0.79f}, {0, 0, 0}, {0.12f, 0.05f, 0.03f}},
                           {"cylinder", "paintBlack", {0, 0.93f, 0.5f}, {0, 0, 90}, {0.04f, 0.52f, 0.04f}},
                       });
}

// A wheel node turns about its own z (the spin the rider controller gives it), so its z is the axle:
// the node faces sideways and its parts face back. Tyre, hub and spokes, the spokes showing the spin.
SceneObject& wheelNode(SceneObject& rig, const char* name, float z, bool harley) {
  // The height equals the tyre's radius, half of 0.6, so the tyre just touches the rig's ground
  // level at 0.
  SceneObject& w = node(rig, name, {0, 0.3f, z});
  // The parts' -90 degree yaw cancels this one, so the tyre's width, the first number of its size,
  // still runs across the bike. Spokes have no such yaw and lie in the node's own x-y plane, where
  // the spin turns them.
  w.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  const float width = harley ? 0.2f : 0.15f;
  std::vector<VisualPart> parts = {
      {"wheel", "tyre", {0, 0, 0}, {0, -90, 0}, {width, 0.6f, 0.6f}},
      {"wheel", "chrome", {0, 0, 0}, {0, -90, 0}, {width + 0.02f, 0.16f, 0.16f}}};
  // Each bar runs through the hub and shows as two spokes, so the bars need to cover only half a
  // turn. The Harley's 6 bars stand 30 degrees apart, from 0 to 150, and the heavy bike's 3 stand
  // at 0, 60 and 120. The float 180 keeps the division from being done in integers.
  const int spokes = harley ? 6 : 3;
  for (int i = 0; i < spokes; ++i)
    parts.push_back({"box",
                     harley ? "chrome" : "paintBlack",
                     {0, 0, 0},
                     {0, 0, 180.0f * i / spokes},
                     {0.46f, harley ? 0.02f : 0.05f, 0.03f}});
  addVisualParts(w, parts);
  return w;
}

} // namespace

// Adds a full set of children to `rig` without checking for earlier ones, so call it once per rig.
// The returned pointers refer to objects in the rig's tree and to the clip player added to `rig`;
// the struct does not own them.
RiderModel buildRiderModel(SceneObject& rig, bool harley) {
  Engine& e = rig.engine();
  // buildRiderRig has already begun a build when it calls this function, so these pairs nest, and
  // each begin needs its own end.
  e.beginBuild();
  const std::string prefix(harley ? "harley" : "heavy");
  RiderModel m;
  riderBody(rig, harley, "shirt1");
  // The starting materials must be names that dressMaterial knows. Both bikes have a yellow, so
  // the same suffix works with either prefix.
  bikeBody(rig, harley, prefix + "yellow");
  m.frontWheel = &wheelNode(rig, "WheelFL", 0.65f, harley);
  m.rearWheel = &wheelNode(rig, "WheelRL", -0.65f, harley);
  m.shadow = &node(rig, "shadow", {0, 0.02f, 0});
  // The quad is turned to lie flat and sits 0.02 above ground level, so it does not coincide with
  // a ground surface at 0.
  addVisualParts(*m.shadow, {{"quad", "shadow", {0, 0, 0}, {-90, 0, 0}, {0.7f, 1.8f, 1}}});
  node(rig, "shadowLevelClear", {0, 0.02f, 0}).setActive(false);
  m.nitroLeft = &node(rig, "nitroLeft", {-0.15f, 0.5f, -0.9f});
  m.nitroRight = &node(rig, "nitroRight", {0.15f, 0.5f, -0.9f});
  for (SceneObject* f : {m.nitroLeft, m.nitroRight}) {
    // The flame is pushed back from its node: with a length of 0.35 centred at -0.15, it reaches
    // from 0.025 in front to 0.325 behind. The node is then switched off, so showing a flame means
    // activating the node.
    addVisualParts(*f, {{"box", "lamp", {0, 0, -0.15f}, {0, 0, 0}, {0.08f, 0.08f, 0.35f}}});
    f->setActive(false);
  }
  m.clips = &rig.add<ClipPlayer>();
  addRiderClips(*m.clips, harley);
  e.endBuild();
  return m;
}

// The model has to come first, because the controller's wheel, shadow and flame references are
// taken from it. The controller keeps plain pointers into the rig, so they are good only as long
// as those objects exist.
void buildRiderRig(SceneObject& rig, RiderController& rider, bool harley) {
  Engine& e = rig.engine();
  e.beginBuild();
  const std::string prefix(harley ? "harley" : "heavy");
  const RiderModel m = buildRiderModel(rig, harley);
  SceneObject& hand = node(rig, "hand", {-0.3f, 1.2f, 0.2f});
  SceneObject& leg = node(rig, "leg", {0.25f, 0.5f, 0.1f});
  // The engine itself sounds on the sound manager's loop, which follows this switch.
  SceneObject& race = node(rig, "raceSound");
  // This emitter is set to loop but is given no clip here, unlike the wind loop below.
  race.add<SoundEmitter>().source().setLoop(true);
  SceneObject& ramp = loop(rig, "rampSound", "wind");
  // The loop plays on activation, so the node is switched off until the wind is wanted.
  ramp.setActive(false);
  rig.add<SoundEmitter>();

  rider.player = &rig;
  rider.nitroLeft = m.nitroLeft;
  rider.nitroRight = m.nitroRight;
  rider.shadow = m.shadow;
  rider.frontWheel = &m.frontWheel->transform();
  rider.rearWheel = &m.rearWheel->transform();
  rider.hand = &hand.transform();
  rider.leg = &leg.transform();
  rider.raceSound = &race;
  rider.rampSound = &ramp;
  // Both lists are emptied before filling, so setting up the same controller again does not double
  // the entries. Shirt names count from 1 while the list counts from 0: index 0 holds "shirt1".
  rider.shirts.clear();
  for (int n = 1; n <= kShirtCount; ++n) rider.shirts.push_back("shirt" + std::to_string(n));
  // Entries keep the order of kBikeColours on both bikes, so one colour index serves either. Only
  // the name at the black slot differs: "heavyblack" on one, "harleyorange" on the other.
  rider.bikeTexture.clear();
  // The fifth paint is the slot black and orange share: black on the heavy bike, orange on the Harley.
  for (std::string_view c : kBikeColours)
    rider.bikeTexture.push_back(prefix + std::string(harley && c == "black" ? "orange" : c));
  // These two names record what buildRiderModel has just put on the parts. If its starting
  // materials change, these must change with them.
  rider.bikerMat = "shirt1";
  rider.bikeMat = prefix + "yellow";
  e.endBuild();
}

// Finds the parts by name on each call, so it works on a rig from buildRiderModel alone as well as
// on a full race rig. A null rig or a missing renderer makes it do nothing.
void applyRiderLooks(SceneObject* rig, const std::string& shirtMaterial, const std::string& bikeMaterial) {
  if (!rig) return;
  RenderAssets* a = assetsOf(rig->engine());
  if (!a) return;
  const auto dress = [a](SceneObject* part, const std::string& material) {
    // A missing part and an empty name are both skipped, so passing "shirt3" with an empty bike
    // material changes the shirt and leaves the paint alone.
    if (!part || material.empty()) return;
    if (auto* r = part->get<MeshRenderer>()) r->material = dressMaterial(*a, material);
  };
  dress(rig->child("biker-v3/shirt"), shirtMaterial);
  // Every painted panel of the bike.
  for (const char* bike : {"bike_crb", "bike_body"})
    if (SceneObject* b = rig->child(bike))
      for (Transform* t : b->transform().children())
        if (t->object().name() == "paint") dress(&t->object(), bikeMaterial);
}

// Unlike applyRiderLooks, this takes the skin itself and looks for "shirt" directly below it,
// which suits the ragdoll's two skins. It leaves the old material in place when the skin, name,
// renderer or shirt part is missing.
void dressSkin(SceneObject* skin, const std::string& shirtMaterial) {
  if (!skin || shirtMaterial.empty()) return;
  RenderAssets* a = assetsOf(skin->engine());
  if (!a) return;
  if (SceneObject* shirt = skin->child("shirt"))
    if (auto* r = shirt->get<MeshRenderer>()) r->material = dressMaterial(*a, shirtMaterial);
}

// Stores a builder rather than a finished object: the lambda makes a new tree in whichever engine
// is passed to it. It captures nothing, so it does not depend on this call's arguments staying
// alive.
void registerRiderRagdollPrefab(PrefabLibrary& prefabs) {
  prefabs.add(kRiderRagdollPrefab, [](Engine& e) -> SceneObject& {
    e.beginBuild();
    SceneObject& root = e.createObject(kRiderRagdollPrefab);
    SceneObject& hips = node(root, "Bip01");
    // The collider and the 70-unit mass sit on the hips node, not on the root. Physics therefore
    // moves "Bip01" and the skins below it, while the root is only the container.
    hips.add<BoxCollider>(Vec3{0.4f, 0.6f, 0.3f});
    hips.add<RigidBody>().setMass(70.0f);
    // Both skins hang from the hips so that they follow the body, and neither is switched off
    // here. Each has its own "shirt" child, the broad one 0.5 wide against 0.38, so dressSkin has
    // to be called for each skin that should change.
    dressedBox(node(hips, "biker-v3"), "shirt", "shirt1", {0, 0.2f, 0}, {0.38f, 0.5f, 0.26f});
    dressedBox(node(hips, "biker_fat-01"), "shirt", "shirt1", {0, 0.2f, 0}, {0.5f, 0.5f, 0.35f});
    e.endBuild();
    return root;
  });
}

} // namespace dr::game
