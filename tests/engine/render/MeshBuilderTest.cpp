/*
 * Checks the geometry that MeshBuilder makes, on the CPU alone. One table of shapes runs through
 * two general tests, for sound vertices and bounds and for outward winding; the remaining tests
 * compare counts, extents, colours and texture coordinates with values worked out by hand. Road
 * and car parts are told apart by vertex colour, so those tests rely on each part having a colour
 * of its own.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace dr {
namespace {

struct ShapeCase {
  // Also becomes the test's name suffix, so it has to be unique and made of letters and digits.
  std::string name;
  // Called inside the test body, so a builder that fails does so within its own test and not while
  // the suite is being registered.
  std::function<Mesh()> build;
  bool convex; // every face looks away from the centre
};

// GoogleTest finds this by argument lookup and prints the shape's name in place of the raw bytes
// of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class MeshShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshShapes, AreWellFormedWithUnitNormalsInsideTheirBounds) {
  const Mesh m = GetParam().build();
  ASSERT_FALSE(m.vertices.empty());
  ASSERT_GE(m.indices.size(), 6u);
  EXPECT_TRUE(m.isWellFormed());
  for (const Vertex& v : m.vertices) {
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    // There is no tolerance here: the radius must not be rounded below the distance of the
    // farthest vertex.
    EXPECT_LE(glm::length(v.position - m.bounds.centre), m.bounds.radius);
  }
}

TEST_P(MeshShapes, FrontFacesPointOutwards) {
  const Mesh m = GetParam().build();
  int checked = 0;
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const Vertex& a = m.vertices[m.indices[i]];
    const Vertex& b = m.vertices[m.indices[i + 1]];
    const Vertex& c = m.vertices[m.indices[i + 2]];
    // Points to the side from which a, b, c is the front, with a length of twice the triangle's
    // area, so a collapsed triangle gives almost zero and has no direction to test.
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(face) < 1e-9f) continue; // pole triangles may collapse
    ++checked;
    // Winding agrees with the stored normals...
    EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    // ...and, for closed convex shapes, looks away from the centre.
    if (GetParam().convex) {
      const Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
      EXPECT_GT(glm::dot(face, centroid - m.bounds.centre), 0.0f) << "triangle " << i / 3;
    }
  }
  // Without this, a mesh whose triangles had all collapsed would pass.
  EXPECT_GT(checked, 0);
}

// The open shapes are marked as not convex because a flat sheet's centre lies in its own plane:
// the product with the face normal would be 0, and the test wants more than 0.
INSTANTIATE_TEST_SUITE_P(
    Builders, MeshShapes,
    ::testing::Values(ShapeCase{"box",
                                [] {
                                  return MeshBuilder::box({2.0f, 1.0f, 4.0f});
                                },
                                true},
                      ShapeCase{"cylinder", [] { return MeshBuilder::cylinder(0.5f, 2.0f, 12); }, true},
                      ShapeCase{"sphere", [] { return MeshBuilder::sphere(1.5f, 8, 12); }, true},
                      ShapeCase{"capsule", [] { return MeshBuilder::capsule(0.4f, 1.8f, 3, 10); }, true},
                      ShapeCase{"flatCapsule", [] { return MeshBuilder::capsule(0.5f, 0.2f, 3, 10); }, true},
                      ShapeCase{"plane", [] { return MeshBuilder::plane(10.0f, 20.0f, 2.0f); }, false},
                      ShapeCase{"quad", [] { return MeshBuilder::quad(2.0f, 1.0f); }, false},
                      ShapeCase{"road", [] { return MeshBuilder::roadStrip({}); }, false},
                      ShapeCase{"mirroredBox",
                                [] {
                                  Mesh m;
                                  // Scaling x by -1 mirrors the box and turns its triangles inside
                                  // out, so append has to reverse their winding. The factor 2
                                  // would also spoil the length of the normals if they were not
                                  // made unit length again.
                                  MeshBuilder::append(m, MeshBuilder::box(Vec3(1.0f)),
                                                      glm::scale(Mat4(1.0f), Vec3(-1.0f, 2.0f, 1.0f)));
                                  return m;
                                },
                                true}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(MeshBuilder, CountsFollowTheResolution) {
  struct Case {
    Mesh mesh;
    std::size_t vertices, triangles;
  };
  // Vertices repeat where normals or texture coordinates differ. The box has 6 faces of 4. The
  // 8-sided cylinder has 9 per side ring, the seam twice, and 10 per cap: 38 in all. The sphere
  // has 5 rows of 7; its two middle bands give 24 triangles and its pole bands 6 each, 36
  // together.
  const Case cases[] = {
      {MeshBuilder::box(Vec3(1.0f)), 24, 12},
      {MeshBuilder::cylinder(1.0f, 1.0f, 8), 2 * 9 + 2 * 10, 8 * 2 + 2 * 8},
      {MeshBuilder::sphere(1.0f, 4, 6), 5 * 7, 6 * 2 * 2 + 2 * 6},
      {MeshBuilder::quad(), 4, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.mesh.vertices.size(), c.vertices);
    EXPECT_EQ(c.mesh.triangleCount(), c.triangles);
  }
}

TEST(MeshBuilder, BoxHasTheRequestedExtent) {
  const Mesh m = MeshBuilder::box({2.0f, 1.0f, 4.0f});
  Vec3 lo(1e9f), hi(-1e9f);
  for (const Vertex& v : m.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // Exact equality works because the half extents 1, 0.5 and 2 have exact float values.
  EXPECT_EQ(hi - lo, Vec3(2.0f, 1.0f, 4.0f));
  EXPECT_NEAR(m.bounds.radius, glm::length(Vec3(1.0f, 0.5f, 2.0f)), 1e-3f);
}

bool sameColour(Vec4 a, Vec4 b) { return glm::length(a - b) < 1e-4f; }

// Counts vertices, not faces, so a quad of one colour adds 4.
int countColour(const Mesh& m, Vec4 colour) {
  int n = 0;
  for (const Vertex& v : m.vertices) n += sameColour(v.colour, colour);
  return n;
}

TEST(MeshBuilder, RoadStripHasAsphaltDashesAndKerbsWhereExpected) {
  RoadStripShape shape;
  shape.length = 70.0f;
  shape.width = 6.0f;
  shape.lanes = 3;
  // Dash and kerb sizes keep their defaults, and the counts below depend on them.
  const Mesh road = MeshBuilder::roadStrip(shape);
  Vec3 lo(1e9f), hi(-1e9f);
  for (const Vertex& v : road.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  EXPECT_NEAR(lo.x, -3.0f - shape.kerbWidth, 1e-4f);
  EXPECT_NEAR(hi.x, 3.0f + shape.kerbWidth, 1e-4f);
  EXPECT_NEAR(lo.z, 0.0f, 1e-4f);
  EXPECT_NEAR(hi.z, 70.0f, 1e-4f);
  EXPECT_NEAR(hi.y, shape.kerbHeight, 1e-4f);
  // Two dashed lines of 70 / (3 + 4) = 10 dashes each, plus two solid edge lines.
  EXPECT_EQ(countColour(road, shape.paint), (2 * 10 + 2) * 4);
  // Kerb tops alternate, 35 blocks a side.
  EXPECT_EQ(countColour(road, shape.kerbRed), 2 * 18 * 4);
  // With 35 blocks a side that start and end red, 18 are red and 17 white: 144 and 136 vertices
  // over both sides.
  EXPECT_EQ(countColour(road, shape.kerbWhite), 2 * 17 * 4);
  for (const Vertex& v : road.vertices) {
    if (v.position.y == 0.0f && v.normal.y > 0.5f) { // the road surface, not kerb faces
      // Both axes are divided by the width, which keeps the texture square: u runs from 0 to 1
      // across the road, and v reaches 70 / 6 = 11.67 at the far end.
      EXPECT_NEAR(v.uv.x, (v.position.x + 3.0f) / 6.0f, 1e-5f);
      EXPECT_NEAR(v.uv.y, v.position.z / 6.0f, 1e-5f);
    }
  }
}

TEST(MeshBuilder, RoadStripSurvivesNonsenseShapes) {
  RoadStripShape shape;
  shape.length = -5.0f;
  shape.width = 0.0f;
  shape.lanes = -2;
  // A dash or block length of zero or less would never get a loop to the end of the road if it
  // were used as the step.
  shape.dashLength = 0.0f;
  shape.kerbBlock = -1.0f;
  const Mesh road = MeshBuilder::roadStrip(shape);
  EXPECT_TRUE(road.isWellFormed());
  EXPECT_FALSE(road.indices.empty());
}

TEST(MeshBuilder, AppendMovesPartsAndKeepsTheirColours) {
  Mesh car;
  MeshBuilder::append(car, MeshBuilder::box({2.0f, 1.0f, 4.0f}, {1, 0, 0, 1}),
                      glm::translate(Mat4(1.0f), {0, 0.5f, 0}));
  // The matrices apply from right to left: the cylinder is first laid on its side, then lifted by
  // its radius of 0.4, so that it touches y = 0 like the box, whose half height is 0.5.
  MeshBuilder::append(car, MeshBuilder::cylinder(0.4f, 0.3f, 8, {0, 0, 0, 1}),
                      glm::translate(Mat4(1.0f), {1.0f, 0.4f, 1.5f}) *
                          glm::rotate(Mat4(1.0f), glm::radians(90.0f), kForward));
  EXPECT_EQ(car.vertices.size(), 24u + MeshBuilder::cylinder(0.4f, 0.3f, 8).vertices.size());
  EXPECT_TRUE(car.isWellFormed());
  EXPECT_EQ(countColour(car, {1, 0, 0, 1}), 24);
  float lowest = 1e9f;
  for (const Vertex& v : car.vertices) {
    lowest = std::min(lowest, v.position.y);
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    EXPECT_LE(glm::length(v.position - car.bounds.centre), car.bounds.radius);
  }
  EXPECT_NEAR(lowest, 0.0f, 1e-4f);
}

} // namespace
} // namespace dr
