#pragma once
// The player's weapons on the bike of a headless race, with stand-ins for what they meet: rivals
// (a box on the rivals' layer with a crash double), the jeep, a gangster, a target car (root with
// the traffic car's double, its body on layer 14 and its wreck) and the boost.

#include "tests/game/RaceFixture.h"
#include "tests/game/RivalDouble.h"

#include "engine/physics/BoxCollider.h"
#include "game/combat/weaponAI.h"
#include "game/core/PhysicsLayers.h"

#include <memory>

namespace dr::test {

struct JeepDouble : Component, game::JeepTarget {
  DR_COMPONENT_NAME(JeepDouble)
  int fires = 0;
  std::string lastGun;
  void onFire() override { ++fires, lastGun = game::shared::jeepControl::gunName; }
  int jeepHealth() const override { return 10 - fires; }
};

struct GangsterDouble : Component, game::GangsterTarget {
  DR_COMPONENT_NAME(GangsterDouble)
  int deaths = 0;
  void gangsterDeath() override { ++deaths; }
  bool gangsterDead() const override { return deaths > 0; }
};

struct TrafficCarDouble : Component, game::TrafficCar {
  DR_COMPONENT_NAME(TrafficCarDouble)
  int hitCounter = 0;
  bool missileHit = false;
  int carHits() const override { return hitCounter; }
  void addCarHits(int hits) override { hitCounter += hits; }
  bool carWrecked() const override { return missileHit; }
  void setCarWrecked() override { missileHit = true; }
};

struct BoosterDouble : Component, game::Booster {
  DR_COMPONENT_NAME(BoosterDouble)
  int boosts = 0;
  void startBoost() override { ++boosts; }
};

struct CameraDouble : Component, game::CameraViews {
  DR_COMPONENT_NAME(CameraDouble)
  int viewChanges = 0;
  int crashShots = 0;
  void changeCamView() override { ++viewChanges; }
  void oppoCrashCam() override { ++crashShots; }
};

struct WeaponBench : RaceFixture {
  // The profile is written before the bike is built, so that the weapons read it at creation.
  explicit WeaponBench(int level = 1, const std::function<void(SettingsStore&)>& profile = {},
                       int bikeCount = 1)
      : RaceFixture({.level = level, .bikeCount = bikeCount, .buildBike = false}) {
    if (profile) profile(store);
    spawnBike();
    engine.runFrame();
    weapons = bikeObject->get<game::weaponAI>();
    // Held where a test puts it: no drive, no roll.
    body().setKinematic(true);
    place({2.2f, 0.0f, kStartZ});
  }

  void place(Vec3 at) {
    bikeObject->transform().setPosition(at);
    bikeObject->transform().setRotation(identityRotation());
  }
  Vec3 at() { return bikeObject->transform().position(); }

  // A rival rider: its root carries the crash double and the rivals' box.
  RivalDouble& rival(const char* name, Vec3 position) {
    SceneObject& root = engine.createObject(name);
    root.setLayer(game::layers::Rivals);
    root.transform().setPosition(position);
    root.add<BoxCollider>(Vec3{0.16f, 1.1f, 1.5f}).setCenter({0.0f, 0.85f, 0.0f});
    return root.add<RivalDouble>();
  }

  // A car-hunt car: root "newLevelHurdle" with the traffic double, its body (layer 14) and wreck.
  SceneObject& car(Vec3 position, bool withTrafficComponent = true) {
    SceneObject& root = engine.createObject("targetCar");
    root.setTag("newLevelHurdle");
    root.transform().setPosition(position);
    if (withTrafficComponent) root.add<TrafficCarDouble>();
    SceneObject& b = engine.createObject("targetCarBody", &root);
    b.setTag("newLevelHurdle");
    b.setLayer(game::layers::PushedBack);
    b.add<BoxCollider>(Vec3{1.8f, 1.4f, 4.2f}).setCenter({0.0f, 0.7f, 0.0f});
    engine.createObject("wreck", &root).setActive(false);
    return root;
  }

  game::weaponAI* weapons = nullptr;
};

} // namespace dr::test
