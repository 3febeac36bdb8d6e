#pragma once
// The race scene "desert" built headless for game tests, as a session would build it: engine,
// physics world, UI system, in-memory profile, offline ad service, scripted input and a recording
// sound output with the game's sounds, of which the long or often played are tiny stand-ins.
// Class-level fields are put back to their application-start values before and after. The profile
// is prepared before the scene loads; `begin()` does the start camera's work, so the race runs and
// pausing is allowed. The level intro is skipped at load unless `playIntro` asks for it.

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/OfflineAdService.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameSounds.h"
#include "game/core/GameActions.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/player/tiltControl.h"
#include "game/race/CutSceneManager.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/race/startAnimation.h"
#include "game/scenes/GameClasses.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/HeadlessGame.h"

#include <cmath>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace dr::test {

struct DesertOptions {
  int level = 1;
  int bikeCount = 1;
  int cash = 0;
  int helmets = 3;
  int timers = 3;
  std::uint32_t seed = 0;                           // gameplay seed; 0 keeps the engine's own
  std::function<void(SettingsStore&)> profile = {}; // more keys before the scene loads
  bool playIntro = false;                           // else the level intro is skipped at once
  bool drawn = false; // built and drawn as with a renderer (the null one): looks, motion blur
};

class DesertRace : public HeadlessGame {
public:
  explicit DesertRace(DesertOptions options = {}) {
    game::shared::bikeSelection::bikeCount = options.bikeCount;
    store.setInt(game::keys::levels, options.level);
    store.setInt(game::keys::cash, options.cash);
    store.setInt(game::keys::helmets, options.helmets);
    store.setInt(game::keys::timers, options.timers);
    if (options.profile) options.profile(store);
    game::registerGameSounds(clips);
    for (const char* name :
         {"click", "checkpoint", "engineRev", "victory1", "victory2", "victory3", "cheerYeah", "cheerWow",
          "boost", "explosion", "raceMusic0", "raceMusic1", "raceMusic2", "raceMusic3", "raceMusic4"})
      clips.add(makeClip(name, std::vector<float>(64, 0.1f)));
    wireServices();
    if (options.drawn) startDrawing();
    game::actions::declareGameActions(input);
    ui = std::make_unique<UiSystem>(engine);
    if (options.seed != 0) engine.seed(options.seed);
    game::registerGameScenes(engine);
    engine.loadScene("desert");
    if (!options.playIntro)
      if (game::CutSceneManager* intro = game::CutSceneManager::find(engine)) intro->skipIntro();
    frames(1);
  }

  ~DesertRace() {
    EXPECT_EQ(game::shared::endlessmodeGraphics::gameMode.strayMoves(), 0)
        << "the race state moved outside its table (see the log)";
  }

  // What the rider's start and the end of the start camera do: the race runs, the race UI is up
  // and pausing is allowed.
  void begin() {
    game::shared::handleArrow::start = true;
    game::shared::heavyBikeTurns::startRace = true;
    if (SceneObject* cam = engine.find("AnimationCamera"))
      if (auto* start = cam->get<game::startAnimation>()) start->AnimationCompleted();
    game::shared::tiltControl::startTiltAfterCam = true;
  }

  // The device's Back key, seen in one frame.
  void back() {
    input.beginFrame();
    input.setKey(Key::Escape, true);
    engine.runFrame();
    input.beginFrame();
    input.setKey(Key::Escape, false);
  }

  game::endlessmodeGraphics& race() { return *game::endlessmodeGraphics::instance; }
  SceneObject& bike() { return *engine.findWithTag("Player"); }
  // Puts the bike at forward position z (in lane), at rest.
  void placeBike(float z) {
    SceneObject& b = bike();
    b.transform().setPosition({2.2f, b.transform().position().y, z});
    if (RigidBody* body = b.get<RigidBody>()) body->setVelocity(Vec3(0.0f));
  }
};

} // namespace dr::test
