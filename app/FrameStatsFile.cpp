/*
 * Writes frame records as CSV through one output stream, whose own error state carries a failure
 * from any write through to close().
 */
#include "app/FrameStatsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dr::app {

bool FrameStatsFile::open(const std::string& path, std::string& error) {
  out_.open(path, std::ios::out | std::ios::trunc);
  if (!out_) {
    error = "cannot write \"" + path + "\": " + std::strerror(errno);
    return false;
  }
  out_ << "frame,ms,render_scale,draw_calls,triangles\n";
  return out_.good();
}

void FrameStatsFile::write(const FrameRecord& f) {
  // Once a write has failed the stream stays failed, so later records are dropped.
  if (!out_) return;
  char line[128];
  std::snprintf(line, sizeof line, "%lld,%.3f,%.2f,%d,%lld\n", static_cast<long long>(f.frame), f.ms,
                f.renderScale, f.drawn.drawCalls, static_cast<long long>(f.drawn.triangles));
  out_ << line;
}

bool FrameStatsFile::close() {
  // Buffered lines may fail only here, so flush before reading the state.
  out_.flush();
  const bool ok = out_.good();
  out_.close();
  return ok;
}

} // namespace dr::app
