/*
 * Turns the events fed between two beginFrame calls into state that stays readable for one frame.
 * Keys and buttons keep a held flag plus two edges. Touch events change touches_ at once or, when
 * that would hide a phase from the game, wait in deferred_ until beginFrame replays them through
 * the same calls. Steering keys and the stick give a tilt target that beginFrame eases towards,
 * unless a scripted value stands in at read time.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace dr {

namespace {

bool isOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

std::size_t indexOf(Key key) { return static_cast<std::size_t>(key); }

bool validKey(Key key) { return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCount; }

bool validButton(PadButton b) { return static_cast<int>(b) >= 0 && static_cast<int>(b) < kPadButtonCount; }

// Down and up edges of one held state.
template <class State> void press(State& k, bool down) {
  // A repeated down on a held key, or an up on a released one, matches neither branch and makes no
  // edge. Down then up in one frame leaves both edges set and held false.
  if (down && !k.held) {
    k.held = true;
    k.wentDown = true;
  } else if (!down && k.held) {
    k.held = false;
    k.wentUp = true;
  }
}

} // namespace

void Input::beginFrame(double frameSeconds) {
  for (KeyState& k : keys_) k.wentDown = k.wentUp = false;
  for (KeyState& b : buttons_) b.wentDown = b.wentUp = false;
  // Comes after the edges are cleared, so the press that closed the UI no longer counts as gone
  // down when actions read again.
  if (resumeActions_) actionsSuspended_ = resumeActions_ = false;

  // Walks backwards so an erase does not shift the indexes still to visit. Both vectors lose the
  // same index, which keeps them parallel.
  for (std::size_t i = touches_.size(); i-- > 0;) {
    if (isOver(touches_[i].phase)) {
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      frameStart_.erase(frameStart_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].delta = Vec2(0.0f);
    frameStart_[i] = touches_[i].position;
  }
  // What the last frame could not show yet (an end right after a begin, a begin right
  // after an end) happens now, in the order it arrived.
  std::vector<DeferredTouch> pending;
  // Emptied before the replay, since the replayed calls test hasDeferred and may queue again. With
  // Down and Up waiting for one id, Down shows Began now, and Up finds that Began and queues
  // itself for the next frame.
  pending.swap(deferred_);
  for (const DeferredTouch& d : pending) {
    switch (d.what) {
    case Deferred::Down:
      touchDown(d.id, d.position);
      break;
    case Deferred::Up:
      touchUp(d.id, d.position);
      break;
    case Deferred::Cancel:
      touchCancel(d.id);
      break;
    }
  }

  // A frame time that is not finite counts as 0, which gives a blend of 0; a long stall counts as
  // one second at most.
  const double dt = std::isfinite(frameSeconds) ? std::clamp(frameSeconds, 0.0, 1.0) : 0.0;
  const float target = tiltTarget();
  // The exponential makes the easing independent of frame rate: two short steps cover as much as
  // one long one. At 1/60 s the blend is about 0.19, so from 0 towards 0.25 the first step reaches
  // about 0.047.
  const auto blend = static_cast<float>(1.0 - std::exp(-dt / kTiltSeconds));
  emulatedTilt_ += (target - emulatedTilt_) * blend;
  // Settle exactly, so a held key reads as the plain target after a moment.
  if (std::fabs(target - emulatedTilt_) < 1e-3f) emulatedTilt_ = target;
}

void Input::setKey(Key key, bool down) {
  if (validKey(key)) press(keys_[indexOf(key)], down);
}

void Input::setPadButton(PadButton button, bool down) {
  if (validButton(button)) press(buttons_[static_cast<std::size_t>(button)], down);
}

void Input::setSteeringActions(std::string left, std::string right) {
  steerLeft_ = std::move(left);
  steerRight_ = std::move(right);
}

// Also returns a touch that ended this frame, as it stays listed until beginFrame; hence the
// isOver checks after the calls.
Touch* Input::liveTouch(int id) {
  for (Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

bool Input::hasDeferred(int id) const {
  return std::any_of(deferred_.begin(), deferred_.end(), [id](const DeferredTouch& d) { return d.id == id; });
}

void Input::applyDown(int id, Vec2 position) {
  touches_.push_back(Touch{id, TouchPhase::Began, position, Vec2(0.0f)});
  frameStart_.push_back(position);
}

void Input::touchDown(int id, Vec2 position) {
  // Once an event waits for this id, later ones must queue behind it, or they would take effect
  // ahead of it.
  if (hasDeferred(id)) {
    deferred_.push_back({Deferred::Down, id, position});
    return;
  }
  Touch* t = liveTouch(id);
  if (!t) {
    applyDown(id, position);
  } else if (isOver(t->phase)) {
    deferred_.push_back({Deferred::Down, id, position}); // lifted this frame: down again next frame
  } else {
    touchMove(id, position); // a repeated down is just where the finger is now
  }
}

void Input::touchMove(int id, Vec2 position) {
  if (hasDeferred(id)) {
    // Keep the latest position for the deferred begin or end.
    for (auto it = deferred_.rbegin(); it != deferred_.rend(); ++it) {
      // The search runs from the back, so the newest waiting event gets the position. The touch on
      // show stays where it is until the replay.
      if (it->id == id) {
        it->position = position;
        break;
      }
    }
    return;
  }
  Touch* t = liveTouch(id);
  if (!t || isOver(t->phase)) return;
  const auto i = static_cast<std::size_t>(t - touches_.data());
  t->position = position;
  // Measured from the frame's start, not from the last move, so moves add up: from x 10 to 14 and
  // then 20 gives a delta of 10.
  t->delta = position - frameStart_[i];
  // A finger that moves in its first frame stays Began, or the game would miss the begin.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

// Ends a touch from an earlier frame at once. One still in Began is left unchanged and its end is
// queued. An unknown id, or a touch already over, is ignored.
void Input::applyUp(int id, Vec2 position, TouchPhase end) {
  Touch* t = liveTouch(id);
  if (!t || isOver(t->phase)) return;
  if (t->phase == TouchPhase::Began) {
    // Let the game see the begin first.
    deferred_.push_back({end == TouchPhase::Ended ? Deferred::Up : Deferred::Cancel, id, position});
    return;
  }
  const auto i = static_cast<std::size_t>(t - touches_.data());
  t->position = position;
  t->delta = position - frameStart_[i];
  t->phase = end;
}

void Input::touchUp(int id, Vec2 position) {
  if (hasDeferred(id)) {
    deferred_.push_back({Deferred::Up, id, position});
    return;
  }
  applyUp(id, position, TouchPhase::Ended);
}

void Input::touchCancel(int id) {
  if (hasDeferred(id)) {
    // The zero position is a filler: the replay passes on just the id, and the cancel then uses
    // the touch's own position.
    deferred_.push_back({Deferred::Cancel, id, Vec2(0.0f)});
    return;
  }
  if (Touch* t = liveTouch(id)) applyUp(id, t->position, TouchPhase::Canceled);
}

// Clamping would let NaN through, so a value that is not finite reads as a centred stick.
void Input::setStickX(float x) { stickX_ = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0.0f; }

void Input::setTiltOverride(std::optional<float> x) {
  // NaN or infinity is treated like an empty value and hands control back to the emulation.
  if (x && !std::isfinite(*x)) x.reset();
  if (x) x = std::clamp(*x, -1.0f, 1.0f);
  // Emulation resumes from the last scripted value rather than jumping.
  if (!x && tiltOverride_) emulatedTilt_ = *tiltOverride_;
  tiltOverride_ = x;
}

void Input::setCapabilities(bool touchScreen, bool accelerometer) {
  hasTouchScreen_ = touchScreen;
  hasAccelerometer_ = accelerometer;
}

void Input::releaseAll() {
  for (int k = 0; k < kKeyCount; ++k) setKey(static_cast<Key>(k), false);
  for (int b = 0; b < kPadButtonCount; ++b) setPadButton(static_cast<PadButton>(b), false);
  // The ids are collected first because touchCancel may append to deferred_. An id found in both
  // lists is canceled twice, and the later cancel finds the touch already over.
  std::vector<int> ids;
  for (const Touch& t : touches_) ids.push_back(t.id);
  for (const DeferredTouch& d : deferred_) ids.push_back(d.id);
  for (int id : ids) touchCancel(id);
  stickX_ = 0.0f;
}

// The range check comes first, so an invalid key reads as false instead of indexing past the
// array.
bool Input::keyHeld(Key key) const { return validKey(key) && keys_[indexOf(key)].held; }
bool Input::keyWentDown(Key key) const { return validKey(key) && keys_[indexOf(key)].wentDown; }
bool Input::keyWentUp(Key key) const { return validKey(key) && keys_[indexOf(key)].wentUp; }

bool Input::anyKeyWentDown() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.wentDown; });
}

bool Input::padButtonHeld(PadButton b) const {
  return validButton(b) && buttons_[static_cast<std::size_t>(b)].held;
}
bool Input::padButtonWentDown(PadButton b) const {
  return validButton(b) && buttons_[static_cast<std::size_t>(b)].wentDown;
}
bool Input::padButtonWentUp(PadButton b) const {
  return validButton(b) && buttons_[static_cast<std::size_t>(b)].wentUp;
}

std::optional<PadButton> Input::firstPadButtonWentDown() const {
  for (int b = 0; b < kPadButtonCount; ++b)
    if (buttons_[static_cast<std::size_t>(b)].wentDown) return static_cast<PadButton>(b);
  return std::nullopt;
}

// Tests `edge` on each bound key, then each button, until one matches. Suspension is handled here,
// which makes the three action queries false together.
template <class Edge> bool Input::anyBound(std::string_view action, Edge edge) const {
  const Action* a = actionsSuspended_ ? nullptr : actions_.find(action);
  if (!a) return false;
  for (Key k : a->binding.keys)
    if (validKey(k) && edge(keys_[indexOf(k)])) return true;
  for (PadButton b : a->binding.buttons)
    if (validButton(b) && edge(buttons_[static_cast<std::size_t>(b)])) return true;
  return false;
}

bool Input::actionHeld(std::string_view action) const {
  return anyBound(action, [](const KeyState& k) { return k.held; });
}

bool Input::actionWentDown(std::string_view action) const {
  // Held now with a press this frame, and nothing of it held before: a second key joining a held
  // one is no new press.
  return anyBound(action, [](const KeyState& k) { return k.wentDown; }) &&
         !anyBound(action, [](const KeyState& k) { return k.held && !k.wentDown; });
}

bool Input::actionWentUp(std::string_view action) const {
  // With two bound keys held, letting go of one gives nothing; letting go of the second gives the
  // up edge.
  return anyBound(action, [](const KeyState& k) { return k.wentUp; }) && !actionHeld(action);
}

int Input::steeringKeys() const {
  int right = 0, left = 0;
  // Needed for the fallback keys below, which are read directly and so skip the suspension test in
  // anyBound.
  if (actionsSuspended_) return 0;
  // One name is enough to switch off the fallback keys on both sides.
  if (!steerLeft_.empty() || !steerRight_.empty()) {
    right = actionHeld(steerRight_) ? 1 : 0;
    left = actionHeld(steerLeft_) ? 1 : 0;
  } else {
    right = keyHeld(Key::Right) || keyHeld(Key::D) ? 1 : 0;
    left = keyHeld(Key::Left) || keyHeld(Key::A) ? 1 : 0;
  }
  return right - left;
}

float Input::stickBeyondDeadZone() const {
  const float a = std::fabs(stickX_);
  if (a <= kStickDeadZone) return 0.0f;
  // Rescales what lies past the dead zone so the output starts from 0 without a jump and still
  // reaches 1: 0.575 gives 0.425 / 0.85 = 0.5.
  const float v = std::copysign((a - kStickDeadZone) / (1.0f - kStickDeadZone), stickX_);
  return tiltInverted_ ? -v : v;
}

float Input::horizontalAxis() const {
  // Opposite keys held together give 0, which falls through to the stick just as no key does.
  if (const int keys = steeringKeys()) return static_cast<float>(keys);
  return stickBeyondDeadZone();
}

float Input::tiltTarget() const {
  if (const int keys = steeringKeys()) return static_cast<float>(keys) * kKeyTilt;
  return stickBeyondDeadZone() * kStickTilt;
}

float Input::accelerationX() const {
  // The scripted value is stored as given and mirrored on reading. The emulated tilt had its stick
  // part mirrored in stickBeyondDeadZone, so mirroring it here would undo that and flip the keys.
  if (tiltOverride_) return tiltInverted_ ? -*tiltOverride_ : *tiltOverride_;
  return emulatedTilt_;
}

const Touch* Input::findTouch(int id) const {
  for (const Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

} // namespace dr
