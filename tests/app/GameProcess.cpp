/*
 * Forks the game with its output on a pipe and collects that output as the test asks for it. The
 * parent closes its copy of the write end, so the pipe reports its end once no process holds it
 * open any more. Waiting for text and finishing both rely on that end.
 */
#include "tests/app/GameProcess.h"

#include <fstream>
#include <unistd.h>

namespace dr::test {

GameProcess::GameProcess(const std::vector<std::string>& args, bool unprivileged, const Environment& env) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    // 125 marks a failed privilege drop, 127 a failed exec.
    if (unprivileged && !dropRootPrivileges()) ::_exit(125);
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    std::string binary = DR_GAME_BINARY;
    argv.push_back(binary.data());
    // argv points into these strings, so they must outlive it and not be resized once the pointers
    // are taken.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  out_ = pipeEnds[0];
}

GameProcess::~GameProcess() {
  if (pid_ > 0 && !finished_) {
    ::kill(pid_, SIGKILL);
    finish();
  }
  if (out_ >= 0) ::close(out_);
}

bool GameProcess::readSome() {
  char buffer[4096];
  ssize_t got;
  // A signal can interrupt the read before data arrives; that is not the end of the output.
  while ((got = ::read(out_, buffer, sizeof buffer)) < 0 && errno == EINTR) {
  }
  if (got <= 0) return false;
  output_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

// Searches all output so far, so text that was read earlier matches without another read.
bool GameProcess::waitFor(const std::string& text) {
  while (output_.find(text) == std::string::npos)
    if (!readSome()) return false;
  return true;
}

ChildEnd GameProcess::finish() {
  // Drains before waiting, since a child blocked on a full pipe could not exit.
  while (readSome()) {
  }
  // Keeps the destructor from killing a pid that has been reaped.
  finished_ = true;
  return waitForChild(pid_);
}

ChildEnd GameProcess::run(const std::vector<std::string>& args, std::string* output, bool unprivileged,
                          const Environment& env) {
  GameProcess game(args, unprivileged, env);
  const ChildEnd end = game.finish();
  if (output) *output = game.output();
  return end;
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

} // namespace dr::test
