#pragma once
// Procedural low-poly meshes. Every builder returns a finished Mesh (bounds computed),
// centred on the origin unless said otherwise, with outward unit normals and UVs.
// Sizes are in engine units; `colour` is written into every vertex.

#include "engine/render/Mesh.h"

namespace dr {

// Layout of a road strip: asphalt across x in [-width/2, width/2], running from z = 0
// to z = length, top at y = 0, with raised kerbs just outside both edges.
struct RoadStripShape {
  float length = 400.0f;
  float width = 6.0f;
  int lanes = 2; // dashed marks between lanes: lanes - 1
  float dashLength = 3.0f;
  float dashGap = 4.0f;
  float markWidth = 0.15f; // dashes and the solid edge lines
  float edgeInset = 0.25f; // edge line distance from the asphalt edge
  float kerbWidth = 0.45f;
  float kerbHeight = 0.06f;
  float kerbBlock = 2.0f; // length of one red or white kerb block
  Vec4 asphalt{0.30f, 0.30f, 0.32f, 1.0f};
  Vec4 paint{0.95f, 0.95f, 0.90f, 1.0f};
  Vec4 kerbRed{0.80f, 0.12f, 0.10f, 1.0f};
  Vec4 kerbWhite{0.95f, 0.95f, 0.95f, 1.0f};
};

class MeshBuilder {
public:
  // Axis-aligned box with edge lengths `size`; each face has its own UV square.
  static Mesh box(Vec3 size, Vec4 colour = Vec4(1.0f));
  // Upright cylinder along y, from -height/2 to height/2, with flat caps.
  static Mesh cylinder(float radius, float height, int segments = 16, Vec4 colour = Vec4(1.0f));
  static Mesh sphere(float radius, int rings = 10, int segments = 16, Vec4 colour = Vec4(1.0f));
  // Upright capsule; `height` is the full height including both caps (at least 2 * radius).
  static Mesh capsule(float radius, float height, int rings = 4, int segments = 16, Vec4 colour = Vec4(1.0f));
  // Flat plane in x/z facing +y; UVs repeat once per `uvTile` units.
  static Mesh plane(float width, float depth, float uvTile = 0.0f, Vec4 colour = Vec4(1.0f));
  // Square-cornered quad in x/y facing -z, i.e. towards a camera looking along +z;
  // the billboard shape for effects. UV (0,0) at the lower left.
  static Mesh quad(float width = 1.0f, float height = 1.0f, Vec4 colour = Vec4(1.0f));
  // Asphalt, lane dashes, edge lines and red/white kerbs (top and road-side face),
  // painted in vertex colours.
  // UVs: u across the asphalt 0..1, v along the road in units of `width`.
  static Mesh roadStrip(const RoadStripShape& shape = {});

  // Adds `part` moved by `transform` to `into` (normals follow) and recomputes bounds;
  // the way to build one mesh for a whole vehicle out of boxes and cylinders.
  static void append(Mesh& into, const Mesh& part, const Mat4& transform = Mat4(1.0f));
};

} // namespace dr
