/*
 * Owns the scene's objects and drives their components through creation, start, frame callbacks
 * and destruction. A component is created when attached to an active object, or at the end of a
 * build; startAwaiting() starts it at the head of a frame, and forEachLive() reaches it while its
 * live_ flag holds. Destruction runs the callbacks immediately but leaves the memory to
 * freeDestroyed(), so raw pointers in the lists outlast the pass that is running. Scene loads
 * requested inside a frame or a build are put off for the same reason.
 */
#include "engine/core/Engine.h"

#include <algorithm>

namespace dr {

Engine::Engine() { log_.setPrinting(false); }

Engine::~Engine() {
  // Quiet teardown: no callbacks, the services may already be gone.
  routines_.clear();
  calls_.clear();
  components_.clear();
  objects_.clear();
}

void Engine::seed(std::uint32_t seed) {
  gameplayRandom_.seed(seed);
  // The XOR gives the cosmetic stream a different seed, so the two do not repeat each other's
  // sequence.
  cosmeticRandom_.seed(seed ^ 0x9e3779b9u);
}

void Engine::removeSystem(EngineSystem& system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

// --- Objects ---

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  tagsChanged();
  SceneObject& o = *objects_.back();
  o.serial_ = ++objectsMade_;
  if (parent) o.transform().setParent(&parent->transform(), false);
  return o;
}

void Engine::destroy(SceneObject& object) {
  if (object.destroyed()) return;
  destroyTree(object);
  anyDestroyed_ = true;
}

void Engine::destroyTree(SceneObject& o) {
  // Mark the whole tree first so that callbacks already see it gone from the finds.
  std::vector<SceneObject*> tree{&o};
  // The list grows while it is walked, which collects descendants of any depth, parents ahead of
  // their children.
  for (std::size_t i = 0; i < tree.size(); ++i)
    for (Transform* c : tree[i]->transform().children())
      if (!c->object().destroyed()) tree.push_back(&c->object());
  for (SceneObject* t : tree) t->destroyed_ = true;
  tagsChanged();
  for (SceneObject* t : tree) {
    calls_.cancelAll(t);
    for (auto& c : t->components_) {
      if (c->destroyed_) continue;
      // onDisable comes before onDestroy and is skipped if onEnable was not delivered; onDestroy
      // is skipped for a component whose onCreate never ran.
      notifyDisabled(*c);
      if (c->created_) c->onDestroy();
      c->destroyed_ = true;
      c->live_ = false;
      calls_.cancelAll(c.get());
      routines_.stopAll(c.get());
    }
    for (EngineSystem* s : systems_) s->objectDestroyed(*t);
  }
}

void Engine::destroyAfter(SceneObject& object, float seconds) {
  if (object.destroyed() || calls_.isPending(&object, "destroy")) return;
  SceneObject* target = &object;
  // The object itself is the owner, so an earlier destroy() cancels this call through cancelAll()
  // and the captured pointer is not used after the object is freed.
  calls_.schedule(&object, "destroy", seconds, 0.0f, [this, target] { destroy(*target); });
}

// The mark goes on the root because performSceneLoad() tests roots alone and descendants share
// their root's fate.
void Engine::keepAcrossLoads(SceneObject& object) { object.transform().root().object().kept_ = true; }

// The lists of raw component pointers are swept first, while the components can still be read;
// erasing from objects_ comes last because it frees them. Surviving parents must drop their
// destroyed children before that, or they would keep dangling transforms.
void Engine::freeDestroyed() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  components_.erase(
      std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
      components_.end());
  const auto gone = [](Component* c) { return c->destroyed_; };
  awaitingCreation_.erase(std::remove_if(awaitingCreation_.begin(), awaitingCreation_.end(), gone),
                          awaitingCreation_.end());
  awaitingStart_.erase(std::remove_if(awaitingStart_.begin(), awaitingStart_.end(), gone),
                       awaitingStart_.end());
  for (auto& o : objects_) {
    if (!o->destroyed()) continue;
    Transform* parent = o->transform().parent();
    if (parent && !parent->object().destroyed()) parent->detachChild(&o->transform());
  }
  objects_.erase(
      std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed(); }),
      objects_.end());
  tagsChanged();
}

// A path is split at its first slash: "gate/left" needs an object named "gate" for which
// child("left") finds something. resolve() repeats the split to return that descendant, so it is
// called after a match.
static bool nameMatches(const SceneObject& o, std::string_view nameOrPath) {
  const std::size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) return o.name() == nameOrPath;
  return o.name() == nameOrPath.substr(0, slash) && o.child(nameOrPath.substr(slash + 1));
}

static SceneObject* resolve(SceneObject& o, std::string_view nameOrPath) {
  const std::size_t slash = nameOrPath.find('/');
  return slash == std::string_view::npos ? &o : o.child(nameOrPath.substr(slash + 1));
}

