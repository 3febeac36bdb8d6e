/*
 * Turns lists of named parts into scene objects, and holds the bike, car and desert models as such
 * lists. A part names a unit shape and a material and gives a position, angles and a scale;
 * addVisualParts makes one child object per part and fetches its mesh and material from
 * RenderAssets by name. Material names are looked up in the table here first, then in the track's
 * table. The road ground is built separately, from repeated pieces. Without a renderer, objects
 * may still be created, but they get no meshes.
 */
#include "game/content/Visuals.h"
#include "game/content/MaterialRecipe.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ObjectBlur.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/TextureMaker.h"

#include <cctype>
#include <map>

namespace dr::game {

namespace {

// Linear colours. Paints of the garage come first.
const MaterialRecipe kMaterials[] = {
    {"paintYellow", {0.95f, 0.72f, 0.08f, 1}},
    {"paintBlue", {0.10f, 0.32f, 0.85f, 1}},
    {"paintGrey", {0.55f, 0.56f, 0.58f, 1}},
    {"paintBlack", {0.06f, 0.06f, 0.07f, 1}},
    {"paintOrange", {0.95f, 0.40f, 0.06f, 1}},
    {"paintRed", {0.80f, 0.08f, 0.06f, 1}},
    {"chrome", {0.82f, 0.84f, 0.88f, 1}},
    {"tyre", {0.07f, 0.07f, 0.07f, 1}},
    {"seat", {0.20f, 0.12f, 0.08f, 1}},
    {"skin", {0.85f, 0.62f, 0.45f, 1}},
    {"denim", {0.18f, 0.25f, 0.42f, 1}},
    {"helmet", {0.12f, 0.12f, 0.14f, 1}},
    {"carRed", {0.75f, 0.10f, 0.08f, 1}},
    {"carBlue", {0.15f, 0.35f, 0.70f, 1}},
    {"carWhite", {0.90f, 0.90f, 0.86f, 1}},
    {"carGreen", {0.20f, 0.50f, 0.25f, 1}},
    {"glass", {0.20f, 0.28f, 0.35f, 1}},
    {"lamp", {1.0f, 0.95f, 0.70f, 1}, Shading::Emissive},
    {"tailLamp", {0.95f, 0.10f, 0.05f, 1}, Shading::Emissive},
    {"cactus", {0.28f, 0.52f, 0.22f, 1}},
    {"rock", {0.55f, 0.38f, 0.26f, 1}},
    {"barrel", {0.70f, 0.15f, 0.08f, 1}},
    {"barrelBand", {0.85f, 0.85f, 0.80f, 1}},
    {"white", {1, 1, 1, 1}},
    {"leather", {0.09f, 0.07f, 0.06f, 1}},
    {"helmetRed", {0.82f, 0.10f, 0.08f, 1}},
    {"visor", {0.04f, 0.05f, 0.09f, 1}},
    {"beard", {0.30f, 0.17f, 0.08f, 1}},
    {"boot", {0.05f, 0.04f, 0.04f, 1}},
    // The player's weapons: the plain bat's wood, the three coloured bats, gun metal, the axe's
    // blade, the muzzle flash, the tracer and the swing trails.
    {"batWood", {0.62f, 0.42f, 0.22f, 1}},
    {"blueBat", {0.12f, 0.38f, 0.95f, 1}},
    {"redBat", {0.90f, 0.10f, 0.08f, 1}},
    {"yellowBat", {0.98f, 0.82f, 0.10f, 1}},
    {"gunMetal", {0.16f, 0.17f, 0.19f, 1}},
    {"blade", {0.78f, 0.80f, 0.84f, 1}},
    {"muzzleFlash", {1.0f, 0.78f, 0.25f, 1}, Shading::Emissive},
    {"tracer", {1.0f, 0.95f, 0.55f, 1}, Shading::Emissive},
    {"swingTrail", {0.95f, 0.95f, 1.0f, 1}, Shading::Emissive},
};

// The table here is searched before trackMaterial, so a name present in both takes its look from
// this file. The match is exact and case-sensitive. Callers must be ready for null when neither
// table knows the name.
const MaterialRecipe* recipe(const std::string& name) {
  for (const MaterialRecipe& r : kMaterials)
    if (name == r.name) return &r;
  return trackMaterial(name.c_str());
}

// Round shapes farther than this are drawn with a coarser build: a few pixels across, the facets
// cannot be seen, and the props along the road are most of the scene's triangles.
constexpr float kFarDetailDistance = 40.0f;

// Builds one of the four round unit shapes, about 1 unit across except the capsule, which has a
// radius of 0.25. The far build keeps the same size and only lowers the segment counts, for
// example 7 sides instead of 14 on a cylinder, so swapping the two does not change an object's
// extent. Any name not tested here ends up as a capsule, so unitMesh filters the names first.
Mesh roundMesh(const std::string& name, bool far) {
  if (name == "cylinder") return MeshBuilder::cylinder(0.5f, 1.0f, far ? 7 : 14);
  if (name == "wheel") {
    // A cylinder on its side: the axle along x.
    Mesh m;
    // The turn happens in the mesh, so a part's scale reads as x for the tyre's width and y and z
    // for its diameter.
    MeshBuilder::append(m, MeshBuilder::cylinder(0.5f, 1.0f, far ? 8 : 18),
                        glm::rotate(Mat4(1.0f), glm::radians(90.0f), kForward));
    return m;
  }
  if (name == "sphere") return far ? MeshBuilder::sphere(0.5f, 4, 6) : MeshBuilder::sphere(0.5f, 8, 12);
  return far ? MeshBuilder::capsule(0.25f, 1.0f, 1, 6) : MeshBuilder::capsule(0.25f, 1.0f, 4, 12);
}

// A recipe wins over the special case for "sand", which applies only while no table holds that
// name. A name that matches neither keeps the default Material rather than failing.
MaterialId namedMaterial(RenderAssets& assets, const std::string& name) {
  return assets.material(name, [&assets, &name] {
    Material m;
    if (const MaterialRecipe* r = recipe(name)) {
      m.colour = r->colour;
      m.shading = r->shading;
      m.blend = r->blend;
      // The grain texture is stored under the material's name plus "Grain", so each grained
      // material has a texture of its own. The lambda copies the recipe pointer, not the recipe.
      if (r->grain)
        m.texture = assets.texture(
            name + "Grain", [r] { return TextureMaker::noise(128, 128, r->grainDark, r->grainLight, 7); });
    } else if (name == "sand") {
      m.texture = assets.texture("sandNoise", [] {
        return TextureMaker::noise(128, 128, {0.78f, 0.60f, 0.38f, 1}, {0.93f, 0.78f, 0.52f, 1}, 7);
      });
    }
    return m;
  });
}

} // namespace

MaterialId visualMaterial(RenderAssets& assets, const std::string& name) { return namedMaterial(assets, name); }

MeshId unitMesh(RenderAssets& assets, const std::string& name) {
  const bool round = name == "cylinder" || name == "wheel" || name == "sphere" || name == "capsule";
  // Every name that is neither round nor "quad" yields a box, misspelt ones included, and it is
  // stored under the name that was asked for.
  if (!round) {
    return assets.mesh(
        name, [&name] { return name == "quad" ? MeshBuilder::quad() : MeshBuilder::box(Vec3(1.0f)); });
  }
  // An early return when the mesh already exists keeps the far build and its registration with the
  // renderer to the first request for a shape.
  if (const MeshId made = assets.mesh(name)) return made;
  const MeshId near = assets.mesh(name, [&name] { return roundMesh(name, false); });
  const MeshId far = assets.mesh(name + "Far", [&name] { return roundMesh(name, true); });
  // The pair is linked only when there is a renderer and both meshes are valid; otherwise the near
  // mesh is used alone.
  if (assets.renderer() && near && far) assets.renderer()->setLowDetailMesh(near, far, kFarDetailDistance);
  return near;
}

// Each object is named after its material and is a direct child of parent, so positions, angles
// and scales are all in the parent's frame and parts do not affect one another. The objects are
// created even with no renderer; use addVisualPartsIfDrawn to skip them altogether.
void addVisualParts(SceneObject& parent, const std::vector<VisualPart>& parts) {
  Engine& engine = parent.engine();
  RenderAssets* assets = engine.services().renderAssets;
  for (const VisualPart& p : parts) {
    SceneObject& o = engine.createObject(p.material, &parent);
    o.transform().setLocalPosition(p.position);
    o.transform().setLocalEulerAngles(p.euler);
    o.transform().setLocalScale(p.scale);
    if (assets && assets->renderer())
      o.add<MeshRenderer>(unitMesh(*assets, p.mesh), namedMaterial(*assets, p.material));
  }
}

// The asset service may be null, so it is tested before its renderer is asked for.
bool isDrawn(Engine& engine) {
  const RenderAssets* assets = engine.services().renderAssets;
  return assets && assets->renderer();
}

void addVisualPartsIfDrawn(SceneObject& parent, const std::vector<VisualPart>& parts) {
  if (isDrawn(parent.engine())) addVisualParts(parent, parts);
}

void addObjectBlur(SceneObject& root) {
  if (isDrawn(root.engine())) ObjectBlur::addTo(root);
}

// Only the road width is set here; the rest of the look keeps the defaults of GroundLook.
void addDesertGround(Engine& engine, SceneObject& parent, float zStart, float zEnd, float centreX) {
  GroundLook look;
  look.road.width = 7.0f;
  addRoadGround(engine, parent, zStart, zEnd, centreX, look);
}

void addRoadGround(Engine& engine, SceneObject& parent, float zStart, float zEnd, float centreX,
                   const GroundLook& look) {
  // The ground comes in equal pieces so that the renderer culls what is behind or beyond the fog,
  // and draws the rest as one batch of one mesh. 112 units hold whole dash and kerb patterns, so
  // the pieces join without a seam.
  constexpr float kPiece = 112.0f;
  RenderAssets* assets = engine.services().renderAssets;
  // The pieces are created whether or not this is true; it decides only if meshes and materials
  // are fetched and attached. When it is false the ids below stay empty and are not used.
  const bool visible = assets && assets->renderer();
  const MeshId road = visible ? assets->mesh(look.meshName,
                                             [&look] {
                                               // The caller's shape is copied and its length
                                               // replaced by the piece length, so a length set in
                                               // the look has no effect. The mesh is requested by
                                               // look.meshName, so looks with different road shapes
                                               // need different mesh names.
                                               RoadStripShape shape = look.road;
                                               shape.length = kPiece;
                                               return MeshBuilder::roadStrip(shape);
                                             })
                              : MeshId{};
  const bool ground = look.groundMaterial != nullptr;
  const MeshId sand =
      visible && ground
          ? assets->mesh("groundPiece", [] { return MeshBuilder::plane(600.0f, kPiece, 40.0f); })
          : MeshId{};
  const MaterialId white = visible ? namedMaterial(*assets, "white") : MaterialId{};
  const MaterialId groundMaterial =
      visible && ground ? namedMaterial(*assets, look.groundMaterial) : MaterialId{};
  // Whole pieces are laid until zEnd is reached, so the last may run past it: from 0 to 300 the
  // pieces start at 0, 112 and 224 and end at 336. Nothing is made when zEnd is not beyond zStart.
  for (float z = zStart; z < zEnd; z += kPiece) {
    SceneObject& piece = engine.createObject("roadSurface", &parent);
    piece.transform().setLocalPosition({centreX, 0.0f, z}); // a strip runs from its origin along +z
    if (visible) piece.add<MeshRenderer>(road, white);
    // A look with a null groundMaterial gets the road strip alone.
    if (!ground) continue;
    SceneObject& under = engine.createObject("sand", &parent);
    // Unlike the strip, the plane is centred on its origin, hence the half-piece shift: the piece
    // starting at 112 has its plane at 168, covering 112 to 224.
    under.transform().setLocalPosition({centreX, look.groundY, z + kPiece * 0.5f});
    if (visible) under.add<MeshRenderer>(sand, groundMaterial);
  }
}

// "blue" -> the "paintBlue" recipe; unknown colours are the free yellow.
static const MaterialRecipe& paintRecipe(const std::string& colour) {
  std::string name = "paint" + colour;
  // Index 5 is the first letter after "paint", so "blue" becomes "paintBlue"; the other letters
  // are left as given. An empty colour is skipped and falls back to yellow. The cast matters
  // because toupper is undefined for negative char values.
  if (!colour.empty()) name[5] = static_cast<char>(std::toupper(static_cast<unsigned char>(colour[0])));
  const MaterialRecipe* r = recipe(name);
  // The fallback is dereferenced unchecked, so "paintYellow" must stay in the table.
  return r ? *r : *recipe("paintYellow");
}

Vec4 bikePaint(const std::string& colour) { return paintRecipe(colour).colour; }

// Shirt numbers count from 1 to 10; any other number, 0 and negatives included, gets the first
// shirt's red.
Vec4 shirtColour(int n) {
  static const Vec4 kShirts[] = {
      {0.85f, 0.15f, 0.12f, 1}, {0.15f, 0.35f, 0.80f, 1}, {0.20f, 0.60f, 0.25f, 1}, {0.90f, 0.75f, 0.10f, 1},
      {0.10f, 0.10f, 0.12f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.55f, 0.20f, 0.65f, 1}, {0.95f, 0.45f, 0.10f, 1},
      {0.10f, 0.65f, 0.70f, 1}, {0.55f, 0.35f, 0.20f, 1},
  };
  return n >= 1 && n <= 10 ? kShirts[n - 1] : kShirts[0];
}

// Models are built on first use and kept per colour string as given, so "blue" and "Blue" hold
// separate but equal lists. The returned reference stays valid as more colours are added, because
// std::map does not move its elements.
const std::vector<VisualPart>& bikeModel(const std::string& colour) {
  static std::map<std::string, std::vector<VisualPart>> cache;
  auto it = cache.find(colour);
  if (it != cache.end()) return it->second;
  const char* paint = paintRecipe(colour).name;
  // Each wheel's centre height is half its diameter, 0.34 for 0.68 in front and 0.36 for 0.72
  // behind, so both touch y = 0; change them together. The chrome hubs are 0.02 wider than the
  // tyres, so they show on both sides.
  std::vector<VisualPart> parts = {
      {"wheel", "tyre", {0, 0.34f, 0.72f}, {0, 0, 0}, {0.16f, 0.68f, 0.68f}},
      {"wheel", "tyre", {0, 0.36f, -0.68f}, {0, 0, 0}, {0.22f, 0.72f, 0.72f}},
      {"wheel", "chrome", {0, 0.34f, 0.72f}, {0, 0, 0}, {0.18f, 0.30f, 0.30f}},
      {"wheel", "chrome", {0, 0.36f, -0.68f}, {0, 0, 0}, {0.24f, 0.30f, 0.30f}},
      {"box", paint, {0, 0.72f, 0.05f}, {-8, 0, 0}, {0.34f, 0.30f, 1.05f}},  // frame and tank
      {"box", paint, {0, 0.88f, 0.35f}, {-12, 0, 0}, {0.40f, 0.22f, 0.45f}}, // tank top
      {"box", "seat", {0, 0.92f, -0.30f}, {4, 0, 0}, {0.32f, 0.10f, 0.55f}},
      {"box", "chrome", {0, 0.48f, -0.05f}, {0, 0, 0}, {0.30f, 0.28f, 0.45f}},          // engine block
      {"cylinder", "chrome", {0.22f, 0.42f, -0.45f}, {80, 0, 0}, {0.10f, 0.7f, 0.10f}}, // exhaust
      {"cylinder", "chrome", {0, 0.90f, 0.78f}, {-25, 0, 0}, {0.07f, 0.75f, 0.07f}},    // fork
      {"cylinder", "chrome", {0, 1.20f, 0.62f}, {0, 0, 90}, {0.05f, 0.75f, 0.05f}},     // handlebar
      {"sphere", "lamp", {0, 1.02f, 0.90f}, {0, 0, 0}, {0.18f, 0.18f, 0.12f}},
      {"box", "tailLamp", {0, 0.95f, -0.72f}, {0, 0, 0}, {0.16f, 0.06f, 0.04f}},
  };
  return cache[colour] = std::move(parts);
}

const std::vector<VisualPart>& carModel(int variant) {
  static const char* bodies[] = {"carRed", "carBlue", "carWhite", "carGreen"};
  static std::vector<VisualPart> models[4];
  // Wraps any number into 0 to 3, negatives too: -1 % 4 is -1 in C++, adding 4 gives 3, the green
  // car; 5 gives 1, the blue one.
  const int v = ((variant % 4) + 4) % 4;
  if (models[v].empty()) {
    const char* body = bodies[v];
    // The glass box is wider than the cabin (1.64 against 1.6) but lower and shorter, so it shows
    // only as a band of windows along the sides.
    models[v] = {
        {"box", body, {0, 0.62f, 0}, {0, 0, 0}, {1.8f, 0.65f, 4.2f}},
        {"box", body, {0, 1.18f, -0.25f}, {0, 0, 0}, {1.6f, 0.55f, 2.2f}},
        {"box", "glass", {0, 1.18f, -0.25f}, {0, 0, 0}, {1.64f, 0.42f, 2.05f}},
        {"wheel", "tyre", {-0.85f, 0.34f, 1.35f}, {0, 0, 0}, {0.3f, 0.68f, 0.68f}},
        {"wheel", "tyre", {0.85f, 0.34f, 1.35f}, {0, 0, 0}, {0.3f, 0.68f, 0.68f}},
        {"wheel", "tyre", {-0.85f, 0.34f, -1.35f}, {0, 0, 0}, {0.3f, 0.68f, 0.68f}},
        {"wheel", "tyre", {0.85f, 0.34f, -1.35f}, {0, 0, 0}, {0.3f, 0.68f, 0.68f}},
        {"box", "lamp", {-0.6f, 0.7f, 2.11f}, {0, 0, 0}, {0.35f, 0.15f, 0.04f}},
        {"box", "lamp", {0.6f, 0.7f, 2.11f}, {0, 0, 0}, {0.35f, 0.15f, 0.04f}},
        {"box", "tailLamp", {-0.6f, 0.75f, -2.11f}, {0, 0, 0}, {0.35f, 0.12f, 0.04f}},
        {"box", "tailLamp", {0.6f, 0.75f, -2.11f}, {0, 0, 0}, {0.35f, 0.12f, 0.04f}},
    };
  }
  return models[v];
}

// Each arm is two capsules, a slanted one leaving the trunk and an upright one at its outer end;
// move them as a pair or the arm comes apart.
const std::vector<VisualPart>& cactusModel() {
  static const std::vector<VisualPart> parts = {
      {"capsule", "cactus", {0, 1.4f, 0}, {0, 0, 0}, {1.6f, 2.2f, 1.6f}},
      {"capsule", "cactus", {0.55f, 1.6f, 0}, {0, 0, -60}, {1.0f, 0.8f, 1.0f}},
      {"capsule", "cactus", {0.78f, 2.2f, 0}, {0, 0, 0}, {1.0f, 0.8f, 1.0f}},
      {"capsule", "cactus", {-0.5f, 1.2f, 0}, {0, 0, 55}, {0.9f, 0.7f, 0.9f}},
      {"capsule", "cactus", {-0.72f, 1.7f, 0}, {0, 0, 0}, {0.9f, 0.7f, 0.9f}},
  };
  return parts;
}

// Both spheres reach slightly below y = 0, the small one by 0.05, so the rock looks sunk in the
// ground instead of resting on a point.
const std::vector<VisualPart>& rockModel() {
  static const std::vector<VisualPart> parts = {
      {"sphere", "rock", {0, 0.4f, 0}, {0, 20, 10}, {2.2f, 1.1f, 1.6f}},
      {"sphere", "rock", {0.8f, 0.25f, 0.3f}, {0, 60, 0}, {1.0f, 0.6f, 0.9f}},
  };
  return parts;
}

// The bands are 0.02 wider than the barrel, which keeps their surface outside its own.
const std::vector<VisualPart>& barrelModel() {
  static const std::vector<VisualPart> parts = {
      {"cylinder", "barrel", {0, 0.45f, 0}, {0, 0, 0}, {0.6f, 0.9f, 0.6f}},
      {"cylinder", "barrelBand", {0, 0.25f, 0}, {0, 0, 0}, {0.62f, 0.06f, 0.62f}},
      {"cylinder", "barrelBand", {0, 0.65f, 0}, {0, 0, 0}, {0.62f, 0.06f, 0.62f}},
  };
  return parts;
}

} // namespace dr::game
