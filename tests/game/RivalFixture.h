#pragma once
// The race fixture with the two rival trees the race scene builds for the level, switched on,
// beside the player's bike: helpers to reach each rival's racer AI, crash component and melee
// component, to place a rival relative to the player and to set speeds. The race has begun
// (`handleArrow.start`, `startRace`) unless told otherwise.

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/combat/RivalMeleeBase.h"
#include "game/opponents/RivalCrashBase.h"
#include "game/opponents/RivalRacerAI.h"
#include "game/scenes/RivalBuilder.h"
#include "tests/game/RaceFixture.h"

#include <array>
#include <optional>

namespace dr::test {

struct RivalOptions {
  int level = 3;
  int bikeCount = 1;
  bool started = true;
  std::optional<game::rivals::Member> member = std::nullopt; // else the level's
};

class RivalFixture : public RaceFixture {
public:
  explicit RivalFixture(RivalOptions options = {})
      : RaceFixture({.level = options.level, .bikeCount = options.bikeCount}) {
    for (int i = 0; i < 2; ++i)
      rivals[static_cast<std::size_t>(i)] =
          game::buildRival(engine, i, options.level, *bikeObject, nullptr,
                           options.member.value_or(game::rivals::memberForLevel(options.level)));
    game::pairRivals(rivals[0], rivals[1]);
    for (const game::RivalBuild& r : rivals) r.root->setActive(true);
    if (options.started) startRace();
    engine.runFrame(); // the rivals start
  }

  game::RivalRacerAI& racer(int i) { return *rivals[static_cast<std::size_t>(i)].racer; }
  game::RivalCrashBase& crash(int i) { return *rivals[static_cast<std::size_t>(i)].crash; }
  SceneObject& root(int i) { return *rivals[static_cast<std::size_t>(i)].root; }
  game::RivalMeleeBase& melee(int i) { return *root(i).getInChildren<game::RivalMeleeBase>(); }
  RigidBody& rivalBody(int i) { return *root(i).get<RigidBody>(); }

  // The rival `dz` ahead of and `dx` to the right of the player's bike.
  void place(int i, float dz, float dx) {
    const Vec3 p = position();
    root(i).transform().setPosition({p.x + dx, p.y, p.z + dz});
  }
  void setSpeeds(float player, float rival, int i) {
    body().setVelocity({0.0f, 0.0f, player});
    rivalBody(i).setVelocity({0.0f, 0.0f, rival});
  }
  // The other rival far out of the way.
  void park(int i) {
    root(i).transform().setPosition({-8.0f, 0.0f, position().z - 500.0f});
    racer(i).setEnabled(false);
  }

  std::array<game::RivalBuild, 2> rivals{};
};

} // namespace dr::test
