#pragma once
// Calls scheduled by name to run after a delay in game time, once or repeating. Each call belongs
// to an owner (a component, or nullptr for the engine's own, such as delayed destruction), so that
// it can be cancelled by name or all at once. Calls come due in the order of their due time, ties in
// the order they were scheduled. Owned by the Engine.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dr {

class Time;

class DelayedCalls {
public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  // `interval` <= 0 means once.
  void schedule(const void* owner, std::string name, float delay, float interval, std::function<void()> fn);
  void cancel(const void* owner, const std::string& name);
  void cancelAll(const void* owner);
  bool isPending(const void* owner, const std::string& name) const;
  std::size_t pendingCount() const;

  // Runs every call that is due now, including calls that come due while these run.
  void runDue();
  void clear() { calls_.clear(); }

private:
  struct Call {
    const void* owner;
    std::string name;
    double due;
    double interval;
    std::uint64_t order;
    std::function<void()> fn;
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
};

} // namespace dr
