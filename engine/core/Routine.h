#pragma once
// Resumable routines: C++20 coroutines that a component starts and the engine resumes once per
// frame, after the frame callbacks, when what they wait for has come:
//
//   Routine blink() {
//     for (int i = 0; i < 5; ++i) { setVisible(false); co_await WaitGameSeconds{0.1f}; ... }
//   }
//   startRoutine(blink());
//
// A routine runs at once up to its first wait. Waits: game seconds (stop while the time scale is 0),
// real seconds, the next frame, a condition, or another routine to finish (co_await child()).
// Lifetime: see Component (stopped when the object is deactivated or destroyed, kept when only the
// component is disabled).

#include <coroutine>
#include <functional>
#include <memory>

namespace dr {

struct WaitGameSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct WaitNextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

class Time;

class Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, GameTime, RealTime, Frame, Condition, Child };

  struct promise_type {
    Time* time = nullptr;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<bool> childDone;
    std::unique_ptr<Routine> pendingChild; // started by the runner on the next pass
    std::shared_ptr<bool> done = std::make_shared<bool>(false);

    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(WaitGameSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    std::suspend_always await_transform(WaitNextFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(Routine child);
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  // A token that turns true when the routine finishes; stays readable after it is destroyed.
  std::shared_ptr<bool> doneToken() const { return handle_ ? handle_.promise().done : nullptr; }

  // Runner use: whether the current wait is over at this moment.
  bool ready() const;
  void resume() { handle_.resume(); }

private:
  Handle handle_{};
};

} // namespace dr
