#pragma once
// Runs a window's loop: the game advances in fixed steps of 1/60 s of wall time, and pictures are
// drawn as often as the frame cap allows (30, 60, 120 a second, or as fast as they come with no
// cap). At 30 a picture follows every second step, at 120 every second picture falls between two
// steps. Each frame the caller asks how many steps are due, runs them, draws and presents, then
// asks how long to wait. Steps and pictures keep one beat from the first frame, so at 60 each
// picture follows exactly one step; a frame that ran late is not caught up by rushing: at most
// kMaxSteps steps run before a picture, and the next picture keeps to the beat. Pure arithmetic
// on the time points it is given.
//
// Step n stands for the game at n/60 s from the first frame. A picture's time is the step time it
// follows with a cap of 60 or less; above 60, the beat it was woken for (a sleep that overshot
// shows no later scene than the beat's); otherwise (no cap, a frame that started late) its frame's
// start, so that pictures a 60 Hz screen holds back still show how far the clock is. The steps due
// run the game up to the first step at or after the picture's time, and the picture shows the
// scene a fraction of the way from the step before the last one run to the last: 1 when the
// picture falls on a step, so at 30 and 60 every picture shows its last step as it is; 0.5
// half-way, so at 120 every second picture is the scene half a step on.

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
  // Where the picture of the frame stepsDue() began falls between the last two steps run: 0 on the
  // one before the last, 1 on the last (also before the first frame).
  double stepFraction() const { return fraction_; }
  // After the frame's picture was presented at `now`: how long to wait before the next frame.
  Clock::duration waitAfter(Clock::time_point now);

private:
  static Clock::duration at(std::int64_t index, int perSecond);
  // The last of the times at(i, perSecond) that `elapsed` has reached.
  static std::int64_t lastReached(Clock::duration elapsed, int perSecond);

  int cap_ = 60;
  bool started_ = false;
  Clock::time_point origin_{}; // when step 0 was due
  std::int64_t stepsRun_ = 0;
  double fraction_ = 1.0;
  bool beatStarted_ = false;
  Clock::time_point beatOrigin_{}; // the picture beat counts from here (a step's time)
  std::int64_t beatStep_ = 0;      // that step
  std::int64_t beat_ = 0;          // the last picture's beat
  bool woken_ = false;             // the frame starting now waited for beat_
};

} // namespace dr
