#pragma once
// Draws the spin wheel's physics reel on the spin panel: the panel's tile images slide with the
// body and show the tiles that are under and around the pointer, so the tile at the panel's centre
// is the one the pointer's ray meets. A won tile is drawn by `prize` on its flight: from the
// reel's centre towards the display spot, growing as it goes, and back.

#include "engine/core/Component.h"

#include <vector>

namespace dr {
class UiImage;
}

namespace dr::game {

class resetDailySpin;

class SpinReelView : public Component {
public:
  static constexpr float kTilePixels = 134.0f; // one tile spacing on the panel

  DR_COMPONENT_NAME(SpinReelView)
  void inspect(Inspector&) override {}

  resetDailySpin* reel = nullptr;
  std::vector<UiImage*> tiles; // the panel's tile images, each with a "prize" text child
  float centreX = 410.0f;      // the pointer's x, pixels from the strip's left edge (half its width)
  UiImage* prize = nullptr;    // the flying tile, with a "prizeText" child
  Vec2 prizeFrom{0.0f};        // its position at the reel's centre and at the display spot (pixels)
  Vec2 prizeTo{0.0f};
  Vec2 prizeSize{124.0f, 100.0f};
  static constexpr float kPrizeGrowth = 0.5f; // times its size added at the display spot

protected:
  void onFrame() override;

private:
  void showPrize();
};

} // namespace dr::game
