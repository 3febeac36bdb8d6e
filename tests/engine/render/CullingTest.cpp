#include "engine/render/Frustum.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

namespace dr {
namespace {

CameraView lookingAlongZ() {
  CameraView v;
  v.position = Vec3(0.0f);
  v.fieldOfViewDegrees = 90.0f;
  v.nearClip = 0.5f;
  v.farClip = 100.0f;
  return v;
}

TEST(Frustum, KeepsSpheresThatTouchTheVolumeAndDropsTheRest) {
  const CameraView v = lookingAlongZ();
  const Frustum f = Frustum::fromViewProjection(v.projectionMatrix(1.0f) * v.viewMatrix());
  struct Case {
    Vec3 centre;
    float radius;
    bool inside;
  };
  const Case cases[] = {
      {{0, 0, 10}, 1, true},     // straight ahead
      {{0, 0, -10}, 1, false},   // behind
      {{0, 0, -1}, 1.8f, true},  // behind but reaching past the near plane
      {{30, 0, 10}, 1, false},   // far off to the right (45 degree half angle)
      {{10.5f, 0, 10}, 1, true}, // just across the right edge
      {{0, -12, 10}, 1, false},  // below
      {{0, 0, 150}, 10, false},  // past the far plane
      {{0, 0, 105}, 10, true},   // overlapping the far plane
  };
  for (const Case& c : cases)
    EXPECT_EQ(f.intersectsSphere(c.centre, c.radius), c.inside)
        << c.centre.x << "," << c.centre.y << "," << c.centre.z;
}

TEST(Frustum, FollowsTheCameraRotation) {
  CameraView v = lookingAlongZ();
  v.rotation = quatFromEulerDegrees({0.0f, 90.0f, 0.0f}); // now looking along +x
  const Frustum f = Frustum::fromViewProjection(v.projectionMatrix(1.0f) * v.viewMatrix());
  EXPECT_TRUE(f.intersectsSphere({20, 0, 0}, 1));
  EXPECT_FALSE(f.intersectsSphere({0, 0, 20}, 1));
  EXPECT_FALSE(f.intersectsSphere({-20, 0, 0}, 1));
}

TEST(Frustum, PlanesPointInwardsWithUnitNormals) {
  const CameraView v = lookingAlongZ();
  const Frustum f = Frustum::fromViewProjection(v.projectionMatrix(16.0f / 9.0f) * v.viewMatrix());
  for (const Vec4& p : f.planes()) {
    EXPECT_NEAR(glm::length(Vec3(p)), 1.0f, 1e-5f);
    EXPECT_GT(glm::dot(Vec3(p), Vec3(0, 0, 50)) + p.w, 0.0f);
  }
}

// Culling through the planner: the far clip is a distance, not only a plane.
TEST(ViewCulling, DropsItemsBeyondTheFarClipDistanceEvenInsideTheFarPlane) {
  NullRenderer r;
  const MeshId box = r.addMesh(MeshBuilder::box(Vec3(1.0f)));
  FrameContent content;
  auto place = [&](Vec3 p) { content.items.push_back({box, {}, glm::translate(Mat4(1.0f), p)}); };
  place({0, 0, 50});  // drawn
  place({60, 0, 95}); // inside the frustum's far plane, but 112 units away
  place({0, 0, 140}); // beyond the far plane
  place({0, 0, -20}); // behind
  content.items.push_back({box, {}, glm::translate(Mat4(1.0f), Vec3(0, 0, 10)), Vec4(1.0f), false}); // hidden
  r.beginFrame(100, 100);
  r.drawView(lookingAlongZ(), content);
  EXPECT_EQ(r.stats().itemsSubmitted, 5);
  EXPECT_EQ(r.stats().itemsDrawn, 1);
  EXPECT_EQ(r.stats().itemsCulled, 4);
  ASSERT_EQ(r.lastPlan().instances.size(), 1u);
  EXPECT_EQ(Vec3(r.lastPlan().instances[0].model[3]), Vec3(0, 0, 50));
}

TEST(ViewCulling, DropsWhatIsWhollyPastTheFogUnlessUnlit) {
  NullRenderer r;
  const MeshId box = r.addMesh(MeshBuilder::box(Vec3(2.0f))); // radius about 1.73
  const MaterialId lit = r.addMaterial({Vec4(1.0f)});
  const MaterialId marker = r.addMaterial({Vec4(1.0f), {}, Shading::Unlit});
  FrameContent content;
  content.lighting.fogStart = 20.0f;
  content.lighting.fogEnd = 60.0f;
  struct Case {
    float z;
    MaterialId material;
    bool fog;
    bool drawn;
  };
  const Case cases[] = {
      {50, lit, true, true},    // inside the fog
      {61, lit, true, true},    // centre past the end, front face still short of it
      {70, lit, true, false},   // wholly past the end
      {70, marker, true, true}, // unlit things ignore fog
      {70, lit, false, true},   // no fog, no fog culling
  };
  for (const Case& c : cases) {
    content.items.assign(1, {box, c.material, glm::translate(Mat4(1.0f), Vec3(0, 0, c.z))});
    content.lighting.fog = c.fog;
    r.beginFrame(100, 100);
    r.drawView(lookingAlongZ(), content);
    EXPECT_EQ(r.stats().itemsDrawn, c.drawn ? 1 : 0) << "z " << c.z;
  }
}

TEST(ViewCulling, UsesTheScaledBoundingSphere) {
  NullRenderer r;
  const MeshId box = r.addMesh(MeshBuilder::box(Vec3(1.0f)));
  FrameContent content;
  // Centre 8 units left of the view's edge: only a big enough box reaches into it.
  const Mat4 at = glm::translate(Mat4(1.0f), Vec3(-28.0f, 0.0f, 20.0f));
  content.items.push_back({box, {}, at});
  content.items.push_back({box, {}, at * glm::scale(Mat4(1.0f), Vec3(20.0f, 1.0f, 1.0f))});
  r.beginFrame(100, 100);
  r.drawView(lookingAlongZ(), content);
  EXPECT_EQ(r.stats().itemsDrawn, 1);
  EXPECT_EQ(r.lastPlan().instances[0].model[0][0], 20.0f);
}

} // namespace
} // namespace dr
