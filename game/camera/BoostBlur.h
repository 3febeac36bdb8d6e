#pragma once
// The race camera's full-screen boost blur: an accumulation blur over the finished picture, on
// while the bike boosts (`heavyBikeTurns.boostbool`), `allowed`, and the player's "motion blur"
// setting is on (off for slow machines). Lives as long as its component; without a renderer
// (headless) it only keeps its state.

#include "engine/core/Component.h"
#include "engine/render/RenderIds.h"

#include <memory>

namespace dr {
class AccumulationBlurEffect;
}

namespace dr::game {

class BoostBlur : public Component {
public:
  DR_COMPONENT_NAME(BoostBlur)
  void inspect(Inspector& in) override;

  bool allowed = true;
  bool blurring = false; // for the dump: the blur is on this frame

protected:
  void onCreate() override;
  void onDestroy() override;
  void onFrame() override;

private:
  std::shared_ptr<AccumulationBlurEffect> effect_;
  PostEffectId id_{};
};

} // namespace dr::game
