/*
 * Each frame turns the reel's distance from its rest position into a count of tiles passed, and
 * lays the panel's few images over the tiles nearest the pointer. Images are reused: which tile
 * one shows is worked out afresh from the count. The prize image is drawn separately from the
 * physics tile's progress between its start and the display spot.
 */
#include "game/rewards/SpinReelView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/content/SpinTiles.h"
#include "game/rewards/SpinReel.h"
#include "game/rewards/resetDailySpin.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace dr::game {

void SpinReelView::onFrame() {
  if (!reel || tiles.empty()) return;
  showPrize();
  // Tiles the reel has carried past the pointer, fractional.
  const float passed = (reel->restPosition.x - reel->transform().position().x) / kTileSpacing;
  // Centres the images on the pointer: with 7 images and 2.5 tiles passed, first is 2 - 3 = -1,
  // and tile -1 is then hidden as off the strip.
  const int first = static_cast<int>(std::floor(passed)) - static_cast<int>(tiles.size()) / 2;
  for (std::size_t j = 0; j < tiles.size(); ++j) {
    const int n = first + static_cast<int>(j);
    UiImage* image = tiles[j];
    UiRect* rect = image->object().get<UiRect>();
    const float width = rect ? rect->placement().size.x : 0.0f;
    // Tile n is centred on the pointer when n equals passed; at n = 3 and passed = 2.5 its centre
    // lies 67 pixels to the right.
    const float left = centreX + (static_cast<float>(n) - passed) * kTilePixels - width * 0.5f;
    // Only whole tiles inside the reel's strip, which is twice the pointer's x wide.
    const bool shown = rect && n >= 0 && n < kReelTiles && left >= 0.0f && left + width <= 2.0f * centreX;
    image->object().setActive(shown);
    if (!shown) continue;
    rect->placement().position.x = left;
    const SpinTile& t = kSpinTiles[static_cast<std::size_t>(n) % kSpinTiles.size()];
    if (Transform* label = image->transform().child(0))
      if (UiText* text = label->object().get<UiText>())
        text->setText(std::to_string(t.amount) + " " + t.name);
  }
}

void SpinReelView::showPrize() {
  if (!prize) return;
  SceneObject* tile = reel->prizeTile;
  prize->object().setActive(tile && reel->target);
  if (!tile || !reel->target) return;
  // How far along its flight the tile is, 0 at the reel and 1 at the display spot.
  const Vec3 from = reel->startingPosOfChild;
  // A zero distance would divide by zero below, so it counts as already arrived.
  const float whole = glm::length(reel->target->transform().position() - from);
  const float along =
      whole > 0.0f ? std::clamp(glm::length(tile->transform().position() - from) / whole, 0.0f, 1.0f) : 1.0f;
  if (UiRect* rect = prize->object().get<UiRect>()) {
    // Halfway along, the size factor is 1.25, so 124 x 100 becomes 155 x 125.
    rect->placement().position = prizeFrom + (prizeTo - prizeFrom) * along;
    rect->placement().size = prizeSize * (1.0f + kPrizeGrowth * along);
  }
  if (Transform* label = prize->transform().child(0))
    if (UiText* text = label->object().get<UiText>())
      text->setText(std::to_string(reel->amountOfBonus) + " " + tile->name());
}

} // namespace dr::game
