/*
 * Keeps the registry of meshes, textures, materials, targets and effects in step with the backend,
 * and turns each view into a pixel rectangle and a plan for the backend to draw. What needs an
 * upload is registered first, since the backend hook takes the handle, and is taken out again if
 * the hook refuses. Within a frame, beginFrame fixes the effect list and clears the statistics,
 * drawView adds each view's share, and endFrame adds the effects and tint; inFrame_ ties the three
 * together.
 */
#include "engine/render/Renderer.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/TextureMaker.h"

#include <algorithm>
#include <cmath>

namespace dr {
namespace {

// Limits textures and render targets alike. The failure messages below spell the number out, so
// they must change with it.
constexpr int kMaxTextureSize = 4096;

// The byte count must match exactly: a 2 x 2 image needs 16. The sides are tested first, so a
// negative one never reaches the cast to size_t.
bool imageIsUsable(const Image& image) {
  return image.width > 0 && image.height > 0 && image.width <= kMaxTextureSize &&
         image.height <= kMaxTextureSize &&
         image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

} // namespace

// The texture must be registered before the material, because addMaterial stores a copy and would
// miss a handle filled in later. The result is false if any of the three uploads failed; the
// material has no upload that could.
bool Renderer::registerBuiltins() {
  Material shadow;
  shadow.colour = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  shadow.shading = Shading::Unlit;
  shadow.blend = Blend::Transparent;
  resources_.effectQuadMesh = addMesh(MeshBuilder::quad());
  resources_.shadowMesh = addMesh(MeshBuilder::plane(1.0f, 1.0f));
  resources_.shadowTexture = addTexture(TextureMaker::softDisc(64));
  shadow.texture = resources_.shadowTexture;
  resources_.shadowMaterial = addMaterial(shadow);
  return resources_.effectQuadMesh && resources_.shadowMesh && resources_.shadowTexture;
}

MeshId Renderer::addMesh(const Mesh& mesh) {
  if (mesh.vertices.empty() || mesh.indices.empty() || !mesh.isWellFormed()) {
    fail("addMesh: mesh is empty or has out-of-range indices");
    return {};
  }
  Mesh copy; // bounds are recomputed so culling never trusts stale ones
  copy.vertices = mesh.vertices;
  copy.computeBounds();
  // The index count comes from the input, as the copy has no indices yet. The empty handle and the
  // 0 mean no low detail mesh.
  const MeshId id = resources_.meshes.add(
      {copy.bounds, static_cast<std::uint32_t>(mesh.indices.size()), {}, 0.0f, copy.box});
  copy.indices = mesh.indices;
  // A refused upload still uses up its handle: if mesh 3 fails, the next one is 4.
  if (!uploadMesh(id, copy)) {
    resources_.meshes.remove(id);
    return {};
  }
  return id;
}

bool Renderer::setLowDetailMesh(MeshId mesh, MeshId lowDetail, float distance) {
  MeshRecord* rec = resources_.meshes.find(mesh);
  // An invalid `lowDetail` skips the inner tests and is stored below, which is how the switch is
  // turned off.
  if (!rec || (lowDetail && (!resources_.meshes.find(lowDetail) || lowDetail == mesh))) {
    fail("setLowDetailMesh: unknown mesh, or a mesh as its own low detail");
    return false;
  }
  rec->lowDetail = lowDetail;
  rec->lowDetailDistance = std::max(distance, 0.0f);
  return true;
}

bool Renderer::removeMesh(MeshId id) {
  // The registry goes first, so an unknown or already removed handle returns before the backend is
  // asked to release anything.
  if (!resources_.meshes.remove(id)) return false;
  releaseMesh(id);
  return true;
}

TextureId Renderer::addTexture(const Image& image) {
  if (!imageIsUsable(image)) {
    fail("addTexture: image must be 1..4096 pixels each way with 4 bytes per pixel");
    return {};
  }
  // The empty owner marks an ordinary texture, which updateTexture and removeTexture may touch.
  const TextureId id = resources_.textures.add({image.width, image.height, {}});
  if (!uploadTexture(id, image)) {
    resources_.textures.remove(id);
    return {};
  }
  return id;
}

bool Renderer::updateTexture(TextureId id, const Image& image) {
  TextureRecord* rec = resources_.textures.find(id);
  if (!rec || rec->owner) {
    fail("updateTexture: unknown texture, or one owned by a render target");
    return false;
  }
  if (!imageIsUsable(image)) {
    fail("updateTexture: image must be 1..4096 pixels each way with 4 bytes per pixel");
    return false;
  }
  // The new size is recorded only after the upload succeeded, so a failed update leaves the old
  // size in place.
  if (!uploadTexture(id, image)) return false;
  rec->width = image.width;
  rec->height = image.height;
  return true;
}

bool Renderer::removeTexture(TextureId id) {
  const TextureRecord* rec = resources_.textures.find(id);
  if (!rec || rec->owner) return false; // a target's texture goes with its target
  resources_.textures.remove(id);
  releaseTexture(id);
  return true;
}

MaterialId Renderer::addMaterial(const Material& material) { return resources_.materials.add(material); }

bool Renderer::updateMaterial(MaterialId id, const Material& material) {
  Material* m = resources_.materials.find(id);
  if (!m) return false;
  *m = material;
  return true;
}

bool Renderer::removeMaterial(MaterialId id) {
  // Blob shadows depend on this built-in material for as long as the renderer lives.
  if (id == resources_.shadowMaterial) return false;
  return resources_.materials.remove(id);
}

RenderTargetId Renderer::addRenderTarget(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxTextureSize || height > kMaxTextureSize) {
    fail("addRenderTarget: size must be 1..4096 pixels each way");
    return {};
  }
  // Target and colour texture name each other, so the target goes in without a colour and gets it
  // once the texture has a handle.
  const RenderTargetId id = resources_.targets.add({width, height, {}});
  const TextureId colour = resources_.textures.add({width, height, id});
  resources_.targets.find(id)->colour = colour;
  if (!createRenderTarget(id, colour, width, height)) {
    resources_.textures.remove(colour);
    resources_.targets.remove(id);
    return {};
  }
  return id;
}

bool Renderer::removeRenderTarget(RenderTargetId id) {
  const RenderTargetRecord* rec = resources_.targets.find(id);
  if (!rec) return false;
  // Copied out because `rec` points into the slot that is emptied below.
  const TextureId colour = rec->colour;
  releaseRenderTarget(id, colour);
  resources_.textures.remove(colour);
  resources_.targets.remove(id);
  return true;
}

TextureId Renderer::renderTargetTexture(RenderTargetId id) const {
  const RenderTargetRecord* rec = resources_.targets.find(id);
  return rec ? rec->colour : TextureId{};
}

PostEffectId Renderer::addPostEffect(std::shared_ptr<PostEffect> effect) {
  if (!effect) {
    fail("addPostEffect: no effect given");
    return {};
  }
  const PostEffectId id = effects_.add({effect});
  if (!preparePostEffect(id, *effect)) {
    effects_.remove(id);
    return {};
  }
  return id;
}

bool Renderer::removePostEffect(PostEffectId id) {
  if (!effects_.remove(id)) return false;
  releasePostEffect(id);
  return true;
}

void Renderer::beginFrame(int width, int height) {
  screenWidth_ = std::max(width, 1);
  screenHeight_ = std::max(height, 1);
  stats_ = {};
  activeEffects_.clear();
  // Slots are visited in rising handle order, so effects run in the order they were added.
  effects_.forEach([&](PostEffectId id, const EffectSlot& slot) {
    if (slot.effect->enabled()) activeEffects_.push_back({id, slot.effect.get()});
  });
  inFrame_ = true;
  startFrame(screenWidth_, screenHeight_, !activeEffects_.empty());
}

void Renderer::drawView(const CameraView& view, const FrameContent& content) {
  // A view drawn outside a frame opens one at the last known size, which also resets the
  // statistics; endFrame is still needed to finish it.
  if (!inFrame_) beginFrame(screenWidth_, screenHeight_);
  int outW = screenWidth_, outH = screenHeight_;
  if (view.target) {
    const RenderTargetRecord* rec = resources_.targets.find(view.target);
    if (!rec) {
      fail("drawView: unknown render target");
      return;
    }
    outW = rec->width;
    outH = rec->height;
  }
  const ViewportRect& v = view.viewport;
  // Edges are rounded, not widths, so neighbouring views meet without a gap or overlap. Two halves
  // of a 101 pixel screen both round 50.5 to 51 and become 0..51 and 51..101. Using x0 and y0 as
  // lower bounds keeps the sizes from going negative.
  const int x0 = std::clamp(static_cast<int>(std::lround(v.x * outW)), 0, outW);
  const int y0 = std::clamp(static_cast<int>(std::lround(v.y * outH)), 0, outH);
  const int x1 = std::clamp(static_cast<int>(std::lround((v.x + v.width) * outW)), x0, outW);
  const int y1 = std::clamp(static_cast<int>(std::lround((v.y + v.height) * outH)), y0, outH);
  const PixelRect rect{x0, y0, x1 - x0, y1 - y0};
  // An empty rectangle counts as a view but is not planned, which also keeps a zero height out of
  // the division below; lastPlan() stays that of the view before.
  if (rect.width == 0 || rect.height == 0) {
    ++stats_.views;
    return;
  }
  // The aspect ratio is that of the rectangle, not the screen: the left half of 1280 x 720 is 640
  // x 720, about 0.89.
  planner_.plan(view, static_cast<float>(rect.width) / static_cast<float>(rect.height), content, resources_,
                plan_);
  // The sky's draw call is added to a copy, so plan_.stats keeps the planner's own count.
  RenderStats viewStats = plan_.stats;
  if (view.clear == ClearMode::Sky) ++viewStats.drawCalls;
  stats_ += viewStats;
  renderView(view, rect, plan_, content.lighting);
}

void Renderer::endFrame(Vec4 tint) {
  if (!inFrame_) return;
  inFrame_ = false;
  // Each active effect counts as one draw call and a visible tint as one more: two effects and a
  // tint add 3.
  stats_.drawCalls += static_cast<int>(activeEffects_.size());
  if (tint.w > 0.0f) ++stats_.drawCalls;
  finishFrame(activeEffects_, tint);
}

} // namespace dr
