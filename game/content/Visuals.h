#pragma once
// The game's look, as data: unit meshes that every model is built from, and named materials
// (colours and procedural textures). Models are lists of parts: a mesh, a material and a
// placement. Everything is made on first use through the engine's RenderAssets, so a headless
// run makes nothing.

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"

#include <string>
#include <vector>

#include "engine/render/RenderIds.h"

namespace dr {
class Engine;
class RenderAssets;
class SceneObject;
} // namespace dr

namespace dr::game {

struct VisualPart {
  const char* mesh;     // "box", "cylinder", "sphere", "capsule", "wheel", "quad"
  const char* material; // a name from the material table
  Vec3 position{0.0f};  // local, units
  Vec3 euler{0.0f};     // local, degrees
  Vec3 scale{1.0f};     // of the unit mesh
};

// Parts by shape: a box `size` across, an upright cylinder (turn it with `euler`), a sphere.
inline VisualPart box(const char* material, Vec3 at, Vec3 size, Vec3 euler = Vec3(0.0f)) {
  return {"box", material, at, euler, size};
}
inline VisualPart cylinder(const char* material, Vec3 at, float diameter, float height,
                           Vec3 euler = Vec3(0.0f)) {
  return {"cylinder", material, at, euler, {diameter, height, diameter}};
}
inline VisualPart sphere(const char* material, Vec3 at, Vec3 size, Vec3 euler = Vec3(0.0f)) {
  return {"sphere", material, at, euler, size};
}

// Adds the parts as children of `parent`, each with a MeshRenderer and named after its material;
// the parts are plain decoration.
void addVisualParts(SceneObject& parent, const std::vector<VisualPart>& parts);

// Whether the engine draws (a headless run does not): looks and the things that only animate
// them are made only then.
bool isDrawn(Engine& engine);
// The same, made only when the engine draws: scenery a headless run never needs (it keeps just
// `parent`).
void addVisualPartsIfDrawn(SceneObject& parent, const std::vector<VisualPart>& parts);
// Marks a fast object (a bike, a car, a missile) for the race camera's motion blur: every drawn
// part of the tree, already built, gets an ObjectBlur. Nothing when the engine does not draw.
void addObjectBlur(SceneObject& root);

// How a road and the ground around it look: the strip's shape and colours, registered as mesh
// `meshName`, and the ground plane's material (none: nothing under the road) and height.
struct GroundLook {
  std::string meshName = "roadPiece";
  RoadStripShape road{};
  const char* groundMaterial = "sand";
  float groundY = -0.02f;
};

// A material of the table by its name, made on first use.
MaterialId visualMaterial(RenderAssets& assets, const std::string& name);

// One of the unit meshes by its name ("box", "wheel", ...; an unknown name is a box).
MeshId unitMesh(RenderAssets& assets, const std::string& name);

// A road strip from z = zStart to zEnd, centred on x = centreX, with sand on both sides.
void addDesertGround(Engine& engine, SceneObject& parent, float zStart, float zEnd, float centreX);
// A road strip of that look in whole pieces from zStart to at least zEnd, with its ground.
void addRoadGround(Engine& engine, SceneObject& parent, float zStart, float zEnd, float centreX,
                   const GroundLook& look);

// Named models.
const std::vector<VisualPart>& bikeModel(const std::string& colour); // "yellow", "blue", ...
const std::vector<VisualPart>& carModel(int variant);                // 0..3
const std::vector<VisualPart>& cactusModel();
const std::vector<VisualPart>& rockModel();
const std::vector<VisualPart>& barrelModel();

// Colour of a named bike paint.
Vec4 bikePaint(const std::string& colour);
// Body colour of rider shirt n (1..10; others get the first).
Vec4 shirtColour(int n);

} // namespace dr::game
