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

RenderAssets* assetsOf(Engine& e) {
  RenderAssets* a = e.services().renderAssets;
  return a && a->renderer() ? a : nullptr;
}

MaterialId dressMaterial(RenderAssets& assets, const std::string& name) {
  return assets.material(name, [&assets, &name] {
    Material m;
    for (int n = 1; n <= kShirtCount; ++n)
      if (name == "shirt" + std::to_string(n)) {
        const Vec4 body = shirtColour(n);
        m.texture = assets.texture(name, [body, n] {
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
            return TextureMaker::stripes(32, 32, paint, paint * 0.75f + Vec4(0, 0, 0, 0.25f), 4);
          });
          return m;
        }
    return m;
  });
}

// A box part that can be dressed: its object is named `name`.
SceneObject& dressedBox(SceneObject& parent, const char* name, const std::string& material, Vec3 at,
                        Vec3 size) {
  Engine& e = parent.engine();
  SceneObject& o = e.createObject(name, &parent);
  o.transform().setLocalPosition(at);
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

SceneObject& loop(SceneObject& parent, const char* name, const char* clip) {
  SceneObject& o = node(parent, name);
  auto& s = o.add<SoundEmitter>();
  s.setClip(clip);
  s.source().setLoop(true);
  s.source().setPlayOnActivation(true);
  return o;
}

void riderBody(SceneObject& rig, bool harley, const std::string& shirt) {
  const float girth = harley ? 1.35f : 1.0f;
  SceneObject& body = node(rig, "biker-v3", {0.0f, 0.85f, 0.0f});
  dressedBox(body, "shirt", shirt, {0, 0.25f, 0}, {0.38f * girth, 0.5f, 0.26f * girth});
  addVisualParts(body, {{"sphere", "white", {0, 0.65f, 0.02f}, {0, 0, 0}, {0.26f, 0.28f, 0.26f}},
                        {"box", "seat", {0, -0.05f, 0}, {0, 0, 0}, {0.36f * girth, 0.2f, 0.3f}}});
  if (harley) node(rig, "biker_fat-01");
  SceneObject& bones = node(body, "Bone01", {0.0f, 0.45f, 0.1f});
  // "Cube" and "leftCube" are the side-view camera mounts the race camera hides and shows;
  // the arms are separate so that hiding a mount never takes an arm with it.
  node(bones, "Cube", {0.3f * girth, 0.1f, 0});
  node(bones, "leftCube", {-0.3f * girth, 0.1f, 0});
  SceneObject& right = node(bones, "rightArm", {0.24f * girth, 0, 0});
  SceneObject& left = node(bones, "leftArm", {-0.24f * girth, 0, 0});
  addVisualParts(right, {{"box", "seat", {0.05f, -0.12f, 0.22f}, {40, 0, 0}, {0.1f, 0.1f, 0.5f}}});
  addVisualParts(left, {{"box", "seat", {-0.05f, -0.12f, 0.22f}, {40, 0, 0}, {0.1f, 0.1f, 0.5f}}});
  SceneObject& hips = node(rig, "Bip01", {0.0f, 0.85f, 0.0f});
  SceneObject& pelvis = node(hips, "Bip01 Pelvis");
  SceneObject& spine = node(pelvis, "Bip01 Spine");
  SceneObject& spine1 = node(spine, "Bip01 Spine1", {0, 0.3f, 0});
  for (const char* weapon : {"baseball bat", "long bat"}) node(spine1, weapon).setActive(false);
  SceneObject& shotgun = node(spine1, "shotgun");
  node(shotgun, "Shotgun_Mesh");
  shotgun.setActive(false);
  node(spine, "missileLauncher").setActive(false);
}

} // namespace

