/*
 * Remembers where an object was drawn in this frame and the one before, and lends its MeshRenderer
 * a motion-vector material for the velocity pass. updateMatrices() has to come first: screenArea()
 * and velocityItem() report nothing until it has run since the last enabling. Enabled objects sit
 * in the set MotionBlurEffect::m_blurObjects(), which holds raw pointers, so disabling, destroying
 * and the destructor each take the object out.
 */
#include "engine/render/ObjectBlur.h"

#include "engine/core/Engine.h"
#include "engine/render/CameraInfo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlurEffect.h"
#include "engine/render/MotionBlurRegion.h"
#include "engine/render/MotionVectorMaterialFactory.h"
#include "engine/render/Renderer.h"

namespace dr {

int ObjectBlur::addTo(SceneObject& root) {
  int added = 0;
  if (root.get<MeshRenderer>() && !root.get<ObjectBlur>()) {
    root.add<ObjectBlur>();
    ++added;
  }
  for (Transform* child : root.transform().children()) added += addTo(child->object());
  return added;
}

ObjectBlur::~ObjectBlur() { MotionBlurEffect::m_blurObjects().erase(this); }

MeshRenderer* ObjectBlur::meshRenderer() const { return object().get<MeshRenderer>(); }

void ObjectBlur::onStart() {
  if (Renderer* renderer = engine().services().renderer)
    m_stretchMaterial = MotionVectorMaterialFactory::NewMaterial(*renderer);
  if (const MeshRenderer* m = meshRenderer()) m_regularMaterial = m->material;
  m_prevModelMatrix = transform().worldMatrix();
}

void ObjectBlur::onEnable() {
  // Whatever happened while it was off is not movement to smear.
  m_prevModelMatrix = transform().worldMatrix();
  seen_ = false;
  MotionBlurEffect::m_blurObjects().insert(this);
}

void ObjectBlur::onDisable() {
  // The swap is undone here too, so that disabling in the middle of a velocity pass does not leave
  // the stretch material on the object.
  useRegularMaterial();
  MotionBlurEffect::m_blurObjects().erase(this);
}

void ObjectBlur::onDestroy() {
  // Must come before the material is removed, or the MeshRenderer could keep a handle the renderer
  // no longer knows.
  useRegularMaterial();
  MotionBlurEffect::m_blurObjects().erase(this);
  if (Renderer* renderer = engine().services().renderer; renderer && m_stretchMaterial)
    renderer->removeMaterial(m_stretchMaterial);
  m_stretchMaterial = {};
}

void ObjectBlur::updateMatrices(const CameraInfo& camera, Renderer& renderer, std::uint64_t frame,
                                const Mat4& model) {
  // Drawing frames 7, 7 and 8 makes the pose of the second 7 the previous one for 8. On the first
  // call after enabling, the pose taken by onEnable() stays.
  if (seen_ && frame != frame_) m_prevModelMatrix = model_;
  seen_ = true;
  frame_ = frame;
  model_ = model;
  // Only the positions are compared, so a fast turn on the spot still smears. Camera movement
  // still counts after a jump, as the two view matrices stay different.
  if (glm::length(Vec3(model[3]) - Vec3(m_prevModelMatrix[3])) > kTeleportDistance) m_prevModelMatrix = model;
  if (const Material* current = renderer.material(m_stretchMaterial)) {
    Material m = *current;
    m.motion.mv = camera.ViewMatrix * model;
    m.motion.mvPrev = camera.PrevViewMatrix * m_prevModelMatrix;
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale.
    m.motion.mvInvTrans = glm::inverse(glm::transpose(m.motion.mv));
    m.motion.mvpPrev = camera.PrevViewProjMatrix * m_prevModelMatrix;
    renderer.updateMaterial(m_stretchMaterial, m);
  }
}

ViewportRect ObjectBlur::screenArea(const CameraInfo& camera, const Renderer& renderer, int width, int height,
                                    float still) const {
  const MeshRenderer* m = meshRenderer();
  const MeshRecord* mesh = m && m->isActiveAndEnabled() ? renderer.resources().meshes.find(m->mesh) : nullptr;
  if (!mesh || !seen_ ||
      MotionBlurRegion::largestShift(mesh->box, model_, m_prevModelMatrix, camera, width, height) < still)
    return {0.0f, 0.0f, 0.0f, 0.0f};
  return MotionBlurRegion::ofMovingObject(mesh->box, model_, m_prevModelMatrix, camera);
}

bool ObjectBlur::velocityItem(DrawItem& out) const {
  const MeshRenderer* m = meshRenderer();
  if (!m || !m->mesh || !m->isActiveAndEnabled() || !seen_) return false;
  out = {m->mesh, m->material, model_, m->tint, true}; // where this picture shows it
  return true;
}

void ObjectBlur::useStretchMaterial() {
  MeshRenderer* m = meshRenderer();
  // Without the swapped_ test a second call would save the stretch material as the regular one,
  // and the real one would be lost.
  if (!m || !m_stretchMaterial || swapped_) return;
  // Taken afresh each time: the game may have changed the material since (a new paint).
  m_regularMaterial = m->material;
  m->material = m_stretchMaterial;
  swapped_ = true;
}

void ObjectBlur::useRegularMaterial() {
  // Without a swap there is nothing to put back, and writing the saved material would undo a
  // change the game made since.
  if (!swapped_) return;
  swapped_ = false;
  if (MeshRenderer* m = meshRenderer()) m->material = m_regularMaterial;
}

} // namespace dr
