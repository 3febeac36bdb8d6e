#pragma once
// Resolves the paths scripts name to live values:
//   store.KEY               a profile value (absent when the key is not there)
//   Class.field             a class-level field, or a field of the active component of that
//                           class (the one singleton classes keep)
//   OBJECT/Class.field      a field of a component on the object of that name or path
//   time.scale  time.fixed  time.frame  time.game  time.real  scene
//   ui.NAME.visible  ui.NAME.text  ui.NAME.fill  ui.NAME.value   a UI element by object name
//   audio.played.CLIP       how many times a clip started
//   ads.requests.NAME       how many times the game asked for that ad service request
//   settings.NAME           a setting as applied (see app/settings/AppliedSettings.h); lists of
//                           keys and buttons (settings.keys.punch) read as names joined by commas
//   audio.listenerVolume    the listener's global volume, 0..1
//   screen.tint             the colour over the whole screen in the last frame ("r g b a"), or
//                           absent; screen.tint.r .g .b .a one channel, 0..1
//   OBJECT.visible          whether the object (a name or a path) is active in the scene
//   OBJECT.position         its world position ("x y z"); OBJECT.position.x .y .z one axis
//   OBJECT.rotation         its world rotation as Euler angles in degrees
// Fields come only from the classes' own descriptions (Component::inspect, describeClass); a
// class-level field or a component field wins over an object property of the same name.

#include "app/GameSession.h"
#include "engine/core/Inspector.h"

#include <optional>
#include <string>

namespace dr::app {

struct ResolvedPath {
  std::optional<FieldValue> value; // nullopt: absent
  std::optional<FieldRef> ref;     // set when the path names a writable field
  std::string error;               // set when the path names nothing known
};

ResolvedPath resolvePath(GameSession& session, const std::string& path);

// `OBJECT/Class.method` or `Class.method`; empty with `error` when there is none.
Operation resolveOperation(GameSession& session, const std::string& path, std::string& error);

// The component of class `className` on `object`, or nullptr.
Component* componentNamed(const SceneObject& object, const std::string& className);

// Calls `visit(name, ref)` for every field of `component`.
void forEachField(Component& component, const std::function<void(std::string_view, FieldRef)>& visit);

} // namespace dr::app
