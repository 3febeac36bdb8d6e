/*
 * Checks that one draw distance factor scales both ends of the fog, and through the fog how many
 * boxes get drawn. Each case builds its own scene, sets the factor, collects a frame to read the
 * fog, then draws a frame through the null renderer to count what culling leaves.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SceneLighting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dr {
namespace {

// A camera at the origin looking down +z at boxes 100, 300 and 600 units away, under fog from 60 to
// 450 units.
struct FoggyRoad {
  Engine engine;
  NullRenderer renderer;
  RenderSystem system{engine, renderer};
  FoggyRoad() {
    engine.createObject("camera").add<SceneCamera>();
    engine.createObject("light").add<SceneLighting>();
    const MeshId box = renderer.addMesh(MeshBuilder::box(Vec3(1.0f)));
    const MaterialId plain = renderer.addMaterial(Material{});
    for (float z : {100.0f, 300.0f, 600.0f}) {
      SceneObject& o = engine.createObject("box");
      o.transform().setPosition({0.0f, 0.0f, z});
      o.add<MeshRenderer>(box, plain);
    }
  }
  int drawnItems() {
    renderer.beginFrame(1280, 720);
    FrameContent content;
    Vec4 tint;
    system.collect(content, tint);
    renderer.drawView(engine.findComponent<SceneCamera>()->view(), content);
    renderer.endFrame();
    return renderer.stats().itemsDrawn;
  }
};

TEST(RenderSystem, TheDrawDistanceScalesTheFogAndWhatIsDrawn) {
  struct Case {
    float asked, kept;
    float fogEnd;
    int drawn;
  };
  // The base fog end of 450 hides the box at 600. Factor 0.5 gives 225, leaving only the box at
  // 100; 1.5 gives 675, which takes in all three. Requests of 9 and 0 end at the limits, with the
  // same fog ends as 1.5 and 0.5.
  const Case cases[] = {
      {1.0f, 1.0f, 450.0f, 2},
      {0.5f, 0.5f, 225.0f, 1},
      {1.5f, 1.5f, 675.0f, 3},
      {9.0f, RenderSystem::kMaxDrawDistance, 675.0f, 3},
      {0.0f, RenderSystem::kMinDrawDistance, 225.0f, 1},
  };
  for (const Case& c : cases) {
    FoggyRoad road;
    road.system.setDrawDistance(c.asked);
    EXPECT_FLOAT_EQ(road.system.drawDistance(), c.kept);
    FrameContent content;
    Vec4 tint;
    road.system.collect(content, tint);
    EXPECT_FLOAT_EQ(content.lighting.fogEnd, c.fogEnd) << c.asked;
    EXPECT_FLOAT_EQ(content.lighting.fogStart, 60.0f * c.kept) << c.asked;
    EXPECT_EQ(road.drawnItems(), c.drawn) << c.asked;
  }
  FoggyRoad road;
  // NaN compares false with both limits, so a range check alone may let it through; the factor
  // must still read 1.
  road.system.setDrawDistance(std::nanf(""));
  EXPECT_FLOAT_EQ(road.system.drawDistance(), 1.0f);
}

} // namespace
} // namespace dr
