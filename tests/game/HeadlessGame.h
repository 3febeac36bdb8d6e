#pragma once
// What the headless scene fixtures (DesertRace, MenuScenes) hold, as a session holds it: the
// class registry, an in-memory profile, a recording sound output, the clips, the offline ad
// service, input, the physics world and the engine, the UI system once the fixture makes it, and
// for fixtures that draw, the null renderer. Members are declared in the order they must outlive
// each other: everything the engine's objects reach goes before the engine. Frames run at the
// fixed 60 per second.

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/OfflineAdService.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ProfileKeys.h"
#include "game/scenes/GameClasses.h"

#include <cmath>
#include <memory>
#include <string>

namespace dr::test {

class HeadlessGame {
public:
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      input.beginFrame();
      engine.runFrame();
      audio.advance(Time::kFrameSeconds);
    }
  }
  // Real seconds: frames at 60 per second whatever the time scale.
  void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

  // A player's tap: refused (false) when the button is not usable.
  bool press(const std::string& name) { return ui->click(name).ok; }
  bool visible(const std::string& name) const { return ui->isVisible(name); }
  std::string text(const std::string& name) const { return ui->textOf(name).value_or("<none>"); }
  int cash() const { return store.getInt(game::keys::cash); }

  ClassRegistry registry;
  SettingsStore store{":memory:"};
  FixedClock clock; // a service only when the fixture sets it
  RecordingAudioOutput audio;
  ClipLibrary clips;
  OfflineAdService ads;
  Input input;
  PhysicsWorld physics;
  NullRenderer renderer; // for fixtures that draw
  RenderAssets assets;
  Engine engine;
  std::unique_ptr<UiSystem> ui;
  std::unique_ptr<RenderSystem> drawing;

protected:
  // The game's classes registered, their class-level fields at application-start values.
  HeadlessGame() {
    game::registerGameClasses(registry);
    registry.resetAll();
  }
  ~HeadlessGame() {
    ui.reset();
    if (drawing) engine.removeSystem(*drawing);
    engine.removeSystem(physics);
    registry.resetAll();
  }

  // The physics world as a system, and the services every scene looks up.
  void wireServices() {
    engine.addSystem(physics);
    Services& s = engine.services();
    s.physics = &physics;
    s.store = &store;
    s.audio = &audio;
    s.clips = &clips;
    s.ads = &ads;
    s.input = &input;
  }
  // Built and drawn as with a renderer (the null one): looks, motion blur.
  void startDrawing() {
    assets = RenderAssets(&renderer);
    engine.services().renderer = &renderer;
    engine.services().renderAssets = &assets;
    drawing = std::make_unique<RenderSystem>(engine, renderer);
    engine.addSystem(*drawing);
  }
};

} // namespace dr::test