RiderModel buildRiderModel(SceneObject& rig, bool harley) {
  Engine& e = rig.engine();
  e.beginBuild();
  const std::string prefix(harley ? "harley" : "heavy");
  RiderModel m;
  riderBody(rig, harley, "shirt1");
  SceneObject& bodyPart = node(rig, harley ? "bike_body" : "bike_crb");
  dressedBox(bodyPart, "paint", prefix + "yellow", {0, 0.72f, 0.05f}, {harley ? 0.4f : 0.34f, 0.3f, 1.05f});
  addVisualParts(bodyPart, {{"box", "chrome", {0, 0.48f, -0.05f}, {0, 0, 0}, {0.3f, 0.28f, 0.45f}},
                            {"box", "seat", {0, 0.92f, -0.3f}, {0, 0, 0}, {0.32f, 0.1f, 0.55f}}});
  m.frontWheel = &node(rig, "WheelFL", {0, 0.3f, 0.65f});
  m.rearWheel = &node(rig, "WheelRL", {0, 0.3f, -0.65f});
  for (SceneObject* w : {m.frontWheel, m.rearWheel})
    addVisualParts(*w, {{"wheel", "tyre", {0, 0, 0}, {0, 0, 0}, {0.15f, 0.6f, 0.6f}}});
  m.shadow = &node(rig, "shadow", {0, 0.02f, 0});
  addVisualParts(*m.shadow, {{"quad", "shadow", {0, 0, 0}, {-90, 0, 0}, {0.7f, 1.8f, 1}}});
  node(rig, "shadowLevelClear", {0, 0.02f, 0}).setActive(false);
  m.nitroLeft = &node(rig, "nitroLeft", {-0.15f, 0.5f, -0.9f});
  m.nitroRight = &node(rig, "nitroRight", {0.15f, 0.5f, -0.9f});
  for (SceneObject* f : {m.nitroLeft, m.nitroRight}) {
    addVisualParts(*f, {{"box", "lamp", {0, 0, -0.15f}, {0, 0, 0}, {0.08f, 0.08f, 0.35f}}});
    f->setActive(false);
  }
  m.clips = &rig.add<ClipPlayer>();
  addRiderClips(*m.clips, harley);
  e.endBuild();
  return m;
}

void buildRiderRig(SceneObject& rig, RiderController& rider, bool harley) {
  Engine& e = rig.engine();
  e.beginBuild();
  const std::string prefix(harley ? "harley" : "heavy");
  const RiderModel m = buildRiderModel(rig, harley);
  SceneObject& hand = node(rig, "hand", {-0.3f, 1.2f, 0.2f});
  SceneObject& leg = node(rig, "leg", {0.25f, 0.5f, 0.1f});
  SceneObject& race = loop(rig, "raceSound", harley ? "harleyEngine" : "heavyBikeEngine");
  SceneObject& ramp = loop(rig, "rampSound", "wind");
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
  rider.shirts.clear();
  for (int n = 1; n <= kShirtCount; ++n) rider.shirts.push_back("shirt" + std::to_string(n));
  rider.bikeTexture.clear();
  // The fifth paint is the slot black and orange share: black on the heavy bike, orange on the Harley.
  for (std::string_view c : kBikeColours)
    rider.bikeTexture.push_back(prefix + std::string(harley && c == "black" ? "orange" : c));
  rider.bikerMat = "shirt1";
  rider.bikeMat = prefix + "yellow";
  e.endBuild();
}

void applyRiderLooks(SceneObject* rig, const std::string& shirtMaterial, const std::string& bikeMaterial) {
  if (!rig) return;
  RenderAssets* a = assetsOf(rig->engine());
  if (!a) return;
  const auto dress = [a](SceneObject* part, const std::string& material) {
    if (!part || material.empty()) return;
    if (auto* r = part->get<MeshRenderer>()) r->material = dressMaterial(*a, material);
  };
  dress(rig->child("biker-v3/shirt"), shirtMaterial);
  dress(rig->child("bike_crb/paint"), bikeMaterial);
  dress(rig->child("bike_body/paint"), bikeMaterial);
}

void dressSkin(SceneObject* skin, const std::string& shirtMaterial) {
  if (!skin || shirtMaterial.empty()) return;
  RenderAssets* a = assetsOf(skin->engine());
  if (!a) return;
  if (SceneObject* shirt = skin->child("shirt"))
    if (auto* r = shirt->get<MeshRenderer>()) r->material = dressMaterial(*a, shirtMaterial);
}

void registerRiderRagdollPrefab(PrefabLibrary& prefabs) {
  prefabs.add(kRiderRagdollPrefab, [](Engine& e) -> SceneObject& {
    e.beginBuild();
    SceneObject& root = e.createObject(kRiderRagdollPrefab);
    SceneObject& hips = node(root, "Bip01");
    hips.add<BoxCollider>(Vec3{0.4f, 0.6f, 0.3f});
    hips.add<RigidBody>().setMass(70.0f);
    dressedBox(node(hips, "biker-v3"), "shirt", "shirt1", {0, 0.2f, 0}, {0.38f, 0.5f, 0.26f});
    dressedBox(node(hips, "biker_fat-01"), "shirt", "shirt1", {0, 0.2f, 0}, {0.5f, 0.5f, 0.35f});
    e.endBuild();
    return root;
  });
}

} // namespace dr::game
