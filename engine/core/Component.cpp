/*
 * Passes a component's requests for timed work to the engine, with the component itself as the
 * owner that later cancels or queries are matched against, and filters contact callbacks by the
 * component's state. The object and engine pointers start null and are used here unchecked, so
 * these methods cannot be called from a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace dr {

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool on) { engine_->setComponentEnabled(*this, on); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy() && !object_->destroyed();
}

void Component::callAfter(std::string name, float seconds, std::function<void()> fn) {
  // The zero interval is all that sets this request apart from callRepeating, which makes the same
  // request when given an interval of 0.
  engine_->delayedCalls().schedule(this, std::move(name), seconds, 0.0f, std::move(fn));
}

void Component::callRepeating(std::string name, float delay, float interval, std::function<void()> fn) {
  engine_->delayedCalls().schedule(this, std::move(name), delay, interval, std::move(fn));
}

void Component::cancelCall(const std::string& name) { engine_->delayedCalls().cancel(this, name); }
void Component::cancelAllCalls() { engine_->delayedCalls().cancelAll(this); }
bool Component::isCallPending(const std::string& name) const {
  return engine_->delayedCalls().isPending(this, name);
}

bool Component::startRoutine(Routine routine) {
  // Unlike isActiveAndEnabled, this does not test enabled_, so a disabled component can still
  // start routines.
  if (destroyed_ || !object_->activeInHierarchy() || object_->destroyed()) {
    engine_->log().warning("routine refused on inactive object \"" + object_->name() + "\"");
    return false;
  }
  engine_->routines().start(this, std::move(routine));
  return true;
}

void Component::stopAllRoutines() { engine_->routines().stopAll(this); }

void ContactDispatch::deliver(Component& c, Phase phase, const Contact& contact) {
  // Exit phases are dropped too: a component disabled between enter and exit gets no exit, so
  // state built up on enter must also be cleared elsewhere, such as in onDisable.
  if (!c.isActiveAndEnabled()) return;
  switch (phase) {
  case Phase::CollisionEnter:
    c.onCollisionEnter(contact);
    break;
  case Phase::CollisionStay:
    c.onCollisionStay(contact);
    break;
  case Phase::CollisionExit:
    c.onCollisionExit(contact);
    break;
  case Phase::TriggerEnter:
    c.onTriggerEnter(contact);
    break;
  case Phase::TriggerStay:
    c.onTriggerStay(contact);
    break;
  case Phase::TriggerExit:
    c.onTriggerExit(contact);
    break;
  }
}

} // namespace dr
