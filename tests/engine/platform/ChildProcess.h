#pragma once
// Runs a piece of a test in a forked child, so that "the process died" can be tested for real.
// The child never returns into GoogleTest: it ends with _exit(body() ? 0 : 1) or by its own signal.

#include <cerrno>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace dr::test {

struct ChildEnd {
  bool exited = false;
  int exitCode = -1;
  int signal = 0;
};

inline ChildEnd waitForChild(pid_t pid) {
  ChildEnd end;
  if (pid < 0) return end;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return end;
  if (WIFEXITED(status)) {
    end.exited = true;
    end.exitCode = WEXITSTATUS(status);
  }
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  return end;
}

// In a child: root reads and writes any file, so a test of permissions gives root's power up
// first (to "nobody"). False when that fails.
inline bool dropRootPrivileges() {
  if (::geteuid() != 0) return true;
  return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

// Forks a child that runs `body`, and returns its pid once the child has called the `ready` it is
// given (or has ended), so the parent acts on a child in a known state. The child ends with
// _exit(body(ready) ? 0 : 1) unless it is killed first.
inline pid_t startChild(const std::function<bool(const std::function<void()>& ready)>& body) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeEnds[0]);
    const auto ready = [&] {
      const char go = 'g';
      if (::write(pipeEnds[1], &go, 1) != 1) ::_exit(2);
    };
    ::_exit(body(ready) ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  char go = 0;
  while (::read(pipeEnds[0], &go, 1) < 0 && errno == EINTR) {
  }
  ::close(pipeEnds[0]);
  return pid;
}

inline ChildEnd runInChild(const std::function<bool()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body() ? 0 : 1);
  return waitForChild(pid);
}

} // namespace dr::test
