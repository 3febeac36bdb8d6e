/*
 * Generates vertices and triangle indices for basic solids, flat quads and a painted road, and
 * merges meshes. Vertices always go in before the indices that use them, because the index helpers
 * read the stored positions to choose the winding that agrees with an outward direction. Sphere
 * and capsule share roundGrid and differ only in their row tables, while box, plane, quad and the
 * kerbs are made of flat quads. Each builder computes the bounds last, once the vertices are
 * final.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dr {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::uint32_t addVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv, Vec4 c) {
  m.vertices.push_back({p, n, uv, c});
  return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Emits two triangles for corners a, b, c, d (in order around the quad), winding them
// so the front faces `facing`; callers need not care which way they listed corners.
void addQuadIndices(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                    Vec3 facing) {
  // The cross product of the diagonals gives the quad's normal for the listed order. For (0,0)
  // (1,0) (1,1) (0,1) in x/y the diagonals are (1,1) and (-1,1), so z is 2: facing +z keeps the
  // order, facing -z reverses it. The references stay valid because only the indices grow here.
  const Vec3& pa = m.vertices[a].position;
  const Vec3& pb = m.vertices[b].position;
  const Vec3& pc = m.vertices[c].position;
  const Vec3& pd = m.vertices[d].position;
  if (glm::dot(glm::cross(pc - pa, pd - pb), facing) >= 0.0f) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
  } else {
    m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
  }
}

void addTriangleIndices(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 facing) {
  const Vec3& pa = m.vertices[a].position;
  if (glm::dot(glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa), facing) >= 0.0f) {
    m.indices.insert(m.indices.end(), {a, b, c});
  } else {
    m.indices.insert(m.indices.end(), {a, c, b});
  }
}

// Flat quad with one normal; corners in order around it, UVs (0,0) (1,0) (1,1) (0,1).
void addFlatQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, Vec4 colour, Vec2 uv0 = {0, 0},
                 Vec2 uv1 = {1, 1}) {
  const auto ia = addVertex(m, a, n, {uv0.x, uv0.y}, colour);
  const auto ib = addVertex(m, b, n, {uv1.x, uv0.y}, colour);
  const auto ic = addVertex(m, c, n, {uv1.x, uv1.y}, colour);
  const auto id = addVertex(m, d, n, {uv0.x, uv1.y}, colour);
  addQuadIndices(m, ia, ib, ic, id, n);
}

// Latitude/longitude grid used by sphere and capsule: row r sits at polar angle
// polar[r] with its centre lifted by lift[r].
Mesh roundGrid(float radius, const std::vector<float>& polar, const std::vector<float>& lift, int segments,
               Vec4 colour) {
  Mesh m;
  segments = std::max(segments, 3);
  const int rows = static_cast<int>(polar.size());
  // Full height of the shape, so v runs from 0 at the bottom to 1 at the top. A capsule of radius
  // 0.5 with lifts 0.5 and -0.5 spans 1 + 1 = 2; its top at y = 1 gives (1 + 0.5 + 0.5) / 2 = 1.
  float vSpan = lift.front() - lift.back() + 2.0f * radius;
  for (int r = 0; r < rows; ++r) {
    const float sp = std::sin(polar[r]), cp = std::cos(polar[r]);
    // The first column is repeated at the end so u can reach 1 at the seam instead of jumping back
    // to 0. 16 segments therefore make 17 vertices a row, which is the row stride used below.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 n{sp * std::sin(a), cp, sp * std::cos(a)};
      const Vec3 p = n * radius + Vec3(0.0f, lift[r], 0.0f);
      addVertex(m, p, n, {static_cast<float>(s) / segments, (p.y - lift.back() + radius) / vSpan}, colour);
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r + 1 < rows; ++r) {
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = r * row + s, b = a + 1, c = a + row + 1, d = a + row;
      // The four normals sum to a direction pointing out of the cell, enough to pick the winding.
      const Vec3 out =
          m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal + m.vertices[d].normal;
      // A cell touching a pole has one edge shrunk to a point, so it gets one triangle instead of
      // two.
      const bool pole = r == 0 || r + 2 == rows;
      if (!pole) {
        addQuadIndices(m, a, b, c, d, out);
      } else if (r == 0) {
        addTriangleIndices(m, a, c, d, out); // a and b coincide at the top pole
      } else {
        addTriangleIndices(m, a, b, c, out); // c and d coincide at the bottom pole
      }
    }
  }
  m.computeBounds();
  return m;
}

} // namespace

Mesh MeshBuilder::box(Vec3 size, Vec4 colour) {
  Mesh m;
  // Negative sizes are made positive, so the face normals set below still point outwards.
  const Vec3 h = glm::abs(size) * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      Vec3 n(0.0f);
      n[axis] = sign;
      // The other two axes in cyclic order: for axis 1 (y), u is 2 (z) and v is 0 (x). Both signs
      // list their corners the same way round, and addFlatQuad turns the winding over where the
      // normal needs it.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vec3 corner[4];
      const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        corner[i][axis] = sign * h[axis];
        corner[i][u] = su[i] * h[u];
        corner[i][v] = sv[i] * h[v];
      }
      addFlatQuad(m, corner[0], corner[1], corner[2], corner[3], n, colour);
    }
  }
  m.computeBounds();
  return m;
}

Mesh MeshBuilder::cylinder(float radius, float height, int segments, Vec4 colour) {
  Mesh m;
  segments = std::max(segments, 3);
  const float hy = std::fabs(height) * 0.5f;
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const Vec3 n{std::sin(a), 0.0f, std::cos(a)};
    const float u = static_cast<float>(s) / segments;
    addVertex(m, n * radius + Vec3(0, -hy, 0), n, {u, 0.0f}, colour);
    addVertex(m, n * radius + Vec3(0, hy, 0), n, {u, 1.0f}, colour);
  }
  for (int s = 0; s < segments; ++s) {
    // The side vertices were added in pairs, bottom then top, so column s starts at index 2 * s.
    // For s = 1 the corners are 2, 4, 5, 3.
    const std::uint32_t a = 2 * s, b = a + 2, c = a + 3, d = a + 1;
    addQuadIndices(m, a, b, c, d, m.vertices[a].normal + m.vertices[b].normal);
  }
  for (float sign : {1.0f, -1.0f}) {
    const Vec3 n{0.0f, sign, 0.0f};
    // The caps have their own vertices because their normals point along y, not outwards like the
    // side's. The rim follows the centre directly, so rim vertex s has index centre + 1 + s.
    const auto centre = addVertex(m, {0.0f, sign * hy, 0.0f}, n, {0.5f, 0.5f}, colour);
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      addVertex(m, {std::sin(a) * radius, sign * hy, std::cos(a) * radius}, n,
                {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}, colour);
    }
    for (int s = 0; s < segments; ++s) addTriangleIndices(m, centre, centre + 1 + s, centre + 2 + s, n);
  }
  m.computeBounds();
  return m;
}

Mesh MeshBuilder::sphere(float radius, int rings, int segments, Vec4 colour) {
  // Two rings are the least that work: a top fan and a bottom fan meeting at the equator.
  rings = std::max(rings, 2);
  std::vector<float> polar, lift;
  for (int r = 0; r <= rings; ++r) {
    polar.push_back(kPi * static_cast<float>(r) / static_cast<float>(rings));
    lift.push_back(0.0f);
  }
  return roundGrid(std::fabs(radius), polar, lift, segments, colour);
}

Mesh MeshBuilder::capsule(float radius, float height, int rings, int segments, Vec4 colour) {
  radius = std::fabs(radius);
  rings = std::max(rings, 1);
  // Half the length of the straight part. Radius 0.5 and height 2 leave 0.5; height 0.6 would give
  // -0.2, so it becomes 0 and the result is a sphere of height 1.
  const float halfBody = std::max(0.0f, std::fabs(height) * 0.5f - radius);
  std::vector<float> polar, lift;
  for (int r = 0; r <= rings; ++r) {
    polar.push_back(0.5f * kPi * static_cast<float>(r) / static_cast<float>(rings));
    lift.push_back(halfBody);
  }
  // The equator is listed twice, once at each lift, and the grid cells between those two rows form
  // the straight body.
  for (int r = 0; r <= rings; ++r) {
    polar.push_back(0.5f * kPi + 0.5f * kPi * static_cast<float>(r) / static_cast<float>(rings));
    lift.push_back(-halfBody);
  }
  return roundGrid(radius, polar, lift, segments, colour);
}

Mesh MeshBuilder::plane(float width, float depth, float uvTile, Vec4 colour) {
  Mesh m;
  const float hx = std::fabs(width) * 0.5f, hz = std::fabs(depth) * 0.5f;
  // Width 10 with a tile of 2 repeats the texture 5 times; a tile of 0 or less stretches it once
  // over the plane.
  const Vec2 uvMax = uvTile > 0.0f ? Vec2(2.0f * hx / uvTile, 2.0f * hz / uvTile) : Vec2(1.0f);
  addFlatQuad(m, {-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}, {0, 1, 0}, colour, {0, 0}, uvMax);
  m.computeBounds();
  return m;
}

Mesh MeshBuilder::quad(float width, float height, Vec4 colour) {
  Mesh m;
  const float hx = std::fabs(width) * 0.5f, hy = std::fabs(height) * 0.5f;
  addFlatQuad(m, {-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}, {0, 0, -1}, colour);
  m.computeBounds();
  return m;
}

Mesh MeshBuilder::roadStrip(const RoadStripShape& in) {
  // Works on a copy so the limits below leave the caller's shape alone. The least dash and kerb
  // block lengths keep the loops over z moving forward, and a mark is held to half a lane: 1.5 for
  // width 6 with 2 lanes.
  RoadStripShape s = in;
  s.length = std::max(s.length, 0.1f);
  s.width = std::max(s.width, 0.5f);
  s.lanes = std::max(s.lanes, 1);
  s.dashLength = std::max(s.dashLength, 0.05f);
  s.dashGap = std::max(s.dashGap, 0.0f);
  s.kerbBlock = std::max(s.kerbBlock, 0.1f);
  s.markWidth = std::clamp(s.markWidth, 0.01f, s.width / (2.0f * s.lanes));
  const float halfW = s.width * 0.5f;
  const Vec3 up{0, 1, 0};
  Mesh m;
  auto uvAt = [&](float x, float z) { return Vec2((x + halfW) / s.width, z / s.width); };
  auto strip = [&](float x0, float x1, float z0, float z1, Vec4 c) {
    // Pieces of no or negative size are dropped, so callers may pass bands that have closed up,
    // such as a gap cut off by the road's end.
    if (x1 - x0 <= 0.0f || z1 - z0 <= 0.0f) return;
    const auto a = addVertex(m, {x0, 0, z0}, up, uvAt(x0, z0), c);
    const auto b = addVertex(m, {x1, 0, z0}, up, uvAt(x1, z0), c);
    const auto cc = addVertex(m, {x1, 0, z1}, up, uvAt(x1, z1), c);
    const auto d = addVertex(m, {x0, 0, z1}, up, uvAt(x0, z1), c);
    addQuadIndices(m, a, b, cc, d, up);
  };

  // Lateral bands: solid edge lines and dashed lane lines split the asphalt.
  struct Mark {
    float x0, x1;
    bool dashed;
  };
  // Marks must be listed from left to right, as the sweep below fills asphalt from the end of one
  // mark to the start of the next. With the defaults they cover -2.75 to -2.6, -0.075 to 0.075 and
  // 2.6 to 2.75.
  std::vector<Mark> marks;
  const float inset = std::clamp(s.edgeInset, 0.0f, halfW * 0.5f);
  marks.push_back({-halfW + inset, -halfW + inset + s.markWidth, false});
  for (int lane = 1; lane < s.lanes; ++lane) {
    const float x = -halfW + s.width * static_cast<float>(lane) / static_cast<float>(s.lanes);
    marks.push_back({x - s.markWidth * 0.5f, x + s.markWidth * 0.5f, true});
  }
  marks.push_back({halfW - inset - s.markWidth, halfW - inset, false});

  float x = -halfW;
  for (const Mark& mk : marks) {
    strip(x, mk.x0, 0.0f, s.length, s.asphalt);
    if (!mk.dashed) {
      strip(mk.x0, mk.x1, 0.0f, s.length, s.paint);
    } else {
      // Dash and gap are both cut at the road's end. With the defaults the period is 7, so the
      // last dash starts at 399, is 1 long and has no gap after it.
      for (float z = 0.0f; z < s.length; z += s.dashLength + s.dashGap) {
        const float zDash = std::min(z + s.dashLength, s.length);
        strip(mk.x0, mk.x1, z, zDash, s.paint);
        strip(mk.x0, mk.x1, zDash, std::min(zDash + s.dashGap, s.length), s.asphalt);
      }
    }
    x = mk.x1;
  }
  strip(x, halfW, 0.0f, s.length, s.asphalt);

  // Kerbs: raised blocks, alternating red and white, top plus both side faces.
  const float kw = std::max(s.kerbWidth, 0.0f), kh = std::max(s.kerbHeight, 0.0f);
  if (kw > 0.0f) {
    int block = 0;
    for (float z = 0.0f; z < s.length; z += s.kerbBlock, ++block) {
      const float z1 = std::min(z + s.kerbBlock, s.length);
      const Vec4 c = (block % 2 == 0) ? s.kerbRed : s.kerbWhite;
      for (float side : {-1.0f, 1.0f}) {
        const float inner = side * halfW, outer = side * (halfW + kw);
        // On the left side the outer edge has the smaller x, so the pair is sorted to keep u
        // growing with x.
        const float x0 = std::min(inner, outer), x1 = std::max(inner, outer);
        addFlatQuad(m, {x0, kh, z}, {x1, kh, z}, {x1, kh, z1}, {x0, kh, z1}, up, c, uvAt(x0, z),
                    uvAt(x1, z1));
        // Only the face towards the road: the outer one is seen too rarely to pay for.
        if (kh > 0.0f) {
          addFlatQuad(m, {inner, 0, z}, {inner, 0, z1}, {inner, kh, z1}, {inner, kh, z}, {-side, 0, 0},
                      c * 0.85f);
        }
      }
    }
  }
  // The 0.85 shade on the kerb faces scaled alpha too, and the shape's colours may carry their
  // own; the road is made opaque throughout.
  for (Vertex& v : m.vertices) v.colour.w = 1.0f;
  m.computeBounds();
  return m;
}

void MeshBuilder::append(Mesh& into, const Mesh& part, const Mat4& transform) {
  // Taken before any vertex is added: it is the offset that makes the part's indices point at its
  // own copies in `into`.
  const auto base = static_cast<std::uint32_t>(into.vertices.size());
  // The inverse transpose keeps normals at right angles to surfaces under uneven scaling, but
  // changes their length, so each is normalised below.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform flips winding; swap two corners to keep fronts outside.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  into.vertices.reserve(into.vertices.size() + part.vertices.size());
  for (Vertex v : part.vertices) {
    v.position = Vec3(transform * Vec4(v.position, 1.0f));
    const Vec3 n = normalMatrix * v.normal;
    const float len = glm::length(n);
    // A normal squashed to almost nothing falls back to straight up rather than being divided by a
    // near-zero length.
    v.normal = len > 1e-8f ? n / len : Vec3(0, 1, 0);
    into.vertices.push_back(v);
  }
  // Whole triangles only; one or two leftover indices at the end are ignored.
  for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    const std::uint32_t a = part.indices[i] + base, b = part.indices[i + 1] + base,
                        c = part.indices[i + 2] + base;
    if (mirrored) {
      into.indices.insert(into.indices.end(), {a, c, b});
    } else {
      into.indices.insert(into.indices.end(), {a, b, c});
    }
  }
  into.computeBounds();
}

} // namespace dr
