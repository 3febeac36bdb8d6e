#pragma once
// The per-object motion blur of the camera it sits on (with a CameraInfo beside it). Each drawn
// frame, once the camera's picture is ready: every registered ObjectBlur takes its motion-vector
// material, the "Velocity Camera (Auto-generated)" child draws the scene's velocities into a
// target of the picture's size, the objects get their own materials back, and a MotionBlurPass
// blurs the finished picture along those velocities. Off (nothing drawn, nothing blurred) while
// the player's "motion blur" setting is off, in `mode` Original, or with nothing to blur.
// Without a renderer (headless) only the registry is kept.

#include "engine/core/Component.h"
#include "engine/render/CameraImageHook.h"
#include "engine/render/FrameContent.h"
#include "engine/render/RenderIds.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace dr {

class MotionBlurPass;
class ObjectBlur;
class SceneCamera;

class MotionBlurEffect : public Component, public CameraImageHook {
public:
  enum Mode { Full = 0, Velocity = 1, Original = 2 };

  std::string_view className() const override { return "MotionBlurEffect"; }
  void inspect(Inspector& in) override;

  // Every enabled ObjectBlur, of any engine (each effect takes its own engine's).
  static std::set<ObjectBlur*>& m_blurObjects();

  int mode = Full;
  float shutter = 1.0f;    // see MotionBlurPass
  float maxLength = 0.06f; // see MotionBlurPass
  SceneObject* m_velocityCamera = nullptr;
  bool blurring = false; // the blur runs this frame (for the dump)

  // The player's setting, or on when the game has no settings.
  bool allowed() const;

  void beforeFrame(Renderer& renderer) override;
  void imageReady(RenderSystem& system, Renderer& renderer, const SceneCamera& camera) override;

protected:
  void onCreate() override;
  void onDisable() override;
  void onDestroy() override;

private:
  bool ensureTarget(Renderer& renderer, int width, int height);

  std::shared_ptr<MotionBlurPass> pass_;
  PostEffectId passId_{};
  RenderTargetId target_{};
  int targetWidth_ = 0, targetHeight_ = 0;
  FrameContent velocityContent_;
  std::vector<ObjectBlur*> moving_; // this frame's that moved enough to smear
};

} // namespace dr
