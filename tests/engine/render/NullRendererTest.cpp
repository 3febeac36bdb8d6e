/*
 * Exercises the renderer's bookkeeping without a GPU: handles and resource lifetimes, refused
 * input, and the statistics of a frame. Resources are added first and named by handle afterwards;
 * a frame then runs from beginFrame through one drawView per camera to endFrame, after which
 * stats() is read. A failed call shows as false, an empty handle or a null pointer, and some tests
 * also look at lastError().
 */
#include "engine/render/NullRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TextureMaker.h"
#include "engine/render/VignetteEffect.h"

#include <gtest/gtest.h>

namespace dr {
namespace {

TEST(NullRenderer, KeepsResourcesUntilRemovedAndNeverReusesHandles) {
  NullRenderer r;
  // A new renderer may already hold meshes of its own, so the counts below are relative to this
  // one.
  const std::size_t builtinMeshes = r.resources().meshes.size();
  const MeshId a = r.addMesh(MeshBuilder::box(Vec3(1.0f)));
  const MeshId b = r.addMesh(MeshBuilder::sphere(1.0f));
  const TextureId t = r.addTexture(TextureMaker::checks(8, 8, Vec4(1), Vec4(0, 0, 0, 1), 2));
  const MaterialId m = r.addMaterial({Vec4(1), t});
  ASSERT_TRUE(a && b && t && m);
  EXPECT_EQ(r.resources().meshes.size(), builtinMeshes + 2);
  EXPECT_TRUE(r.removeMesh(a));
  EXPECT_FALSE(r.removeMesh(a));
  const MeshId c = r.addMesh(MeshBuilder::box(Vec3(1.0f)));
  // The mesh count is back where it was, but the handle is new: an old copy of a can't come to
  // mean another mesh.
  EXPECT_NE(c.value, a.value);
  EXPECT_EQ(r.resources().meshes.size(), builtinMeshes + 2);

  Material changed = *r.material(m);
  changed.colour = Vec4(0, 1, 0, 1);
  EXPECT_TRUE(r.updateMaterial(m, changed));
  EXPECT_EQ(r.material(m)->colour, Vec4(0, 1, 0, 1));
  EXPECT_TRUE(r.removeMaterial(m));
  EXPECT_EQ(r.material(m), nullptr);
  // The renderer's own shadow material can't be removed through the public call.
  EXPECT_FALSE(r.removeMaterial(r.resources().shadowMaterial));
}

TEST(NullRenderer, RefusesBadInputWithAReason) {
  NullRenderer r;
  Mesh broken = MeshBuilder::box(Vec3(1.0f));
  // The box has 24 vertices, so 9999 is out of range. Three indices are added to keep the count a
  // multiple of three, which leaves the range as the only fault.
  broken.indices.push_back(9999);
  broken.indices.push_back(0);
  broken.indices.push_back(1);
  EXPECT_FALSE(r.addMesh(broken));
  EXPECT_NE(r.lastError().find("addMesh"), std::string::npos);
  EXPECT_FALSE(r.addMesh(Mesh{}));
  Image bad(4, 4);
  bad.pixels.resize(7);
  EXPECT_FALSE(r.addTexture(bad));
  EXPECT_FALSE(r.addTexture(Image()));
  EXPECT_FALSE(r.addRenderTarget(0, 10));
  EXPECT_FALSE(r.addRenderTarget(10, 5000));
  EXPECT_FALSE(r.addPostEffect(nullptr));
  // An update doesn't create anything: a handle that was not given out is refused.
  EXPECT_FALSE(r.updateTexture(TextureId{4242}, TextureMaker::softDisc(4)));
  Image img;
  EXPECT_FALSE(r.readPixels(img));
  EXPECT_TRUE(img.empty());
}

TEST(NullRenderer, RenderTargetsOwnTheirColourTexture) {
  NullRenderer r;
  const RenderTargetId rt = r.addRenderTarget(128, 64);
  ASSERT_TRUE(rt);
  const TextureId colour = r.renderTargetTexture(rt);
  ASSERT_TRUE(colour);
  EXPECT_EQ(r.resources().textures.find(colour)->width, 128);
  EXPECT_FALSE(r.removeTexture(colour)); // goes with the target, not alone
  EXPECT_FALSE(r.updateTexture(colour, TextureMaker::softDisc(4)));
  EXPECT_TRUE(r.removeRenderTarget(rt));
  EXPECT_FALSE(r.renderTargetTexture(rt));
  EXPECT_EQ(r.resources().textures.find(colour), nullptr);
}

TEST(NullRenderer, CountsEveryViewPostEffectAndTintOfAFrame) {
  NullRenderer r;
  const MeshId box = r.addMesh(MeshBuilder::box(Vec3(1.0f)));
  const RenderTargetId side = r.addRenderTarget(64, 64);
  auto vignette = std::make_shared<VignetteEffect>();
  const PostEffectId fx = r.addPostEffect(vignette);
  ASSERT_TRUE(fx);
  FrameContent content;
  // Same mesh and same material, so the five boxes make one batch per view. They stand at z = 5 to
  // 9, in front of both cameras, and none is culled.
  for (int i = 0; i < 5; ++i)
    content.items.push_back({box, {}, glm::translate(Mat4(1.0f), Vec3(0, 0, 5.0f + i))});
  CameraView main, mirror;
  mirror.target = side;
  // Clearing to a plain colour means no sky is drawn in this view.
  mirror.clear = ClearMode::Colour;

  struct Case {
    bool effectOn;
    Vec4 tint;
    int drawCalls; // batch per view, sky on the main view, effect, tint
  };
  // The first row is two batches, the sky and the effect: 4. A tint with zero alpha costs no draw
  // call, and the effect counts once per frame, not once per view.
  const Case cases[] = {{true, Vec4(0.0f), 1 + 1 + 1 + 1},
                        {false, Vec4(0.0f), 1 + 1 + 1},
                        {false, Vec4(1, 0, 0, 0.5f), 1 + 1 + 1 + 1},
                        {true, Vec4(0, 0, 0, 1), 1 + 1 + 1 + 1 + 1}};
  for (const Case& c : cases) {
    // The renderer shares this object, so the switch takes effect without adding the effect again.
    vignette->active = c.effectOn;
    r.beginFrame(640, 360);
    r.drawView(mirror, content);
    r.drawView(main, content);
    r.endFrame(c.tint);
    EXPECT_EQ(r.stats().views, 2);
    // Five items in each of two views. It stays 10 in every round because the statistics start
    // afresh with each frame, while framesFinished() keeps adding up.
    EXPECT_EQ(r.stats().itemsSubmitted, 10);
    EXPECT_EQ(r.stats().itemsDrawn, 10);
    EXPECT_EQ(r.stats().drawCalls, c.drawCalls);
  }
  EXPECT_EQ(r.framesFinished(), 4);
  EXPECT_TRUE(r.removePostEffect(fx));
  EXPECT_FALSE(r.removePostEffect(fx));
}

TEST(NullRenderer, SkipsViewsIntoUnknownTargetsOrEmptyRectangles) {
  NullRenderer r;
  const MeshId box = r.addMesh(MeshBuilder::box(Vec3(1.0f)));
  FrameContent content;
  content.items.push_back({box, {}, glm::translate(Mat4(1.0f), Vec3(0, 0, 5))});
  CameraView lost;
  lost.target = RenderTargetId{99};
  CameraView flat;
  flat.viewport = {0.5f, 0.5f, 0.0f, 0.3f};
  r.beginFrame(100, 100);
  r.drawView(lost, content);
  // Read before the second view is drawn, so that the message can only come from the lost target.
  EXPECT_NE(r.lastError().find("render target"), std::string::npos);
  r.drawView(flat, content);
  r.endFrame();
  EXPECT_EQ(r.stats().itemsDrawn, 0);
  // Zero also rules out the sky: a skipped view draws nothing at all.
  EXPECT_EQ(r.stats().drawCalls, 0);
}

} // namespace
} // namespace dr
