/*
 * Checks how a running game is asked to leave and how its settings are saved on the way out. A
 * signal, or a call to request(), raises a flag that the main loop polls; finish() then writes the
 * store's pending values. Tests that need a real signal death or a fresh process image run the
 * game side in a child process and judge it by its exit code or by the signal that ended it.
 */
#include "engine/platform/ExitSaver.h"
#include "engine/platform/SettingsStore.h"

#include "ChildProcess.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sched.h>

namespace dr {
namespace {

void markerHandler(int) {}

TEST(ExitSaver, SignalOnlyRaisesTheFlagAndHandlersAreRestored) {
  struct sigaction marker {};
  marker.sa_handler = markerHandler;
  sigemptyset(&marker.sa_mask);
  struct sigaction oldInterrupt {
  }, oldTerminate{};
  sigaction(SIGINT, &marker, &oldInterrupt);
  sigaction(SIGTERM, &marker, &oldTerminate);
  {
    ExitSaver saver;
    EXPECT_FALSE(saver.exitRequested());
    std::raise(SIGTERM); // would end the test binary without the handler
    EXPECT_TRUE(saver.exitRequested());
    EXPECT_EQ(saver.signalNumber(), SIGTERM);
  }
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  // The saver must put back the handlers it found, here the marker, and not the system default.
  EXPECT_EQ(now.sa_handler, &markerHandler);
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, &markerHandler);
  sigaction(SIGINT, &oldInterrupt, nullptr);
  sigaction(SIGTERM, &oldTerminate, nullptr);
}

TEST(ExitSaver, AnInterruptedGameSavesItsProfile) {
  test::ScratchDir dir;
  const std::string path = dir.file("profile.db");
  const pid_t pid = test::startChild([&](const std::function<void()>& ready) {
    ExitSaver saver;
    SettingsStore store(path);
    store.setInt("cash", 321); // unsaved until the way out
    // Reported after the saver exists, so that the parent's SIGINT meets its handler and not the
    // default action.
    ready();
    while (!saver.exitRequested()) sched_yield(); // the main loop
    return saver.signalNumber() == SIGINT && saver.finish(store);
  });
  ASSERT_GT(pid, 0);
  ::kill(pid, SIGINT);
  const auto end = test::waitForChild(pid);
  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.exitCode, 0);
  EXPECT_EQ(SettingsStore(path).getInt("cash"), 321);
}

TEST(ExitSaver, ASecondSignalEndsAGameStuckInAFrame) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const auto child = test::runInChild([signal] {
      ExitSaver saver;
      std::raise(signal); // asks to leave: the game would finish its frame
      if (!saver.exitRequested()) return false;
      // The return below is reached if the process survives the second signal, and child.signal
      // would then not match.
      std::raise(signal); // the frame never ends: the second one does not wait
      return false;
    });
    EXPECT_EQ(child.signal, signal);
  }
}

TEST(ExitSaver, RequestTakesTheSameRoadAsASignal) {
  ExitSaver saver;
  saver.request();
  EXPECT_TRUE(saver.exitRequested());
  // Zero tells a requested exit from one caused by a signal.
  EXPECT_EQ(saver.signalNumber(), 0);
  SettingsStore store(":memory:");
  store.setInt("cash", 1);
  EXPECT_TRUE(saver.finish(store));
  EXPECT_EQ(store.pendingWriteCount(), 0u);
}

} // namespace
} // namespace dr
