#pragma once
// The engine's log: lines with a level go to stderr (when enabled) and into an in-memory ring
// that tests and the state dump read back. Owned by the Engine; not thread-safe (main thread only).

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace dr {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
public:
  explicit Log(std::size_t capacity = 512) : capacity_(capacity) {}

  void write(LogLevel level, std::string text);
  void debug(std::string text) { write(LogLevel::Debug, std::move(text)); }
  void info(std::string text) { write(LogLevel::Info, std::move(text)); }
  void warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
  void error(std::string text) { write(LogLevel::Error, std::move(text)); }

  // Lines below this level are kept in the ring but not printed.
  void setPrintLevel(LogLevel level) { printLevel_ = level; }
  void setPrinting(bool on) { printing_ = on; }

  // The last `count` lines, oldest first.
  std::vector<LogLine> lastLines(std::size_t count) const;
  bool contains(const std::string& fragment) const;
  void clear() { ring_.clear(); }

private:
  std::size_t capacity_;
  std::deque<LogLine> ring_;
  LogLevel printLevel_ = LogLevel::Warning;
  bool printing_ = true;
};

} // namespace dr
