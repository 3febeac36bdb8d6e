#pragma once
// The real dustriders binary in a child process, for what only whole processes show: two games on
// one profile, signals, what is on the disk after the process is gone, settings read back by a
// fresh game. Its standard output and error come back merged, in the order written. Waiting is on
// the pipe, never on a clock.

#include "tests/engine/platform/ChildProcess.h"

#include <csignal>
#include <string>
#include <utility>
#include <vector>

namespace dr::test {

// Variables set in the game's environment (name, value), over the test's own.
using Environment = std::vector<std::pair<std::string, std::string>>;

class GameProcess {
public:
  // `unprivileged`: a root caller runs the game as "nobody", so that file permissions bind it.
  explicit GameProcess(const std::vector<std::string>& args, bool unprivileged = false,
                       const Environment& env = {});
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Reads the output until `text` has appeared (true) or the game closed its output (false).
  bool waitFor(const std::string& text);
  void signal(int number) { ::kill(pid_, number); }
  // Reads the rest of the output and reaps the process.
  ChildEnd finish();
  const std::string& output() const { return output_; }

  // Runs the game to its end.
  static ChildEnd run(const std::vector<std::string>& args, std::string* output = nullptr,
                      bool unprivileged = false, const Environment& env = {});

private:
  bool readSome();

  pid_t pid_ = -1;
  int out_ = -1;
  bool finished_ = false;
  std::string output_;
};

void writeText(const std::string& path, const std::string& text);

} // namespace dr::test
