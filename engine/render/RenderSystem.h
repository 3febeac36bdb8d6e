#pragma once
// Turns the active scene into frames for a Renderer: every enabled MeshRenderer, shadow and
// effect sprite on an active object, seen by every enabled SceneCamera in depth order, lit by
// the first SceneLighting. Added to the Engine as a system; draws at the end of each frame.
// Without cameras nothing is drawn but the sky.

#include "engine/core/Engine.h"
#include "engine/render/FrameContent.h"
#include "engine/render/Renderer.h"

namespace dr {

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
  void endFrame() override;
  // Collects the scene as it is now and draws it.
  void draw();

  // Builds this frame's content without drawing (tests, and the frame itself).
  void collect(FrameContent& out, Vec4& tint) const;
  const FrameContent& lastContent() const { return content_; }

private:
  Engine& engine_;
  Renderer& renderer_;
  FrameContent content_;
  int width_ = 1280;
  int height_ = 720;
  float drawDistance_ = 1.0f;
  bool drawing_ = true;
};

} // namespace dr
