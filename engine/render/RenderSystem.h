#pragma once
// Turns the active scene into frames for a Renderer: every enabled MeshRenderer, shadow and
// effect sprite on an active object, seen by every enabled SceneCamera in depth order, lit by
// the first SceneLighting. Added to the Engine as a system; draws at the end of each frame.
// Without cameras nothing is drawn but the sky.
//
// Between steps: while interpolating (a window drawing more pictures than steps), it keeps where
// each drawn object and camera was as every step began, and a picture drawn a fraction of the
// way to the last step (setStepFraction) shows them that fraction of the way from there to where
// they are now. At a fraction of 1 (the default, and at the start of every step) every picture is
// the scene exactly as it is. Not blended: what appeared since the step began, a jump longer than
// StepPoses::kTeleportDistance, everything after a scene load, and all of it while the game's time
// scale is 0.

#include "engine/core/Engine.h"
#include "engine/render/FrameContent.h"
#include "engine/render/Renderer.h"
#include "engine/render/StepPoses.h"

#include <cstdint>

namespace dr {

class SceneCamera;

class RenderSystem : public EngineSystem {
public:
  RenderSystem(Engine& engine, Renderer& renderer) : engine_(engine), renderer_(renderer) {}

  // The screen size in pixels; set by the window on resize.
  void setScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // The player's draw distance: the scene's fog range is multiplied by it, and with it how far
  // things are drawn (the planner culls what lies wholly past the fog). kMinDrawDistance ..
  // kMaxDrawDistance; other values are clamped, NaN is refused.
  static constexpr float kMinDrawDistance = 0.5f;
  static constexpr float kMaxDrawDistance = 1.5f;
  void setDrawDistance(float factor);
  float drawDistance() const { return drawDistance_; }

  // Draws at the end of every frame while on (the default). Off, frames run without drawing:
  // a minimised window, or a benchmark that draws the same frame several ways with draw().
  void setDrawing(bool on) { drawing_ = on; }
  bool drawing() const { return drawing_; }
  void beginFrame() override;
  void endFrame() override;
  void sceneUnloading() override;
  // Collects the scene as this picture shows it and draws it.
  void draw();

  // Keeps every step's starting poses, so that pictures between steps can be blended. Off by
  // default (headless runs, offscreen windows, frame caps of 60 or less).
  void setInterpolating(bool on);
  bool interpolating() const { return interpolating_; }
  // Where the next pictures fall between the last two steps: 0 at the one before the last (as
  // this step began), 1 at the last (as it is). Clamped to 0..1; NaN is 1. Back to 1 as each
  // step begins.
  void setStepFraction(float fraction);
  float stepFraction() const { return fraction_; }
  // Counts the distinct pictures drawn: a new step or a new fraction is a new one, drawing the same
  // again is not (what the motion blur measures movement between).
  std::uint64_t picture() const { return picture_; }

  // Builds this picture's content without drawing (tests, and the picture itself).
  void collect(FrameContent& out, Vec4& tint) const;
  const FrameContent& lastContent() const { return content_; }
  // A camera's view as this picture shows it.
  CameraView view(const SceneCamera& camera) const;
  // An object's local-to-world matrix as this picture shows it.
  Mat4 worldMatrix(const SceneObject& object) const;

private:
  Engine& engine_;
  Renderer& renderer_;
  FrameContent content_;
  int width_ = 1280;
  int height_ = 720;
  float drawDistance_ = 1.0f;
  bool drawing_ = true;

  bool blending() const;
  // With `keep`, also keeps there the matrices of everything drawn or looked through, as it is.
  void collect(FrameContent& out, Vec4& tint, StepPoses* keep) const;
  // Where `object` is shown when blending: false if as it is (`now`, its matrix, is set either way).
  bool blended(const SceneObject& object, const Mat4* before, Mat4& now, StepPoses::Pose& pose) const;

  StepPoses poses_; // as this step began
  StepPoses shown_; // as the last picture found it, at step shownStep_ (0: none)
  std::uint64_t shownStep_ = 0;
  bool interpolating_ = false;
  float fraction_ = 1.0f;
  std::uint64_t picture_ = 0;
  std::uint64_t pictureStep_ = 0;
  float pictureFraction_ = -1.0f;
};

} // namespace dr
