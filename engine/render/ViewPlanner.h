#pragma once
// Turns a camera and the frame's content into a ViewPlan: drops what the camera cannot
// see (hidden, outside the frustum, beyond the far clip, or wholly past the fog's end
// unless unlit), groups opaque items by
// material and mesh into instanced batches, and orders blended ones back to front.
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

private:
  struct Pending {
    std::uint64_t key;   // material << 32 | mesh
    float depth;         // along the view direction
    std::uint32_t index; // into scratch_
  };
  std::vector<InstanceData> scratch_;
  std::vector<Pending> opaque_;
  std::vector<Pending> shadows_;
  std::vector<Pending> blended_;
  std::vector<float> nearestDepth_; // per emitted instance
  std::vector<std::uint32_t> order_;
  std::vector<DrawBatch> sortedBatches_;
};

} // namespace dr
