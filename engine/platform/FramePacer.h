#pragma once
// Runs a window's loop: the game advances in fixed steps of 1/60 s of wall time, and pictures are
// drawn as often as the frame cap allows (30, 60, 120 a second, or as fast as they come with no
// cap). At 30 a picture follows every second step, at 120 every second picture falls between two
// steps. Each frame the caller asks how many steps are due, runs them, draws and presents, then
// asks how long to wait. Steps and pictures keep one beat from the first frame, so at 60 each
// picture follows exactly one step; a frame that ran late is not caught up by rushing: at most
// kMaxSteps steps run before a picture, and the next picture keeps to the beat. Pure arithmetic
// on the time points it is given.

#include <chrono>
#include <cstdint>

namespace dr {

class FramePacer {
public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kStepsPerSecond = 60;
  // Steps run before one picture at most; older ones are dropped (the game slows down instead).
  static constexpr int kMaxSteps = 4;

  explicit FramePacer(int framesPerSecond = 60) { setCap(framesPerSecond); }
  // Pictures per second; 0 or less: no cap. The beat starts again from the next frame.
  void setCap(int framesPerSecond);
  int cap() const { return cap_; }

  // At the start of a frame: the game steps due by `now` and not yet run (0 when the picture
  // falls between two steps), at most kMaxSteps. They count as run.
  int stepsDue(Clock::time_point now);
  // After the frame's picture was presented at `now`: how long to wait before the next frame.
  Clock::duration waitAfter(Clock::time_point now);

private:
  static Clock::duration at(std::int64_t index, int perSecond);

  int cap_ = 60;
  bool started_ = false;
  Clock::time_point origin_{}; // when step 0 was due
  std::int64_t stepsRun_ = 0;
  bool beatStarted_ = false;
  Clock::time_point beatOrigin_{}; // the picture beat counts from here (a step's time)
  std::int64_t beat_ = 0;          // the last picture's beat
};

} // namespace dr
