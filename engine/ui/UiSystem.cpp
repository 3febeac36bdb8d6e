#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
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
  if (engine_.services().ui == this) engine_.services().ui = nullptr;
}

bool UiSystem::setWindowSize(Vec2 size) {
  if (!(size.x > 0.0f && size.y > 0.0f && std::isfinite(size.x) && std::isfinite(size.y))) {
    engine_.log().warning("UI window size refused: " + std::to_string(size.x) + "x" + std::to_string(size.y));
    return false;
  }
  windowSize_ = size;
  return true;
}

void UiSystem::setUiScale(float scale) {
  if (std::isnan(scale)) return;
  uiScale_ = std::clamp(scale, kMinUiScale, kMaxUiScale);
}

void UiSystem::routePointers() {
  router_.dispatch([this]() -> const UiLayout& { return layout(); }, painter_, windowSize_.y);
}

const UiLayout& UiSystem::layout() {
  layout_.build(canvases_, windowSize_, uiScale_);
  return layout_;
}

// --- Frame ---

void UiSystem::beginFrame() {
  // Immediate-mode buttons are hit against last frame's record, so route before it is cleared.
  routePointers();
  painter_.beginFrame(windowSize_);
}

void UiSystem::endFrame() { painter_.endFrame(); }

void UiSystem::sceneUnloading() {
  router_.releaseAll();
  const std::vector<SceneObject*> held = std::move(scriptHeld_);
  scriptHeld_.clear();
  for (SceneObject* o : held)
    if (UiButton* b = o->get<UiButton>()) b->dropHolds();
  painter_.clear();
}

void UiSystem::objectDestroyed(SceneObject& object) {
  router_.forget(object);
  scriptHeld_.erase(std::remove(scriptHeld_.begin(), scriptHeld_.end(), &object), scriptHeld_.end());
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [&](const Canvas* c) { return &c->object() == &object; }),
                  canvases_.end());
}

void UiSystem::canvasEnabled(Canvas& canvas) {
  if (canvas.serial() == 0) canvas.setSerial(nextSerial_++);
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::canvasDisabled(Canvas& canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

// --- Lookup ---

std::vector<SceneObject*> UiSystem::named(std::string_view name) const {
  std::vector<SceneObject*> out;
  if (name.find('/') != std::string_view::npos) {
    if (SceneObject* o = engine_.findIncludingInactive(name)) out.push_back(o);
    return out;
  }
  for (SceneObject* o : engine_.objects())
    if (o->name() == name) out.push_back(o);
  return out;
}

SceneObject* UiSystem::findElement(std::string_view name) const {
  SceneObject* fallback = nullptr;
  for (SceneObject* o : named(name)) {
    if (!carriesUi(*o)) continue;
    const UiElement* e = o->get<UiElement>();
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
  std::string reason = quoted(name) + " is not a " + std::string(what);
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
  scriptHeld_.push_back(&b->object());
  b->beginHold();
  return UiActionResult::done();
}

UiActionResult UiSystem::release(std::string_view name) {
  for (SceneObject* o : named(name)) {
    const auto it = std::find(scriptHeld_.begin(), scriptHeld_.end(), o);
    if (it == scriptHeld_.end()) continue;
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
  const SceneObject* o = findElement(name);
  if (!o) return false;
  if (const UiElement* e = o->get<UiElement>()) return e->onScreen();
  const Canvas* c = o->get<Canvas>();
  return c && c->isActiveAndEnabled() && o->activeInHierarchy();
}

std::optional<std::string> UiSystem::textOf(std::string_view name) const {
  const SceneObject* o = findElement(name);
  if (!o) return std::nullopt;
  if (const UiText* t = o->get<UiText>()) return t->text();
  if (const UiText* t = o->getInChildren<UiText>(true)) return t->text();
  return std::nullopt;
}

std::optional<float> UiSystem::fillOf(std::string_view name) const {
  const SceneObject* o = findElement(name);
  const UiImage* i = o ? o->get<UiImage>() : nullptr;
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
  const UiLayoutEntry* e = layout().entryFor(*o);
  return e ? std::optional<ScreenRect>(e->rect) : std::nullopt;
}

SceneObject* UiSystem::elementAt(Vec2 position) {
  const UiLayout& l = layout();
  const UiLayoutEntry* hit = l.topmostAt({position.x, windowSize_.y - position.y});
  if (!hit) return nullptr;
  const UiLayoutEntry* receiver = l.receiverFor(*hit);
  return receiver ? receiver->object : hit->object;
}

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
    if (!kind) continue;
    char box[96];
    std::snprintf(box, sizeof box, " %s %.0f,%.0f %.0fx%.0f", kind, e.rect.x, e.rect.y, e.rect.width,
                  e.rect.height);
    out += e.object->path() + box;
    if (e.text) out += " \"" + e.text->text() + "\"";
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
