/*
 * Drives the blur in two steps a frame. beforeFrame decides whether it runs and hands the pass its
 * settings; imageReady then brings the objects' matrices up to date, draws their velocities from
 * the camera's own viewpoint and gives the pass the resulting texture. `blurring` carries the
 * decision from the first step to the second. The object registry is shared between engines, so
 * both steps pick out their own engine's entries.
 */
#include "engine/render/MotionBlurEffect.h"

#include "engine/core/Engine.h"
#include "engine/platform/UserSettings.h"
#include "engine/render/CameraInfo.h"
#include "engine/render/MotionBlurPass.h"
#include "engine/render/MotionBlurRegion.h"
#include "engine/render/MotionVectorMaterialFactory.h"
#include "engine/render/ObjectBlur.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dr {

std::set<ObjectBlur*>& MotionBlurEffect::m_blurObjects() {
  // Created on the first call, so it exists however early it is asked for. It holds plain pointers
  // and owns nothing: an object must leave the set before it dies, since both frame steps
  // dereference the entries.
  static std::set<ObjectBlur*> objects;
  return objects;
}

void MotionBlurEffect::inspect(Inspector& in) {
  in.field("mode", &mode);
  in.field("blurring", &blurring);
}

bool MotionBlurEffect::allowed() const {
  const SettingsService* settings = engine().services().settings;
  return !settings || settings->settings().motionBlur;
}

void MotionBlurEffect::onCreate() {
  SceneObject& child = engine().createObject("Velocity Camera (Auto-generated)", &object());
  child.add<SceneCamera>();
  // Kept inactive because imageReady draws through this camera itself, by calling drawView.
  child.setActive(false);
  m_velocityCamera = &child;
  if (Renderer* renderer = engine().services().renderer) {
    pass_ = std::make_shared<MotionBlurPass>();
    passId_ = renderer->addPostEffect(pass_);
  }
}

void MotionBlurEffect::onDisable() {
  blurring = false;
  if (pass_) pass_->active = false;
}

void MotionBlurEffect::onDestroy() {
  if (Renderer* renderer = engine().services().renderer) {
    if (passId_) renderer->removePostEffect(passId_);
    if (target_) renderer->removeRenderTarget(target_);
  }
  pass_.reset();
  passId_ = {};
  target_ = {};
}

// The pass is switched for the whole frame before anything is drawn.
void MotionBlurEffect::beforeFrame(Renderer&) {
  bool any = false;
  for (ObjectBlur* o : m_blurObjects()) any |= &o->engine() == &engine();
  blurring = isActiveAndEnabled() && allowed() && mode != Original && any;
  if (pass_) {
    pass_->active = blurring;
    pass_->output = mode == Velocity ? MotionBlurPass::Output::Velocity : MotionBlurPass::Output::Full;
    pass_->shutter = shutter;
    pass_->maxLength = maxLength;
  }
}

bool MotionBlurEffect::ensureTarget(Renderer& renderer, int width, int height) {
  if (target_ && targetWidth_ == width && targetHeight_ == height) return true;
  // A size change frees the old target before making its replacement; at an unchanged size the
  // same one is reused.
  if (target_) renderer.removeRenderTarget(target_);
  target_ = renderer.addRenderTarget(width, height);
  targetWidth_ = width;
  targetHeight_ = height;
  return target_.valid();
}

void MotionBlurEffect::imageReady(RenderSystem& system, Renderer& renderer, const SceneCamera& camera) {
  CameraInfo* info = object().get<CameraInfo>();
  if (!info) return;
  const CameraView view = system.view(camera);
  // Size in pixels of this camera's part of the screen, for the aspect ratio. Half the width of
  // 1920 x 1080 gives 960 / 1080, about 0.89; a height of zero falls back to 1.
  const float w = static_cast<float>(renderer.screenWidth()) * view.viewport.width;
  const float h = static_cast<float>(renderer.screenHeight()) * view.viewport.height;
  const std::uint64_t frame = system.picture();
  info->advance(view, h > 0.0f ? w / h : 1.0f, frame);

  std::vector<ObjectBlur*> mine;
  for (ObjectBlur* o : m_blurObjects())
    if (&o->engine() == &engine()) mine.push_back(o);
  // Kept up to date while the blur is off too, so switching it on smears nothing stale.
  for (ObjectBlur* o : mine) o->updateMatrices(*info, renderer, frame, system.worldMatrix(o->object()));
  if (!blurring || !pass_ || !m_velocityCamera) return;
  // Cleared before the early returns below, so that leaving through one shows the pass no
  // velocities and its region() is empty, instead of reusing an earlier frame's.
  pass_->velocity = {};
  int width = 0, height = 0;
  renderer.screenPictureSize(width, height);
  // Only where something moves is there a velocity to draw or a pixel to blur. What moves less
  // than half the smallest smear stays as sharp without being drawn.
  const float still = 0.5f * MotionBlurPass::kStillPixels / std::max(shutter, 1e-3f);
  ViewportRect area{0.0f, 0.0f, 0.0f, 0.0f};
  moving_.clear();
  for (ObjectBlur* o : mine) {
    const ViewportRect a = o->screenArea(*info, renderer, width, height, still);
    if (MotionBlurRegion::empty(a)) continue;
    moving_.push_back(o);
    area = MotionBlurRegion::unite(area, a);
  }
  pass_->area = area;
  // Velocity mode carries on with an empty area because it shows the whole velocity picture, still
  // parts included.
  if (MotionBlurRegion::empty(area) && mode != Velocity) return;
  if (!ensureTarget(renderer, width, height)) return;

  // From here to useRegularMaterial there must be no return, or the objects would keep their
  // motion-vector materials.
  for (ObjectBlur* o : mine) o->useStretchMaterial();
  SceneCamera& velocity = *m_velocityCamera->get<SceneCamera>();
  velocity.copySettings(camera);
  velocity.target = target_;
  velocity.clear = ClearMode::Colour;
  velocity.clearColour = MotionVectorMaterialFactory::kZeroVelocity;
  CameraView v = velocity.view();
  // The pose comes from the view the picture was drawn with, so velocities and picture line up.
  v.position = view.position;
  v.rotation = view.rotation;
  v.motionVectors = true;
  if (renderer.velocitiesOverPictureDepth(v)) {
    // The picture's depth hides what stands still: only the moving items are drawn.
    velocityContent_.clear();
    velocityContent_.lighting = system.lastContent().lighting; // its fog leaves out the same items
    DrawItem item;
    for (ObjectBlur* o : moving_)
      if (o->velocityItem(item)) velocityContent_.items.push_back(item);
  } else {
    Vec4 tint;
    system.collect(velocityContent_, tint);
  }
  renderer.drawView(v, velocityContent_);
  // Let go of at once, so the child camera holds no handle to a target that ensureTarget may later
  // remove.
  velocity.target = {};
  for (ObjectBlur* o : mine) o->useRegularMaterial();

  // Set only after the drawing is done; a valid texture here is what gives the pass a region to
  // work on.
  pass_->velocity = renderer.renderTargetTexture(target_);
}

} // namespace dr
