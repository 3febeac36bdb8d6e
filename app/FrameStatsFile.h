#pragma once
// --frame-stats FILE: one CSV line per presented frame,
//   frame,ms,render_scale,draw_calls,triangles
// with a header line first. ms is the frame's wall time in milliseconds (see FrameRecord).

#include "app/GameWindow.h"

#include <fstream>
#include <string>

namespace dr::app {

class FrameStatsFile {
public:
  // Creates or empties `path` and writes the header. False (with the reason) when it cannot.
  bool open(const std::string& path, std::string& error);
  void write(const FrameRecord& frame);
  // Flushes and closes; true when every line reached the file.
  bool close();
  // False once a write has failed (a full disk); the game goes on without the file.
  bool good() const { return out_.good(); }
  bool isOpen() const { return out_.is_open(); }

private:
  std::ofstream out_;
};

} // namespace dr::app
