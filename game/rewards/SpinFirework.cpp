/*
 * Builds disc sparks and animates them from `age` alone. build stacks them at the centre in four
 * repeating colours, and onFrame works out position, size and opacity afresh for each one. Because
 * no other state carries over between frames, resetting `age` in onEnable replays the show from
 * its first burst.
 */
#include "game/rewards/SpinFirework.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/content/PanelColours.h"

#include <cmath>
#include <numbers>

namespace dr::game {

SpinFirework& SpinFirework::build(SceneObject& parent, int count) {
  SpinFirework& f = parent.add<SpinFirework>();
  const Vec4 colours[] = {panelColours::kGold, panelColours::kRed, panelColours::kGreen, panelColours::kBlue};
  for (int i = 0; i < count; ++i) {
    UiImage& spark = UiFactory::image(parent, "spark" + std::to_string(i),
                                      UiPlacement::at(anchor::kCentre, {0, 0}, {16, 16}), colours[i % 4]);
    spark.setShape(ImageShape::Disc);
    spark.setCatchesPointer(false);
    f.sparks.push_back(&spark);
  }
  return f;
}

void SpinFirework::inspect(Inspector& in) { DR_FIELD(in, age); }

void SpinFirework::onFrame() {
  age += engine().time().unscaledDelta();
  // At age 1.35 s this is 0.45 / 0.9 = 0.5, halfway through the second burst, which is turned by
  // 0.4 radians.
  const float burst = std::fmod(age, kBurstSeconds) / kBurstSeconds; // 0 .. 1 through one burst
  const float turn = std::floor(age / kBurstSeconds) * 0.4f;         // each burst a little turned
  const float n = static_cast<float>(sparks.size());
  for (std::size_t i = 0; i < sparks.size(); ++i) {
    // Spreads the sparks evenly over the circle. Halfway through a burst they are already at 0.75
    // of the reach, 172.5 pixels. An empty list skips the loop, so n is not 0 here.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / n + turn;
    // Fast out, slowing, and fading as it goes.
    const float r = kReach * (1.0f - (1.0f - burst) * (1.0f - burst));
    UiImage* s = sparks[i];
    if (UiRect* rect = s->object().get<UiRect>()) {
      rect->placement().position = {r * std::cos(angle), r * std::sin(angle)};
      // Shrinks from 26 to 10.4 pixels over a burst.
      const float size = 26.0f * (1.0f - 0.6f * burst);
      rect->placement().size = {size, size};
    }
    Vec4 c = s->colour();
    c.w = 1.0f - burst;
    s->setColour(c);
  }
}

} // namespace dr::game
