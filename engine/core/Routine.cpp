/*
 * Records what a coroutine waits for and decides when that wait is over. Each co_await of a wait
 * lands in an await_transform that stores it in the promise and suspends; ready() later reads it
 * back. The promise's time must be set before the first resume, which the initial suspension
 * leaves room for.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace dr {

std::suspend_always Routine::promise_type::await_transform(WaitGameSeconds w) {
  wait = WaitKind::GameTime;
  resumeAt = time->gameTime() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  wait = WaitKind::RealTime;
  resumeAt = time->realTime() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitNextFrame) {
  wait = WaitKind::Frame;
  // A wait begun in frame 10 is over from frame 11, since ready() asks for a larger count.
  resumeAt = static_cast<double>(time->frameCount());
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::Condition;
  condition = std::move(w.condition);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
  wait = WaitKind::Child;
  // Taken before the move, which empties child; a null token would make ready() report the wait as
  // over at once.
  childDone = child.doneToken();
  pendingChild = std::make_unique<Routine>(std::move(child));
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::ready() const {
  if (done()) return false;
  const promise_type& p = handle_.promise();
  switch (p.wait) {
  case WaitKind::None:
    return true;
  case WaitKind::GameTime:
    return p.time->gameTime() + Time::kEpsilon >= p.resumeAt;
  case WaitKind::RealTime:
    return p.time->realTime() + Time::kEpsilon >= p.resumeAt;
  case WaitKind::Frame:
    return static_cast<double>(p.time->frameCount()) > p.resumeAt;
  case WaitKind::Condition:
    return !p.condition || p.condition();
  case WaitKind::Child:
    return !p.childDone || *p.childDone;
  }
  return true;
}

} // namespace dr
