// The small projectile and debris behaviours: falling bombs, the clean-up of passed missiles,
// debris, break-apart, knock-loose props, the test laser, the fire's sound, bursts on traffic.

#include "tests/game/RaceFixture.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/BlastEffect.h"
#include "game/combat/ExplosionOnContact.h"
#include "game/combat/Hit.h"
#include "game/combat/LaserScript.h"
#include "game/combat/MissleDestroy.h"
#include "game/combat/TrafficBlast.h"
#include "game/combat/fireSound.h"
#include "game/combat/missileHitEffect.h"
#include "game/combat/missileRocket.h"
#include "game/core/RacePorts.h"

#include <gtest/gtest.h>

#include <set>

using namespace dr;
using namespace dr::game;
using dr::test::RaceFixture;

namespace {

TEST(missileRocket, BurstsOnceAtTheGroundAndSwitchesItsStrikeOffOnceThrough) {
  RaceFixture race;
  SceneObject& strike = race.engine.createObject("strike");
  SceneObject& bomb = race.engine.createObject("bomb", &strike);
  bomb.transform().setLocalPosition({0.0f, 3.35f, 0.0f});
  bomb.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  SceneObject& blastObject = race.engine.createObject("blast", &strike);
  BlastEffect& blast = blastObject.add<BlastEffect>();
  // Starts switched off, so that finding it active later proves the burst turned it on.
  blastObject.setActive(false);
  missileRocket& fall = bomb.add<missileRocket>();
  fall.explotion = &blastObject;
  fall.explosion = &blast;
  race.seconds(0.45f); // 3 units down at 6 a second: not yet at 0.35
  EXPECT_EQ(fall.bursts, 0);
  race.seconds(0.1f);
  EXPECT_EQ(fall.bursts, 1);
  EXPECT_TRUE(blastObject.activeSelf());
  EXPECT_TRUE(blast.isPlaying());
  // The bomb is now at −2.95, under the burst height but just short of −3. The count must stay at
  // 1 although every frame since the burst has been below 0.35.
  race.seconds(0.5f);
  EXPECT_EQ(fall.bursts, 1);
  race.seconds(0.2f); // through y −3
  EXPECT_FALSE(strike.activeSelf());
  // The end of a pass puts the bomb back at its starting height and switches the blast off, so the
  // same strike object can be used again.
  EXPECT_EQ(bomb.transform().localPosition(), Vec3(0.0f, 3.35f, 0.0f));
  EXPECT_FALSE(blastObject.activeSelf());
  // Switching the strike on is all a second pass needs: 0.6 s covers 3.6 units, more than the 3 to
  // the burst height, and the count goes on from 1 to 2.
  strike.setActive(true);
  race.seconds(0.6f);
  EXPECT_EQ(fall.bursts, 2);
}

TEST(MissleDestroy, APassedMissileAndItsEffectGoAQuarterSecondLater) {
  RaceFixture race;
  SceneObject& missile = race.engine.createObject("missile");
  SceneObject& effect = race.engine.createObject("effect");
  // Half a unit ahead of the rider in z, so not yet passed; two frames must leave it alone.
  missile.transform().setPosition(race.position() + Vec3(0.0f, 0.0f, 0.5f));
  missile.add<MissleDestroy>().explosionEffect = &effect;
  race.frames(2);
  EXPECT_FALSE(missile.destroyed());
  // Now 0.1 behind the rider. The single frame after this lets the component notice it, then 0.2 s
  // is still short of the quarter second and 0.3 s is beyond it.
  missile.transform().setPosition(race.position() - Vec3(0.0f, 0.0f, 0.1f));
  race.frames(1);
  race.seconds(0.2f);
  EXPECT_FALSE(missile.destroyed());
  race.seconds(0.1f);
  // Both are gone from the scene (and freed: not to be touched through the old references).
  EXPECT_EQ(race.engine.find("missile"), nullptr);
  EXPECT_EQ(race.engine.find("effect"), nullptr);
}

// Comparing whole sets checks two things at once: no value falls outside a range and every value
// inside it turns up. The fixed seed keeps the 500 rounds the same on each run, and whole numbers
// this small are exact as floats.
TEST(missileHitEffect, DrawsWholeNumbersInItsRanges) {
  Random random(7);
  std::set<float> side, up;
  for (int i = 0; i < 500; ++i) {
    Vec3 v, f;
    missileHitEffect::draw(random, v, f);
    // The sideways parts of both vectors share the range 1 to 3; the upward parts have their own,
    // 2 to 5.
    for (float s : {v.x, v.z, f.x, f.z}) side.insert(s);
    for (float u : {v.y, f.y}) up.insert(u);
  }
  EXPECT_EQ(side, (std::set<float>{1, 2, 3}));
  EXPECT_EQ(up, (std::set<float>{2, 3, 4, 5}));
}

TEST(missileHitEffect, ThrowsItsPieceWhenMade) {
  RaceFixture race;
  race.engine.beginBuild();
  SceneObject& piece = race.engine.createObject("piece");
  piece.transform().setPosition({2.0f, 5.0f, 0.0f});
  piece.add<BoxCollider>(Vec3(0.2f));
  piece.add<RigidBody>();
  piece.add<missileHitEffect>();
  race.engine.endBuild();
  // Read straight after the build with no frame in between, so the throw must have happened by
  // then and gravity has not yet taken anything off the upward speed.
  const Vec3 v = piece.get<RigidBody>()->velocity();
  EXPECT_GE(v.x, 1.0f);
  EXPECT_GE(v.y, 2.0f);
  EXPECT_GE(v.z, 1.0f);
}

// The parts get neither a body nor a collider from the test, so the ones checked below come from
// the explosion itself.
TEST(ExplosionOnContact, ItsPartsComeLooseAsBodiesAndSettleOneAfterTheOther) {
  RaceFixture race;
  race.engine.beginBuild();
  SceneObject& wreck = race.engine.createObject("wreck");
  wreck.transform().setPosition({2.0f, 1.0f, -880.0f});
  ExplosionOnContact& e = wreck.add<ExplosionOnContact>();
  for (int i = 0; i < 2; ++i) {
    SceneObject& part = race.engine.createObject("part", &wreck);
    part.transform().setLocalPosition({static_cast<float>(i), 0.5f, 0.0f});
    part.transform().setLocalScale({0.5f, 0.1f, 0.5f});
    e.ObjectsParts.push_back(&part);
  }
  e.ObjectsParts.push_back(nullptr); // a missing part is passed over
  // Sets the pace of the settling. By about 0.55 s the first part has changed drag and the second
  // has not; by about 1.05 s the first has dropped to 0 and the second has taken the step the
  // first took before.
  e.DragChangeDelay = 0.5f;
  race.engine.endBuild();
  race.frames(1);
  // Only the two real parts are visited; the third entry is null and would be dereferenced here.
  for (SceneObject* p : {e.ObjectsParts[0], e.ObjectsParts[1]}) {
    EXPECT_EQ(p->transform().parent(), nullptr);
    // Has to be an ASSERT, as the lines below read through this pointer.
    ASSERT_NE(p->get<RigidBody>(), nullptr);
    EXPECT_FLOAT_EQ(p->get<RigidBody>()->mass(), e.gMass);
    EXPECT_FLOAT_EQ(p->get<RigidBody>()->drag(), e.gDrag);
    EXPECT_FALSE(p->get<BoxCollider>()->isTrigger());
  }
  EXPECT_EQ(e.loosened, 2);
  race.seconds(0.55f);
  EXPECT_FLOAT_EQ(e.ObjectsParts[0]->get<RigidBody>()->drag(), e.PostExplosionDrag);
  EXPECT_FLOAT_EQ(e.ObjectsParts[1]->get<RigidBody>()->drag(), e.gDrag);
  race.seconds(0.5f);
  EXPECT_FLOAT_EQ(e.ObjectsParts[0]->get<RigidBody>()->drag(), 0.0f);
  EXPECT_FLOAT_EQ(e.ObjectsParts[1]->get<RigidBody>()->drag(), e.PostExplosionDrag);
  // Loose parts are not loosened again.
  e.Explode(wreck.transform().position());
  // The count would have risen to 4 had the second call taken the same parts again.
  EXPECT_EQ(e.loosened, 2);
}

struct HitCase {
  Vec3 offset; // prop − rider
  bool boost;
  bool falls;
};
class KnockLoose : public ::testing::TestWithParam<HitCase> {};

TEST_P(KnockLoose, APropFallsWhenTheRiderComesCloseInLineOrBoosting) {
  RaceFixture race;
  // A kinematic body is not pushed by forces or gravity, which helps the offset under test to
  // hold.
  race.body().setKinematic(true);
  SceneObject* rider = race.bike->player;
  ASSERT_NE(rider, nullptr);
  SceneObject& prop = race.engine.createObject("prop");
  prop.transform().setPosition(rider->transform().position() + GetParam().offset);
  Hit& hit = prop.add<Hit>();
  hit.player = race.bikeObject;
  // Shared static state, so each case writes it, the false ones too, instead of relying on what an
  // earlier case left.
  shared::heavyBikeTurns::boostbool = GetParam().boost;
  race.frames(2);
  EXPECT_EQ(prop.get<RigidBody>() != nullptr, GetParam().falls);
  // The wait covers the delay between falling and being switched off. A prop that never fell must
  // still be active after the same time.
  race.seconds(3.1f);
  EXPECT_EQ(prop.activeSelf(), !GetParam().falls);
}

// Without boost the sideways limit lies between 0.2 and 0.4 and the forward one between 4 and 6.
// With boost 2.0 to the side still counts, and the forward limit moves out to between 6 and 7.5.
INSTANTIATE_TEST_SUITE_P(Cases, KnockLoose,
                         ::testing::Values(HitCase{{0.2f, 0.0f, 4.0f}, false, true},
                                           HitCase{{0.4f, 0.0f, 4.0f}, false, false},
                                           HitCase{{0.0f, 0.0f, 6.0f}, false, false},
                                           HitCase{{2.0f, 0.0f, 6.0f}, true, true},
                                           HitCase{{0.0f, 0.0f, 7.5f}, true, false}));

TEST(Hit, ATouchByTheBikeKnocksItLooseOnce) {
  RaceFixture race;
  SceneObject& prop = race.engine.createObject("prop");
  // Far off to the side, so that closeness cannot knock the prop loose before the touch does.
  prop.transform().setPosition({50.0f, 0.0f, 0.0f});
  Hit& hit = prop.add<Hit>();
  race.frames(1);
  Contact c;
  c.otherObject = c.otherBody = race.bikeObject;
  // The contact is handed over directly, so the prop needs no collider and no real overlap has to
  // be arranged.
  ContactDispatch::deliver(hit, ContactDispatch::Phase::TriggerEnter, c);
  EXPECT_FALSE(hit.once);
  EXPECT_NE(prop.get<RigidBody>(), nullptr);
  // The switching-off is a delayed call looked up by its name; renaming that method means changing
  // this string as well.
  EXPECT_TRUE(hit.isCallPending("disable"));
}

// Each setting gets its own fixture, and the setting is stored before the component is added and
// the first frame runs. Sound off must disable the emitter, leave it not playing and clear its
// play-on-activation flag.
TEST(fireSound, IsSilentWithSoundOffAndPlaysOtherwise) {
  for (int off : {0, 1}) {
    RaceFixture race;
    race.store.setInt(keys::SoundOff, off);
    SceneObject& fire = race.engine.createObject("fire");
    SoundEmitter& s = fire.add<SoundEmitter>();
    s.setClip("explosion");
    fire.add<fireSound>();
    race.frames(1);
    EXPECT_EQ(s.enabled(), off == 0);
    EXPECT_EQ(s.source().isPlaying(), off == 0);
    EXPECT_EQ(s.source().playOnActivation(), off == 0);
  }
}

TEST(LaserScript, TheBeamRunsToWhatTheRayMeetsWhileFireIsHeld) {
  RaceFixture race;
  Input input;
  race.engine.services().input = &input;
  SceneObject& laser = race.engine.createObject("laser");
  laser.transform().setPosition({2.0f, 1.0f, -900.0f});
  SceneObject& beam = race.engine.createObject("beam");
  LaserScript& l = laser.add<LaserScript>();
  l.line = &beam;
  SceneObject& wall = race.engine.createObject("wall");
  // The wall's centre is 20 ahead of the laser and it is 1 thick, so its near face is at −880 −
  // 0.5 = −880.5, where the beam has to end.
  wall.transform().setPosition({2.0f, 1.0f, -880.0f});
  wall.add<BoxCollider>(Vec3(4.0f, 4.0f, 1.0f));
  race.frames(2);
  // The beam object was not switched off by the test; without fire held, the script has to hide
  // it.
  EXPECT_FALSE(beam.activeSelf());
  input.beginFrame();
  input.setKey(Key::T, true);
  input.setKey(Key::MouseLeft, true);
  race.frames(2);
  EXPECT_TRUE(l.firing);
  EXPECT_TRUE(beam.activeSelf());
  EXPECT_NEAR(l.beamEnd.z, -880.5f, 0.05f);
  input.beginFrame();
  // T stays down, so letting go of the mouse button alone must end the beam.
  input.setKey(Key::MouseLeft, false);
  race.frames(2);
  EXPECT_FALSE(l.firing);
  EXPECT_FALSE(beam.activeSelf());
}

// A traffic car as the traffic side makes it, to test against.
class CarDouble : public Component, public TrafficCar {
public:
  std::string_view className() const override { return "CarDouble"; }
  int carHits() const override { return hits; }
  void addCarHits(int n) override { hits += n; }
  bool carWrecked() const override { return wrecked; }
  void setCarWrecked() override {
    wrecked = true;
    ++wrecks;
  }
  // Counts the calls, because a second wrecking would leave the flag true and go unnoticed.
  int hits = 0, wrecks = 0;
  bool wrecked = false;
};

TEST(TrafficBlast, ACarIsWreckedOnceAndAHurdleOnlySeesTheBlast) {
  RaceFixture race;
  SceneObject& car = race.engine.createObject("laneCar");
  CarDouble& traffic = car.add<CarDouble>();
  SceneObject& body = race.engine.createObject("laneCarBody", &car);
  SceneObject& part = race.engine.createObject("door", &body);
  SceneObject& wreck = race.engine.createObject("wreck", &car);
  wreck.setActive(false);
  // The door is two levels below the car component, so the search has to climb from the object
  // that was struck. The whole body is then swapped for the wreck.
  EXPECT_TRUE(wreckTrafficCar(part));
  EXPECT_FALSE(body.activeSelf());
  EXPECT_TRUE(wreck.activeSelf());
  EXPECT_FALSE(wreckTrafficCar(part)); // a second missile passes the wreck by
  EXPECT_EQ(traffic.wrecks, 1);

  // A drum on the traffic layer: no car component anywhere above it.
  SceneObject& drum = race.engine.createObject("drum");
  SceneObject& drumBody = race.engine.createObject("barrelBody", &drum);
  EXPECT_FALSE(wreckTrafficCar(drumBody));
  EXPECT_TRUE(drumBody.activeSelf());
  blastTraffic(race.engine, drumBody, Vec3(0.0f)); // no blast prefab here: nothing at all
}

// The sign is nearer, 2 from the start, but is not put on layer 14, so the flight must pass it by.
// The drum's near face is at −890.5, which is 4.5 away: a length of 10 reaches it and 4 does not.
TEST(TrafficBlast, FindsWhatIsOnTheTrafficLayerAlongAFlight) {
  RaceFixture race;
  SceneObject& drum = race.engine.createObject("drum");
  drum.setLayer(14);
  drum.transform().setPosition({2.0f, 0.5f, -890.0f});
  drum.add<BoxCollider>(Vec3(1.0f));
  SceneObject& other = race.engine.createObject("sign");
  other.transform().setPosition({2.0f, 0.5f, -893.0f});
  other.add<BoxCollider>(Vec3(1.0f));
  race.frames(1);
  const auto hit = trafficAhead(race.engine, {2.0f, 0.5f, -895.0f}, {0, 0, 1}, 10.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &drum);
  EXPECT_FALSE(trafficAhead(race.engine, {2.0f, 0.5f, -895.0f}, {0, 0, 1}, 4.0f).has_value());
}

// The checks at 0.9 s and 1.1 s stand on either side of the 1 s duration. Stopping early ends the
// second play but does not take it off the count, which is why two bursts are expected.
TEST(BlastEffect, PlaysForItsDurationAndCanBeStopped) {
  RaceFixture race;
  SceneObject& o = race.engine.createObject("blast");
  BlastEffect& b = o.add<BlastEffect>();
  b.duration = 1.0f;
  race.frames(1);
  b.play();
  race.seconds(0.9f);
  EXPECT_TRUE(b.isPlaying());
  race.seconds(0.2f);
  EXPECT_FALSE(b.isPlaying());
  b.play();
  b.stop();
  EXPECT_FALSE(b.isPlaying());
  EXPECT_EQ(b.bursts, 2);
}

} // namespace
