#pragma once
// Makes one profile belong to one running game. Two games saving one profile each write their own
// cached values over the other's, so the second game must not open it at all.
//
// The claim is an exclusive flock(2) on the sidecar file "<profile>.lock" (beside the file the path
// resolves to, so a symbolic link to a profile meets the same lock), held for the life of
// this object; the kernel drops it when the process ends however it ends (even by SIGKILL), so a
// crash never leaves a stale claim behind. The sidecar holds the owner's process id, so a refused
// game can say who has the profile. The sidecar itself is left in place: removing it would let a
// third game lock a new file while the second still waits on the old one.
//
// ":memory:" profiles are never shared and always claimed. When the sidecar cannot be made (a
// read-only folder) the profile is claimed without a lock: nothing can be written there anyway.

#include <string>
#include <sys/types.h>

namespace dr {

class ProfileLock {
public:
  enum class State { Held, InUse };

  explicit ProfileLock(const std::string& profilePath);
  ~ProfileLock();
  ProfileLock(ProfileLock&& other) noexcept;
  ProfileLock& operator=(ProfileLock&& other) noexcept;
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }
  // InUse: the process that holds the profile, 0 when it has not written its id yet.
  pid_t owner() const { return owner_; }
  // InUse: a sentence for the player: which profile, held by which process; "" when held.
  std::string refusal() const;
  // "<real profile path>.lock", or "" for ":memory:".
  const std::string& lockPath() const { return lockPath_; }

private:
  void release();

  std::string profilePath_;
  std::string lockPath_;
  int fd_ = -1;
  State state_ = State::Held;
  pid_t owner_ = 0;
};

} // namespace dr
