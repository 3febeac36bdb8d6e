#pragma once
// --status FILE: what a script driving the window waits on instead of guessing with sleeps. The
// file is rewritten whole every few game steps, written beside and renamed over, so a reader never
// sees half of it:
//   steps 1234
//   scene bikeSelectLevel 2
//   focus playBtn
// steps counts game steps (60 a second of game clock); focus is the object name of the button the
// keyboard or gamepad focus is on, "-" for none.

#include <cstdint>
#include <string>

namespace dr::app {

class StatusFile {
public:
  static constexpr std::int64_t kEverySteps = 5;

  explicit StatusFile(std::string path) : path_(std::move(path)) {}
  // Writes when kEverySteps steps have run since the last write, or always with `force`. False
  // when the file could not be written (the game goes on without it).
  bool update(std::int64_t steps, const std::string& scene, const std::string& focus, bool force = false);

private:
  std::string path_;
  std::int64_t written_ = -1; // the steps of the last write
};

} // namespace dr::app
