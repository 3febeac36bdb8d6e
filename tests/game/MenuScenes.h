#pragma once
// The menu scenes built headless for game tests, as a session builds them: engine, physics world
// (for the race the map leads to), UI system, in-memory profile, offline ad service, input and a
// recording sound output with tiny stand-in clips. Class-level fields go back to their
// application-start values before and after. The profile is prepared before the scene loads.

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/OfflineAdService.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ProfileKeys.h"
#include "game/core/ProfileRules.h"
#include "game/core/RaceState.h"
#include "game/scenes/GameClasses.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace dr::test {

struct MenuOptions {
  std::string scene = "mainMenu3";
  std::function<void(SettingsStore&)> profile = {}; // keys before the scene loads
  std::function<void()> classes = {};               // class-level fields before the scene loads
  std::function<void(OfflineAdService&)> ads = {};  // what the ad service offers from the start
  const char* now = nullptr; // "YYYY-MM-DD HH:MM:SS": the menus get a clock standing there (else none)
};

class MenuScenes : public HeadlessGame {
public:
  explicit MenuScenes(MenuOptions options = {}) {
    if (options.profile) options.profile(store);
    if (options.classes) options.classes();
    if (options.ads) options.ads(ads);
    for (const char* name :
         {"click", "coin", "wind", "typing", "menuMusic", "heavyBikeEngine", "harleyEngine"})
      clips.add(makeClip(name, std::vector<float>(64, 0.1f)));
    wireServices();
    if (options.now) {
      EXPECT_TRUE(clock.set(options.now));
      engine.services().clock = &clock;
    }
    ui = std::make_unique<UiSystem>(engine);
    game::registerGameScenes(engine);
    engine.loadScene(options.scene);
    frames(1);
  }

  // A key seen going down in one frame (Escape is the Back key, Space a gamepad's A).
  void key(Key k) {
    input.beginFrame();
    input.setKey(k, true);
    engine.runFrame();
    input.beginFrame();
    input.setKey(k, false);
    engine.runFrame();
  }
  void back() { key(Key::Escape); }

  // A scene object (3D or UI) that is active in the hierarchy.
  bool active(const std::string& name) const {
    const SceneObject* o = engine.findIncludingInactive(name);
    return o && o->activeInHierarchy();
  }
  std::string focused() const {
    const SceneObject* f = ui->focus().focused();
    return f ? f->name() : "";
  }
  template <class T> T& the() {
    T* t = engine.findComponent<T>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  bool flag(const std::string& key) const { return game::isFlagSet(store, key); }
};

} // namespace dr::test
