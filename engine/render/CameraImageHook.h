#pragma once
// A component on a camera's object that takes part in drawing that camera's picture: the
// RenderSystem asks every hook before the frame starts (to switch post effects on or off for
// the whole frame) and again right after the camera's picture is drawn, with the frame's
// content, so the hook can draw more views from the same camera (a velocity pass).

namespace dr {

class Renderer;
class RenderSystem;
class SceneCamera;

class CameraImageHook {
public:
  virtual ~CameraImageHook() = default;
  virtual void beforeFrame(Renderer& /*renderer*/) {}
  virtual void imageReady(RenderSystem& system, Renderer& renderer, const SceneCamera& camera) = 0;
};

} // namespace dr
