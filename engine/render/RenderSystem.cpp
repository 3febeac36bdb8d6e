/*
 * Turns the engine's objects into the content of a picture and draws it through each enabled
 * camera. With interpolation on, beginFrame() puts the matrices from before the step into poses_,
 * and drawing blends from them to the live ones by fraction_. While collecting, draw() also saves
 * the live matrices in shown_, which the next beginFrame() can take over instead of gathering them
 * again. shownStep_ tells which step they belong to, with 0 for none.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/BlobShadowCaster.h"
#include "engine/render/CameraImageHook.h"
#include "engine/render/EffectSprite.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SceneLighting.h"

#include <algorithm>
#include <cmath>

namespace dr {

// This is the camera's live pose; RenderSystem::view() replaces position and rotation when
// blending.
CameraView SceneCamera::view() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.fieldOfViewDegrees = fieldOfView;
  v.nearClip = nearClip;
  v.farClip = farClip;
  v.viewport = viewport;
  v.target = target;
  v.clear = clear;
  v.clearColour = clearColour;
  return v;
}

void RenderSystem::setDrawDistance(float factor) {
  // std::clamp would let a NaN through, and it would then spoil the fog distances.
  if (std::isnan(factor)) return;
  drawDistance_ = std::clamp(factor, kMinDrawDistance, kMaxDrawDistance);
}

void RenderSystem::setInterpolating(bool on) {
  if (on == interpolating_) return; // the settings apply the same cap again on any change
  interpolating_ = on;
  // Old matrices must not be blended from when this is turned on again. With poses_ empty,
  // blending() stays false until a later beginFrame() fills it.
  poses_.clear();
  shownStep_ = 0;
}

void RenderSystem::setStepFraction(float fraction) {
  fraction_ = std::isnan(fraction) ? 1.0f : std::clamp(fraction, 0.0f, 1.0f);
}

bool RenderSystem::blending() const {
  // At fraction 1 the live pose is the answer, and at time scale 0 the picture stays on it as
  // well.
  return interpolating_ && fraction_ < 1.0f && engine_.time().scale() > 0.0f && !poses_.empty();
}

bool RenderSystem::blended(const SceneObject& object, const Mat4* before, Mat4& now,
                           StepPoses::Pose& pose) const {
  // Filled in before any test, because callers use `now` when this returns false, as it does for
  // an object without an earlier matrix.
  now = object.transform().worldMatrix();
  return before && *before != now && StepPoses::blend(*before, now, fraction_, pose);
}

CameraView RenderSystem::view(const SceneCamera& camera) const {
  CameraView v = camera.view();
  Mat4 now;
  StepPoses::Pose pose;
  if (blending() && blended(camera.object(), poses_.find(camera.object()), now, pose)) {
    v.position = pose.position;
    v.rotation = pose.rotation;
  }
  return v;
}

Mat4 RenderSystem::worldMatrix(const SceneObject& object) const {
  if (!blending()) return object.transform().worldMatrix();
  Mat4 now;
  StepPoses::Pose pose;
  return blended(object, poses_.find(object), now, pose) ? pose.matrix() : now;
}

void RenderSystem::collect(FrameContent& out, Vec4& tint) const { collect(out, tint, nullptr); }

void RenderSystem::collect(FrameContent& out, Vec4& tint, StepPoses* keep) const {
  out.clear();
  tint = Vec4(0.0f);
  bool lit = false;
  // With fraction 0.25 and a step of 0.02 s, sprites are turned as they were 0.75 * 0.02 = 0.015 s
  // before the game time.
  const bool blend = blending();
  // Spinning sprites turn with the game's clock, shown as far on as the picture is.
  const double shownTime =
      engine_.time().gameTime() - (blend ? (1.0 - fraction_) * engine_.time().delta() : 0.0);
  std::size_t cursor = 0;
  for (SceneObject* o : engine_.objects()) {
    if (!o->activeInHierarchy()) continue;
    // Each worked out once per object, and only when something of it is drawn.
    bool haveNow = false;
    Mat4 now;
    auto live = [&]() -> const Mat4& {
      if (!haveNow) now = o->transform().worldMatrix();
      haveNow = true;
      return now;
    };
    // Without blending this starts as AsItIs, so place() never searches the poses.
    enum { Unknown, AsItIs, Blended } placed = blend ? Unknown : AsItIs;
    StepPoses::Pose pose;
    auto place = [&] {
      if (placed == Unknown) {
        placed = blended(*o, poses_.find(*o, cursor), now, pose) ? Blended : AsItIs;
        // blended() has filled `now` either way, so live() need not work it out again.
        haveNow = true;
      }
      return placed == Blended;
    };
    bool seen = false;
    for (const auto& c : o->components()) {
      if (!c->enabled()) continue;
      Component* comp = c.get();
      if (auto* m = dynamic_cast<MeshRenderer*>(comp)) {
        if (!m->mesh) continue;
        seen = true;
        out.items.push_back({m->mesh, m->material, place() ? pose.matrix() : live(), m->tint, true});
      } else if (auto* s = dynamic_cast<BlobShadowCaster*>(comp)) {
        seen = true;
        const Vec3 p = place() ? pose.position : o->transform().position();
        const float height = std::max(0.0f, p.y - s->groundY);
        // At height 3 with fadeHeight 4 the shadow keeps a quarter of its darkness. Below groundY
        // the height counts as 0, and a fadeHeight of 0 or less turns fading off.
        const float fade = s->fadeHeight > 0.0f ? std::max(0.0f, 1.0f - height / s->fadeHeight) : 1.0f;
        if (fade > 0.0f) out.shadows.push_back({Vec3(p.x, s->groundY, p.z), s->radius, s->darkness * fade});
      } else if (auto* e = dynamic_cast<EffectSprite*>(comp)) {
        seen = true;
        const bool moved = place();
        const Vec3 scale = moved ? pose.scale : o->transform().lossyScale();
        const Vec3 position = moved ? pose.position : o->transform().position();
        const float spin = e->rotationDegrees + e->spinDegreesPerSecond * static_cast<float>(shownTime);
        out.effects.push_back({position, e->size * Vec2(scale.x, scale.y), spin, e->material, e->tint});
      } else if (auto* l = dynamic_cast<SceneLighting*>(comp); l && !lit) {
        // The first enabled lighting on an active object wins; later ones are ignored.
        out.lighting = l->lighting;
        tint = l->screenTint;
        lit = true;
      } else if (keep && dynamic_cast<SceneCamera*>(comp)) {
        seen = true;
      }
    }
    // Saves the live matrix, not the blended one, since the next step's blend has to start where
    // this step ended.
    if (keep && seen) keep->add(*o, live());
  }
  // Scales the picture's own copy, so the scene's lighting keeps its distances and the factor does
  // not build up from picture to picture.
  out.lighting.fogStart *= drawDistance_;
  out.lighting.fogEnd *= drawDistance_;
}

void RenderSystem::beginFrame() {
  // Until setStepFraction() is called again, view() and worldMatrix() give live poses.
  fraction_ = 1.0f;
  if (!interpolating_) return;
  // The last picture was drawn where the step before this one left everything: its matrices are
  // the ones wanted, already worked out.
  if (shownStep_ != 0 && shownStep_ + 1 == engine_.time().frameCount()) {
    // The old poses_ land in shown_, which draw() clears before filling it again.
    std::swap(poses_, shown_);
  } else {
    poses_.remember(engine_);
  }
  shownStep_ = 0;
}

void RenderSystem::sceneUnloading() {
  poses_.clear();
  // Also keeps beginFrame() from swapping in shown_, which still holds matrices of the scene being
  // unloaded.
  shownStep_ = 0;
}

void RenderSystem::endFrame() {
  if (drawing_) draw();
}

void RenderSystem::draw() {
  const std::uint64_t step = engine_.time().frameCount();
  // Counts as 1 when nothing is blended, so a changed fraction alone, for example at time scale 0,
  // does not make a new picture.
  const float shown = blending() ? fraction_ : 1.0f;
  // Drawing the same step at the same fraction again keeps the picture number.
  if (step != pictureStep_ || shown != pictureFraction_) ++picture_;
  pictureStep_ = step;
  pictureFraction_ = shown;
  Vec4 tint;
  if (interpolating_) {
    shown_.clear();
    collect(content_, tint, &shown_);
    shownStep_ = step;
  } else {
    collect(content_, tint);
  }
  std::vector<SceneCamera*> cameras = engine_.findComponents<SceneCamera>();
  cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](SceneCamera* c) { return !c->enabled(); }),
                cameras.end());
  // Cameras that draw into targets go first so the screen can show their pictures.
  std::stable_sort(cameras.begin(), cameras.end(), [](SceneCamera* a, SceneCamera* b) {
    // Within each group lower depths are drawn first, and equal depths keep the order they were
    // found in.
    if (a->target.valid() != b->target.valid()) return a->target.valid();
    return a->depth < b->depth;
  });
  auto hooksOf = [](SceneCamera& c, auto&& fn) {
    for (const auto& comp : c.object().components())
      if (auto* hook = dynamic_cast<CameraImageHook*>(comp.get()); hook && comp->enabled()) fn(*hook);
  };
  // All cameras' hooks get this call before the renderer's frame begins, whereas imageReady comes
  // right after the view of its own camera, before the next one is drawn.
  for (SceneCamera* c : cameras) hooksOf(*c, [&](CameraImageHook& h) { h.beforeFrame(renderer_); });
  renderer_.beginFrame(width_, height_);
  if (cameras.empty()) {
    CameraView none;
    // Without a camera a default view is still drawn, with the scene's lighting but no items,
    // shadows or effects.
    renderer_.drawView(none, FrameContent{content_.lighting, {}, {}, {}});
  }
  for (SceneCamera* c : cameras) {
    renderer_.drawView(view(*c), content_);
    hooksOf(*c, [&](CameraImageHook& h) { h.imageReady(*this, renderer_, *c); });
  }
  renderer_.endFrame(tint);
}

} // namespace dr
