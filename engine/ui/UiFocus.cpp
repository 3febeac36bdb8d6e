/*
 * Tracks which button of the topmost scope has the focus and applies navigation inputs to it. Each
 * navigate call starts with refresh, which finds the scope, collects its usable buttons and keeps,
 * restores or moves the focus; the input then taps a button or moves the focus on. Between calls
 * only object pointers and the last rectangle are kept, not layout entries, so the layout may be
 * rebuilt, but forget has to be told of an object that goes away.
 */
#include "engine/ui/UiFocus.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFocusScope.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dr {

namespace {

bool usable(const UiLayoutEntry& e) {
  return e.button && e.button->takesInput() && e.rect.width > 0.0f && e.rect.height > 0.0f;
}

// Null when the name is empty, not found, or names an object without a button that takes input.
// The search ends at the first object of that name, so a duplicate elsewhere is not tried when the
// first one is unusable.
UiButton* usableButtonNamed(const SceneObject& scope, const std::string& name) {
  if (name.empty()) return nullptr;
  SceneObject* o = scope.child(name);
  if (!o) {
    // Not a direct path: any depth below the scope.
    std::vector<const SceneObject*> open{&scope};
    while (!open.empty() && !o) {
      const SceneObject* at = open.back();
      open.pop_back();
      for (Transform* c : at->transform().children()) {
        if (c->object().name() == name) {
          o = &c->object();
          break;
        }
        open.push_back(&c->object());
      }
    }
  }
  UiButton* b = o ? o->get<UiButton>() : nullptr;
  return b && b->takesInput() ? b : nullptr;
}

float distanceSquared(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

} // namespace

const UiLayoutEntry* UiFocus::topScope(const UiLayout& layout) const {
  const auto& entries = layout.entries();
  // Walks backwards because later entries are drawn on top: the first enabled scope met is the
  // topmost.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (const UiFocusScope* s = it->object->get<UiFocusScope>(); s && s->enabled()) return &*it;
  return nullptr;
}

std::vector<const UiLayoutEntry*> UiFocus::candidates(const UiLayout& layout,
                                                      const UiLayoutEntry& scope) const {
  // A scope's subtree follows it in the layout, up to the next entry no deeper than the scope.
  std::vector<const UiLayoutEntry*> out;
  const auto& entries = layout.entries();
  // The index comes from pointer arithmetic, so `scope` must be an element of this layout's own
  // entries, not a copy.
  const auto start = static_cast<std::size_t>(&scope - entries.data());
  if (usable(scope)) out.push_back(&scope);
  for (std::size_t i = start + 1; i < entries.size(); ++i) {
    const UiLayoutEntry& e = entries[i];
    if (e.depth <= scope.depth || e.canvas != scope.canvas) break;
    if (usable(e)) out.push_back(&e);
  }
  return out;
}

const UiLayoutEntry* UiFocus::firstOf(const std::vector<const UiLayoutEntry*>& buttons,
                                      const UiLayoutEntry& scope) const {
  if (buttons.empty()) return nullptr;
  if (const UiFocusScope* s = scope.object->get<UiFocusScope>())
    if (const UiButton* wanted = usableButtonNamed(*scope.object, s->firstButton))
      for (const UiLayoutEntry* e : buttons)
        if (e->button == wanted) return e;
  return buttons.front();
}

void UiFocus::focus(const UiLayoutEntry* entry) {
  focused_ = entry ? entry->object : nullptr;
  // With no entry the old rectangle stays, so a later refresh can still measure from where the
  // focus last was.
  if (entry) lastRect_ = entry->rect;
}

void UiFocus::refresh(const UiLayout& layout) {
  const UiLayoutEntry* scope = topScope(layout);
  if (!scope) {
    scope_ = focused_ = nullptr;
    return;
  }
  const std::vector<const UiLayoutEntry*> buttons = candidates(layout, *scope);
  if (scope->object != scope_) {
    // Stored before scope_ is overwritten, so that closing a pop-up can bring the focus back to
    // this button.
    if (scope_ && focused_) lastInScope_[scope_] = focused_;
    scope_ = scope->object;
    const auto it = lastInScope_.find(scope_);
    // A remembered button counts only if it is still among the usable ones; otherwise the scope
    // starts at its first button.
    for (const UiLayoutEntry* e : buttons)
      if (it != lastInScope_.end() && e->object == it->second) return focus(e);
    focus(firstOf(buttons, *scope));
    return;
  }
  // Focusing the same button again looks redundant but updates lastRect_, which has to follow a
  // button that moves.
  for (const UiLayoutEntry* e : buttons)
    if (e->object == focused_) return focus(e);
  // The focused button went: the nearest one left.
  const UiLayoutEntry* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const UiLayoutEntry* e : buttons) {
    const float d = distanceSquared(e->rect.centre(), lastRect_.centre());
    if (d < best) best = d, nearest = e;
  }
  focus(nearest);
}

