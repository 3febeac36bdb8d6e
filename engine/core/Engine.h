#pragma once
// The engine context every component reaches through `engine()`: the objects of the current scene,
// time, delayed calls, routines, random streams, log, prefabs, scenes and the platform services.
// There is no global instance; whoever runs the game owns one Engine and passes it on.

#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dr {

class SettingsStore;
class Clock;
class PhysicsWorld;
class AudioOutput;
class ClipLibrary;
class Input;
class Renderer;
class RenderAssets;
class UiSystem;
class DeviceInfo;
class AdService;
class UrlOpener;
class AppBridge;
class SettingsService;

// Platform services, set by whoever builds the Engine; any may be null in a bare test.
struct Services {
  SettingsStore* store = nullptr;
  Clock* clock = nullptr;
  PhysicsWorld* physics = nullptr;
  AudioOutput* audio = nullptr;
  ClipLibrary* clips = nullptr;
  Input* input = nullptr;
  Renderer* renderer = nullptr;
  RenderAssets* renderAssets = nullptr; // named meshes and materials; lookups are harmless when null
  UiSystem* ui = nullptr;
  DeviceInfo* device = nullptr;
  AdService* ads = nullptr;
  UrlOpener* urls = nullptr;           // opens links (the store page)
  AppBridge* apps = nullptr;           // starts other installed apps
  SettingsService* settings = nullptr; // the player's display, sound and control settings
};

class Engine {
public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Random& gameplayRandom() { return gameplayRandom_; }
  Random& cosmeticRandom() { return cosmeticRandom_; }
  // Seeds both streams (the cosmetic one from the same seed, on its own sequence).
  void seed(std::uint32_t seed);
  Log& log() { return log_; }
  Services& services() { return services_; }
  DelayedCalls& delayedCalls() { return calls_; }
  RoutineRunner& routines() { return routines_; }
  PrefabLibrary& prefabs() { return prefabs_; }
  SceneLibrary& scenes() { return scenes_; }

  // Systems are not owned; they must outlive the engine's use of them.
  void addSystem(EngineSystem& system) { systems_.push_back(&system); }
  void removeSystem(EngineSystem& system);

  // --- Objects ---
  // A new active object at the origin, under `parent` when given.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // Destroys the object and its descendants now: callbacks stop at once, memory is freed at the end
  // of the frame. Destroying twice is harmless.
  void destroy(SceneObject& object);
  // Destroys after `seconds` of game time; a second request keeps the earlier one.
  void destroyAfter(SceneObject& object, float seconds);
  // A root object that survives scene loads (a child's root is kept instead).
  void keepAcrossLoads(SceneObject& object);

  // Finds among active objects only: by name, or by a path "root/child/grandchild".
  SceneObject* find(std::string_view nameOrPath) const;
  // Any object, active or not, by path from its root or by name.
  SceneObject* findIncludingInactive(std::string_view nameOrPath) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T> T* findComponent() const {
    for (const auto& o : objects_)
      if (!o->destroyed() && o->activeInHierarchy())
        if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (!o->destroyed() && o->activeInHierarchy())
        for (T* t : o->getAll<T>()) out.push_back(t);
    return out;
  }
  // Tag searches read an index; objects and their tags tell the engine when it goes stale.
  void tagsChanged() { tagIndexValid_ = false; }
  // Every live object in creation order (active or not).
  std::vector<SceneObject*> objects() const;
  std::size_t objectCount() const;

  // --- Prefabs ---
  // Runs the named builder and places the copy; nullptr (and a log line) for an unknown name.
  SceneObject* instantiate(const std::string& prefab, Vec3 position, Quat rotation,
                           SceneObject* parent = nullptr);
  SceneObject* instantiate(const std::string& prefab) {
    return instantiate(prefab, Vec3{0.0f}, identityRotation());
  }

  // --- Building ---
  // While a build runs (scene builders, prefab builders), components added are created together
  // at its end, so that references set by the builder are in place when onCreate runs.
  void beginBuild() { ++buildDepth_; }
  void endBuild();

  // --- Scenes ---
  // Loads now when called between frames, else at the end of the current frame. Unknown names
  // are refused with a log line and false.
  bool loadScene(const std::string& name);
  bool reloadScene() { return loadScene(sceneName_); }
  std::shared_ptr<SceneLoad> loadSceneInBackground(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  // How many scene loads have completed (a reload counts).
  std::uint64_t sceneLoadCount() const { return sceneLoads_; }

  // --- Running ---
  void runFrame();
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
  }
  bool inFrame() const { return inFrame_; }
  // The application lost or regained the foreground.
  void sendAppPause(bool paused);
  // The game asks to end the application (the menu's exit); whoever runs the loop stops after this
  // frame, saving as on any other exit.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Component use.
  void componentAttached(Component& c);
  void setComponentEnabled(Component& c, bool on);
  void objectActiveChanged(SceneObject& o);

private:
  void createComponent(Component& c);
  static void refreshLive(Component& c);
  void startAwaiting();
  void notifyEnabled(Component& c);
  void notifyDisabled(Component& c);
  void destroyTree(SceneObject& o);
  void freeDestroyed();
  void performSceneLoad(const std::string& name);
  void advanceBackgroundLoads();
  template <class F> void forEachLive(F&& f);
  // The live objects carrying `tag`, active or not, in creation order.
  const std::vector<SceneObject*>& taggedObjects(std::string_view tag) const;

  Time time_;
  Random gameplayRandom_{1};
  Random cosmeticRandom_{0x5eed};
  Log log_;
  Services services_;
  DelayedCalls calls_{time_};
  RoutineRunner routines_{time_};
  PrefabLibrary prefabs_;
  SceneLibrary scenes_;
  std::vector<EngineSystem*> systems_;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::uint64_t objectsMade_ = 0;
  mutable std::map<std::string, std::vector<SceneObject*>, std::less<>> tagIndex_;
  mutable bool tagIndexValid_ = false;
  std::vector<Component*> components_; // creation order; destroyed entries are swept
  std::vector<Component*> awaitingCreation_;
  std::vector<Component*> awaitingStart_; // created, not yet started
  int buildDepth_ = 0;
  bool inFrame_ = false;
  bool anyDestroyed_ = false;

  std::string sceneName_;
  std::string pendingScene_;
  bool sceneRequested_ = false;
  std::vector<std::shared_ptr<SceneLoad>> backgroundLoads_;
  std::uint64_t sceneLoads_ = 0;
  bool quitRequested_ = false;
};

} // namespace dr