SceneObject* Engine::find(std::string_view nameOrPath) const {
  for (const auto& o : objects_) {
    if (o->destroyed() || !o->activeInHierarchy() || !nameMatches(*o, nameOrPath)) continue;
    SceneObject* found = resolve(*o, nameOrPath);
    // The object at the end of the path may be inactive although the first one is active; the
    // search then goes on to the next match.
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

SceneObject* Engine::findIncludingInactive(std::string_view nameOrPath) const {
  for (const auto& o : objects_)
    if (!o->destroyed() && nameMatches(*o, nameOrPath)) return resolve(*o, nameOrPath);
  return nullptr;
}

// The returned reference points into the index, and the next rebuild empties it, so callers must
// finish with it before running code that may change objects or tags. findAllWithTag() hands out a
// copy instead.
const std::vector<SceneObject*>& Engine::taggedObjects(std::string_view tag) const {
  // One pass over the scene files every object under its tag; it holds until objects come, go or
  // change tags, so the many searches a frame makes by tag do not each walk the whole scene.
  if (!tagIndexValid_) {
    tagIndex_.clear();
    for (const auto& o : objects_)
      if (!o->destroyed()) tagIndex_[o->tag()].push_back(o.get());
    tagIndexValid_ = true;
  }
  static const std::vector<SceneObject*> none;
  const auto it = tagIndex_.find(tag);
  return it == tagIndex_.end() ? none : it->second;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
  for (SceneObject* o : taggedObjects(tag))
    if (!o->destroyed() && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (SceneObject* o : taggedObjects(tag))
    if (!o->destroyed() && o->activeInHierarchy()) out.push_back(o);
  return out;
}

std::vector<SceneObject*> Engine::objects() const {
  std::vector<SceneObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->destroyed()) out.push_back(o.get());
  return out;
}

std::size_t Engine::objectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->destroyed(); }));
}

// --- Components ---

void Engine::refreshLive(Component& c) {
  const SceneObject& o = c.object();
  // Caches the whole condition in one flag for the frame passes, so a change to any part of it has
  // to be followed by a refresh.
  c.live_ = c.created_ && c.enabled_ && !c.destroyed_ && o.activeInHierarchy() && !o.destroyed();
}

// There are three outcomes: during a build the component waits for endBuild(), on an active object
// it is created now, and on an inactive one nothing happens until objectActiveChanged() sees the
// object become active.
void Engine::componentAttached(Component& c) {
  components_.push_back(&c);
  if (buildDepth_ > 0)
    awaitingCreation_.push_back(&c);
  else if (c.object().activeInHierarchy())
    createComponent(c);
}

void Engine::createComponent(Component& c) {
  if (c.created_ || c.destroyed_) return;
  // Set before onCreate so that re-entering through an activation change cannot create the
  // component twice.
  c.created_ = true;
  refreshLive(c);
  awaitingStart_.push_back(&c);
  c.onCreate();
  // Checked afresh because onCreate may have disabled or destroyed the component, or deactivated
  // its object.
  if (c.enabled_ && !c.destroyed_ && c.object().activeInHierarchy()) notifyEnabled(c);
}

void Engine::notifyEnabled(Component& c) {
  if (c.enableNotified_) return;
  // The flag changes before the callback, so a nested call does nothing and onEnable and onDisable
  // strictly alternate.
  c.enableNotified_ = true;
  c.onEnable();
}

void Engine::notifyDisabled(Component& c) {
  if (!c.enableNotified_) return;
  c.enableNotified_ = false;
  c.onDisable();
}

void Engine::setComponentEnabled(Component& c, bool on) {
  if (c.enabled_ == on) return;
  c.enabled_ = on;
  refreshLive(c);
  // Before creation or on an inactive object the switch is merely recorded; createComponent() or
  // objectActiveChanged() delivers onEnable later.
  if (!c.created_ || c.destroyed_ || !c.object().activeInHierarchy()) return;
  if (on)
    notifyEnabled(c);
  else
    notifyDisabled(c);
}

void Engine::objectActiveChanged(SceneObject& o) {
  // Index loop: a callback may add components to this object.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyed_) continue;
    refreshLive(c);
    if (o.activeInHierarchy()) {
      if (!c.created_) {
        if (buildDepth_ == 0) createComponent(c);
      } else if (c.enabled_) {
        notifyEnabled(c);
      }
    } else {
      notifyDisabled(c);
      // Deactivation ends the component's routines, while its delayed calls stay scheduled.
      routines_.stopAll(&c);
    }
  }
}

void Engine::endBuild() {
  // Builds nest, for example when a scene builder instantiates a prefab; the outermost end alone
  // creates components.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<Component*> pending;
  // Swapped out because onCreate may instantiate a prefab, whose own build fills awaitingCreation_
  // again during this loop.
  pending.swap(awaitingCreation_);
  for (Component* c : pending)
    if (!c->destroyed_ && c->object().activeInHierarchy()) createComponent(*c);
}

// --- Prefabs ---

