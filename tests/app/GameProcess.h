#pragma once
// Runs the game's own executable as a fresh process, with extra environment, and keeps what it
// printed on standard error.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace dr::test {

struct ProcessEnd {
  int exitCode = -1;
  std::string errors; // standard error
};

inline ProcessEnd runGameProcess(const std::vector<std::string>& args,
                                 const std::vector<std::pair<std::string, std::string>>& env,
                                 const std::string& errorsFile) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    static std::string binary = DR_GAME_BINARY;
    argv.push_back(binary.data());
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!std::freopen(errorsFile.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout))
      ::_exit(126);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  ProcessEnd end;
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
  std::ifstream in(errorsFile);
  std::stringstream text;
  text << in.rdbuf();
  end.errors = text.str();
  return end;
}

} // namespace dr::test
