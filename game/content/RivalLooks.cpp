/*
 * Builds the rivals' bikes, riders, health bars and weapons from simple meshes, and makes their
 * materials from the colour tables here. Parts get their material by name through rivalMaterial,
 * which looks the name up among the looks, the health bars and the trims. Parts that change later
 * carry their renderer on their own named object, so dressRivalPart can swap the material without
 * rebuilding anything. Where there is no renderer the scene objects are still created, so their
 * names can be found, but they stay without a mesh.
 */
#include "game/content/RivalLooks.h"

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/TextureMaker.h"
#include "game/content/Visuals.h"

#include <string_view>

namespace dr::game {

namespace {

// The name serves as key for both material and texture. Each table needs all kRivalLookCount rows:
// a missing one would compile with a null name, which findLook would then compare against.
struct Look {
  const char* name;
  Vec4 a, b; // main and second colour
};

// Bike paints: none of the garage's yellow, red, grey, blue or black.
constexpr Look kFatBikes[kRivalLookCount] = {
    {"fatBike0", {0.85f, 0.10f, 0.55f, 1}, {0.55f, 0.05f, 0.35f, 1}}, // magenta
    {"fatBike1", {0.50f, 0.85f, 0.10f, 1}, {0.30f, 0.55f, 0.05f, 1}}, // lime
    {"fatBike2", {0.05f, 0.60f, 0.55f, 1}, {0.02f, 0.35f, 0.32f, 1}}, // teal
    {"fatBike3", {0.45f, 0.15f, 0.70f, 1}, {0.25f, 0.08f, 0.40f, 1}}, // purple
    {"fatBike4", {0.95f, 0.50f, 0.70f, 1}, {0.70f, 0.30f, 0.45f, 1}}, // pink
};
constexpr Look kTallBikes[kRivalLookCount] = {
    {"tallBike0", {0.10f, 0.80f, 0.90f, 1}, {0.05f, 0.45f, 0.55f, 1}}, // cyan
    {"tallBike1", {0.45f, 0.50f, 0.10f, 1}, {0.25f, 0.28f, 0.05f, 1}}, // olive
    {"tallBike2", {0.45f, 0.05f, 0.12f, 1}, {0.25f, 0.02f, 0.06f, 1}}, // maroon
    {"tallBike3", {0.55f, 0.95f, 0.70f, 1}, {0.30f, 0.60f, 0.40f, 1}}, // mint
    {"tallBike4", {0.70f, 0.45f, 0.20f, 1}, {0.45f, 0.25f, 0.10f, 1}}, // bronze
};
// Jackets are checked, never the player's plain numbered shirts.
constexpr Look kFatRiders[kRivalLookCount] = {
    {"fatRider0", {0.20f, 0.20f, 0.22f, 1}, {0.85f, 0.10f, 0.55f, 1}},
    {"fatRider1", {0.95f, 0.95f, 0.90f, 1}, {0.50f, 0.85f, 0.10f, 1}},
    {"fatRider2", {0.30f, 0.18f, 0.10f, 1}, {0.05f, 0.60f, 0.55f, 1}},
    {"fatRider3", {0.90f, 0.80f, 0.20f, 1}, {0.45f, 0.15f, 0.70f, 1}},
    {"fatRider4", {0.15f, 0.30f, 0.15f, 1}, {0.95f, 0.50f, 0.70f, 1}},
};
// The second colour repeats the main paint of the tall bike with the same index, except for
// tallRider2. In kFatRiders it matches the fat bike in each row.
constexpr Look kTallRiders[kRivalLookCount] = {
    {"tallRider0", {0.95f, 0.95f, 0.95f, 1}, {0.10f, 0.80f, 0.90f, 1}},
    {"tallRider1", {0.60f, 0.10f, 0.10f, 1}, {0.45f, 0.50f, 0.10f, 1}},
    {"tallRider2", {0.10f, 0.10f, 0.30f, 1}, {0.90f, 0.90f, 0.85f, 1}},
    {"tallRider3", {0.95f, 0.55f, 0.10f, 1}, {0.55f, 0.95f, 0.70f, 1}},
    {"tallRider4", {0.35f, 0.35f, 0.38f, 1}, {0.70f, 0.45f, 0.20f, 1}},
};

struct Trim {
  const char* name;
  Vec4 colour;
};
constexpr Trim kTrims[] = {
    {"rivalTyre", {0.07f, 0.07f, 0.07f, 1}},      {"rivalChrome", {0.70f, 0.72f, 0.76f, 1}},
    {"rivalSeat", {0.15f, 0.10f, 0.07f, 1}},      {"rivalSkin", {0.75f, 0.52f, 0.38f, 1}},
    {"rivalHelmetFat", {0.92f, 0.40f, 0.05f, 1}}, {"rivalHelmetTall", {0.20f, 0.85f, 0.30f, 1}},
    {"rivalWood", {0.55f, 0.35f, 0.15f, 1}},      {"rivalSteel", {0.60f, 0.62f, 0.66f, 1}},
};

// The bar's three segments: lit ones in `lit`, the rest dark.
Image healthImage(int left, Vec4 lit) {
  constexpr int w = 48, h = 8;
  Image img(w, h, {0.05f, 0.05f, 0.05f, 1});
  // Each segment is 16 pixels wide with a one-pixel dark rim. With left = 2, columns 1 to 14 and
  // 17 to 30 are lit and 33 to 46 are grey.
  for (int s = 0; s < 3; ++s)
    for (int x = s * 16 + 1; x < s * 16 + 15; ++x)
      for (int y = 1; y < h - 1; ++y) img.set(x, y, s < left ? lit : Vec4{0.25f, 0.25f, 0.25f, 1});
  return img;
}

// Gives null both when the service is absent and when it has no renderer, so callers need only one
// test before they make meshes or materials.
RenderAssets* assetsOf(Engine& e) {
  RenderAssets* a = e.services().renderAssets;
  return a && a->renderer() ? a : nullptr;
}

const Look* findLook(std::string_view name) {
  for (const Look* table : {kFatBikes, kTallBikes, kFatRiders, kTallRiders})
    for (int i = 0; i < kRivalLookCount; ++i)
      if (name == table[i].name) return &table[i];
  return nullptr;
}

MaterialId rivalMaterial(RenderAssets& assets, const std::string& name) {
  // The maker holds name by reference, and addParts passes a temporary string, so it may only run
  // during this call. The texture makers below capture by value and do not depend on that.
  return assets.material(name, [&assets, &name] {
    Material m;
    // Set before the branches, so that each return below hands out a double-sided material.
    m.doubleSided = true;
    if (const Look* look = findLook(name)) {
      // The pattern follows from the name: "fatRider0" contains "Rider" and becomes checks,
      // "fatBike0" becomes stripes. A renamed jacket has to keep that word, in this spelling.
      const bool jacket = name.find("Rider") != std::string::npos;
      m.texture = assets.texture(name, [look, jacket] {
        return jacket ? TextureMaker::checks(32, 32, look->a, look->b, 4)
                      : TextureMaker::stripes(32, 32, look->a, look->b, 3);
      });
      return m;
    }
    struct Bar {
      const char* name;
      int left;
      Vec4 lit;
    };
    for (const Bar& bar :
         {Bar{kHealthFull, 3, {0.15f, 0.85f, 0.2f, 1}}, Bar{kHealthTwo, 2, {0.9f, 0.8f, 0.1f, 1}},
          Bar{kHealthOne, 1, {0.95f, 0.2f, 0.1f, 1}}, Bar{kHealthNone, 0, {0, 0, 0, 1}}})
      if (name == bar.name) {
        // Unlit, so that the bar's colours read the same in any scene lighting.
        m.shading = Shading::Unlit;
        m.texture = assets.texture(name, [bar] { return healthImage(bar.left, bar.lit); });
        return m;
      }
    // Trims are plain colours without a texture. A name that is in no table leaves the loop with
    // the default colour rather than an error.
    for (const Trim& t : kTrims)
      if (name == t.name) m.colour = t.colour;
    return m;
  });
}

struct Part {
  const char* mesh;
  const char* material;
  Vec3 position;
  Vec3 euler;
  Vec3 scale;
};

// Parts as renderers on children of `parent` named after their material.
void addParts(SceneObject& parent, std::initializer_list<Part> parts) {
  Engine& e = parent.engine();
  RenderAssets* a = assetsOf(e);
  for (const Part& p : parts) {
    // Several parts of one parent can share a material and so a name, as the three "rivalChrome"
    // pieces of the bike do. Parts that must be found by name are made with dressedNode or node
    // instead.
    SceneObject& o = e.createObject(p.material, &parent);
    // The layer is copied once, at creation, so the parent's layer has to be set before its parts
    // are added.
    o.setLayer(parent.layer());
    o.transform().setLocalPosition(p.position);
    o.transform().setLocalEulerAngles(p.euler);
    o.transform().setLocalScale(p.scale);
    if (a) o.add<MeshRenderer>(unitMesh(*a, p.mesh), rivalMaterial(*a, p.material));
  }
}

// A swappable part: the object itself carries the renderer.
SceneObject& dressedNode(SceneObject& parent, const char* name, const char* mesh, const std::string& material,
                         Vec3 at, Vec3 size) {
  Engine& e = parent.engine();
  SceneObject& o = e.createObject(name, &parent);
  o.setLayer(parent.layer());
  o.transform().setLocalPosition(at);
  // The size is the object's own scale and would stretch anything hung below it. Pivots that carry
  // children are therefore made with node, which leaves the scale alone.
  o.transform().setLocalScale(size);
  if (RenderAssets* a = assetsOf(e)) o.add<MeshRenderer>(unitMesh(*a, mesh), rivalMaterial(*a, material));
  return o;
}

SceneObject& node(SceneObject& parent, const char* name, Vec3 at) {
  SceneObject& o = parent.engine().createObject(name, &parent);
  o.setLayer(parent.layer());
  o.transform().setLocalPosition(at);
  return o;
}

} // namespace

const std::array<std::string, kRivalLookCount>& rivalBikeLooks(bool tall) {
  static const auto make = [](const Look* t) {
    std::array<std::string, kRivalLookCount> a;
    for (int i = 0; i < kRivalLookCount; ++i) a[static_cast<std::size_t>(i)] = t[i].name;
    return a;
  };
  // Both lists are filled on the first call and kept, so the returned reference stays valid. The
  // strings are the table names, which findLook later matches.
  static const auto fat = make(kFatBikes), tallOnes = make(kTallBikes);
  return tall ? tallOnes : fat;
}

const std::array<std::string, kRivalLookCount>& rivalRiderLooks(bool tall) {
  static const auto make = [](const Look* t) {
    std::array<std::string, kRivalLookCount> a;
    for (int i = 0; i < kRivalLookCount; ++i) a[static_cast<std::size_t>(i)] = t[i].name;
    return a;
  };
  static const auto fat = make(kFatRiders), tallOnes = make(kTallRiders);
  return tall ? tallOnes : fat;
}

void addRivalModelParts(SceneObject& model, bool tall) {
  // Model space sits kModelHeight above the road: the wheels' centres are at 0.
  const float girth = tall ? 0.9f : 1.35f;
  // Starts in look 0. The object's name is what a respawn looks for when it changes the paint.
  dressedNode(model, tall ? kTallBikeMesh : kFatBikeMesh, "box", rivalBikeLooks(tall)[0], {0, 0.42f, 0.05f},
              {tall ? 0.34f : 0.42f, 0.3f, 1.05f});
  addParts(model,
           {
               {"box", "rivalChrome", {0, 0.18f, -0.05f}, {0, 0, 0}, {0.3f, 0.28f, 0.45f}},
               {"box", "rivalSeat", {0, 0.62f, -0.3f}, {0, 0, 0}, {0.32f, 0.1f, 0.55f}},
               {"cylinder", "rivalChrome", {0, 0.6f, 0.78f}, {-25, 0, 0}, {0.07f, 0.75f, 0.07f}},
               {"cylinder", "rivalChrome", {0, 0.9f, 0.62f}, {0, 0, 90}, {0.05f, 0.75f, 0.05f}},
               {"box", "rivalSeat", {-0.18f * girth, 0.35f, 0.05f}, {-70, 0, 0}, {0.12f, 0.45f, 0.12f}},
           });
  // A wheel's local z is its axle, so that turning it about z rolls it.
  for (auto [name, z] : {std::pair{"WheelFL", 0.65f}, std::pair{"WheelRL", -0.65f}}) {
    SceneObject& wheel = node(model, name, {0, 0.0f, z});
    // Turns the node's z axis onto the model's x axis, the axle. The meshes below are turned back
    // by -90°, so they keep their direction while the node can roll about z.
    wheel.transform().setLocalEulerAngles({0, 90, 0});
    // The chrome hub is 0.18 wide against the tyre's 0.16, so it stands out a little on both sides
    // instead of vanishing inside.
    addParts(wheel, {{"wheel", "rivalTyre", {0, 0, 0}, {0, -90, 0}, {0.16f, 0.62f, 0.62f}},
                     {"wheel", "rivalChrome", {0, 0, 0}, {0, -90, 0}, {0.18f, 0.28f, 0.28f}}});
  }
  // The kicking leg swings from the hip on the model's +x side.
  SceneObject& leg = node(model, "kickLeg", {0.18f * girth, 0.55f, 0.05f});
  // The box hangs 0.2 below the pivot, so a turn of the node sweeps it outwards from the hip. At
  // rest its centre is at 0.55 - 0.2 = 0.35, level with the fixed leg on the other side.
  addParts(leg, {{"box", "rivalSeat", {0, -0.2f, 0}, {-70, 0, 0}, {0.12f, 0.45f, 0.12f}}});
  // The rider gets an unscaled node of his own, so clips can tilt torso, helmet and arms together
  // about kRiderBodyAt.
  addRivalRiderParts(node(model, "riderBody", kRiderBodyAt), tall);
}

void addRivalRiderParts(SceneObject& body, bool tall) {
  const float girth = tall ? 0.9f : 1.35f;
  const float stature = tall ? 1.15f : 1.0f;
  // The centre lies at half the torso's height, so the box stands on the body's origin and leans
  // from the seat: 0 to 0.5 for the fat rider, 0 to 0.575 for the tall one.
  dressedNode(body, tall ? kTallRiderMesh : kFatRiderMesh, "box", rivalRiderLooks(tall)[0],
              {0, 0.25f * stature, 0}, {0.38f * girth, 0.5f * stature, 0.26f * girth});
  addParts(body,
           {
               {"sphere",
                tall ? "rivalHelmetTall" : "rivalHelmetFat",
                {0, 0.65f * stature, 0.02f},
                {0, 0, 0},
                {0.27f, 0.29f, 0.27f}},
               {"box", "rivalSkin", {0.22f * girth, 0.3f * stature, 0.3f}, {40, 0, 0}, {0.1f, 0.1f, 0.5f}},
               {"box", "rivalSkin", {-0.22f * girth, 0.3f * stature, 0.3f}, {40, 0, 0}, {0.1f, 0.1f, 0.5f}},
           });
}

void addRivalHealthBar(SceneObject& bar) {
  // The renderer sits on the bar itself, which is what lets dressRivalPart switch it to the other
  // health materials.
  if (RenderAssets* a = assetsOf(bar.engine()))
    bar.add<MeshRenderer>(unitMesh(*a, "quad"), rivalMaterial(*a, kHealthFull));
  // 0.6 by 0.1 has the same 6:1 shape as the 48 by 8 image, so the segments are not distorted.
  bar.transform().setLocalScale({0.6f, 0.1f, 1.0f});
}

void addRivalWeaponProp(SceneObject& holder, const char* weapon) {
  // Compares the text, not the pointer, and needs a non-null weapon. Any word other than "axe"
  // gives the bat.
  if (std::string_view(weapon) == "axe")
    addParts(holder, {{"cylinder", "rivalWood", {0, 0, 0}, {0, 0, 0}, {0.05f, 0.7f, 0.05f}},
                      {"box", "rivalSteel", {0.08f, 0.3f, 0}, {0, 0, 0}, {0.18f, 0.14f, 0.03f}}});
  else
    addParts(holder, {{"cylinder", "rivalWood", {0, 0, 0}, {0, 0, 0}, {0.07f, 0.8f, 0.07f}}});
}

void dressRivalPart(SceneObject* part, const std::string& material) {
  // An empty name stops here; further on it would match no table and replace the part's look with
  // a plain default material.
  if (!part || material.empty()) return;
  RenderAssets* a = assetsOf(part->engine());
  if (!a) return;
  if (auto* r = part->get<MeshRenderer>()) r->material = rivalMaterial(*a, material);
}

} // namespace dr::game
