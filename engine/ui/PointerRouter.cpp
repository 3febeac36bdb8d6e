/*
 * Turns queued pointer events into presses, drags, releases and hover on UI controls. A press that
 * lands on the UI creates a Capture, which ties that pointer to its target until the release,
 * wherever the pointer goes meanwhile. Immediate-mode buttons are tried before the layout's
 * elements. Control callbacks may change or destroy objects, so the layout is fetched again for
 * each event, captures are removed before their release is reported, and forget() clears pointers
 * to an object that is going away.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/GuiPainter.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"

#include <algorithm>

namespace dr {

// A slider at x 100, 200 wide, gives 0.25 for a pointer at 150. Positions outside clamp to the
// ends, and a slider without width gives 0.
static float sliderFraction(const ScreenRect& r, Vec2 p) {
  return r.width > 0.0f ? std::clamp((p.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
}

void PointerRouter::dispatch(const Relayout& relayout, GuiPainter& painter, float windowHeight) {
  std::vector<PointerEvent> events;
  // Taken out first, so events queued by a listener wait for the next dispatch instead of changing
  // the list being walked.
  events.swap(queued_);
  for (const PointerEvent& e : events) {
    // Events count y from the bottom, the UI from the top: in a window 720 high, 700 becomes 20.
    const Vec2 p{e.position.x, windowHeight - e.position.y};
    const UiLayout& layout = relayout();
    switch (e.phase) {
    case PointerEvent::Phase::Down:
      down(layout, painter, e.pointer, p);
      break;
    case PointerEvent::Phase::Move:
      move(layout, e.pointer, p);
      break;
    case PointerEvent::Phase::Up:
      up(layout, painter, e.pointer, p, false);
      break;
    case PointerEvent::Phase::Cancel:
      up(layout, painter, e.pointer, p, true);
      break;
    case PointerEvent::Phase::Leave:
      if (e.pointer == 0) mousePresent_ = false;
      break;
    }
  }
  // Without a mouse over the window nothing can be hovered: skip the layout (headless runs).
  if (mousePresent_ || hovered_) refreshHover(relayout());
}

bool PointerRouter::captured(int pointer) const {
  return std::any_of(captures_.begin(), captures_.end(),
                     [&](const Capture& c) { return c.pointer == pointer; });
}

PointerRouter::Capture* PointerRouter::find(int pointer) {
  for (Capture& c : captures_)
    if (c.pointer == pointer) return &c;
  return nullptr;
}

void PointerRouter::erase(int pointer) {
  captures_.erase(std::remove_if(captures_.begin(), captures_.end(),
                                 [&](const Capture& c) { return c.pointer == pointer; }),
                  captures_.end());
}

void PointerRouter::down(const UiLayout& layout, GuiPainter& painter, int pointer, Vec2 p) {
  if (pointer == 0) {
    mousePresent_ = true;
    mouse_ = p;
  }
  // A second down without an up (a lost event): the old press ends first.
  if (find(pointer)) up(layout, painter, pointer, p, true);

  Capture c;
  c.pointer = pointer;
  if (const GuiCommand* b = painter.buttonAt(p)) {
    // Name and rectangle are copied, because the painter's record is rebuilt before the release
    // may come.
    c.guiButton = b->text;
    c.guiRect = b->rect;
    captures_.push_back(c);
    return;
  }
  const UiLayoutEntry* hit = layout.topmostAt(p);
  // No capture is made, so captured() stays false for this pointer.
  if (!hit) return; // the world's
  const UiLayoutEntry* receiver = layout.receiverFor(*hit);
  if (receiver) {
    // A button takes precedence over a slider, and a slider over a toggle. A button that refuses
    // input does not pass the press on to the others.
    if (receiver->button && receiver->button->takesInput())
      c.object = receiver->object;
    else if (!receiver->button && receiver->slider && receiver->slider->takesInput())
      c.object = receiver->object;
    else if (!receiver->button && !receiver->slider && receiver->toggle && receiver->toggle->takesInput())
      c.object = receiver->object;
  }
  // Stored even without an object: a press on a passive or disabled element still belongs to the
  // UI.
  captures_.push_back(c);
  if (!c.object) return;
  // Listeners run last: they may change or destroy what was hit.
  if (receiver->button) {
    receiver->button->beginHold();
  } else if (receiver->slider) {
    UiSlider& s = *receiver->slider;
    s.setDragging(true);
    s.setFraction(sliderFraction(receiver->rect, p));
  }
}

void PointerRouter::move(const UiLayout& layout, int pointer, Vec2 p) {
  if (pointer == 0) {
    mousePresent_ = true;
    mouse_ = p;
  }
  Capture* c = find(pointer);
  if (!c || !c->object) return;
  UiSlider* s = c->object->get<UiSlider>();
  const UiLayoutEntry* e = layout.entryFor(*c->object);
  // Uses the current rectangle, so a drag stays right if the slider has moved, and stops having
  // effect once it refuses input.
  if (s && e && !c->object->get<UiButton>() && s->takesInput()) s->setFraction(sliderFraction(e->rect, p));
}

void PointerRouter::up(const UiLayout& layout, GuiPainter& painter, int pointer, Vec2 p, bool cancelled) {
  if (pointer == 0) mouse_ = p;
  Capture* found = find(pointer);
  if (!found) return;
  // Copied and erased before anything is told of the release, since a listener may alter captures_
  // and leave found dangling.
  const Capture c = *found;
  erase(pointer);
  if (!c.guiButton.empty()) {
    // The release must lie in the rectangle as it was at the press; invisibleButton() reports the
    // click later.
    if (!cancelled && c.guiRect.contains(p)) painter.queueClick(c.guiButton);
    return;
  }
  if (!c.object) return;
  const UiLayoutEntry* e = layout.entryFor(*c.object);
  // False for a cancelled press and for an object no longer in the layout, so neither flips a
  // toggle.
  const bool over = !cancelled && e && e->rect.contains(p);
  if (UiButton* b = c.object->get<UiButton>()) {
    b->endHold(over);
  } else if (UiSlider* s = c.object->get<UiSlider>()) {
    s->setDragging(false);
  } else if (UiToggle* t = c.object->get<UiToggle>()) {
    // Input is checked again, as the toggle may have been disabled since the press.
    if (over && t->takesInput()) t->flip();
  }
}

void PointerRouter::refreshHover(const UiLayout& layout) {
  SceneObject* now = nullptr;
  // While the mouse holds a capture nothing is hovered, not even the pressed button.
  if (mousePresent_ && !captured(0))
    if (const UiLayoutEntry* hit = layout.topmostAt(mouse_))
      if (const UiLayoutEntry* r = layout.receiverFor(*hit); r && r->button) now = r->object;
  if (now == hovered_) return;
  if (hovered_)
    if (UiButton* b = hovered_->get<UiButton>()) b->setHovered(false);
  hovered_ = now;
  if (hovered_)
    if (UiButton* b = hovered_->get<UiButton>()) b->setHovered(true);
}

// The capture itself stays, so the pointer still counts as captured until its release, which then
// has nothing to act on.
void PointerRouter::forget(const SceneObject& object) {
  for (Capture& c : captures_)
    if (c.object == &object) c.object = nullptr;
  if (hovered_ == &object) hovered_ = nullptr;
}

void PointerRouter::releaseAll() {
  queued_.clear();
  // One at a time: a release listener may destroy objects that later captures point at.
  while (!captures_.empty()) {
    const Capture c = captures_.back();
    // Popped before the callbacks run, so forget() can still clear the remaining captures.
    captures_.pop_back();
    if (!c.object) continue;
    if (UiButton* b = c.object->get<UiButton>())
      b->dropHolds();
    else if (UiSlider* s = c.object->get<UiSlider>())
      s->setDragging(false);
  }
  if (hovered_)
    if (UiButton* b = hovered_->get<UiButton>()) b->setHovered(false);
  hovered_ = nullptr;
  mousePresent_ = false;
}

} // namespace dr
