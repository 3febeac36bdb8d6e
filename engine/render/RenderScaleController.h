#pragma once
// Picks the scale the 3D picture is drawn at (the UI is always drawn at full size): fixed, or
// automatic, where it follows the frame times so that frames fit a target time. Automatic
// lowers the scale as soon as the slow frames (the 90th percentile of 20) run past 80% of the
// target, raises it after two seconds in which nine frames in ten had room to spare, and moves in steps of
// 1/20 so the picture's buffers are not remade every frame. When swaps wait for the display's refresh (vsync
// that the driver honours: most frames take a whole number of refreshes), frames take a whole refresh however
// light they are: then only a missed refresh (a frame past 120% of the refresh) lowers the scale, and a rise
// is simply tried after two seconds nearly without one. Fed one frame time (milliseconds) per frame; knows
// nothing of clocks or GPUs, so it can be tested with made-up times.

#include <vector>

namespace dr {

class RenderScaleController {
public:
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 1.0f;
  static constexpr float kStep = 0.05f;

  RenderScaleController() { restart(); }
  // Automatic towards `targetMs` per frame (16.7 for 60 frames per second). The default.
  void setAuto(double targetMs = 1000.0 / 60.0);
  // Always `scale`, clamped to kMinScale..kMaxScale.
  void setFixed(float scale);
  bool isAuto() const { return auto_; }
  // With vsync on, the display's refresh interval in milliseconds (0: vsync off). Whether swaps
  // really wait for it is read from the frame times.
  void setRefreshInterval(double ms) { refreshMs_ = ms > 0.0 ? ms : 0.0; }
  // True while frame times show swaps waiting for the refresh.
  bool refreshPaced() const { return refreshPaced_; }
  double targetMs() const { return targetMs_; }

  // One frame's time; returns the scale for the next frame.
  float update(double frameMs);
  float scale() const { return scale_; }

private:
  bool auto_ = true;
  double refreshMs_ = 0.0;
  bool refreshPaced_ = false;
  double targetMs_ = 1000.0 / 60.0;
  float scale_ = kMaxScale;
  void restart();

  std::vector<double> recent_; // frames since the last decision
  int framesAtScale_ = 0;      // since the last change or look at rising
  int roomyFrames_ = 0;        // of those, the ones with room to spare
};

} // namespace dr
