/*
 * Assembles the player's weapons out of simple shapes and hands their references to weaponAI.
 * buildWeaponRig is the entry point: for each rider rig it hangs hidden weapons on the bones and
 * builds a second, attacking rider, then it adds three launchers to the bike and one missile to
 * the scene. Every part passes through node, which finds or creates a child by name, so the names
 * written here are what other code must use to find the parts. The model functions only return
 * lists of shapes. What has to start hidden is switched off after its parts are attached.
 */
#include "game/combat/WeaponRig.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/combat/missileControl.h"
#include "game/combat/missileScript.h"
#include "game/combat/pistolControl.h"
#include "game/combat/shotgunControl.h"
#include "game/combat/weaponAI.h"
#include "game/content/Visuals.h"
#include "game/content/WeaponClips.h"
#include "game/player/heavyBikeTurns.h"

#include <vector>

namespace dr::game {

namespace {

// Reuses a child that already has this name, otherwise creates it. Position and rotation are
// overwritten in both cases, so the defaults move a reused child back to its parent's origin.
// Scale is left as it was.
SceneObject& node(SceneObject& parent, const char* name, Vec3 at = Vec3(0.0f), Vec3 euler = Vec3(0.0f)) {
  SceneObject* o = parent.child(name);
  if (!o) o = &parent.engine().createObject(name, &parent);
  o->transform().setLocalPosition(at);
  o->transform().setLocalEulerAngles(euler);
  return *o;
}

// The weapons' looks, each along its own +z from the grip at the origin; a bat's wood is its own
// part ("batWood") so the coloured bats can recolour it.
std::vector<VisualPart> batModel(bool longBat) {
  // Everything but the leather grip scales with l. For the short bat the thick end is centred at
  // 0.68 and 0.34 long, so it runs from 0.51 to 0.85 and ends flush with the thin cylinder.
  const float l = longBat ? 1.0f : 0.85f;
  return {{"cylinder", "batWood", {0, 0, 0.5f * l}, {90, 0, 0}, {0.07f, l, 0.07f}},
          {"cylinder", "batWood", {0, 0, 0.8f * l}, {90, 0, 0}, {0.1f, 0.4f * l, 0.1f}},
          {"cylinder", "leather", {0, 0, 0.06f}, {90, 0, 0}, {0.08f, 0.12f, 0.08f}}};
}
std::vector<VisualPart> axeModel() {
  // The handle runs from 0 to 0.9. The blade is shifted by 0.1 in x, half its width, so it stands
  // out on one side of the handle only.
  return {{"cylinder", "batWood", {0, 0, 0.45f}, {90, 0, 0}, {0.06f, 0.9f, 0.06f}},
          {"box", "blade", {0.1f, 0, 0.85f}, {0, 0, 0}, {0.2f, 0.04f, 0.24f}}};
}
std::vector<VisualPart> pistolModel() {
  return {{"box", "gunMetal", {0, 0.02f, 0.1f}, {0, 0, 0}, {0.05f, 0.06f, 0.22f}},
          {"box", "gunMetal", {0, -0.06f, 0.0f}, {-15, 0, 0}, {0.04f, 0.12f, 0.05f}}};
}
std::vector<VisualPart> shotgunModel() {
  return {{"cylinder", "gunMetal", {0, 0.02f, 0.4f}, {90, 0, 0}, {0.05f, 0.7f, 0.05f}},
          {"box", "batWood", {0, -0.02f, -0.05f}, {0, 0, 0}, {0.06f, 0.1f, 0.3f}}};
}
std::vector<VisualPart> launcherModel() {
  return {{"cylinder", "paintGrey", {0, 0, 0.2f}, {90, 0, 0}, {0.16f, 0.9f, 0.16f}},
          {"cylinder", "tailLamp", {0, 0, 0.66f}, {90, 0, 0}, {0.12f, 0.02f, 0.12f}}};
}
std::vector<VisualPart> trailModel() {
  // Covers z from 0.15 to 1.05, the stretch a held weapon sweeps, and starts clear of the hand.
  return {{"box", "swingTrail", {0, 0, 0.6f}, {0, 0, 0}, {0.02f, 0.5f, 0.9f}}};
}
std::vector<VisualPart> rocketModel() {
  return {{"cylinder", "paintRed", {0, 0, 0}, {90, 0, 0}, {0.12f, 0.6f, 0.12f}},
          {"sphere", "paintRed", {0, 0, 0.3f}, {0, 0, 0}, {0.12f, 0.12f, 0.16f}},
          {"box", "muzzleFlash", {0, 0, -0.38f}, {0, 0, 0}, {0.08f, 0.08f, 0.2f}}};
}

// Returns the weapon's own object, so a caller can switch it off in the same expression.
SceneObject& weapon(SceneObject& parent, const char* name, Vec3 at, Vec3 euler,
                    const std::vector<VisualPart>& looks) {
  SceneObject& o = node(parent, name, at, euler);
  addVisualPartsIfDrawn(o, looks);
  return o;
}

// Needs all three bones: a rig that lacks one gets no holstered weapons at all, rather than some
// of them.
void holstered(SceneObject& rig) {
  SceneObject* spine1 = rig.child("Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1");
  SceneObject* spine = rig.child("Bip01/Bip01 Pelvis/Bip01 Spine");
  SceneObject* pelvis = rig.child("Bip01/Bip01 Pelvis");
  if (!spine1 || !spine || !pelvis) return;
  // Across the back, grips up by the right shoulder.
  weapon(*spine1, "baseball bat", {0.15f, 0.25f, -0.16f}, {120, 0, 30}, batModel(false));
  // Shares its place with the short bat, so the two would overlap if both were shown.
  weapon(*spine1, "long bat", {0.15f, 0.25f, -0.16f}, {120, 0, 30}, batModel(true));
  weapon(*spine1, "axe", {-0.15f, 0.25f, -0.16f}, {120, 0, -30}, axeModel());
  // This node is only the mount; the shapes hang on its child "Shotgun_Mesh", unlike the other
  // weapons, which carry theirs directly.
  SceneObject& shotgun = node(*spine1, "shotgun", {-0.12f, 0.1f, -0.17f}, {110, 0, -35});
  addVisualPartsIfDrawn(node(shotgun, "Shotgun_Mesh"), shotgunModel());
  weapon(*spine, "missileLauncher", {0.2f, 0.45f, -0.2f}, {-10, 0, 0}, launcherModel());
  weapon(*pelvis, "pistol", {0.2f, 0.0f, 0.0f}, {90, 0, 0}, pistolModel());
  // These lookups are not checked for null because the objects were created just above. A weapon
  // renamed there must be renamed here and in the two lines below as well.
  for (const char* w : {"baseball bat", "long bat", "axe", "shotgun"}) spine1->child(w)->setActive(false);
  spine->child("missileLauncher")->setActive(false);
  pelvis->child("pistol")->setActive(false);
}

// The attacking rider: the rider's body, arms that carry the in-hand weapons, the weapons on its
// back and its clips.
SceneObject& weaponised(SceneObject& rig, const char* name, bool harley) {
  Engine& e = rig.engine();
  // Widens the body sideways only: with 1.3 the shirt is 0.52 wide instead of 0.4, and the arms
  // move out from 0.24 to 0.312 to stay at its edges.
  const float girth = harley ? 1.3f : 1.0f;
  SceneObject& w = node(rig, name);
  SceneObject& body = node(w, "biker-v3", {0.0f, 0.85f, 0.0f});
  SceneObject& shirt = node(body, "shirt", {0, 0.27f, 0.03f}, {harley ? -4.0f : 10.0f, 0, 0});
  // The mesh sits on the shirt object itself, so its size has to come from the object's scale,
  // which node does not set.
  shirt.transform().setLocalScale({0.4f * girth, 0.5f, 0.28f});
  // Without render assets or a renderer the shirt stays an empty node, and the rest of the rider
  // is still built.
  if (RenderAssets* a = e.services().renderAssets; a && a->renderer())
    shirt.add<MeshRenderer>(unitMesh(*a, "box"), visualMaterial(*a, "leather"));
  addVisualPartsIfDrawn(
      body, {{"box", "leather", {0, 0.0f, 0.05f}, {0, 0, 0}, {0.34f * girth, 0.16f, 0.28f}},
             {"sphere", harley ? "helmet" : "helmetRed", {0, 0.62f, 0.1f}, {0, 0, 0}, {0.3f, 0.3f, 0.32f}},
             {"box", "visor", {0, 0.62f, 0.25f}, {0, 0, 0}, {0.22f, 0.1f, 0.05f}}});
  SceneObject& bones = node(body, "Bone01", {0.0f, 0.45f, 0.1f});
  // Arms point ahead at rest; a swing turns one out to the side.
  for (const float side : {-1.0f, 1.0f}) {
    // side is -1 for the left arm and 1 for the right; it mirrors the shoulder's x and picks the
    // names below.
    SceneObject& arm = node(bones, side < 0 ? "leftArm" : "rightArm", {0.24f * girth * side, 0, 0});
    addVisualPartsIfDrawn(
        arm, {{"box", harley ? "skin" : "leather", {0, 0, 0.2f}, {0, 0, 0}, {0.1f, 0.1f, 0.42f}}});
    const char* bat = side < 0 ? "batLeftInner" : "batRightInner";
    const char* axe = side < 0 ? "axeLeftInner" : "axeRightInner";
    // Held up and ahead: the tip 0.25 above the shoulder, 1 ahead of it.
    weapon(arm, bat, {0, 0, 0.1f}, {-15, 0, 0}, batModel(false)).setActive(false);
    weapon(arm, axe, {0, 0, 0.1f}, {-15, 0, 0}, axeModel()).setActive(false);
    weapon(arm, side < 0 ? "batLeftTrail" : "batRightTrail", {0, 0, 0.1f}, {-15, 0, 0}, trailModel())
        .setActive(false);
    // The names are not a left and right pair here: the left arm's second trail is "SimpleTrail",
    // the right one's "axeRightTrail".
    weapon(arm, side < 0 ? "SimpleTrail" : "axeRightTrail", {0, 0, 0.1f}, {-15, 0, 0}, trailModel())
        .setActive(false);
    // A bat 0.85 long, tilted up by 15 degrees from z 0.1, ends near y 0.22 and z 0.92, so this
    // point lies just beyond its tip. Move it along with the weapons' pose.
    node(arm, side < 0 ? "leftRaycast" : "rightRaycast", {0.0f, 0.25f, 1.0f});
  }
  // The loop above has created both arms, so the lookup succeeds. Guns and the launcher go into
  // the right hand only.
  SceneObject& right = *bones.child("rightArm");
  weapon(right, "pistolInner", {0, 0, 0.45f}, {}, pistolModel()).setActive(false);
  weapon(right, "shotgunInner", {0, 0, 0.2f}, {}, shotgunModel()).setActive(false);
  weapon(right, "missileInner", {0, 0.15f, -0.1f}, {}, launcherModel()).setActive(false);
  SceneObject& back = node(w, "back", {0, 1.1f, -0.17f});
  // Unlike the holstered weapons, those on this back are left switched on, so they appear together
  // with the rider.
  weapon(back, "bat", {0.15f, 0.0f, 0}, {120, 0, 30}, batModel(false));
  weapon(back, "axe", {-0.15f, 0.0f, 0}, {120, 0, -30}, axeModel());
  weapon(back, "pistol", {0.2f, -0.3f, 0.1f}, {90, 0, 0}, pistolModel());
  weapon(back, "shotgun", {-0.12f, -0.1f, 0}, {110, 0, -35}, shotgunModel());
  weapon(back, "missileLauncher", {0.2f, 0.2f, 0}, {-10, 0, 0}, launcherModel());
  addWeaponClips(w.add<ClipPlayer>());
  // Hides the whole rider, and with it everything beneath, whatever the children's own state.
  w.setActive(false);
  return w;
}

template <class L>
L& launcher(SceneObject& root, const char* name, Vec3 muzzleAt, const std::vector<VisualPart>& tracer) {
  // L has to offer muzzleFlash, tracer and audioSource. Flash and tracer share one spot, given
  // relative to the bike's root because the launcher's node sits at its origin.
  SceneObject& o = node(root, name);
  L& l = o.add<L>();
  l.muzzleFlash = &node(o, "muzzleFlash", muzzleAt);
  addVisualPartsIfDrawn(*l.muzzleFlash,
                        {{"sphere", "muzzleFlash", {0, 0, 0.05f}, {0, 0, 0}, {0.18f, 0.18f, 0.3f}}});
  l.muzzleFlash->setActive(false);
  l.tracer = &node(o, "tracer", muzzleAt);
  addVisualPartsIfDrawn(*l.tracer, tracer);
  l.tracer->setActive(false);
  // All launchers share the bike's own emitter, so this is null if the bike has none when the rig
  // is built.
  l.audioSource = root.get<SoundEmitter>();
  return l;
}

} // namespace

void buildWeaponRig(SceneObject& bikeRoot, weaponAI& weapons) {
  Engine& e = bikeRoot.engine();
  // Must be paired with endBuild at the bottom. A missing rig is therefore skipped with continue;
  // an early return from here on would leave the build open.
  e.beginBuild();
  auto* bike = bikeRoot.get<heavyBikeTurns>();
  for (const bool harley : {false, true}) {
    SceneObject* rig = bikeRoot.child(harley ? "fatguy" : "tallguy");
    // The matching rider reference in weapons then keeps its earlier value.
    if (!rig) continue;
    holstered(*rig);
    (harley ? weapons.fatWeaponised : weapons.tallWeaponised) =
        &weaponised(*rig, harley ? "fatWeaponised" : "tallWeaponised", harley);
  }
  const std::vector<VisualPart> bullet{{"box", "tracer", {0, 0, 0}, {0, 0, 0}, {0.03f, 0.03f, 1.2f}}};
  // Three short streaks, spread sideways and staggered along z by 0.3 and -0.2 so that they do not
  // read as one line.
  const std::vector<VisualPart> pellets{
      {"box", "tracer", {-0.06f, 0, 0}, {0, 0, 0}, {0.03f, 0.03f, 0.9f}},
      {"box", "tracer", {0.06f, 0.04f, 0.3f}, {0, 0, 0}, {0.03f, 0.03f, 0.9f}},
      {"box", "tracer", {0.0f, -0.05f, -0.2f}, {0, 0, 0}, {0.03f, 0.03f, 0.9f}}};
  const std::vector<VisualPart> exhaust{
      {"sphere", "barrelBand", {0, 0, -0.6f}, {0, 0, 0}, {0.3f, 0.3f, 0.3f}}};
  weapons.pistolControl = &launcher<pistolControl>(bikeRoot, "pistolControl", {0.3f, 1.3f, 0.9f}, bullet);
  weapons.shotgunControl = &launcher<shotgunControl>(bikeRoot, "shotgunControl", {0.3f, 1.3f, 0.9f}, pellets);
  weapons.missileControl = &launcher<missileControl>(bikeRoot, "missileControl", {0.2f, 1.6f, 0.6f}, {});
  // launcher has still made an empty, hidden "tracer" node; only the reference is dropped.
  weapons.missileControl->tracer = nullptr; // the missile itself flies
  if (bike) weapons.parentBike = bike;

  // Created without a parent, so the bike's movement does not carry the missile along.
  SceneObject& rocket = e.createObject("playerMissile");
  addVisualPartsIfDrawn(rocket, rocketModel());
  addObjectBlur(rocket);
  // The box reaches 0.5 to either side along z, a little beyond the nose at 0.38 and the flame's
  // end at -0.48. As a trigger it reports contact without pushing anything.
  rocket.add<BoxCollider>(Vec3{0.3f, 0.3f, 1.0f}).setTrigger(true);
  // Moved by its own frame; a body that gravity leaves alone, so that it meets the cars' fixed bodies.
  auto& body = rocket.add<RigidBody>();
  body.setUseGravity(false);
  body.setMass(1.0f);
  auto& flight = rocket.add<missileScript>();
  flight.bike = bikeRoot.get<SoundEmitter>();
  // Switched off only once collider, body and flight script are attached and the script has its
  // sound emitter.
  rocket.setActive(false);
  weapons.rocket = &rocket;
  e.endBuild();
}

} // namespace dr::game
