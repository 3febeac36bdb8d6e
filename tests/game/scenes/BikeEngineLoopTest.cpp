// The bikes' engine loops on the race's sound manager: the chosen bike's loop follows its rider's
// engine switch, its pitch the rider's times the bike's speed share, silent with "SoundOff".

#include "tests/game/DesertRace.h"

#include "engine/audio/SoundEmitter.h"
#include "game/core/NewSoundsManager.h"
#include "game/player/RiderController.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::game;
using dr::test::DesertRace;

namespace {

RiderController& riderOf(DesertRace& race, int bikeCount) {
  heavyBikeTurns& bike = *race.bike().get<heavyBikeTurns>();
  return *(bikeCount == 2 ? bike.fatguy : bike.tallguy)->get<RiderController>();
}

TEST(BikeEngineLoop, TheChosenBikesLoopSoundsAndTheOtherIsSilent) {
  struct Case {
    int bikeCount;
    const char* clip;
  };
  for (const Case& c : {Case{1, "heavyBikeEngine"}, Case{2, "harleyEngine"}}) {
    DesertRace race({.level = 8, .bikeCount = c.bikeCount});
    race.begin();
    race.seconds(1.0f);
    NewSoundsManager& sounds = *NewSoundsManager::instance;
    SoundEmitter& chosen = *(c.bikeCount == 2 ? sounds.harleyBikeSound : sounds.heavyBikeSound);
    SoundEmitter& other = *(c.bikeCount == 2 ? sounds.heavyBikeSound : sounds.harleyBikeSound);
    EXPECT_TRUE(chosen.source().isPlaying()) << c.clip;
    EXPECT_EQ(chosen.clipName(), c.clip);
    EXPECT_FALSE(other.source().isPlaying()) << c.clip;
    EXPECT_GE(race.audio.timesStarted(c.clip), 1u);
    // The rider's own switch makes no sound of its own.
    EXPECT_FALSE(riderOf(race, c.bikeCount).raceSound->get<SoundEmitter>()->source().isPlaying());
  }
}

// Physics held (time scale 0) so the speed set is the speed heard; the heavy bike's rider pitch
// while racing is 1.2.
TEST(BikeEngineLoop, ThePitchFollowsTheBikesSpeed) {
  struct Case {
    float speed;
    float pitch;
  };
  const Case cases[] = {{0.0f, 1.2f * 0.7f}, {6.0f, 1.2f * 0.85f}, {12.0f, 1.2f}, {30.0f, 1.2f * 1.3f}};
  DesertRace race({.level = 8});
  race.begin();
  race.seconds(1.0f);
  race.engine.time().setScale(0.0f);
  NewSoundsManager& sounds = *NewSoundsManager::instance;
  for (const Case& c : cases) {
    race.bike().get<RigidBody>()->setVelocity({0.0f, 0.0f, c.speed});
    race.frames(1);
    EXPECT_NEAR(sounds.bikeSpeed, c.speed, 1e-3f);
    EXPECT_NEAR(sounds.heavyBikeSound->source().pitch(), c.pitch, 1e-3f) << c.speed;
  }
}

TEST(BikeEngineLoop, SoundOffKeepsTheLoopsSilent) {
  DesertRace race({.level = 8, .profile = [](SettingsStore& s) { s.setInt(keys::SoundOff, 1); }});
  race.begin();
  NewSoundsManager& sounds = *NewSoundsManager::instance;
  int sounding = 0;
  for (int f = 0; f < 120; ++f) {
    race.frames(1);
    sounding += sounds.heavyBikeSound->source().isPlaying() || sounds.harleyBikeSound->source().isPlaying();
  }
  EXPECT_EQ(sounding, 0);
}

// The loop stops while the rider's switch is hidden (in the air, dead) and comes back with it;
// after StopBikeSounds (level complete) it stays silent.
TEST(BikeEngineLoop, TheLoopFollowsTheRidersSwitchUntilStopped) {
  DesertRace race({.level = 8});
  race.begin();
  race.seconds(1.0f);
  NewSoundsManager& sounds = *NewSoundsManager::instance;
  AudioSource& loop = sounds.heavyBikeSound->source();
  SceneObject& raceSound = *riderOf(race, 1).raceSound;
  ASSERT_TRUE(loop.isPlaying());
  riderOf(race, 1).setEnabled(false); // the switch is ours to throw meanwhile
  raceSound.setActive(false);
  race.frames(1);
  EXPECT_FALSE(loop.isPlaying());
  raceSound.setActive(true);
  race.frames(1);
  EXPECT_TRUE(loop.isPlaying());
  raceSound.get<SoundEmitter>()->source().setEnabled(false); // what "SoundOff" does to it
  race.frames(1);
  EXPECT_FALSE(loop.isPlaying());
  raceSound.get<SoundEmitter>()->source().setEnabled(true);
  sounds.StopBikeSounds();
  race.frames(3);
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_FALSE(sounds.harleyBikeSound->source().isPlaying());
}

} // namespace
