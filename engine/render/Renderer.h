#pragma once
// The renderer seen by the engine and the app. Resources (meshes, textures, materials,
// render targets, post effects) are registered once and referred to by handle; each
// frame is described anew as plain data:
//
//   renderer.beginFrame(width, height);
//   renderer.drawView(sideCamera, content);   // into a render target
//   renderer.drawView(mainCamera, content);   // onto the screen
//   renderer.endFrame(tint);                  // post effects, then the tint
//
// Bookkeeping, culling, batching and statistics live here and are the same for every
// backend; a backend (NullRenderer here, GlRenderer in engine/backends) only carries the plan out.
// Failures return an invalid handle or false and leave a message in lastError().

#include "engine/render/CameraView.h"
#include "engine/render/FrameContent.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ResourceRegistry.h"
#include "engine/render/ViewPlanner.h"

#include <memory>
#include <string>

namespace dr {

// A view's rectangle in pixels of its output, origin lower left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Renderer {
public:
  virtual ~Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  virtual const char* backendName() const = 0;

  // Copies the mesh. An empty or malformed mesh is refused.
  MeshId addMesh(const Mesh& mesh);
  bool removeMesh(MeshId id);
  // Items using `mesh` farther than `distance` from the camera are drawn with
  // `lowDetail` instead (a coarser build of the same shape). An invalid `lowDetail`
  // switches this off. False if `mesh` is unknown or `lowDetail` is unknown or itself.
  bool setLowDetailMesh(MeshId mesh, MeshId lowDetail, float distance);
  // Off: every item is drawn with its own mesh, however far (on by default).
  void setLowDetailEnabled(bool on) { planner_.setLowDetail(on); }
  bool lowDetailEnabled() const { return planner_.lowDetail(); }
  // Off: opaque surroundings (the ground under the camera) are ordered by their centres like
  // everything else, rather than after it (on by default; see ViewPlanner).
  void setSurroundingsLast(bool on) { planner_.setSurroundingsLast(on); }
  // Copies the pixels (RGBA8); textures repeat and are mip-mapped.
  TextureId addTexture(const Image& image);
  bool updateTexture(TextureId id, const Image& image);
  bool removeTexture(TextureId id);
  MaterialId addMaterial(const Material& material);
  bool updateMaterial(MaterialId id, const Material& material);
  bool removeMaterial(MaterialId id);
  const Material* material(MaterialId id) const { return resources_.materials.find(id); }

  // An offscreen picture of width x height pixels (1..4096) that views can draw into.
  RenderTargetId addRenderTarget(int width, int height);
  bool removeRenderTarget(RenderTargetId id);
  // The target's colour as a texture, for materials or a UI image. Row 0 is the bottom.
  TextureId renderTargetTexture(RenderTargetId id) const;

  // Shared so the caller can keep tuning the effect; the renderer holds it until removed.
  PostEffectId addPostEffect(std::shared_ptr<PostEffect> effect);
  bool removePostEffect(PostEffectId id);

  // Starts a frame on a screen of the given size in pixels; resets stats().
  void beginFrame(int screenWidth, int screenHeight);
  // Draws what `view` sees of `content` into the view's target and rectangle.
  void drawView(const CameraView& view, const FrameContent& content);
  // Runs the enabled post effects over the screen, then lays `tint` (RGBA, alpha is
  // its strength; 0 skips it) over everything.
  void endFrame(Vec4 tint = Vec4(0.0f));

  const RenderStats& stats() const { return stats_; }
  const ResourceRegistry& resources() const { return resources_; }
  // The plan of the most recent drawView, for diagnostics and tests.
  const ViewPlan& lastPlan() const { return plan_; }
  const std::string& lastError() const { return error_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // The screen's pixels after endFrame, top row first. False if the backend has none.
  virtual bool readPixels(Image& out) = 0;
  // True when a motion-vector `view` (into a render target) is drawn against the depth of this
  // frame's screen picture, so still items only cost time and may be left out of its content.
  virtual bool velocitiesOverPictureDepth(const CameraView& view) const {
    (void)view;
    return false;
  }
  // The size in pixels screen views are drawn at this frame: the screen's, or less where the
  // backend draws smaller and stretches the picture.
  virtual void screenPictureSize(int& width, int& height) const {
    width = screenWidth_;
    height = screenHeight_;
  }

protected:
  Renderer() = default;
  // Registers the shadow and effect shapes; backends call it once they can upload.
  bool registerBuiltins();
  void fail(std::string message) { error_ = std::move(message); }

  struct ActiveEffect {
    PostEffectId id;
    PostEffect* effect;
  };

  // Backend hooks; a `false` return aborts the registration (set a message with fail()).
  virtual bool uploadMesh(MeshId id, const Mesh& mesh) = 0;
  virtual void releaseMesh(MeshId id) = 0;
  virtual bool uploadTexture(TextureId id, const Image& image) = 0;
  virtual void releaseTexture(TextureId id) = 0;
  virtual bool createRenderTarget(RenderTargetId id, TextureId colour, int width, int height) = 0;
  virtual void releaseRenderTarget(RenderTargetId id, TextureId colour) = 0;
  virtual bool preparePostEffect(PostEffectId id, const PostEffect& effect) = 0;
  virtual void releasePostEffect(PostEffectId id) = 0;
  virtual void startFrame(int width, int height, bool effectsActive) = 0;
  virtual void renderView(const CameraView& view, const PixelRect& rect, const ViewPlan& plan,
                          const Lighting& lighting) = 0;
  virtual void finishFrame(const std::vector<ActiveEffect>& effects, Vec4 tint) = 0;

private:
  struct EffectSlot {
    std::shared_ptr<PostEffect> effect;
  };

  ResourceRegistry resources_;
  SlotTable<PostEffectId, EffectSlot> effects_;
  std::vector<ActiveEffect> activeEffects_; // fixed at beginFrame for the whole frame
  ViewPlanner planner_;
  ViewPlan plan_;
  RenderStats stats_;
  std::string error_;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  bool inFrame_ = false;
};

} // namespace dr
