#pragma once
// Frame times of the last few seconds and what the last frame drew: the figures behind the F3
// overlay, the state dump and the benchmark. Times are in milliseconds of wall clock, measured
// by the caller (the window: from one buffer swap to the next, without the frame cap's wait).

#include "engine/render/RenderStats.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace dr {

struct FrameStatsSummary {
  int frames = 0;     // frames in the window
  double p50Ms = 0.0; // median frame time
  double p99Ms = 0.0; // 99th percentile (nearest rank)
  double fps = 0.0;   // frames / the time they took
  int drawCalls = 0;  // of the last frame
  std::int64_t triangles = 0;
  float renderScale = 1.0f; // of the last frame, 0.5..1 of the screen's size each way
};

class FrameStats {
public:
  // Keeps the frames of the last `windowSeconds` (at least one frame).
  explicit FrameStats(double windowSeconds = 2.0) : windowMs_(windowSeconds * 1000.0) {}

  // `intervalMs` is the time since the previous frame was shown, waits for a frame cap included
  // (the frame time itself leaves those out); negative: the same as `frameMs`.
  void record(double frameMs, const RenderStats& drawn, float renderScale, double intervalMs = -1.0);
  FrameStatsSummary summary() const;
  std::int64_t totalFrames() const { return totalFrames_; }
  double lastMs() const { return frames_.empty() ? 0.0 : frames_.back(); }

private:
  double windowMs_;
  std::deque<double> frames_;
  std::deque<double> intervals_;
  double windowSum_ = 0.0;
  double intervalSum_ = 0.0;
  std::int64_t totalFrames_ = 0;
  RenderStats lastDrawn_;
  float lastScale_ = 1.0f;
};

// The `fraction` (0..1) percentile of `ms` by nearest rank; `ms` is reordered. 0 when empty.
double framePercentile(std::vector<double>& ms, double fraction);

} // namespace dr
