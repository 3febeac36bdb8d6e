#include "engine/render/RenderScaleController.h"

#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace dr {
namespace {

// Frames looked at before deciding: enough for a 90th percentile that one slow frame (a
// scene load, a page fault) does not move.
constexpr std::size_t kSampleFrames = 20;
// Frames aim at this share of the target, leaving room for the slow ones.
constexpr double kAim = 0.8;
// A rise needs nine in ten of this many frames well under the aim (two seconds at 60): one
// hiccup on a busy machine must not keep the picture blurred.
constexpr int kCalmFramesToRise = 120;
// Paced by the refresh, a frame is late when it takes this share of the refresh or more, and
// frames within this of a whole number of refreshes show that swaps wait for it.
constexpr double kMissedRefresh = 1.2;
constexpr double kOnRefresh = 0.06;

float snap(float scale) {
  const float s = std::round(scale / RenderScaleController::kStep) * RenderScaleController::kStep;
  return std::clamp(s, RenderScaleController::kMinScale, RenderScaleController::kMaxScale);
}

} // namespace

void RenderScaleController::restart() {
  recent_.clear();
  framesAtScale_ = roomyFrames_ = 0;
}

void RenderScaleController::setAuto(double targetMs) {
  auto_ = true;
  targetMs_ = std::max(targetMs, 1.0);
  restart();
}

void RenderScaleController::setFixed(float scale) {
  auto_ = false;
  scale_ = snap(scale);
  restart();
}

float RenderScaleController::update(double frameMs) {
  if (!auto_) return scale_;
  const double aim = refreshPaced_ ? refreshMs_ * kMissedRefresh : targetMs_ * kAim;
  // Room to spare: even at the next step up (pixels grow with the square) the frame would fit.
  // Paced by the refresh the room cannot be seen: frames that are on time will do.
  const double grown = (scale_ + kStep) / scale_;
  const bool roomy = refreshPaced_ ? frameMs < aim : frameMs * grown * grown < aim;
  ++framesAtScale_;
  roomyFrames_ += roomy ? 1 : 0;
  recent_.push_back(frameMs);
  if (recent_.size() < kSampleFrames) return scale_;

  std::vector<double> sample = recent_;
  const double slow = framePercentile(sample, 0.9);
  int onRefresh = 0;
  for (double ms : recent_) {
    const double refreshes = refreshMs_ > 0.0 ? ms / refreshMs_ : 0.0;
    onRefresh += refreshes > 0.5 && std::abs(refreshes - std::round(refreshes)) < kOnRefresh;
  }
  refreshPaced_ = onRefresh * 5 >= static_cast<int>(recent_.size()) * 4;
  recent_.clear();
  const double late = refreshPaced_ ? refreshMs_ * kMissedRefresh : targetMs_ * kAim;
  if (slow > late && scale_ > kMinScale) {
    // Most of a frame's time goes with its pixels, and pixels go with the square of the scale;
    // aim a little under so one correction usually settles it.
    const double goal = refreshPaced_ ? refreshMs_ * (1.0 - kOnRefresh) : late;
    const float wanted = scale_ * static_cast<float>(std::sqrt(goal / slow)) - kStep * 0.5f;
    scale_ = snap(std::min(wanted, scale_ - kStep));
    framesAtScale_ = roomyFrames_ = 0;
  } else if (framesAtScale_ >= kCalmFramesToRise) {
    if (roomyFrames_ * 10 >= framesAtScale_ * 9 && scale_ < kMaxScale) scale_ = snap(scale_ + kStep);
    framesAtScale_ = roomyFrames_ = 0;
  }
  return scale_;
}

} // namespace dr
