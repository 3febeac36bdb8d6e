/*
 * Builds a fixed scene in three steps: textures, materials and meshes are registered with the
 * renderer, instances that refer to them by id are listed, and the camera is set. The ids come
 * from the renderer passed in, so the content belongs with that renderer. Positions follow from
 * loop indices alone, so the same prop count gives the same layout. Projection reads the camera
 * the build step left behind, so it follows later changes to it.
 */
#include "ShowcaseScene.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/TextureMaker.h"

namespace dr {
namespace {

// Scale applies first, then yaw, then the move, so p is never scaled or turned.
Mat4 at(Vec3 p, float yawDegrees = 0.0f, Vec3 scale = Vec3(1.0f)) {
  return glm::translate(Mat4(1.0f), p) * glm::mat4_cast(quatFromEulerDegrees({0.0f, yawDegrees, 0.0f})) *
         glm::scale(Mat4(1.0f), scale);
}

// Merges all parts into one mesh, so a car is a single item. Heights are measured from the road:
// the body spans 0.35 to 0.95, the glass starts at 0.95, and wheels of radius 0.36 are centred at
// 0.36.
Mesh carMesh(Vec4 paint) {
  Mesh car;
  const Vec4 glass{0.25f, 0.35f, 0.45f, 1.0f}, tyre{0.08f, 0.08f, 0.08f, 1.0f};
  MeshBuilder::append(car, MeshBuilder::box({1.8f, 0.6f, 4.0f}, paint), at({0, 0.65f, 0}));
  MeshBuilder::append(car, MeshBuilder::box({1.5f, 0.5f, 2.0f}, glass), at({0, 1.2f, -0.3f}));
  for (float x : {-0.85f, 0.85f})
    for (float z : {-1.3f, 1.3f})
      MeshBuilder::append(car, MeshBuilder::cylinder(0.36f, 0.3f, 10, tyre),
                          at({x, 0.36f, z}) * glm::rotate(Mat4(1.0f), glm::radians(90.0f), kForward));
  return car;
}

} // namespace

ShowcaseScene ShowcaseScene::build(Renderer& r, int props) {
  ShowcaseScene s;
  const TextureId sandTex =
      r.addTexture(TextureMaker::noise(128, 128, {0.72f, 0.55f, 0.36f, 1}, {0.98f, 0.84f, 0.62f, 1}, 11));
  const TextureId grainTex =
      r.addTexture(TextureMaker::noise(64, 64, {0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1}, 5));
  const TextureId flameTex = r.addTexture(TextureMaker::flame(64));

  const MaterialId sand = r.addMaterial({Vec4(1.0f), sandTex});
  const MaterialId road = r.addMaterial({Vec4(1.0f), grainTex});
  const MaterialId paint = r.addMaterial({Vec4(1.0f)}); // vertex colours carry the paint
  const MaterialId crate = r.addMaterial({s.crateColour});
  const MaterialId barrel = r.addMaterial({{0.75f, 0.18f, 0.1f, 1}});
  const MaterialId cactus = r.addMaterial({{0.25f, 0.55f, 0.2f, 1}});
  const MaterialId rock = r.addMaterial({{0.55f, 0.4f, 0.3f, 1}});
  const MaterialId flame = r.addMaterial({Vec4(1.0f), flameTex, Shading::Emissive, Blend::Additive, true});

  const MeshId ground = r.addMesh(MeshBuilder::plane(2000.0f, 2000.0f, 8.0f));
  RoadStripShape shape;
  shape.length = 1000.0f;
  shape.lanes = 3;
  const MeshId strip = r.addMesh(MeshBuilder::roadStrip(shape));
  const MeshId box = r.addMesh(MeshBuilder::box(Vec3(1.2f)));
  const MeshId drum = r.addMesh(MeshBuilder::cylinder(0.4f, 1.0f, 14));
  const MeshId stem = r.addMesh(MeshBuilder::capsule(0.3f, 2.4f, 3, 10));
  const MeshId stone = r.addMesh(MeshBuilder::sphere(1.0f, 6, 9));
  const MeshId redCar = r.addMesh(carMesh({0.85f, 0.15f, 0.12f, 1}));
  const MeshId blueCar = r.addMesh(carMesh({0.15f, 0.35f, 0.8f, 1}));

  auto& items = s.content.items;
  // Lies 0.02 below the road so the two surfaces do not fight for depth.
  items.push_back({ground, sand, at({3.0f, -0.02f, 500.0f})});
  items.push_back({strip, road, at({3.0f, 0.0f, -20.0f})});
  items.push_back({box, crate, at(s.crateCentre)});
  s.content.shadows.push_back({{s.crateCentre.x, 0.0f, s.crateCentre.z}, 1.0f, 0.55f});

  for (int i = 0; i < 8; ++i) {
    const float z = 22.0f + i * 17.0f;
    // Lanes repeat every three cars and colours every two: car 4 is red at x = 3, z = 90.
    const float x = (i % 3) * 2.0f + 1.0f;
    items.push_back({i % 2 ? blueCar : redCar, paint, at({x, 0.0f, z})});
    s.content.shadows.push_back({{x, 0.0f, z}, 2.2f, 0.6f});
  }
  for (int i = 0; i < props; ++i) {
    const float side = (i % 2) ? -1.0f : 1.0f;
    // Even props go right of the road's centre line at x = 3, odd ones left. Prop 6 lands at x = 3
    // + 4.5 + 2.3 = 9.8, z = 19.
    const float x = 3.0f + side * (4.5f + static_cast<float>(i % 5) * 2.3f);
    const float z = -20.0f + static_cast<float>(i) * 6.5f; // the first few behind the camera
    switch (i % 3) {
    case 0:
      items.push_back({drum, barrel, at({x, 0.5f, z})});
      s.content.shadows.push_back({{x, 0.0f, z}, 0.6f, 0.5f});
      // Every second barrel burns.
      if (i % 6 == 0) s.content.effects.push_back({{x, 1.35f, z}, {0.9f, 1.2f}, 0.0f, flame});
      break;
    case 1:
      items.push_back({stem, cactus, at({x, 1.2f, z})});
      // The arm is the same stem scaled down, close enough to touch the trunk.
      items.push_back({stem, cactus, at({x + 0.45f, 1.4f, z}, 0.0f, {0.6f, 0.45f, 0.6f})});
      s.content.shadows.push_back({{x, 0.0f, z}, 0.7f, 0.45f});
      break;
    default:
      items.push_back({stone, rock, at({x, 0.1f, z}, static_cast<float>(i * 37), {1.4f, 0.7f, 1.1f})});
      break;
    }
  }

  s.camera.position = {3.0f, 2.4f, -6.0f};
  s.camera.rotation = lookRotation({0.0f, -0.17f, 1.0f});
  s.camera.fieldOfViewDegrees = 60.0f;
  s.camera.farClip = 600.0f;
  return s;
}

// Needs a point in front of the camera, since the divide by w means nothing at or behind it.
// Results are not clamped to the picture.
Vec2 ShowcaseScene::project(Vec3 world, int width, int height) const {
  // The cast keeps the aspect ratio from being cut to a whole number: 1280 / 720 would give 1.
  const Mat4 vp = camera.projectionMatrix(static_cast<float>(width) / height) * camera.viewMatrix();
  const Vec4 clip = vp * Vec4(world, 1.0f);
  const Vec2 ndc = Vec2(clip) / clip.w;
  // Clip space has y up, so y is flipped: 1 maps to row 0 and -1 to height.
  return {(ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height};
}

} // namespace dr
