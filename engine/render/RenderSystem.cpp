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
  if (std::isnan(factor)) return;
  drawDistance_ = std::clamp(factor, kMinDrawDistance, kMaxDrawDistance);
}

void RenderSystem::collect(FrameContent& out, Vec4& tint) const {
  out.clear();
  tint = Vec4(0.0f);
  bool lit = false;
  for (SceneObject* o : engine_.objects()) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      if (!c->enabled()) continue;
      Component* comp = c.get();
      if (auto* m = dynamic_cast<MeshRenderer*>(comp)) {
        if (m->mesh) out.items.push_back({m->mesh, m->material, o->transform().worldMatrix(), m->tint, true});
      } else if (auto* s = dynamic_cast<BlobShadowCaster*>(comp)) {
        const Vec3 p = o->transform().position();
        const float height = std::max(0.0f, p.y - s->groundY);
        const float fade = s->fadeHeight > 0.0f ? std::max(0.0f, 1.0f - height / s->fadeHeight) : 1.0f;
        if (fade > 0.0f) out.shadows.push_back({Vec3(p.x, s->groundY, p.z), s->radius, s->darkness * fade});
      } else if (auto* e = dynamic_cast<EffectSprite*>(comp)) {
        const Vec3 scale = o->transform().lossyScale();
        const float spin =
            e->rotationDegrees + e->spinDegreesPerSecond * static_cast<float>(engine_.time().gameTime());
        out.effects.push_back(
            {o->transform().position(), e->size * Vec2(scale.x, scale.y), spin, e->material, e->tint});
      } else if (auto* l = dynamic_cast<SceneLighting*>(comp); l && !lit) {
        out.lighting = l->lighting;
        tint = l->screenTint;
        lit = true;
      }
    }
  }
  out.lighting.fogStart *= drawDistance_;
  out.lighting.fogEnd *= drawDistance_;
}

void RenderSystem::endFrame() {
  if (drawing_) draw();
}

void RenderSystem::draw() {
  Vec4 tint;
  collect(content_, tint);
  std::vector<SceneCamera*> cameras = engine_.findComponents<SceneCamera>();
  cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](SceneCamera* c) { return !c->enabled(); }),
                cameras.end());
  // Cameras that draw into targets go first so the screen can show their pictures.
  std::stable_sort(cameras.begin(), cameras.end(), [](SceneCamera* a, SceneCamera* b) {
    if (a->target.valid() != b->target.valid()) return a->target.valid();
    return a->depth < b->depth;
  });
  auto hooksOf = [](SceneCamera& c, auto&& fn) {
    for (const auto& comp : c.object().components())
      if (auto* hook = dynamic_cast<CameraImageHook*>(comp.get()); hook && comp->enabled()) fn(*hook);
  };
  for (SceneCamera* c : cameras) hooksOf(*c, [&](CameraImageHook& h) { h.beforeFrame(renderer_); });
  renderer_.beginFrame(width_, height_);
  if (cameras.empty()) {
    CameraView none;
    renderer_.drawView(none, FrameContent{content_.lighting, {}, {}, {}});
  }
  for (SceneCamera* c : cameras) {
    renderer_.drawView(c->view(), content_);
    hooksOf(*c, [&](CameraImageHook& h) { h.imageReady(*this, renderer_, *c); });
  }
  renderer_.endFrame(tint);
}

} // namespace dr
