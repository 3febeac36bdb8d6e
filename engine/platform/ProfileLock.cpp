#include "engine/platform/ProfileLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

namespace dr {

namespace {

int openLockFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A sidecar left by another user, or a read-only folder: flock needs no write access.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd;
}

pid_t readOwner(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return 0;
  const long pid = std::strtol(text, nullptr, 10);
  return pid > 0 ? static_cast<pid_t>(pid) : 0;
}

// False for a read-only sidecar: the lock holds all the same, its owner unnamed.
bool writeOwner(int fd) {
  const std::string text = std::to_string(::getpid()) + "\n";
  return ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) == ssize_t(text.size());
}

std::string processName(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

} // namespace

ProfileLock::ProfileLock(const std::string& profilePath) : profilePath_(profilePath) {
  if (profilePath_ == ":memory:") return;
  // Beside the real file, so that a symbolic link or another spelling of the path meets the same lock.
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(profilePath_, ec);
  lockPath_ = (ec ? profilePath_ : real.string()) + ".lock";
  fd_ = openLockFile(lockPath_);
  if (fd_ < 0) return; // nowhere to put a lock, so nowhere to save either
  int rc;
  while ((rc = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc == 0) {
    writeOwner(fd_);
    return;
  }
  state_ = State::InUse;
  owner_ = readOwner(fd_);
  release();
}

ProfileLock::~ProfileLock() { release(); }

ProfileLock::ProfileLock(ProfileLock&& other) noexcept
    : profilePath_(std::move(other.profilePath_)), lockPath_(std::move(other.lockPath_)), fd_(other.fd_),
      state_(other.state_), owner_(other.owner_) {
  other.fd_ = -1;
}

ProfileLock& ProfileLock::operator=(ProfileLock&& other) noexcept {
  if (this != &other) {
    release();
    profilePath_ = std::move(other.profilePath_);
    lockPath_ = std::move(other.lockPath_);
    fd_ = other.fd_;
    state_ = other.state_;
    owner_ = other.owner_;
    other.fd_ = -1;
  }
  return *this;
}

void ProfileLock::release() {
  // Closing the only descriptor of the open file drops the flock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string ProfileLock::refusal() const {
  if (state_ == State::Held) return "";
  std::string who = "another running game";
  if (owner_ > 0) {
    const std::string name = processName(owner_);
    who += " (process " + std::to_string(owner_) + (name.empty() ? "" : ", " + name) + ")";
  }
  return "The profile " + profilePath_ + " is in use by " + who + ".";
}

} // namespace dr