SceneObject* Engine::instantiate(const std::string& prefab, Vec3 position, Quat rotation,
                                 SceneObject* parent) {
  const PrefabLibrary::Builder* builder = prefabs_.find(prefab);
  if (!builder) {
    log_.error("no prefab named \"" + prefab + "\"");
    return nullptr;
  }
  beginBuild();
  SceneObject& root = (*builder)(*this);
  if (parent) root.transform().setParent(&parent->transform(), false);
  // Placed before endBuild() so that onCreate already sees the final position and rotation.
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  endBuild();
  return &root;
}

// --- Scenes ---

bool Engine::loadScene(const std::string& name) {
  if (!scenes_.has(name)) {
    log_.error("no scene named \"" + name + "\"");
    return false;
  }
  // Loading here would free objects whose callbacks may still be running. A later request
  // overwrites the name, so the last one wins, and true means accepted rather than loaded.
  if (inFrame_ || buildDepth_ > 0) {
    pendingScene_ = name;
    sceneRequested_ = true;
  } else {
    performSceneLoad(name);
  }
  return true;
}

std::shared_ptr<SceneLoad> Engine::loadSceneInBackground(const std::string& name) {
  if (!scenes_.has(name)) {
    log_.error("no scene named \"" + name + "\"");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>(name);
  backgroundLoads_.push_back(load);
  return load;
}

void Engine::advanceBackgroundLoads() {
  for (auto& load : backgroundLoads_) {
    // Progress is stepped per frame, not measured: from 0 it goes 0.3, 0.6, 0.9 and is held there
    // until activation is allowed.
    load->progress_ = std::min(0.9f, load->progress_ + 0.3f);
    // There is one slot for a pending scene, so a load that finds it taken stays at 0.9 and tries
    // again next frame.
    if (load->progress_ >= 0.9f && load->allowActivation && !sceneRequested_) {
      pendingScene_ = load->scene_;
      sceneRequested_ = true;
      load->progress_ = 1.0f;
      load->done_ = true;
    }
  }
  backgroundLoads_.erase(std::remove_if(backgroundLoads_.begin(), backgroundLoads_.end(),
                                        [](const auto& l) { return l->done_; }),
                         backgroundLoads_.end());
}

void Engine::performSceneLoad(const std::string& name) {
  const SceneLibrary::Builder* builder = scenes_.find(name);
  if (!builder) return;
  // Systems hear of the unload first, while the old objects still exist.
  for (EngineSystem* s : systems_) s->sceneUnloading();
  for (const auto& o : objects_)
    if (!o->destroyed() && !o->transform().parent() && !o->keptAcrossLoads()) destroy(*o);
  freeDestroyed();
  sceneName_ = name;
  ++sceneLoads_;
  log_.info("scene \"" + name + "\" loaded");
  beginBuild();
  (*builder)(*this);
  endBuild();
}

// --- Running ---

template <class F> void Engine::forEachLive(F&& f) {
  // Components added during the pass are reached too, but they have not started, so frame
  // callbacks skip them until the next frame. `live_` follows every change of the four conditions.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Indexing survives growth of the list, and live_ is read at each turn, so a component
    // disabled or destroyed earlier in the pass is skipped.
    Component* c = components_[i];
    if (c->live_) f(*c);
  }
}

void Engine::startAwaiting() {
  // Index loop: a start may create components, which wait for the next frame.
  const std::size_t count = awaitingStart_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = awaitingStart_[i];
    // An inactive or disabled component stays in the list and starts in the first frame that finds
    // it active.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->onStart();
  }
  awaitingStart_.erase(std::remove_if(awaitingStart_.begin(), awaitingStart_.end(),
                                      [](Component* c) { return c->started_ || c->destroyed_; }),
                       awaitingStart_.end());
}

void Engine::runFrame() {
  inFrame_ = true;
  time_.beginFrame();
  for (EngineSystem* s : systems_) s->beginFrame();

  startAwaiting();
  // Runs zero or more fixed steps per frame; components act before the systems in each, so forces
  // they apply count in the same step.
  while (time_.takePhysicsStep()) {
    forEachLive([](Component& c) {
      if (c.started_) c.onPhysicsStep();
    });
    for (EngineSystem* s : systems_) s->physicsStep(time_.fixedStep());
  }
  time_.endPhysicsSteps();

  forEachLive([](Component& c) {
    if (c.started_) c.onFrame();
  });
  // Delayed calls and routines run between onFrame and onAfterFrame, so the latter sees their
  // effects.
  calls_.runDue();
  routines_.resumeReady();
  forEachLive([](Component& c) {
    if (c.started_) c.onAfterFrame();
  });
  forEachLive([](Component& c) {
    if (c.started_) c.onGui();
  });
  for (EngineSystem* s : systems_) s->endFrame();

  advanceBackgroundLoads();
  freeDestroyed();
  inFrame_ = false;
  if (sceneRequested_) {
    // Cleared before loading, so a scene requested by the builder itself is kept for the end of
    // the next frame.
    sceneRequested_ = false;
    performSceneLoad(pendingScene_);
  }
}

void Engine::sendAppPause(bool paused) {
  // Unlike the frame callbacks, this also reaches live components that have not started yet.
  forEachLive([paused](Component& c) { c.onAppPause(paused); });
}

} // namespace dr
