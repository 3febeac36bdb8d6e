/*
 * Runs the UI through each frame and lets scripts act on it and query it by name. beginFrame()
 * routes pointers and navigation keys before opening the painter; endFrame() adds the focus ring
 * and the toast before closing it. Canvases enter and leave canvases_ as they are enabled and
 * disabled, and layout() rebuilds the shared layout from that list on each call. Scripted actions
 * look up a control that takes input and otherwise return the reason for refusing.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dr {

static std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

static bool carriesUi(const SceneObject& o) { return o.get<UiElement>() || o.get<Canvas>(); }

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine_.addSystem(*this);
  engine_.services().ui = this;
  // Canvases switched on before this system existed.
  for (Canvas* c : engine_.findComponents<Canvas>())
    if (c->isActiveAndEnabled()) canvasEnabled(*c);
}

UiSystem::~UiSystem() {
  engine_.removeSystem(*this);
  // Cleared only while it still points here, so another system that has taken over the service
  // stays registered.
  if (engine_.services().ui == this) engine_.services().ui = nullptr;
}

bool UiSystem::setWindowSize(Vec2 size) {
  // Asking for "greater than zero" and negating the whole also catches NaN, which fails each
  // comparison. A refused size leaves the previous one in force.
  if (!(size.x > 0.0f && size.y > 0.0f && std::isfinite(size.x) && std::isfinite(size.y))) {
    engine_.log().warning("UI window size refused: " + std::to_string(size.x) + "x" + std::to_string(size.y));
    return false;
  }
  windowSize_ = size;
  return true;
}

void UiSystem::setUiScale(float scale) {
  // clamp() would let NaN through, since its comparisons are all false.
  if (std::isnan(scale)) return;
  uiScale_ = std::clamp(scale, kMinUiScale, kMaxUiScale);
}

void UiSystem::routePointers() {
  // The router gets a function instead of a finished layout, so each call it makes sees the
  // hierarchy as it is at that moment.
  router_.dispatch([this]() -> const UiLayout& { return layout(); }, painter_, windowSize_.y);
}

// The reference is to the one shared layout: finish with entries taken from it before calling this
// again, directly or through navigate(), rectOf() or elementAt().
const UiLayout& UiSystem::layout() {
  layout_.build(canvases_, windowSize_, uiScale_);
  return layout_;
}

// --- Frame ---

void UiSystem::beginFrame() {
  // Immediate-mode buttons are hit against last frame's record, so route before it is cleared.
  routePointers();
  // The flag is used up here, so one press hides the ring once.
  if (pointerWentDown_) focus_.hideRing();
  pointerWentDown_ = false;
  focus_.beginFrame();
  navigateByKeys();
  painter_.beginFrame(windowSize_);
}

// The toast is painted after the ring and so lies over it; both have to come before the painter's
// frame is closed.
void UiSystem::endFrame() {
  paintFocusRing();
  paintToast();
  painter_.endFrame();
}

// There is one toast at a time: a new one replaces both the text and the deadline of the last.
// Zero or negative seconds show nothing.
void UiSystem::showToast(std::string text, float seconds) {
  toast_ = std::move(text);
  toastUntil_ = engine_.time().realTime() + seconds;
}

std::string UiSystem::toast() const {
  return engine_.time().realTime() < toastUntil_ ? toast_ : std::string();
}

void UiSystem::paintToast() {
  const std::string text = toast();
  if (text.empty()) return;
  // Sized to the window's height, like the canvases at their reference of 720 lines.
  const float s = windowSize_.y / 720.0f;
  // In a 1920x1080 window s is 1.5, which gives a 900x96 box with its top-left corner at 510,885.
  const ScreenRect box{windowSize_.x * 0.5f - 300 * s, windowSize_.y - 130 * s, 600 * s, 64 * s};
  painter_.texture(box, 0, {0.08f, 0.04f, 0.02f, 0.85f});
  TextStyle style;
  style.size = 34 * s;
  style.outlineWidth = 2 * s;
  painter_.label(box, text, style);
}

// The layout is rebuilt for each input, so the second of two keys in one frame sees what the first
// one changed.
bool UiSystem::navigate(UiNavigation input) { return focus_.navigate(layout(), input); }

void UiSystem::navigateByKeys() {
  const Input* in = engine_.services().input;
  if (!in) return;
  const bool shift = in->keyHeld(Key::LeftShift) || in->keyHeld(Key::RightShift);
  const std::pair<Key, UiNavigation> keys[] = {
      {Key::Up, UiNavigation::Up},
      {Key::Down, UiNavigation::Down},
      {Key::Left, UiNavigation::Left},
      {Key::Right, UiNavigation::Right},
      {Key::Tab, shift ? UiNavigation::Previous : UiNavigation::Next},
  };
  // Keys that go down in the same frame are all handled, in table order: Up with Right gives two
  // moves.
  for (const auto& [key, input] : keys)
    if (in->keyWentDown(key)) navigate(input);
  // The controller's menu buttons are fixed, whatever the race's actions are bound to.
  const std::pair<PadButton, UiNavigation> buttons[] = {
      {PadButton::DpadUp, UiNavigation::Up},
      {PadButton::DpadDown, UiNavigation::Down},
      {PadButton::DpadLeft, UiNavigation::Left},
      {PadButton::DpadRight, UiNavigation::Right},
  };
  for (const auto& [button, input] : buttons)
    if (in->padButtonWentDown(button)) navigate(input);
  // Escape and gamepad B (or Back) together are one back.
  if (in->backPressed()) navigate(UiNavigation::Back);
  // Enter, Space and gamepad A together are one press.
  if (in->keyWentDown(Key::Enter) || in->keyWentDown(Key::Space) || in->padButtonWentDown(PadButton::A))
    navigate(UiNavigation::Press);
}

void UiSystem::paintFocusRing() {
  // Tested before the layout is built, which spares that work in frames without a ring.
  if (!focus_.ringWanted()) return;
  const UiLayout& l = layout();
  // The focus has to be refreshed against this layout before ringShown() is asked. Below,
  // focused() is dereferenced unchecked, which relies on ringShown() being true only while
  // something is focused.
  focus_.refresh(l);
  if (!focus_.ringShown()) return;
  const UiLayoutEntry* e = l.entryFor(*focus_.focused());
  if (!e) return;
  // A light band with a dark edge outside it, so that it reads on any face and any backdrop.
  const auto band = [this](const ScreenRect& r, float width, Vec4 colour) {
    // The top and bottom strips take in the corners and the side strips span just the height
    // between them, so no part is painted twice.
    painter_.texture({r.x - width, r.y - width, r.width + 2 * width, width}, 0, colour);
    painter_.texture({r.x - width, r.y + r.height, r.width + 2 * width, width}, 0, colour);
    painter_.texture({r.x - width, r.y, width, r.height}, 0, colour);
    painter_.texture({r.x + r.width, r.y, width, r.height}, 0, colour);
  };
  // At scale 1 the gap around the control is 4 pixels, the cream band covers 4 to 9 pixels out and
  // the brown edge 9 to 12.
  const float s = e->scale;
  const ScreenRect inner{e->rect.x - 4 * s, e->rect.y - 4 * s, e->rect.width + 8 * s, e->rect.height + 8 * s};
  band(inner, 5 * s, palette::kCream);
  const ScreenRect outer{inner.x - 5 * s, inner.y - 5 * s, inner.width + 10 * s, inner.height + 10 * s};
  band(outer, 3 * s, palette::kDarkBrown);
}

void UiSystem::sceneUnloading() {
  router_.releaseAll();
  focus_.clear();
  // The list is emptied before the buttons are called, so whatever dropHolds() sets off cannot
  // disturb this loop.
  const std::vector<SceneObject*> held = std::move(scriptHeld_);
  scriptHeld_.clear();
  for (SceneObject* o : held)
    if (UiButton* b = o->get<UiButton>()) b->dropHolds();
  painter_.clear();
}

// Removes the object from the places that outlive a frame. layout_ is left alone: its entries may
// still point at the object until the next layout() call.
void UiSystem::objectDestroyed(SceneObject& object) {
  router_.forget(object);
  focus_.forget(object);
  scriptHeld_.erase(std::remove(scriptHeld_.begin(), scriptHeld_.end(), &object), scriptHeld_.end());
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [&](const Canvas* c) { return &c->object() == &object; }),
                  canvases_.end());
}

void UiSystem::canvasEnabled(Canvas& canvas) {
  // Serial 0 means not yet numbered. A canvas keeps its first number when switched off and on
  // again, and with it its place among canvases of equal sort order.
  if (canvas.serial() == 0) canvas.setSerial(nextSerial_++);
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::canvasDisabled(Canvas& canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

// --- Lookup ---

std::vector<SceneObject*> UiSystem::named(std::string_view name) const {
  std::vector<SceneObject*> out;
  // A name with a slash is taken as a path and yields one object at most; a plain name can match
  // several.
  if (name.find('/') != std::string_view::npos) {
    if (SceneObject* o = engine_.findIncludingInactive(name)) out.push_back(o);
    return out;
  }
  for (SceneObject* o : engine_.objects())
    if (o->name() == name) out.push_back(o);
  return out;
}

// An element on screen wins over hidden ones of the same name. Failing that, the first match
// carrying UI is returned, so callers must check visibility themselves.
SceneObject* UiSystem::findElement(std::string_view name) const {
  SceneObject* fallback = nullptr;
  for (SceneObject* o : named(name)) {
    if (!carriesUi(*o)) continue;
    const UiElement* e = o->get<UiElement>();
    // An object with a Canvas but no element is judged by its hierarchy alone.
    if (e ? e->onScreen() : o->activeInHierarchy()) return o;
    if (!fallback) fallback = o;
  }
  return fallback;
}

// The first object of that name carrying a T that takes input; else the reason the best candidate
// does not (null result).
template <class T>
T* UiSystem::control(std::string_view name, std::string_view what, UiActionResult& why) const {
  const std::vector<SceneObject*> objects = named(name);
  if (objects.empty()) {
    why = UiActionResult::refused("no UI element named " + quoted(name));
    return nullptr;
  }
  // This reason stands when objects of that name exist but none carries a T.
  std::string reason = quoted(name) + " is not a " + std::string(what);
  // 1 is off screen, 2 disabled, 3 not interactable, and a reason gives way only to a higher rank.
  // With one "Play" off screen and another disabled, the answer is that it is disabled, whichever
  // comes first.
  int rank = 0; // how far the best candidate got
  for (SceneObject* o : objects) {
    T* t = o->get<T>();
    if (!t) continue;
    if (t->takesInput()) return t;
    if (!t->onScreen()) {
      if (rank < 1) reason = quoted(name) + " is not on screen (inactive, or its canvas is off)", rank = 1;
    } else if (!t->enabled()) {
      if (rank < 2) reason = quoted(name) + " is disabled", rank = 2;
    } else if (rank < 3) {
      reason = quoted(name) + " is not interactable", rank = 3;
    }
  }
  why = UiActionResult::refused(reason);
  return nullptr;
}

// --- Scripted input ---

UiActionResult UiSystem::click(std::string_view name) {
  UiActionResult why;
  // Buttons are tried before toggles, and both before the painter's buttons, so that order decides
  // when a name is shared. Both reasons are kept for the refusal further down.
  if (UiButton* b = control<UiButton>(name, "button", why)) {
    b->tap();
    return UiActionResult::done();
  }
  UiActionResult toggleWhy;
  if (UiToggle* t = control<UiToggle>(name, "toggle", toggleWhy)) {
    t->flip();
    return UiActionResult::done();
  }
  if (painter_.declares(name)) {
    // The click is only queued here, so done() means accepted, not yet handled.
    painter_.queueClick(std::string(name));
    return UiActionResult::done();
  }
  // Say why the button or toggle that exists cannot be used; else that there is nothing to click.
  const std::vector<SceneObject*> objects = named(name);
  for (SceneObject* o : objects) {
    if (o->get<UiButton>()) return why;
    if (o->get<UiToggle>()) return toggleWhy;
  }
  if (objects.empty())
    return UiActionResult::refused("nothing named " + quoted(name) +
                                   " (no UI element, no invisible button last frame)");
  return UiActionResult::refused("nothing clickable named " + quoted(name));
}

UiActionResult UiSystem::press(std::string_view name) {
  UiActionResult why;
  UiButton* b = control<UiButton>(name, "button", why);
  if (!b) return why;
  if (std::find(scriptHeld_.begin(), scriptHeld_.end(), &b->object()) != scriptHeld_.end())
    return UiActionResult::refused(quoted(name) + " is already held");
  // Listed before beginHold(), so code run by that call already finds the button held.
  scriptHeld_.push_back(&b->object());
  b->beginHold();
  return UiActionResult::done();
}

// Looks through the held list and does not ask whether the button takes input, so one that was
// hidden or disabled during the hold can still be released.
UiActionResult UiSystem::release(std::string_view name) {
  for (SceneObject* o : named(name)) {
    const auto it = std::find(scriptHeld_.begin(), scriptHeld_.end(), o);
    if (it == scriptHeld_.end()) continue;
    // Taken off the list before endHold(), so code run by that call can press the button again.
    scriptHeld_.erase(it);
    if (UiButton* b = o->get<UiButton>()) b->endHold(true);
    return UiActionResult::done();
  }
  return UiActionResult::refused(quoted(name) + " is not held");
}

UiActionResult UiSystem::setSlider(std::string_view name, float value) {
  UiActionResult why;
  UiSlider* s = control<UiSlider>(name, "slider", why);
  if (!s) return why;
  // NaN is the one value refused. A number out of range is clamped and counts as done: 5 on a 0..1
  // slider sets 1.
  if (!s->setValue(value)) return UiActionResult::refused("not a number for slider " + quoted(name));
  return UiActionResult::done();
}

UiActionResult UiSystem::setToggle(std::string_view name, bool on) {
  UiActionResult why;
  UiToggle* t = control<UiToggle>(name, "toggle", why);
  if (!t) return why;
  t->setOn(on);
  return UiActionResult::done();
}

// --- Queries ---

bool UiSystem::isVisible(std::string_view name) const {
  // findElement() may fall back to a hidden object, so finding one does not settle the question.
  const SceneObject* o = findElement(name);
  if (!o) return false;
  if (const UiElement* e = o->get<UiElement>()) return e->onScreen();
  const Canvas* c = o->get<Canvas>();
  return c && c->isActiveAndEnabled() && o->activeInHierarchy();
}

std::optional<std::string> UiSystem::textOf(std::string_view name) const {
  const SceneObject* o = findElement(name);
  if (!o) return std::nullopt;
  // The object's own text comes first, then one found among its children, so a button's name can
  // give its label.
  if (const UiText* t = o->get<UiText>()) return t->text();
  if (const UiText* t = o->getInChildren<UiText>(true)) return t->text();
  return std::nullopt;
}

std::optional<float> UiSystem::fillOf(std::string_view name) const {
  const SceneObject* o = findElement(name);
  const UiImage* i = o ? o->get<UiImage>() : nullptr;
  // No such element and an element without an image both give an empty result.
  return i ? std::optional<float>(i->fillAmount()) : std::nullopt;
}

std::optional<float> UiSystem::sliderValueOf(std::string_view name) const {
  const SceneObject* o = findElement(name);
  const UiSlider* s = o ? o->get<UiSlider>() : nullptr;
  return s ? std::optional<float>(s->value()) : std::nullopt;
}

std::optional<bool> UiSystem::toggleOf(std::string_view name) const {
  const SceneObject* o = findElement(name);
  const UiToggle* t = o ? o->get<UiToggle>() : nullptr;
  return t ? std::optional<bool>(t->isOn()) : std::nullopt;
}

std::optional<ScreenRect> UiSystem::rectOf(std::string_view name) {
  const SceneObject* o = findElement(name);
  if (!o) return std::nullopt;
  // A hidden object can be found by name yet has no entry in the layout, so the result is empty
  // for it.
  const UiLayoutEntry* e = layout().entryFor(*o);
  return e ? std::optional<ScreenRect>(e->rect) : std::nullopt;
}

SceneObject* UiSystem::elementAt(Vec2 position) {
  const UiLayout& l = layout();
  // The position counts y from the bottom and the layout from the top: in a window 720 high, y =
  // 700 becomes 20.
  const UiLayoutEntry* hit = l.topmostAt({position.x, windowSize_.y - position.y});
  if (!hit) return nullptr;
  const UiLayoutEntry* receiver = l.receiverFor(*hit);
  // Where no control answers, the blocking element itself is returned, such as a panel lying over
  // a button.
  return receiver ? receiver->object : hit->object;
}

// Controls are tested first, so a button that also has an image and a text is called a button.
// Null marks an object with none of these components.
static const char* kindName(const UiLayoutEntry& e) {
  if (e.button) return "button";
  if (e.slider) return "slider";
  if (e.toggle) return "toggle";
  if (e.image) return "image";
  if (e.text) return "text";
  if (e.panel) return "panel";
  return nullptr;
}

std::string UiSystem::describe() {
  std::string out;
  for (const UiLayoutEntry& e : layout().entries()) {
    const char* kind = e.depth == 0 ? "canvas" : kindName(e);
    // A plain container gets no line, but its children have entries of their own and are still
    // listed.
    if (!kind) continue;
    char box[96];
    // snprintf() cuts off what does not fit the buffer. Path and text can be of any length, so
    // they are joined as strings instead.
    std::snprintf(box, sizeof box, " %s %.0f,%.0f %.0fx%.0f", kind, e.rect.x, e.rect.y, e.rect.width,
                  e.rect.height);
    out += e.object->path() + box;
    if (e.text) out += " \"" + e.text->text() + "\"";
    // An image without a fill method gets no fill figure.
    if (e.image && e.image->fillMethod() != FillMethod::None) {
      char fill[32];
      std::snprintf(fill, sizeof fill, " fill=%.3f", e.image->fillAmount());
      out += fill;
    }
    if (e.slider) {
      char value[32];
      std::snprintf(value, sizeof value, " value=%g", e.slider->value());
      out += value;
    }
    if (e.toggle) out += e.toggle->isOn() ? " on" : " off";
    out += '\n';
  }
  return out;
}

} // namespace dr
