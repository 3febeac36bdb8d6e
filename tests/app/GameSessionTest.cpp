/*
 * Drives whole sessions frame by frame and checks what one scripted key tap and one sound emitter
 * leave behind.
 */
#include "app/GameSession.h"
#include "engine/audio/SoundEmitter.h"

#include <gtest/gtest.h>

using namespace dr;
using namespace dr::app;

TEST(GameSession, ScriptedTapIsSeenInExactlyOneFrame) {
  GameSession session({});
  session.queueInput([](ScriptedInput& in) { in.tapKey(Key::Escape); });
  session.runFrame();
  EXPECT_TRUE(session.input().backPressed());
  // The second frame shows that the tap ends by itself, with no release queued.
  session.runFrame();
  EXPECT_FALSE(session.input().backPressed());
  EXPECT_FALSE(session.input().keyHeld(Key::Escape));
}

TEST(GameSession, EmittersPlayLibraryClipsIntoTheRecording) {
  GameSession session({});
  SceneObject& bike = session.engine().createObject("bike");
  // Inactive while it is set up, so that the later activation finds the clip and the play flag in
  // place.
  bike.setActive(false);
  SoundEmitter& engineSound = bike.add<SoundEmitter>();
  ASSERT_TRUE(engineSound.setClip("heavyBikeEngine"));
  EXPECT_FALSE(engineSound.setClip("noSuchClip"));
  engineSound.source().setLoop(true);
  engineSound.source().setPlayOnActivation(true);
  bike.setActive(true);
  EXPECT_TRUE(engineSound.source().isPlaying());
  EXPECT_TRUE(engineSound.playOneShot("coin", 0.5f));
  session.runFrames(3);
  // Still one start after three frames, and the refused clip name did not replace the first.
  EXPECT_EQ(session.recordedAudio().timesStarted("heavyBikeEngine"), 1u);
  EXPECT_EQ(session.recordedAudio().timesStarted("coin"), 1u);
  bike.setActive(false);
  EXPECT_FALSE(engineSound.source().isPlaying());
}
