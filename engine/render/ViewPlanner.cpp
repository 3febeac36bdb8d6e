/*
 * Plans a view in three stages. Items, shadows and effects are first tested; each survivor puts
 * its instance data in scratch_ and a small Pending record in the opaque, shadow or blended list.
 * The opaque and blended lists are then sorted, which moves the records only, since index still
 * finds the data. Finally emit copies the instances out in list order and opens a new batch when
 * the pass, mesh or material changes. The working lists are members, so one planner must not run
 * two plans at the same time.
 */
#include "engine/render/ViewPlanner.h"

#include "engine/render/Frustum.h"

#include <algorithm>
#include <cmath>

namespace dr {
namespace {

// The material sits in the high half, so sorting by key groups by material first: material 2 with
// mesh 5 gives 0x200000005. emit takes the key apart again.
std::uint64_t batchKey(MaterialId material, MeshId mesh) {
  return (static_cast<std::uint64_t>(material.value) << 32) | mesh.value;
}

// Compares squared column lengths and takes one root at the end. For a rotation with scale (1, 2,
// 3) it returns 3, so a bounding sphere grown by it still covers the mesh.
float maxAxisScale(const Mat4& m) {
  const float sx = glm::dot(Vec3(m[0]), Vec3(m[0]));
  const float sy = glm::dot(Vec3(m[1]), Vec3(m[1]));
  const float sz = glm::dot(Vec3(m[2]), Vec3(m[2]));
  return std::sqrt(std::max({sx, sy, sz}));
}

} // namespace

void ViewPlanner::plan(const CameraView& view, float aspect, const FrameContent& content,
                       const ResourceRegistry& resources, ViewPlan& out) {
  out.instances.clear();
  out.batches.clear();
  out.stats = {};
  out.stats.views = 1;
  out.view = view.viewMatrix();
  out.projection = view.projectionMatrix(aspect);
  out.viewProjection = out.projection * out.view;
  out.cameraPosition = view.position;
  const Vec3 forward = view.forward();
  const float farClip = view.safeFar();
  const Frustum frustum = Frustum::fromViewProjection(out.viewProjection);

  scratch_.clear();
  opaque_.clear();
  shadows_.clear();
  blended_.clear();
  RenderStats& st = out.stats;

  // Fog is by depth along the view; an item wholly past its end is drawn in flat fog
  // colour (or not at all, for additive ones), so it need not be drawn.
  const Lighting& light = content.lighting;
  // A fog whose end does not lie past its start culls nothing.
  const bool fogCulls = light.fog && light.fogEnd > light.fogStart;
  // The sphere's nearest depth must be past the end. With fogEnd 100, a centre 110 ahead is lost
  // at radius 5 (105) but kept at radius 20 (90).
  auto lostInFog = [&](const Material& mat, Vec3 centre, float radius) {
    return fogCulls && mat.shading != Shading::Unlit &&
           glm::dot(centre - view.position, forward) - radius > light.fogEnd;
  };
  // The far test uses straight-line distance, not depth, so it cuts along a sphere around the
  // camera.
  auto visible = [&](Vec3 centre, float radius) {
    if (glm::length(centre - view.position) - radius > farClip) return false;
    return frustum.intersectsSphere(centre, radius);
  };
  // Unknown ids fall back to a default material and the default id, so such items still share
  // batches. The fallback is static because a reference to it is returned.
  auto materialOf = [&](MaterialId id, MaterialId& normalised) -> const Material& {
    static const Material plain;
    if (const Material* m = resources.materials.find(id)) {
      normalised = id;
      return *m;
    }
    normalised = MaterialId{};
    return plain;
  };
  auto queue = [&](const Material& mat, MaterialId matId, MeshId mesh, Vec3 centre, float radius,
                   const Mat4& model, Vec4 tint) {
    const auto index = static_cast<std::uint32_t>(scratch_.size());
    scratch_.push_back({model, mat.colour * tint});
    const float depth = glm::dot(centre - view.position, forward);
    constexpr float kSurroundings = 1e9f;
    // A sphere reaching back past the camera's plane counts as surroundings: radius 50 at depth 10
    // gets an order of about 1e9, behind ordinary depths. Only opaque batches use order; sorting
    // items uses depth.
    const float order = surroundingsLast_ && radius > depth ? kSurroundings + depth : depth;
    const Pending p{batchKey(matId, mesh), depth, index, order};
    (mat.blend == Blend::Opaque ? opaque_ : blended_).push_back(p);
    ++st.itemsDrawn;
  };
  const bool velocities = view.motionVectors;

  // Each submitted entry ends in exactly one of drawn, culled or rejected, so a new early exit
  // must count itself too.
  st.itemsSubmitted =
      static_cast<int>(content.items.size() + content.shadows.size() + content.effects.size());

  for (const DrawItem& item : content.items) {
    const MeshRecord* mesh = resources.meshes.find(item.mesh);
    if (!mesh) {
      ++st.itemsRejected;
      continue;
    }
    const Vec3 centre = Vec3(item.world * Vec4(mesh->bounds.centre, 1.0f));
    const float radius = mesh->bounds.radius * maxAxisScale(item.world);
    if (!item.visible || !visible(centre, radius)) {
      ++st.itemsCulled;
      continue;
    }
    MaterialId matId;
    const Material& mat = materialOf(item.material, matId);
    // A motion vector view takes opaque surfaces only.
    if (lostInFog(mat, centre, radius) || (velocities && mat.blend != Blend::Opaque)) {
      ++st.itemsCulled;
      continue;
    }
    MeshId drawn = item.mesh;
    // The low-detail mesh must exist, otherwise the full one is drawn. Culling has already used
    // the full mesh's bounds, and the swap puts near and far copies in separate batches.
    if (lowDetail_ && mesh->lowDetail && glm::length(centre - view.position) > mesh->lowDetailDistance &&
        resources.meshes.find(mesh->lowDetail)) {
      drawn = mesh->lowDetail;
    }
    queue(mat, matId, drawn, centre, radius, item.world, item.tint);
  }

  // Null here makes the loop below count every shadow as culled.
  const Material* shadowMat = velocities ? nullptr : resources.materials.find(resources.shadowMaterial);
  for (const BlobShadow& s : content.shadows) {
    const float radius = std::fabs(s.radius);
    // Fog is tested directly rather than through lostInFog, which would exempt an unlit shadow
    // material.
    if (!shadowMat || radius <= 0.0f || s.darkness <= 0.0f || !visible(s.position, radius) ||
        (fogCulls && glm::dot(s.position - view.position, forward) - radius > light.fogEnd)) {
      ++st.itemsCulled;
      continue;
    }
    // Lifted a little so it never fights with the ground it lies on.
    const Mat4 model = glm::scale(glm::translate(Mat4(1.0f), s.position + Vec3(0.0f, 0.02f, 0.0f)),
                                  Vec3(radius * 2.0f, 1.0f, radius * 2.0f));
    const auto index = static_cast<std::uint32_t>(scratch_.size());
    scratch_.push_back({model, shadowMat->colour * Vec4(1.0f, 1.0f, 1.0f, std::min(s.darkness, 1.0f))});
    // Shadows are not sorted: they share one key, so they form a single batch in submission order.
    shadows_.push_back({batchKey(resources.shadowMaterial, resources.shadowMesh), 0.0f, index, 0.0f});
    ++st.itemsDrawn;
  }

  const Mat4 facing = glm::mat4_cast(glm::normalize(view.rotation));
  for (const EffectQuad& e : content.effects) {
    // Half the diagonal covers the quad at any spin: size 3 by 4 gives 2.5.
    const float radius = 0.5f * glm::length(e.size);
    if (velocities || radius <= 0.0f || !visible(e.position, radius)) {
      ++st.itemsCulled;
      continue;
    }
    // Applied right to left: size the quad, spin it, turn it with the camera, then move it into
    // place.
    const Mat4 model = glm::translate(Mat4(1.0f), e.position) * facing *
                       glm::rotate(Mat4(1.0f), glm::radians(e.rotationDegrees), kForward) *
                       glm::scale(Mat4(1.0f), Vec3(e.size, 1.0f));
    MaterialId matId;
    const Material& mat = materialOf(e.material, matId);
    if (lostInFog(mat, e.position, radius)) {
      ++st.itemsCulled;
      continue;
    }
    queue(mat, matId, resources.effectQuadMesh, e.position, radius, model, e.tint);
  }

  // Opaque: batch by material and mesh, nearest first inside a batch, so the depth test
  // rejects hidden pixels before they are shaded.
  std::sort(opaque_.begin(), opaque_.end(), [](const Pending& a, const Pending& b) {
    if (a.key != b.key) return a.key < b.key;
    // The index breaks ties, because std::sort may otherwise swap equal items between frames and
    // make them flicker.
    return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
  });
  std::sort(blended_.begin(), blended_.end(), [](const Pending& a, const Pending& b) {
    // Depth alone decides here, so only neighbours can share a batch: materials in the order A, A,
    // B, A make three batches.
    return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
  });

  out.instances.reserve(scratch_.size());
  nearestDepth_.clear();
  auto emit = [&](const std::vector<Pending>& list, DrawPass pass) {
    for (const Pending& p : list) {
      const MeshId mesh{static_cast<std::uint32_t>(p.key & 0xffffffffu)};
      const MaterialId material{static_cast<std::uint32_t>(p.key >> 32)};
      if (out.batches.empty() || out.batches.back().pass != pass ||
          out.batches.back().mesh.value != mesh.value ||
          out.batches.back().material.value != material.value) {
        out.batches.push_back({mesh, material, pass, static_cast<std::uint32_t>(out.instances.size()), 0});
      }
      out.instances.push_back(scratch_[p.index]);
      // Kept parallel to out.instances, so a batch's firstInstance indexes both.
      nearestDepth_.push_back(p.order);
      ++out.batches.back().instanceCount;
    }
  };
  emit(opaque_, DrawPass::Opaque);
  // Batches whose nearest item is nearest go first; a ground plane centred far away, or one
  // under the camera (surroundings), then comes after the things standing on it.
  order_.resize(out.batches.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<std::uint32_t>(i);
  std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
    // First orders 8, 3 and 1e9 put the batches in the order 1, 0, 2. Instances stay where they
    // are, so firstInstance remains valid.
    return nearestDepth_[out.batches[a].firstInstance] < nearestDepth_[out.batches[b].firstInstance];
  });
  sortedBatches_.clear();
  for (std::uint32_t i : order_) sortedBatches_.push_back(out.batches[i]);
  // Must happen before shadows and blended items are emitted, or they would be sorted in among the
  // opaque batches.
  out.batches.swap(sortedBatches_);
  emit(shadows_, DrawPass::Shadow);
  emit(blended_, DrawPass::Blended);

  st.drawCalls = static_cast<int>(out.batches.size());
  // A batch whose mesh is not found adds no triangles, though it counts as a draw call.
  for (const DrawBatch& b : out.batches)
    if (const MeshRecord* m = resources.meshes.find(b.mesh))
      st.triangles += std::int64_t(m->indexCount / 3) * b.instanceCount;
}

} // namespace dr
