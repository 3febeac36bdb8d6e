/*
 * Keeps named callbacks in an unsorted list and runs those whose game time has come. Cancelling
 * just flags an entry; the queries skip flagged entries and runDue() sweeps them at its end. List
 * positions therefore stay put while a callback schedules or cancels others.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace dr {

void DelayedCalls::schedule(const void* owner, std::string name, float delay, float interval,
                            std::function<void()> fn) {
  if (delay < 0.0f) delay = 0.0f;
  calls_.push_back({owner, std::move(name), time_.gameTime() + delay, interval > 0.0f ? interval : 0.0,
                    nextOrder_++, std::move(fn)});
}

void DelayedCalls::cancel(const void* owner, const std::string& name) {
  for (Call& c : calls_)
    if (c.owner == owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::cancelAll(const void* owner) {
  for (Call& c : calls_)
    if (c.owner == owner) c.cancelled = true;
}

bool DelayedCalls::isPending(const void* owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

std::size_t DelayedCalls::pendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

void DelayedCalls::runDue() {
  const double now = time_.gameTime() + Time::kEpsilon;
  for (;;) {
    // Pick the earliest due call each time: a call may schedule or cancel others.
    std::size_t best = calls_.size();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      const Call& c = calls_[i];
      if (c.cancelled || c.due > now) continue;
      if (best == calls_.size() || c.due < calls_[best].due ||
          (c.due == calls_[best].due && c.order < calls_[best].order))
        best = i;
    }
    if (best == calls_.size()) break;
    // The callback is held in a local because it may call schedule(), which can reallocate the
    // list and move the entry it came from.
    std::function<void()> fn;
    if (calls_[best].interval > 0.0) {
      // Counting on from the old due time avoids drift: with interval 0.5, first due at 0.5 and
      // the clock at 2.0, it runs four times here.
      calls_[best].due += calls_[best].interval;
      fn = calls_[best].fn;
    } else {
      // Flagged before it runs, so isPending() is already false inside the callback unless the
      // name is scheduled again.
      calls_[best].cancelled = true;
      fn = std::move(calls_[best].fn);
    }
    fn();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }),
               calls_.end());
}

} // namespace dr
