#pragma once
// A camera on a scene object: it looks along the object's forward axis. Active cameras draw in
// order of `depth` (lowest first); one with a render target draws into it instead of the
// screen. Field of view in degrees (vertical), clip distances in units.

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace dr {

class SceneCamera : public Component {
public:
  std::string_view className() const override { return "SceneCamera"; }
  void inspect(Inspector& in) override {
    in.field("fieldOfView", &fieldOfView);
    in.field("farClipPlane", &farClip);
    in.field("depth", &depth);
  }

  float fieldOfView = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float depth = 0.0f;
  ViewportRect viewport;
  RenderTargetId target{};
  ClearMode clear = ClearMode::Sky;
  Vec4 clearColour{0.0f, 0.0f, 0.0f, 1.0f};

  // Copies another camera's lens and placement settings (not its target).
  void copySettings(const SceneCamera& other) {
    fieldOfView = other.fieldOfView;
    nearClip = other.nearClip;
    farClip = other.farClip;
    viewport = other.viewport;
    clear = other.clear;
    clearColour = other.clearColour;
  }
  CameraView view() const;
};

} // namespace dr
