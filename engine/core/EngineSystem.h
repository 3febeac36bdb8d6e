#pragma once
// A subsystem that takes part in every frame alongside the components: physics, audio, UI,
// rendering. Systems run in the order they were added; each hook has an empty default.

namespace dr {

class EngineSystem {
public:
  virtual ~EngineSystem() = default;
  // Before the components' frame work (input edges, UI hit-testing).
  virtual void beginFrame() {}
  // After the components' onPhysicsStep, with the fixed step in seconds.
  virtual void physicsStep(float /*seconds*/) {}
  // After onAfterFrame and onGui: draw, advance sound.
  virtual void endFrame() {}
  // Before every object of the current scene is destroyed.
  virtual void sceneUnloading() {}
  // An object is about to be freed; drop anything that points into it.
  virtual void objectDestroyed(class SceneObject& /*object*/) {}
};

} // namespace dr
