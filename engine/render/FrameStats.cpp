/*
 * Turns a stream of frame times into a rolling summary. record appends to two deques that must
 * stay parallel, entry for entry, with a running sum for each, and drops old frames from the
 * front. summary takes its percentiles from a copy, because framePercentile reorders its input.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dr {

double framePercentile(std::vector<double>& ms, double fraction) {
  if (ms.empty()) return 0.0;
  // For 120 frames at 0.99 the rank is ceil(118.8) = 119, so index 118. Raising the rank to at
  // least 1 keeps fraction 0 from wrapping the unsigned index.
  const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(ms.size()));
  const std::size_t k = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
  std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(k), ms.end());
  return ms[k];
}

void FrameStats::record(double frameMs, const RenderStats& drawn, float renderScale, double intervalMs) {
  frameMs = std::max(frameMs, 0.0);
  // An interval includes the frame's own work, so it is held to at least frameMs.
  intervalMs = intervalMs < 0.0 ? frameMs : std::max(intervalMs, frameMs);
  frames_.push_back(frameMs);
  intervals_.push_back(intervalMs);
  windowSum_ += frameMs;
  intervalSum_ += intervalMs;
  // The window is the last seconds of wall clock; the newest frame always stays.
  while (frames_.size() > 1 && intervalSum_ - intervals_.front() >= windowMs_) {
    windowSum_ -= frames_.front();
    intervalSum_ -= intervals_.front();
    frames_.pop_front();
    intervals_.pop_front();
  }
  ++totalFrames_;
  lastDrawn_ = drawn;
  lastScale_ = renderScale;
}

FrameStatsSummary FrameStats::summary() const {
  FrameStatsSummary s;
  s.frames = static_cast<int>(frames_.size());
  s.drawCalls = lastDrawn_.drawCalls;
  s.triangles = lastDrawn_.triangles;
  s.renderScale = lastScale_;
  if (frames_.empty()) return s;
  std::vector<double> ms(frames_.begin(), frames_.end());
  s.p50Ms = framePercentile(ms, 0.5);
  s.p99Ms = framePercentile(ms, 0.99);
  // Uses intervals, not frame times: 120 frames shown over 2000 ms give 60 fps even if each took 5
  // ms.
  s.fps = intervalSum_ > 0.0 ? 1000.0 * static_cast<double>(frames_.size()) / intervalSum_ : 0.0;
  return s;
}

} // namespace dr
