/*
 * Checks that one profile file has at most one owner at a time. A claim is recorded in a sidecar
 * file next to the profile, which carries the owner's process id so that a refused claim can name
 * it. The claim lasts as long as the lock object or its process, and other spellings of the same
 * path must meet the same claim.
 */
#include "engine/platform/ProfileLock.h"

#include "ChildProcess.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace dr {
namespace {

TEST(ProfileLock, ASecondClaimIsRefusedAndNamesTheOwner) {
  test::ScratchDir dir;
  const std::string path = dir.file("profile.db");
  ProfileLock first(path);
  ASSERT_TRUE(first.held());
  std::ifstream sidecar(path + ".lock");
  pid_t written = 0;
  sidecar >> written;
  EXPECT_EQ(written, ::getpid());

  ProfileLock second(path);
  EXPECT_EQ(second.state(), ProfileLock::State::InUse);
  EXPECT_EQ(second.owner(), ::getpid());
  const std::string refusal = second.refusal();
  EXPECT_NE(refusal.find(path), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("in use"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("process " + std::to_string(::getpid())), std::string::npos) << refusal;

  // The profile must exist for the symlink to lead to a real file; the claim itself did not need
  // it.
  std::ofstream(path) << ""; // the running game has made its profile
  std::filesystem::create_symlink(path, dir.file("link.db"));
  EXPECT_EQ(ProfileLock(dir.file("link.db")).state(), ProfileLock::State::InUse);
  EXPECT_EQ(ProfileLock(dir.file("./profile.db")).state(), ProfileLock::State::InUse);

  // Move assignment gives up the old claim, so the first path is free again at the next line.
  first = ProfileLock(dir.file("other.db")); // the first claim ends
  EXPECT_TRUE(ProfileLock(path).held());
}

TEST(ProfileLock, AKilledOwnerLeavesNoClaimBehind) {
  test::ScratchDir dir;
  const std::string path = dir.file("profile.db");
  const pid_t pid = test::startChild([&](const std::function<void()>& ready) {
    ProfileLock lock(path);
    if (!lock.held()) return false;
    // Called after the claim succeeded, so the parent's attempt below cannot come first and win.
    ready();
    for (;;) ::pause();
  });
  ASSERT_GT(pid, 0);
  {
    ProfileLock whileAlive(path);
    EXPECT_EQ(whileAlive.state(), ProfileLock::State::InUse);
    EXPECT_EQ(whileAlive.owner(), pid);
  }
  ::kill(pid, SIGKILL);
  // SIGKILL runs no destructors, so the claim has to end with the process. Waiting for the child
  // makes sure it is gone before the new claim.
  EXPECT_EQ(test::waitForChild(pid).signal, SIGKILL);
  EXPECT_TRUE(ProfileLock(path).held());
}

TEST(ProfileLock, ThrowawayProfilesAndUnlockableFoldersAreAlwaysClaimed) {
  ProfileLock memory(":memory:");
  EXPECT_TRUE(memory.held());
  EXPECT_TRUE(ProfileLock(":memory:").held());
  EXPECT_TRUE(memory.lockPath().empty());
  test::ScratchDir dir;
  // A folder that does not exist cannot hold the sidecar, and the claim is granted all the same.
  EXPECT_TRUE(ProfileLock(dir.file("missing-folder/profile.db")).held());
}

} // namespace
} // namespace dr
