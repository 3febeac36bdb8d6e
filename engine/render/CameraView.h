#pragma once
// One camera's view for one frame. The camera looks along its local +z with +y up and
// +x to the right of the picture (so a view along world +z shows x growing to the right).

#include "engine/core/Math.h"
#include "engine/render/RenderIds.h"

namespace dr {

// Part of the output, in 0..1 of its width and height, measured from the lower-left corner.
struct ViewportRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 1.0f;
  float height = 1.0f;
};

enum class ClearMode {
  Sky,       // the lighting's sky gradient behind everything
  Colour,    // flat clearColour
  DepthOnly, // keep what earlier views drew (overlays on the same rectangle)
};

struct CameraView {
  Vec3 position{0.0f};
  Quat rotation = identityRotation();
  float fieldOfViewDegrees = 60.0f; // vertical; clamped to 1..179
  float nearClip = 0.3f;            // units; clamped to at least 0.001
  float farClip = 1000.0f;          // units; also the culling distance
  ViewportRect viewport;
  RenderTargetId target{}; // none: the screen
  ClearMode clear = ClearMode::Sky;
  Vec4 clearColour{0.0f, 0.0f, 0.0f, 1.0f};
  // Draws screen velocities instead of colours: opaque items only, motion-vector materials
  // with their motion, everything else as still (it only hides what is behind it). No sky,
  // shadows or sprites. Meant for a render target cleared to MotionVectorMaterialFactory's
  // zero velocity.
  bool motionVectors = false;

  Vec3 forward() const { return glm::normalize(rotation * kForward); }
  Mat4 viewMatrix() const;
  // Clip-space projection for the given width / height ratio (OpenGL depth range -1..1).
  Mat4 projectionMatrix(float aspect) const;
  float safeNear() const;
  float safeFar() const;
};

} // namespace dr
