#pragma once
// Keeps the running routines of all components and resumes each once per frame when its wait is
// over. Owned by the Engine.

#include "engine/core/Routine.h"

#include <vector>

namespace dr {

class Time;

class RoutineRunner {
public:
  explicit RoutineRunner(Time& time) : time_(time) {}
  ~RoutineRunner();

  // Runs `routine` up to its first wait and keeps it if it is not finished.
  void start(const void* owner, Routine routine);
  void stopAll(const void* owner);
  std::size_t runningCount(const void* owner) const;
  std::size_t runningCount() const;

  void resumeReady();
  void clear();

private:
  struct Entry {
    const void* owner;
    Routine routine;
    bool stopped = false;
  };
  void step(std::size_t index);
  void sweep();

  Time& time_;
  std::vector<Entry> entries_;
  int depth_ = 0;
};

} // namespace dr
