#pragma once
// Makes an icon blink by swapping two looks twice a second of real time, so it keeps blinking while
// the game is paused. The first swap shows the second look. The scene supplies the image and looks.
// Class-level fields: one copy per application run; start values are in describeClass.

#include "engine/core/Component.h"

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

class changeQuitIcon : public Component {
public:
  static inline float deltaTime{};      // real seconds of the last frame
  static inline float _lastframetime{}; // real time of the last frame
  static void describeClass(ClassFieldInspector& c) {
    c.field("deltaTime", deltaTime, 0.0f);
    c.field("_lastframetime", _lastframetime, 0.0f);
  }

  static constexpr float kSwapSeconds = 0.5f;

  std::string_view className() const override { return "changeQuitIcon"; }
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
