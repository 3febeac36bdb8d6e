#pragma once
// A behaviour attached to a scene object. The engine calls the virtual callbacks below on the main
// thread; within one phase, components are called in the order they were created.
//
// Frame order: start (once, before the first frame the component is enabled on an active object),
// physics steps (onPhysicsStep, then the physics world, then contact callbacks), onFrame, delayed
// calls and routines, onAfterFrame, onGui, then destroyed objects are freed and a requested scene
// load happens.
//
// Lifetime of timed work:
// - Delayed calls (`callAfter`, `callRepeating`) run in game time. They keep running while the
//   component is disabled or its object inactive, and are cancelled when the component is destroyed
//   (which includes its object being destroyed and its scene unloading).
// - Routines keep running while only the component is disabled; they stop when the object is
//   deactivated (in itself or through a parent) or destroyed, and when the scene unloads. A routine
//   cannot start on an inactive object.

#include "engine/core/Contact.h"
#include "engine/core/Describe.h"
#include "engine/core/Inspector.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace dr {

class Engine;
class SceneObject;
class Transform;

class Component {
public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The class name scripts and dumps use ("heavyBikeTurns").
  virtual std::string_view className() const = 0;
  // Lists fields and operations under their names; see Inspector.
  virtual void inspect(Inspector&) {}

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const { return *engine_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Delayed calls, named so that they can be cancelled; a new call does not replace a pending one
  // of the same name.
  void callAfter(std::string name, float seconds, std::function<void()> fn);
  void callRepeating(std::string name, float delay, float interval, std::function<void()> fn);
  void cancelCall(const std::string& name);
  void cancelAllCalls();
  bool isCallPending(const std::string& name) const;

  // Runs `routine` now up to its first wait; false (and nothing runs) on an inactive object.
  bool startRoutine(Routine routine);
  void stopAllRoutines();

protected:
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onAfterFrame() {}
  virtual void onGui() {}
  virtual void onAppPause(bool /*paused*/) {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter(const Contact&) {}
  virtual void onCollisionStay(const Contact&) {}
  virtual void onCollisionExit(const Contact&) {}
  virtual void onTriggerEnter(const Contact&) {}
  virtual void onTriggerStay(const Contact&) {}
  virtual void onTriggerExit(const Contact&) {}

private:
  friend class Engine;
  friend class SceneObject;
  friend class ContactDispatch;

  SceneObject* object_ = nullptr;
  Engine* engine_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enableNotified_ = false; // onEnable delivered and not yet matched by onDisable
  bool live_ = false;           // created, enabled, not destroyed, on an active object: the frame loop's test
};

// Delivers contact callbacks; the physics layer's way in without widening Component's interface.
class ContactDispatch {
public:
  enum class Phase { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
  static void deliver(Component& c, Phase phase, const Contact& contact);
};

} // namespace dr