bool UiFocus::navigate(const UiLayout& layout, UiNavigation input) {
  refresh(layout);
  const UiLayoutEntry* scope = topScope(layout);
  if (!scope) return false;

  if (input == UiNavigation::Back) {
    const UiFocusScope* s = scope->object->get<UiFocusScope>();
    UiButton* back = s ? usableButtonNamed(*scope->object, s->backButton) : nullptr;
    if (!back) return false;
    // Set before the tap, so listeners run by it already see backTaken() as true.
    backTaken_ = true;
    back->tap();
    return true;
  }

  const std::vector<const UiLayoutEntry*> buttons = candidates(layout, *scope);
  const UiLayoutEntry* current = nullptr;
  for (const UiLayoutEntry* e : buttons)
    if (e->object == focused_) current = e;
  if (!current) return false;
  if (!ringShown_) {
    // The first input only shows where the focus is.
    ringShown_ = true;
    return true;
  }

  switch (input) {
  case UiNavigation::Press:
    current->button->tap(); // may change or destroy anything; `current` is not used after
    return true;
  case UiNavigation::Next:
  case UiNavigation::Previous: {
    const auto it = std::find(buttons.begin(), buttons.end(), current);
    const auto n = static_cast<std::ptrdiff_t>(buttons.size());
    // Previous steps forward by n - 1, which keeps the remainder from going negative: with 4
    // buttons, index 0 goes to (0 + 3) % 4 = 3.
    const std::ptrdiff_t step = input == UiNavigation::Next ? 1 : n - 1;
    focus(buttons[static_cast<std::size_t>(((it - buttons.begin()) + step) % n)]);
    return true;
  }
  default:
    break;
  }

  const Vec2 way = input == UiNavigation::Up     ? Vec2{0.0f, -1.0f}
                   : input == UiNavigation::Down ? Vec2{0.0f, 1.0f}
                   : input == UiNavigation::Left ? Vec2{-1.0f, 0.0f}
                                                 : Vec2{1.0f, 0.0f};
  const Vec2 from = current->rect.centre();
  const UiLayoutEntry* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const UiLayoutEntry* e : buttons) {
    if (e == current) continue;
    const Vec2 d = e->rect.centre() - from;
    const float along = d.x * way.x + d.y * way.y;
    // Skips buttons behind the current one or level with it, within half a pixel.
    if (along <= 0.5f) continue;
    const float across = std::fabs(d.x * way.y - d.y * way.x);
    // Being off to the side costs double: a button 100 along and 10 across scores 120 and beats
    // one 80 along and 30 across, which scores 140.
    const float score = along + 2.0f * across;
    if (score < bestScore) bestScore = score, best = e;
  }
  if (!best) return false;
  focus(best);
  return true;
}

void UiFocus::forget(const SceneObject& object) {
  // lastRect_ is left alone, so if the scope stays, the next refresh picks the button nearest to
  // the one lost.
  if (focused_ == &object) focused_ = nullptr;
  if (scope_ == &object) scope_ = nullptr;
  lastInScope_.erase(&object);
  // The object may also be stored as another scope's last button, where its pointer would dangle.
  std::erase_if(lastInScope_, [&](const auto& entry) { return entry.second == &object; });
}

void UiFocus::clear() {
  lastInScope_.clear();
  scope_ = focused_ = nullptr;
  backTaken_ = false;
}

} // namespace dr
