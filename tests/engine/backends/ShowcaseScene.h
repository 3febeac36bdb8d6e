#pragma once
// A small desert road scene used by the render tests: sand, a three-lane road with
// kerbs, traffic, barrels, cacti, rocks, blob shadows, a flame, and one bright yellow
// crate in the right lane just ahead of the camera.

#include "engine/render/Renderer.h"

namespace dr {

struct ShowcaseScene {
  FrameContent content;
  CameraView camera;
  Vec3 crateCentre{4.5f, 0.6f, 6.0f};
  Vec4 crateColour{1.0f, 0.82f, 0.08f, 1.0f};

  // Registers what it needs in `renderer`; `props` extra roadside objects.
  static ShowcaseScene build(Renderer& renderer, int props = 60);
  // Where a world point lands on a width x height picture, top row 0.
  Vec2 project(Vec3 world, int width, int height) const;
};

} // namespace dr
