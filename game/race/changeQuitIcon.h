#pragma once
// Makes an icon blink by swapping two looks twice a second of real time, so it keeps blinking while
// the game is paused. The first swap shows the second look. The scene supplies the image and looks.
// Class-level fields: in shared::changeQuitIcon (game/core/RaceState.h).

#include "engine/core/Component.h"
#include "game/core/RaceState.h"

#include <cstdint>

namespace dr {
class UiImage;
}

namespace dr::game {

// One look of the icon: a texture (0: none) tinted by a colour.
struct IconLook {
  std::uint64_t texture = 0;
  Vec4 colour{1.0f};
};

class changeQuitIcon : public Component, public shared::changeQuitIcon {
public:
  static constexpr float kSwapSeconds = 0.5f;

  DR_COMPONENT_NAME(changeQuitIcon)
  void inspect(Inspector& in) override;

  UiImage* PPHicon = nullptr;
  IconLook icon1;
  IconLook icon2;
  bool resetImage = false;
  float imageTimer = 0.0f;
  int swaps = 0; // looks swapped so far, for scripts

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
