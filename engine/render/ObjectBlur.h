#pragma once
// Marks a drawn object (one with a MeshRenderer) for the per-object motion blur: while enabled it
// is registered with MotionBlurEffect, which draws it once more each frame with its own
// motion-vector material, so the picture is blurred along its movement on screen. addTo() puts
// one on every drawn object of a tree (a bike, a car, a missile).

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderIds.h"

#include <cstdint>

namespace dr {

class CameraInfo;
class MeshRenderer;
class Renderer;

class ObjectBlur : public Component {
public:
  // A jump farther than this in one frame (units) is a teleport, not movement: no smear.
  static constexpr float kTeleportDistance = 8.0f;

  ~ObjectBlur() override; // an engine torn down without callbacks still leaves no stale entry
  std::string_view className() const override { return "ObjectBlur"; }

  // Adds one to `root` and each of its descendants (inactive ones too) that carries a
  // MeshRenderer and has none yet. Returns how many were added.
  static int addTo(SceneObject& root);

  MaterialId m_stretchMaterial{}; // its own motion-vector material (none without a renderer)
  MaterialId m_regularMaterial{}; // the renderer's material while not in the velocity pass
  Mat4 m_prevModelMatrix{1.0f};   // last frame's local-to-world matrix

  // The matrices of `frame` for the velocity pass, from the camera's and `model` (where the frame
  // draws this object), into the stretch material. On a new frame the pose of the one before
  // becomes the last; drawing a frame again keeps it.
  void updateMatrices(const CameraInfo& camera, Renderer& renderer, std::uint64_t frame, const Mat4& model);
  // What its velocity can cover on the camera's picture (see MotionBlurRegion), from the
  // matrices of the last updateMatrices; empty while it is not drawn.
  ViewportRect screenArea(const CameraInfo& camera, const Renderer& renderer) const;
  // The item the velocity pass draws for it, where the last updateMatrices had it and with the
  // stretch material while swapped in; false while it is not drawn.
  bool velocityItem(DrawItem& out) const;
  // Before and after the velocity pass.
  void useStretchMaterial();
  void useRegularMaterial();

protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

private:
  MeshRenderer* meshRenderer() const;
  bool swapped_ = false;
  Mat4 model_{1.0f}; // this frame's local-to-world matrix, once seen
  std::uint64_t frame_ = 0;
  bool seen_ = false;
};

} // namespace dr
