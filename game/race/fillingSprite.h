#pragma once
// The revival countdown ring: while the race state is "Revival" it fills over 10 s of real time
// (so also while the game's time scale is 0), shows the stored helmets as "2X", holds while the
// helmet offer is open (`revivePlayer.stopTimer`), and when full ends the race with game over and
// hides its display. Sits on the ring image; the scene supplies the helmets text and the race
// controller.

#include "engine/core/Component.h"

namespace dr {
class UiImage;
class UiText;
} // namespace dr

namespace dr::game {

class endlessmodeGraphics;

class fillingSprite : public Component {
public:
  static constexpr float kCountdownSeconds = 10.0f; // real time

  DR_COMPONENT_NAME(fillingSprite)
  void inspect(Inspector& in) override;

  UiText* Helmets = nullptr;
  endlessmodeGraphics* gameOverMode = nullptr;
  UiImage* ring = nullptr; // the image on this object unless the scene says otherwise
  float adder = 0.0f;      // fill, 0..1
  bool reset = false;

  // Starts the countdown afresh at the next "Revival" frame.
  void revivalStart() { reset = true; }
  // Seconds of real time the countdown has run.
  double elapsed() const { return elapsed_; }

protected:
  void onCreate() override;
  void onFrame() override;

private:
  double elapsed_ = 0.0; // real seconds counted since the last reset
};

} // namespace dr::game
