/*
 * Advances clips by hand or through engine frames and reads the pose from the objects they move.
 * The clips address parts by their path below the object that holds the player. Since the test
 * clips turn at an even rate, an angle tells how far a clip has run: 45 of 90 degrees is half way.
 * Layers decide which clip wins and which ones play() stops.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace dr;

namespace {

// The pitch rises from 0 to 90 degrees over `length`, whatever that length is.
std::shared_ptr<AnimationClip> armSwing(const char* name, float length, WrapMode wrap) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  c->wrap = wrap;
  c->key("Bip01/arm", Channel::Rotation, 0.0f, {0, 0, 0})
      .key("Bip01/arm", Channel::Rotation, length, {90, 0, 0});
  return c;
}

// The engine is declared first because the objects are made from it, and each parent comes before
// its child. The names build the path "Bip01/arm" that the clips use.
struct Rig : ::testing::Test {
  Engine engine;
  SceneObject& root = engine.createObject("tallguy");
  SceneObject& bip = engine.createObject("Bip01", &root);
  SceneObject& arm = engine.createObject("arm", &bip);
  ClipPlayer& player = root.add<ClipPlayer>();
  float armPitch() { return arm.transform().localEulerAngles().x; }
};

} // namespace

TEST_F(Rig, OnceClipPlaysItsLengthAtItsSpeedThenLetsGo) {
  player.addClip(armSwing("punch", 0.92f, WrapMode::Once));
  player.state("punch")->speed = 2.0f;
  ASSERT_TRUE(player.play("punch"));
  // 0.23 s at speed 2 moves the clip by 0.46 s, half of its 0.92 s, hence 45 degrees.
  player.advance(0.23f); // a quarter of the clip at double speed
  EXPECT_NEAR(armPitch(), 45.0f, 0.01f);
  EXPECT_TRUE(player.isPlaying("punch"));
  player.advance(0.3f);
  EXPECT_FALSE(player.isPlaying("punch"));
  EXPECT_NEAR(armPitch(), 90.0f, 0.01f); // the last frame is shown once
  // A step of zero still poses the rig, which is when an ended clip lets go.
  player.advance(0.0f);
  EXPECT_NEAR(armPitch(), 0.0f, 0.01f); // then the rig returns to rest
  EXPECT_FLOAT_EQ(player.length("punch"), 0.92f);
  EXPECT_FALSE(player.play("nothing"));
}

TEST_F(Rig, LoopWrapsAndPlayStopsTheSameLayerOnly) {
  player.addClip(armSwing("riding", 1.0f, WrapMode::Loop));
  player.addClip(armSwing("drift", 1.0f, WrapMode::Loop));
  player.addClip(armSwing("waveHand", 1.0f, WrapMode::Once));
  player.state("waveHand")->layer = 1;
  player.play("riding");
  // 1.25 s into a clip of 1 s wraps to 0.25 s.
  player.advance(1.25f);
  EXPECT_TRUE(player.isPlaying("riding"));
  EXPECT_NEAR(player.state("riding")->time, 0.25f, 1e-5f);
  player.play("waveHand");
  EXPECT_TRUE(player.isPlaying("riding"));
  // "drift" shares a layer with "riding" and stops it; "waveHand" on layer 1 plays on.
  player.play("drift");
  EXPECT_FALSE(player.isPlaying("riding"));
  EXPECT_TRUE(player.isPlaying("waveHand"));
}

TEST_F(Rig, HigherLayerOverridesAndGameCodeKeepsUndrivenChannels) {
  auto lean = std::make_shared<AnimationClip>();
  lean->name = "lean";
  lean->length = 1.0f;
  lean->wrap = WrapMode::Loop;
  // Both keys are equal, so this clip holds the arm at 10 degrees throughout.
  lean->key("Bip01/arm", Channel::Rotation, 0.0f, {10, 0, 0})
      .key("Bip01/arm", Channel::Rotation, 1.0f, {10, 0, 0});
  player.addClip(lean);
  player.addClip(armSwing("punch", 1.0f, WrapMode::Once));
  player.state("punch")->layer = 2;
  player.play("lean");
  player.play("punch");
  player.advance(0.5f);
  // The higher layer replaces the lower one: 45, not a sum or a mix with 10.
  EXPECT_NEAR(armPitch(), 45.0f, 0.01f);
  arm.transform().setLocalPosition({1, 2, 3}); // not animated: left alone
  // 1.1 s in all is past the end of "punch". The zero step after it hands the arm back to "lean".
  player.advance(0.6f);
  player.advance(0.0f);
  EXPECT_NEAR(armPitch(), 10.0f, 0.01f);
  EXPECT_EQ(arm.transform().localPosition(), Vec3(1, 2, 3));
}

TEST_F(Rig, EventsFireOnceWhenPassedAndFramesFollowGameTime) {
  auto clip = armSwing("death", 1.0f, WrapMode::Once);
  clip->events.push_back({0.5f, "playerDeath"});
  player.addClip(clip);
  std::vector<std::string> events;
  player.onEvent = [&](const std::string& e) { events.push_back(e); };
  player.play("death");
  engine.time().setScale(0.0f);
  engine.runFrames(60);
  EXPECT_TRUE(events.empty());
  engine.time().setScale(1.0f);
  // 60 frames are 1 s of game time and pass the 0.5 s mark once.
  engine.runFrames(60);
  EXPECT_EQ(events, (std::vector<std::string>{"playerDeath"}));
}

TEST_F(Rig, APartMadeAfterTheFirstPoseAndAReplacedClipArePosed) {
  auto leg = std::make_shared<AnimationClip>();
  leg->name = "kick";
  leg->length = 1.0f;
  leg->key("Bip01/leg", Channel::Rotation, 0.0f, {0, 0, 0})
      .key("Bip01/leg", Channel::Rotation, 1.0f, {0, 0, 60});
  player.addClip(leg);
  player.play("kick");
  player.advance(0.25f); // no leg yet: nothing to pose
  SceneObject& limb = engine.createObject("leg", &bip);
  // The clip's time ran on while the leg was missing: 0.5 s of 1 s gives 30 of 60 degrees.
  player.advance(0.25f);
  EXPECT_NEAR(limb.transform().localEulerAngles().z, 30.0f, 0.01f);
  // The same name again, now moving the arm.
  player.addClip(armSwing("kick", 1.0f, WrapMode::Once));
  player.play("kick");
  player.advance(0.5f);
  EXPECT_NEAR(armPitch(), 45.0f, 0.01f);
  EXPECT_NEAR(limb.transform().localEulerAngles().z, 0.0f, 0.01f); // back at rest
}
