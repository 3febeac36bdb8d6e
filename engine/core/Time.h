#pragma once
// The engine's clock. Frames run at a fixed 60 per second of real time; game time advances by the
// frame time scaled by `scale()`. Physics steps are taken from an accumulator in game time at the
// current fixed step, so a scale of 0 stops them while frames keep running.
// All times in seconds. Sums are kept in double so that long runs stay exact enough to compare.

#include <cstdint>

namespace dr {

class Time {
public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // Game-time comparisons allow this much rounding slack.
  static constexpr double kEpsilon = 1e-9;

  // Scaled time of the current frame; inside a physics step, the fixed step.
  float delta() const { return inPhysicsStep_ ? fixedStep_ : static_cast<float>(frameDelta_); }
  float unscaledDelta() const { return static_cast<float>(kFrameSeconds); }
  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  float scale() const { return scale_; }
  void setScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }

  float fixedStep() const { return fixedStep_; }
  // Takes effect from the next physics step; values <= 0 are refused.
  void setFixedStep(float seconds) {
    if (seconds > 0.0f) fixedStep_ = seconds;
  }
  bool inPhysicsStep() const { return inPhysicsStep_; }

  // Engine use: starts a frame and returns nothing; then `takePhysicsStep` until it says no.
  void beginFrame();
  bool takePhysicsStep();
  void endPhysicsSteps() { inPhysicsStep_ = false; }
  double accumulator() const { return accumulator_; }

  // Back to application start (tests).
  void reset() { *this = Time{}; }

private:
  float scale_ = 1.0f;
  float fixedStep_ = 0.02f;
  double frameDelta_ = 0.0;
  double gameTime_ = 0.0;
  double realTime_ = 0.0;
  double accumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  bool inPhysicsStep_ = false;
};

} // namespace dr
