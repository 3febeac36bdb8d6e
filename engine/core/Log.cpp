/*
 * Prints a line to stderr if printing is on and its level is high enough, and stores it in a
 * bounded ring whatever its level. Reads see the ring alone, so lines pushed out by newer ones are
 * gone.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace dr {

const char* logLevelName(LogLevel level) {
  switch (level) {
  case LogLevel::Debug:
    return "debug";
  case LogLevel::Info:
    return "info";
  case LogLevel::Warning:
    return "warning";
  case LogLevel::Error:
    return "error";
  }
  return "?";
}

void Log::write(LogLevel level, std::string text) {
  if (printing_ && level >= printLevel_) std::fprintf(stderr, "[%s] %s\n", logLevelName(level), text.c_str());
  // The text is moved from here, so printing has to come first.
  ring_.push_back({level, std::move(text)});
  while (ring_.size() > capacity_) ring_.pop_front();
}

std::vector<LogLine> Log::lastLines(std::size_t count) const {
  const std::size_t n = count < ring_.size() ? count : ring_.size();
  return {ring_.end() - static_cast<std::ptrdiff_t>(n), ring_.end()};
}

bool Log::contains(const std::string& fragment) const {
  for (const auto& line : ring_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

} // namespace dr
