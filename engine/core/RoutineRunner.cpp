/*
 * Runs routines as entries in start order, each tied to an owner pointer that is only compared
 * here. depth_ counts the steps and passes in progress. While it is above 0, stopAll() only marks
 * entries, so indexes hold and no running coroutine is destroyed; sweep() removes stopped and
 * finished ones once it is back to 0.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

namespace dr {

RoutineRunner::~RoutineRunner() { entries_.clear(); }

void RoutineRunner::start(const void* owner, Routine routine) {
  if (!routine.valid()) return;
  routine.handle().promise().time = &time_;
  entries_.push_back({owner, std::move(routine)});
  step(entries_.size() - 1);
}

void RoutineRunner::step(std::size_t index) {
  ++depth_;
  // The routine may start others and so reallocate entries_, hence the promise is looked up by
  // index afterwards.
  entries_[index].routine.resume();
  // A routine that waits for a child starts it now; the child runs as its own entry.
  auto& promise = entries_[index].routine.handle().promise();
  if (promise.pendingChild) {
    Routine child = std::move(*promise.pendingChild);
    promise.pendingChild.reset();
    const void* owner = entries_[index].owner;
    start(owner, std::move(child));
  }
  --depth_;
}

void RoutineRunner::stopAll(const void* owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) e.stopped = true;
  if (depth_ == 0) sweep();
}

std::size_t RoutineRunner::runningCount(const void* owner) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == owner && !e.stopped && !e.routine.done();
  }));
}

std::size_t RoutineRunner::runningCount() const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped && !e.routine.done(); }));
}

void RoutineRunner::resumeReady() {
  ++depth_;
  // Routines started during this pass wait for the next one.
  const std::size_t count = entries_.size();
  // A child's entry comes after its parent's, so a parent whose child ends in this pass goes on in
  // the next.
  for (std::size_t i = 0; i < count; ++i)
    if (!entries_[i].stopped && entries_[i].routine.ready()) step(i);
  --depth_;
  sweep();
}

void RoutineRunner::sweep() {
  if (depth_ != 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.stopped || e.routine.done(); }),
                 entries_.end());
}

void RoutineRunner::clear() {
  for (Entry& e : entries_) e.stopped = true;
  sweep();
}

} // namespace dr
