/*
 * Checks how the content of a frame becomes a ViewPlan: grouping into instanced batches, the order
 * of passes, depth sorting, low-detail meshes, shadows, effect quads and the counters. A test
 * fills the content, then calls plan(), which runs one whole frame on a NullRenderer and hands
 * back its last plan. Batches point into one shared instance array by first index and count, so a
 * test reads drawing order by walking the batches and then their ranges. The content is not
 * cleared by plan(), so a test can change a setting and plan the same items again.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dr {
namespace {

class ViewPlanning : public ::testing::Test {
protected:
  // Must stay the first member: the ids below are initialised in order of declaration by calling
  // into it. GoogleTest builds a new fixture for each test, so meshes and settings do not leak
  // between tests.
  NullRenderer r;
  MeshId box = r.addMesh(MeshBuilder::box(Vec3(1.0f)));
  MeshId ball = r.addMesh(MeshBuilder::sphere(0.5f));
  MaterialId red = r.addMaterial({Vec4(1, 0, 0, 1)});
  MaterialId blue = r.addMaterial({Vec4(0, 0, 1, 1)});
  MaterialId glass = r.addMaterial({Vec4(1, 1, 1, 0.5f), {}, Shading::Lit, Blend::Transparent});
  MaterialId glow = r.addMaterial({Vec4(1, 0.5f, 0, 1), {}, Shading::Emissive, Blend::Additive, true});
  FrameContent content;
  CameraView camera;

  // Places an item by translation alone, so its position can be read back from column 3 of the
  // instance's model matrix. The depth checks below rely on that.
  void put(MeshId mesh, MaterialId mat, Vec3 at, Vec4 tint = Vec4(1.0f)) {
    content.items.push_back({mesh, mat, glm::translate(Mat4(1.0f), at), tint});
  }
  // Returns a reference into the renderer and not a copy, so finish reading one plan before asking
  // for the next.
  const ViewPlan& plan() {
    r.beginFrame(320, 180);
    r.drawView(camera, content);
    r.endFrame();
    return r.lastPlan();
  }
};

TEST_F(ViewPlanning, GroupsOpaqueItemsByMaterialAndMeshIntoInstancedBatches) {
  // Interleaved on purpose: batching must not depend on submission order.
  for (int i = 0; i < 10; ++i) {
    // Ten red boxes, ten red balls and three blue boxes: 23 items in three pairs of mesh and
    // material.
    put(box, red, {float(i % 5), 0, 10.0f + i});
    put(ball, red, {float(i % 5), 1, 10.0f + i});
    if (i < 3) put(box, blue, {0, 2, 10.0f + i});
  }
  const ViewPlan& p = plan();
  ASSERT_EQ(p.batches.size(), 3u);
  // The batches cover every instance exactly once.
  std::vector<int> covered(p.instances.size(), 0);
  for (const DrawBatch& b : p.batches) {
    EXPECT_EQ(b.pass, DrawPass::Opaque);
    // at() throws for an index past the instance array, and the counters show gaps and overlaps:
    // an instance in two batches ends at 2, one in none at 0.
    for (std::uint32_t i = 0; i < b.instanceCount; ++i) ++covered.at(b.firstInstance + i);
  }
  EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), 23);
  EXPECT_EQ(p.instances.size(), 23u);
  EXPECT_EQ(r.stats().drawCalls, 3 + 1); // three batches and the sky
  EXPECT_EQ(r.stats().itemsDrawn, 23);
  const std::int64_t boxTris = 12,
                     ballTris = static_cast<std::int64_t>(MeshBuilder::sphere(0.5f).triangleCount());
  // The 13 boxes are the 10 red and the 3 blue ones, at 12 triangles each.
  EXPECT_EQ(r.stats().triangles, 13 * boxTris + 10 * ballTris);
}

TEST_F(ViewPlanning, OpaqueGoesNearestFirstWithinAndAcrossBatches) {
  put(box, red, {0, 0, 40});
  put(box, red, {0, 0, 10});
  put(box, red, {0, 0, 25});
  put(ball, blue, {0, 0, 5}); // nearest thing of all: its batch leads
  // Shares its mesh with one batch and its material with another, but a batch needs both to match,
  // so it forms a third.
  content.items.push_back({ball, red, glm::translate(Mat4(1.0f), Vec3(0, 0, 300))}); // far alone: last
  const ViewPlan& p = plan();
  ASSERT_EQ(p.batches.size(), 3u);
  EXPECT_EQ(p.batches[0].mesh, ball);
  EXPECT_EQ(p.batches[0].material, blue);
  // A batch is placed by its nearest item: ball at 5, boxes from 10, the far ball at 300.
  EXPECT_EQ(p.batches[1].mesh, box);
  EXPECT_EQ(p.batches[2].mesh, ball);
  std::vector<float> boxDepths;
  for (std::uint32_t i = 0; i < p.batches[1].instanceCount; ++i)
    boxDepths.push_back(p.instances[p.batches[1].firstInstance + i].model[3].z);
  EXPECT_EQ(boxDepths, (std::vector<float>{10, 25, 40}));
}

TEST_F(ViewPlanning, GroundUnderTheCameraGoesAfterWhatStandsOnIt) {
  // Pieces of ground as long as a road section, the first under the camera: by their centres
  // they would be drawn first and everything on them drawn over them again.
  const MeshId ground = r.addMesh(MeshBuilder::plane(20.0f, 112.0f));
  const MaterialId sand = r.addMaterial({Vec4(0.9f, 0.7f, 0.4f, 1)});
  camera.position = {0, 2, 0};
  content.items.push_back({ground, sand, glm::translate(Mat4(1.0f), Vec3(0, 0, 40))});
  content.items.push_back({ground, sand, glm::translate(Mat4(1.0f), Vec3(0, 0, 152))});
  put(box, red, {0, 1, 6});
  put(ball, blue, {0, 1, 90});
  const ViewPlan& p = plan();
  ASSERT_EQ(p.batches.size(), 3u);
  EXPECT_EQ(p.batches[0].mesh, box);
  EXPECT_EQ(p.batches[1].mesh, ball);
  EXPECT_EQ(p.batches[2].mesh, ground);
  EXPECT_EQ(p.batches[2].instanceCount, 2u);
  EXPECT_FLOAT_EQ(p.instances[p.batches[2].firstInstance].model[3].z, 40.0f); // nearest first inside

  // The centres now give box 6, ground 40, ball 90, so the ground moves up to second place.
  r.setSurroundingsLast(false); // by centres: the ground goes before the ball that stands on it
  EXPECT_EQ(plan().batches[1].mesh, ground);
}

TEST_F(ViewPlanning, FarItemsUseTheLowDetailMesh) {
  const MeshId coarse = r.addMesh(MeshBuilder::sphere(0.5f, 3, 6));
  ASSERT_TRUE(r.setLowDetailMesh(ball, coarse, 50.0f));
  // A mesh cannot be its own low-detail version, and an unknown id is refused too. Both refusals
  // must leave the setting above intact, since the rest of the test relies on the coarse mesh from
  // 50 on.
  EXPECT_FALSE(r.setLowDetailMesh(ball, ball, 10.0f));
  EXPECT_FALSE(r.setLowDetailMesh(ball, MeshId{999}, 10.0f));
  put(ball, red, {0, 0, 20});
  put(ball, red, {0, 0, 80});
  put(ball, red, {0, 0, 90});
  const ViewPlan& p = plan();
  ASSERT_EQ(p.batches.size(), 2u);
  // The ball at 20 keeps its full mesh; those at 80 and 90 lie beyond 50 and share one coarse
  // batch.
  for (const DrawBatch& b : p.batches) EXPECT_EQ(b.instanceCount, b.mesh == coarse ? 2u : 1u);
  const std::int64_t fine = static_cast<std::int64_t>(MeshBuilder::sphere(0.5f).triangleCount());
  EXPECT_EQ(r.stats().triangles,
            fine + 2 * static_cast<std::int64_t>(MeshBuilder::sphere(0.5f, 3, 6).triangleCount()));
  r.setLowDetailEnabled(false); // every item at full detail, the setting kept
  // With one mesh for all three balls and the same material, a single batch remains.
  EXPECT_EQ(plan().batches.size(), 1u);
  r.setLowDetailEnabled(true);
  EXPECT_EQ(plan().batches.size(), 2u);
  // An empty mesh id removes the pairing and counts as success, unlike the refused calls above.
  ASSERT_TRUE(r.setLowDetailMesh(ball, {}, 0.0f)); // off again
  EXPECT_EQ(plan().batches.size(), 1u);
}

TEST_F(ViewPlanning, InstanceColourIsMaterialTimesTint) {
  put(box, red, {0, 0, 10}, Vec4(0.5f, 1, 1, 0.25f));
  // An item with an unknown material is still drawn, whereas one with an unknown mesh is rejected,
  // as CountsAddUp shows.
  put(box, MaterialId{12345}, {0, 0, 12}); // unknown material: plain white
  const ViewPlan& p = plan();
  ASSERT_EQ(p.instances.size(), 2u);
  std::vector<Vec4> colours{p.instances[0].colour, p.instances[1].colour};
  // Multiplied component by component: (1, 0, 0, 1) times (0.5, 1, 1, 0.25) gives (0.5, 0, 0,
  // 0.25). The search accepts either order of the two instances.
  EXPECT_NE(std::find(colours.begin(), colours.end(), Vec4(0.5f, 0, 0, 0.25f)), colours.end());
  EXPECT_NE(std::find(colours.begin(), colours.end(), Vec4(1.0f)), colours.end());
}

TEST_F(ViewPlanning, BlendedItemsComeLastAndFarthestFirst) {
  put(box, glass, {0, 0, 10});
  put(box, red, {0, 0, 5});
  put(box, glass, {0, 0, 30});
  put(ball, glow, {0, 0, 20});
  put(box, glass, {0, 0, 15});
  const ViewPlan& p = plan();
  ASSERT_EQ(p.instances.size(), 5u);
  EXPECT_EQ(p.batches.front().pass, DrawPass::Opaque);
  std::vector<float> depths;
  for (const DrawBatch& b : p.batches) {
    // Leaves out the red box, which sits in the opaque batch at the front.
    if (b.pass != DrawPass::Blended) continue;
    for (std::uint32_t i = 0; i < b.instanceCount; ++i)
      depths.push_back(p.instances[b.firstInstance + i].model[3].z);
  }
  // Only neighbours in depth order may merge. The box at 30 has the same mesh and material as
  // those at 15 and 10, but joining them would draw it on the wrong side of the glow at 20.
  EXPECT_EQ(depths, (std::vector<float>{30, 20, 15, 10}));
  // 30, then the glow at 20, then 15 and 10 merged into one batch.
  EXPECT_EQ(p.batches.size(), 1u + 3u);
}

TEST_F(ViewPlanning, ShadowsShareOneBatchBetweenOpaqueAndBlended) {
  put(box, glass, {0, 0, 10});
  put(box, red, {0, 0, 10});
  for (int i = 0; i < 4; ++i) content.shadows.push_back({{float(i), 0, 10}, 0.8f, 0.6f});
  // A strength of zero would change no pixel, so this shadow gets no instance and is counted as
  // culled below.
  content.shadows.push_back({{0, 0, 10}, 0.8f, 0.0f}); // fully light: skipped
  const ViewPlan& p = plan();
  ASSERT_EQ(p.batches.size(), 3u);
  EXPECT_EQ(p.batches[0].pass, DrawPass::Opaque);
  EXPECT_EQ(p.batches[1].pass, DrawPass::Shadow);
  EXPECT_EQ(p.batches[1].instanceCount, 4u);
  EXPECT_EQ(p.batches[2].pass, DrawPass::Blended);
  const InstanceData& s = p.instances[p.batches[1].firstInstance];
  // A radius of 0.8 means a width of 1.6, so the disc mesh is one unit across before scaling.
  EXPECT_FLOAT_EQ(s.model[0][0], 1.6f); // the unit disc grown to the radius
  EXPECT_FLOAT_EQ(s.colour.w, 0.6f);
  EXPECT_EQ(r.stats().itemsCulled, 1);
}

TEST_F(ViewPlanning, EffectQuadsFaceTheCamera) {
  camera.position = {3, 2, -5};
  // Turned off the world axes on purpose of the check: a quad that merely faced along -z would
  // fail the dot product below.
  camera.rotation = lookRotation(Vec3(0.3f, -0.2f, 1.0f));
  content.effects.push_back({{3, 1, 10}, {2, 3}, 0.0f, glow});
  const ViewPlan& p = plan();
  ASSERT_EQ(p.instances.size(), 1u);
  const Mat4& m = p.instances[0].model;
  // The quad's front (-z in its own space) turns towards the camera; size is kept.
  const Vec3 front = glm::normalize(Vec3(m * Vec4(0, 0, -1, 0)));
  // A dot product of 1 between unit vectors means the same direction. It is measured against the
  // camera's view direction, not the line from the quad to the camera.
  EXPECT_NEAR(glm::dot(front, -camera.forward()), 1.0f, 1e-5f);
  // The length of a model matrix column is the scale along that axis, here the quad's width of 2
  // and then its height of 3.
  EXPECT_NEAR(glm::length(Vec3(m[0])), 2.0f, 1e-5f);
  EXPECT_NEAR(glm::length(Vec3(m[1])), 3.0f, 1e-5f);
  EXPECT_EQ(p.batches[0].mesh, r.resources().effectQuadMesh);
}

TEST_F(ViewPlanning, CountsAddUp) {
  put(box, red, {0, 0, 10});
  put(box, red, {0, 0, -10});        // behind
  put(MeshId{777}, red, {0, 0, 10}); // unknown mesh
  content.shadows.push_back({{0, 0, 10}, 1.0f, 0.5f});
  content.effects.push_back({{0, 0, 2000}, {1, 1}, 0.0f, glow}); // too far
  // The plan itself is not needed; the call runs the frame that fills the counters.
  plan();
  const RenderStats& s = r.stats();
  EXPECT_EQ(s.itemsSubmitted, 5);
  // Drawn are the first box and the shadow, culled the box behind and the effect at 2000, rejected
  // the unknown mesh: 2 + 2 + 1 = 5.
  EXPECT_EQ(s.itemsDrawn, 2);
  EXPECT_EQ(s.itemsCulled, 2);
  EXPECT_EQ(s.itemsRejected, 1);
  EXPECT_EQ(s.itemsSubmitted, s.itemsDrawn + s.itemsCulled + s.itemsRejected);
}

} // namespace
} // namespace dr
