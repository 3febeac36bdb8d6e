#pragma once
// A headless race for game tests: engine, physics world, in-memory profile, recording sound
// output, a straight flat road from z = -1000 to 3000 (x -3..9, layer 0), the level controller,
// the race flags object and the player's bike at (2.2, 0, -900). Class-level fields are put back
// to their application-start values before and after, and `gameMode` is "Idle". Frames run at
// 60 per second, physics at 0.02 s, as in a race.

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriangleMeshCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/SettingsStore.h"
#include "game/content/GameSounds.h"
#include "game/core/ConstAndVarClass.h"
#include "game/core/GameMode.h"
#include "game/core/ProfileKeys.h"
#include "game/core/RaceState.h"
#include "game/player/heavyBikeTurnControls.h"
#include "game/player/heavyBikeTurns.h"
#include "game/race/endlessmodeGraphics.h"
#include "game/scenes/GameClasses.h"
#include "game/scenes/PlayerBikePrefab.h"
#include "game/track/LevelController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dr::test {

struct RaceOptions {
  int level = 1;
  int bikeCount = 1;
  bool buildBike = true;
};

class RaceFixture {
public:
  static constexpr float kStartZ = -900.0f;

  explicit RaceFixture(RaceOptions options = {}) {
    game::registerGameClasses(registry);
    registry.resetAll();
    game::shared::endlessmodeGraphics::gameMode.assume(game::GameMode::Idle);
    game::shared::bikeSelection::bikeCount = options.bikeCount;
    store.setInt(game::keys::levels, options.level);
    game::registerGameSounds(clips);
    clips.add(makeClip("explosion", std::vector<float>(441, 0.25f)));
    engine.addSystem(physics);
    Services& s = engine.services();
    s.physics = &physics;
    s.store = &store;
    s.audio = &audio;
    s.clips = &clips;
    road = &buildRoad();
    engine.createObject("LevelController").add<game::LevelController>();
    engine.createObject("ConstAndVarClass").add<game::ConstAndVarClass>();
    game::registerPlayerBikePrefab(engine.prefabs());
    if (options.buildBike) spawnBike();
    engine.runFrame(); // everything starts
  }

  void spawnBike() {
    bikeObject = engine.instantiate(game::kPlayerBikePrefab, {2.2f, 0.0f, kStartZ}, identityRotation());
    bike = bikeObject->get<game::heavyBikeTurns>();
  }

  ~RaceFixture() {
    EXPECT_EQ(game::shared::endlessmodeGraphics::gameMode.strayMoves(), 0)
        << "the race state moved outside its table (see the log)";
    engine.removeSystem(physics);
    registry.resetAll();
  }

  // What the rider's start sequence does: the race begins.
  void startRace() {
    game::shared::handleArrow::start = true;
    game::shared::heavyBikeTurns::startRace = true;
  }

  void frames(int n) { engine.runFrames(n); }
  void seconds(float s) { engine.runFrames(static_cast<int>(std::lround(s * 60.0f))); }

  RigidBody& body() { return *bikeObject->get<RigidBody>(); }
  WheelCollider& rearWheel() { return *bike->wheel_r; }
  game::heavyBikeTurnControls& rider() { return *bike->heavyBikeScript; }
  // The speed the HUD shows: velocity × 7.5, in km/h.
  float hudSpeed() { return glm::length(body().velocity()) * 7.5f; }
  Vec3 position() { return bikeObject->transform().position(); }

  // Sends a contact with `other` (and its first collider) to the bike as the physics world would.
  void touch(SceneObject& other, bool trigger) {
    Contact c;
    c.otherObject = &other;
    c.otherBody = &other;
    c.otherCollider = other.get<Collider>();
    const auto phase =
        trigger ? ContactDispatch::Phase::TriggerEnter : ContactDispatch::Phase::CollisionEnter;
    ContactDispatch::deliver(*bike, phase, c);
  }

  ClassRegistry registry;
  SettingsStore store{":memory:"};
  RecordingAudioOutput audio;
  ClipLibrary clips;
  PhysicsWorld physics; // outlives the engine's objects
  Engine engine;
  SceneObject* road = nullptr;
  SceneObject* bikeObject = nullptr;
  game::heavyBikeTurns* bike = nullptr;

private:
  SceneObject& buildRoad() {
    std::vector<Vec3> v;
    std::vector<std::uint32_t> ix;
    for (int i = 0; i <= 160; ++i) {
      const float z = -1000.0f + 25.0f * static_cast<float>(i);
      v.push_back({-3.0f, 0.0f, z});
      v.push_back({9.0f, 0.0f, z});
    }
    for (std::uint32_t i = 0; i < 160; ++i) {
      const std::uint32_t a = 2 * i;
      ix.insert(ix.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    SceneObject& r = engine.createObject("road");
    r.add<TriangleMeshCollider>(std::move(v), std::move(ix));
    return r;
  }
};

} // namespace dr::test
