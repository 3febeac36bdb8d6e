/*
 * Turns a script's dotted path into a live value, or into an operation that can be called.
 * resolvePath tests the fixed prefixes and names first, and each goes to its own reader over the
 * store, ads, UI, painter, settings or clock. What is left is tried as a field of a class or
 * component, and last as a property of a scene object. Fields and operations are found by passing
 * an Inspector to Component::inspect and matching names. A result with neither value nor error
 * means the thing is known but has nothing to report now. Nothing is kept between calls, so each
 * one reads the current state.
 */
#include "app/scenario/StatePaths.h"

#include "app/scenario/AdState.h"
#include "app/settings/AppliedSettings.h"
#include "engine/ui/GuiPainter.h"

namespace dr::app {

namespace {

// Passed to Component::inspect, which reports the component's fields one after another. The first
// match is kept, so a later field of the same name can't replace it.
struct FieldFinder : Inspector {
  std::string wanted;
  std::optional<FieldRef> found;
  void field(std::string_view name, FieldRef ref) override {
    if (!found && name == wanted) found = ref;
  }
};

// The same search for operations. The field override does nothing, so a field that shares the
// wanted name is passed over.
struct OperationFinder : Inspector {
  std::string wanted;
  Operation found;
  void field(std::string_view, FieldRef) override {}
  void operation(std::string_view name, Operation op) override {
    if (!found && name == wanted) found = std::move(op);
  }
};

// Hands each reported field on to a caller's function. It holds only a pointer to that function,
// so the walker must not outlive the call that set it.
struct FieldWalker : Inspector {
  const std::function<void(std::string_view, FieldRef)>* visit;
  void field(std::string_view name, FieldRef ref) override { (*visit)(name, ref); }
};

// Compares whole keys and gives the value the type the entry was stored with. No match gives
// nullopt, which resolvePath passes on as an absent value without an error.
std::optional<FieldValue> storeValue(const SettingsStore& store, const std::string& key) {
  for (const SettingEntry& e : store.entries()) {
    if (e.key != key) continue;
    switch (e.kind) {
    case SettingKind::Int:
      return FieldValue{static_cast<int>(e.intValue)};
    case SettingKind::Float:
      return FieldValue{e.floatValue};
    case SettingKind::String:
      return FieldValue{e.stringValue};
    }
  }
  return std::nullopt;
}

// "a/b/Class.member" -> object "a/b", class "Class", member "member" (object empty without '/').
bool splitMember(const std::string& path, std::string& object, std::string& cls, std::string& member) {
  // The last dot ends the class part, so earlier dots stay in the object or class:
  // "Car.position.x" gives class "Car.position" and member "x". A dot at either end is refused
  // because a name would be empty.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == path.size()) return false;
  member = path.substr(dot + 1);
  const std::string head = path.substr(0, dot);
  const std::size_t slash = head.rfind('/');
  if (slash == std::string::npos) {
    object.clear();
    cls = head;
  } else {
    object = head.substr(0, slash);
    cls = head.substr(slash + 1);
  }
  // "Car/.speed" gets this far with object "Car" and an empty class, and is refused here.
  return !cls.empty();
}

// With several active components of the class, the first in the engine's object order is used.
Component* activeComponentNamed(Engine& engine, const std::string& cls) {
  for (SceneObject* o : engine.objects())
    if (o->activeInHierarchy())
      if (Component* c = componentNamed(*o, cls)) return c;
  return nullptr;
}

// ui.NAME.visible | ui.NAME.text | ui.NAME.fill | ui.NAME.value; NAME may contain dots.
ResolvedPath uiValue(GameSession& session, const std::string& path) {
  ResolvedPath out;
  // The last dot splits off the property, so "ui.A.B.text" has its dot at 6 and gives the name
  // "A.B". For "ui.text" the dot is at 2 and the length dot - 3 wraps to a huge number; substr
  // then just takes the rest, and the check below refuses the path.
  const std::size_t dot = path.rfind('.');
  const std::string name = path.substr(3, dot - 3);
  const std::string what = path.substr(dot + 1);
  UiSystem& ui = session.ui();
  if (dot <= 3) {
    out.error = "expected ui.NAME.visible, ui.NAME.text, ui.NAME.fill or ui.NAME.value";
  } else if (what == "visible") {
    // Asked before the element is looked up, so an unknown name gets the answer of isVisible and
    // not the "no UI element" error.
    out.value = FieldValue{ui.isVisible(name)};
  } else if (!ui.findElement(name)) {
    out.error = "no UI element \"" + name + "\"";
  } else if (what == "text") {
    // An element without a text leaves value and error both empty, which reads as absent. The fill
    // and value branches do the same.
    if (auto t = ui.textOf(name)) out.value = FieldValue{*t};
  } else if (what == "fill") {
    if (auto f = ui.fillOf(name)) out.value = FieldValue{*f};
  } else if (what == "value") {
    // A slider is tried before a toggle, so the result is a number for the one and a bool for the
    // other.
    if (auto v = ui.sliderValueOf(name))
      out.value = FieldValue{*v};
    else if (auto t = ui.toggleOf(name))
      out.value = FieldValue{*t};
  } else {
    out.error = "ui paths end in .visible, .text, .fill or .value";
  }
  return out;
}

// settings.NAME, settings.keys.ACTION, settings.gamepad.ACTION (names joined by commas).
ResolvedPath settingsValue(GameSession& session, const std::string& name) {
  ResolvedPath out;
  const nlohmann::json all = appliedSettings(session);
  // Only the first dot splits, so "keys.punch" looks up "punch" in the table "keys", and an action
  // name may itself contain dots.
  const std::size_t dot = name.find('.');
  // Points into `all`, so it can be used only while that local lives; the results below are
  // copies.
  const nlohmann::json* v = nullptr;
  if (dot == std::string::npos) {
    if (all.contains(name)) v = &all[name];
  } else if (all.contains(name.substr(0, dot)) && all[name.substr(0, dot)].is_object()) {
    const nlohmann::json& table = all[name.substr(0, dot)];
    if (table.contains(name.substr(dot + 1))) v = &table[name.substr(dot + 1)];
  }
  // Naming a whole table, as "settings.keys" does, counts as an error, since a table has no single
  // value.
  if (!v || v->is_object()) {
    out.error = "no setting \"" + name + "\"";
  } else if (v->is_array()) {
    std::string joined;
    // The comma goes in front of every name but the first. An empty list becomes an empty string,
    // which is a present value and not an absent one.
    for (const nlohmann::json& n : *v) joined += (joined.empty() ? "" : ",") + n.get<std::string>();
    out.value = FieldValue{joined};
  } else if (v->is_boolean()) {
    out.value = FieldValue{v->get<bool>()};
  } else if (v->is_string()) {
    out.value = FieldValue{v->get<std::string>()};
  } else {
    // Whole numbers come out as double too, so windowWidth and uiScale have the same type here.
    out.value = FieldValue{v->get<double>()};
  }
  return out;
}

bool endsWith(const std::string& s, const std::string& end) {
  // The string must be longer than the ending, so a bare ".visible" with no object name doesn't
  // match.
  return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The colour laid over the whole screen in the last frame: the topmost full-screen plain fill.
std::optional<Vec4> screenTint(GameSession& session) {
  const GuiPainter& painter = session.ui().painter();
  const Vec2 screen = painter.screenSize();
  std::optional<Vec4> tint;
  // The loop doesn't stop at a match: a later command is drawn over an earlier one, so the last
  // match is the topmost. Alpha isn't looked at, so a fully transparent fill counts too.
  for (const GuiCommand& c : painter.commands())
    if (c.kind == GuiCommand::Kind::Texture && c.texture == 0 && c.rect.x <= 0.0f && c.rect.y <= 0.0f &&
        c.rect.width >= screen.x && c.rect.height >= screen.y)
      tint = c.tint;
  return tint;
}

ResolvedPath tintValue(GameSession& session, const std::string& path) {
  ResolvedPath out;
  const std::optional<Vec4> tint = screenTint(session);
  if (path == "screen.tint") {
    if (tint)
      out.value =
          FieldValue{fieldValueText(FieldValue{Vec3(*tint)}) + " " + fieldValueText(FieldValue{tint->w})};
    // With no full-screen fill the value stays absent, so a script can tell that from a black or
    // transparent one.
    return out;
  }
  const std::string channel = path.substr(std::string("screen.tint.").size());
  const int index = channel == "r" ? 0 : channel == "g" ? 1 : channel == "b" ? 2 : channel == "a" ? 3 : -1;
  if (index < 0)
    out.error = "screen paths are screen.tint, screen.tint.r, .g, .b and .a";
  else if (tint)
    out.value = FieldValue{(*tint)[index]};
  return out;
}

// OBJECT.visible, OBJECT.position[.x|.y|.z], OBJECT.rotation; nullopt when the path is none of
// these or names no object.
std::optional<FieldValue> objectProperty(Engine& engine, const std::string& path) {
  static const char* const ends[] = {".visible",    ".position",   ".rotation",
                                     ".position.x", ".position.y", ".position.z"};
  // At most one ending can match, since none is the tail of another; the order of the list doesn't
  // matter.
  for (const char* end : ends) {
    if (!endsWith(path, end)) continue;
    const std::string name = path.substr(0, path.size() - std::string(end).size());
    SceneObject* o = engine.find(name);
    if (!o) o = engine.findIncludingInactive(name);
    // Lets resolvePath return the error of the field lookup instead.
    if (!o) return std::nullopt;
    const std::string what = end;
    const Vec3 position = o->transform().position();
    if (what == ".visible") return FieldValue{o->activeInHierarchy()};
    if (what == ".position") return FieldValue{position};
    if (what == ".rotation") return FieldValue{o->transform().eulerAngles()};
    return FieldValue{what == ".position.x" ? position.x : what == ".position.y" ? position.y : position.z};
  }
  return std::nullopt;
}

} // namespace

Component* componentNamed(const SceneObject& object, const std::string& className) {
  for (const auto& c : object.components())
    if (c->className() == className) return c.get();
  return nullptr;
}

void forEachField(Component& component, const std::function<void(std::string_view, FieldRef)>& visit) {
  // Lives only for this call, so its pointer to `visit` stays valid throughout the inspection.
  FieldWalker w;
  w.visit = &visit;
  component.inspect(w);
}

namespace {

// Class.field or OBJECT/Class.field.
ResolvedPath fieldValue(GameSession& session, const std::string& path) {
  ResolvedPath out;
  Engine& engine = session.engine();
  std::string object, cls, member;
  if (!splitMember(path, object, cls, member)) {
    out.error = "\"" + path + "\" is not a path (store.KEY, Class.field or OBJECT/Class.field)";
    return out;
  }
  Component* component = nullptr;
  if (object.empty()) {
    // A class-level field is asked for first and hides a field of the same name on an active
    // component.
    if (auto ref = session.classes().fieldRef(cls, member)) {
      out.ref = ref;
      out.value = readField(*ref);
      return out;
    }
    component = activeComponentNamed(engine, cls);
    if (!component) {
      // Reached when no active component has this class. A class that is known must then lack the
      // field, while an unknown one gets the broader message.
      out.error = session.classes().has(cls) ? "class " + cls + " has no field \"" + member + "\""
                                             : "no class-level field or active component " + cls;
      return out;
    }
  } else {
    SceneObject* o = engine.find(object);
    // Objects that find doesn't return are still looked up among the inactive ones, so their
    // fields can be read as well.
    if (!o) o = engine.findIncludingInactive(object);
    if (!o) {
      out.error = "no object \"" + object + "\"";
      return out;
    }
    component = componentNamed(*o, cls);
    if (!component) {
      out.error = "object \"" + object + "\" has no " + cls;
      return out;
    }
  }
  FieldFinder f;
  f.wanted = member;
  component->inspect(f);
  if (!f.found) {
    out.error = cls + " has no field \"" + member + "\"";
    return out;
  }
  // The caller gets both the reference, for writing, and the value as it was at this moment.
  out.ref = f.found;
  out.value = readField(*f.found);
  return out;
}

} // namespace

ResolvedPath resolvePath(GameSession& session, const std::string& path) {
  ResolvedPath out;
  Engine& engine = session.engine();
  // rfind with position 0 can match only at the start, so this is a prefix test; substr(6) then
  // drops "store.". The other prefixes below work the same way.
  if (path.rfind("store.", 0) == 0) {
    out.value = storeValue(session.store(), path.substr(6));
    return out;
  }
  // Must come before the "ads." test, whose prefix also fits these paths.
  if (path.rfind("ads.requests.", 0) == 0) {
    out.value = FieldValue{session.ads().requests().count(path.substr(13))};
    return out;
  }
  if (path.rfind("ads.", 0) == 0) {
    // A name adValue doesn't know isn't an error yet: the path goes on to the lookups below.
    if (auto v = adValue(session, path.substr(4))) {
      out.value = *v;
      return out;
    }
  }
  if (path.rfind("audio.played.", 0) == 0) {
    out.value = FieldValue{static_cast<int>(session.recordedAudio().timesStarted(path.substr(13)))};
    return out;
  }
  if (path.rfind("ui.", 0) == 0) return uiValue(session, path);
  if (path.rfind("screen.", 0) == 0) return tintValue(session, path);
  if (path.rfind("settings.", 0) == 0) return settingsValue(session, path.substr(9));
  if (path == "audio.listenerVolume") {
    const AudioOutput* audio = engine.services().audio;
    // Without an audio output the volume reads as 0, not as absent.
    out.value = FieldValue{audio ? audio->listenerVolume() : 0.0f};
    return out;
  }
  if (path == "scene") {
    out.value = FieldValue{engine.sceneName()};
    return out;
  }
  if (path == "time.scale") return {FieldValue{engine.time().scale()}, std::nullopt, ""};
  if (path == "time.fixed") return {FieldValue{engine.time().fixedStep()}, std::nullopt, ""};
  if (path == "time.frame")
    return {FieldValue{static_cast<double>(engine.time().frameCount())}, std::nullopt, ""};
  if (path == "time.game") return {FieldValue{engine.time().gameTime()}, std::nullopt, ""};
  if (path == "time.real") return {FieldValue{engine.time().realTime()}, std::nullopt, ""};

  // "Car.position.x" first fails as class "Car.position" with field "x", and then objectProperty
  // finds the object "Car". If that fails too, the field lookup's error is returned, because it
  // says what was missing.
  ResolvedPath field = fieldValue(session, path);
  if (field.error.empty()) return field;
  if (std::optional<FieldValue> property = objectProperty(engine, path)) {
    ResolvedPath out;
    out.value = std::move(property);
    return out;
  }
  return field;
}

Operation resolveOperation(GameSession& session, const std::string& path, std::string& error) {
  std::string object, cls, member;
  if (!splitMember(path, object, cls, member)) {
    error = "\"" + path + "\" is not OBJECT/Class.method or Class.method";
    return {};
  }
  Engine& engine = session.engine();
  Component* component = nullptr;
  if (object.empty()) {
    // As with fields, the class-level operation wins over one on an active component. On success
    // `error` is left as the caller passed it.
    if (Operation op = session.classes().operation(cls, member)) return op;
    component = activeComponentNamed(engine, cls);
  } else if (SceneObject* o = engine.find(object)) {
    component = componentNamed(*o, cls);
  }
  if (!component) {
    error = "no " + cls + (object.empty() ? "" : " on \"" + object + "\"");
    return {};
  }
  OperationFinder f;
  f.wanted = member;
  component->inspect(f);
  if (!f.found) error = cls + " has no operation \"" + member + "\"";
  return f.found;
}

} // namespace dr::app
