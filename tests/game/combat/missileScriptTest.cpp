// The player's missile against the car-hunt cars: it destroys the first car it touches, once,
// through the car's traffic component, and is gone at once.
#include "tests/game/combat/WeaponTestBench.h"

#include "game/combat/missileScript.h"

namespace dr::test {
namespace {

struct MissileBench : WeaponBench {
  MissileBench() : WeaponBench(11) {
    missile = weapons->rocket->get<game::missileScript>();
    weapons->rocket->transform().setPosition(at() + Vec3(0.0f, 0.5f, 1.0f));
  }
  // As the weapons launch it: shown first, then told.
  void launch() {
    weapons->rocket->setActive(true);
    game::shared::missileScript::_enabled = true;
  }
  game::missileScript* missile = nullptr;
};

TEST(MissileScript, DestroysTheCarItMeetsAndHidesAtOnce) {
  MissileBench b;
  SceneObject& car = b.car(b.at() + Vec3(0.0f, 0.0f, 12.0f));
  b.launch();
  b.seconds(0.6f);
  auto& traffic = *car.get<TrafficCarDouble>();
  EXPECT_TRUE(traffic.missileHit);
  EXPECT_EQ(traffic.hitCounter, 0) << "a missile does not count hits, it destroys";
  EXPECT_TRUE(car.child("wreck")->activeSelf());
  EXPECT_FALSE(car.child("targetCarBody")->activeSelf());
  EXPECT_FALSE(b.weapons->rocket->activeSelf());
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 4);
  EXPECT_FALSE(game::shared::missileScript::_enabled);
}

TEST(MissileScript, ACarAlreadyDestroyedIsLeftAsItIs) {
  MissileBench b;
  SceneObject& car = b.car(b.at() + Vec3(0.0f, 0.0f, 12.0f));
  car.get<TrafficCarDouble>()->missileHit = true;
  game::shared::weaponAI::noOfCarsHit = 0;
  b.missile->explodeCar(car.child("targetCarBody"));
  EXPECT_EQ(game::shared::weaponAI::noOfCarsHit, 0);
  EXPECT_FALSE(car.child("wreck")->activeSelf());
  EXPECT_EQ(b.missile->carsDestroyed, 0);
}

TEST(MissileScript, AMissileThatMeetsNothingHidesAfterTwoSeconds) {
  MissileBench b;
  b.launch();
  b.seconds(1.9f);
  EXPECT_TRUE(b.weapons->rocket->activeSelf());
  b.seconds(0.2f);
  EXPECT_FALSE(b.weapons->rocket->activeSelf());
}

} // namespace
} // namespace dr::test
