#pragma once
// Turns a camera and the frame's content into a ViewPlan: drops what the camera cannot
// see (hidden, outside the frustum, beyond the far clip, or wholly past the fog's end
// unless unlit), groups opaque items by
// material and mesh into instanced batches, and orders blended ones back to front.
// Opaque batches go nearest first, except that surroundings (an item larger than its distance
// ahead, like the ground the camera stands over) go after everything else: they lie behind
// what stands on them.
// Pure CPU work; keeps its scratch storage between calls to avoid reallocating.

#include "engine/render/CameraView.h"
#include "engine/render/FrameContent.h"
#include "engine/render/ResourceRegistry.h"
#include "engine/render/ViewPlan.h"

namespace dr {

class ViewPlanner {
public:
  // `aspect` is the view's width / height in pixels. `out` is overwritten.
  void plan(const CameraView& view, float aspect, const FrameContent& content,
            const ResourceRegistry& resources, ViewPlan& out);
  // Whether far items take their mesh's low-detail build (on by default).
  void setLowDetail(bool on) { lowDetail_ = on; }
  bool lowDetail() const { return lowDetail_; }
  // Whether surroundings go after the rest (on by default); off, they go by their centres.
  void setSurroundingsLast(bool on) { surroundingsLast_ = on; }
  bool surroundingsLast() const { return surroundingsLast_; }

private:
  struct Pending {
    std::uint64_t key;   // material << 32 | mesh
    float depth;         // along the view direction
    std::uint32_t index; // into scratch_
    float order;         // where its batch goes among the opaque ones: depth, surroundings last
  };
  bool lowDetail_ = true;
  bool surroundingsLast_ = true;
  std::vector<InstanceData> scratch_;
  std::vector<Pending> opaque_;
  std::vector<Pending> shadows_;
  std::vector<Pending> blended_;
  std::vector<float> nearestDepth_; // per emitted instance: its order
  std::vector<std::uint32_t> order_;
  std::vector<DrawBatch> sortedBatches_;
};

} // namespace dr
