#pragma once
// Drives the showcase: the bike rolls down the road and weaves gently, the cars come the other
// way, the camera follows, the engine's pitch follows the slider and the fuel bar drains and
// refills. Not part of a race; it proves the window, renderer, UI and sound together.

#include "engine/core/Component.h"

namespace dr {
class SoundEmitter;
class UiImage;
class UiText;
} // namespace dr

namespace dr::game {

class ShowcaseDriver : public Component {
public:
  DR_COMPONENT_NAME(ShowcaseDriver)
  void inspect(Inspector& in) override;

  SceneObject* bike = nullptr;
  SceneObject* camera = nullptr;
  std::vector<SceneObject*> cars;
  SoundEmitter* engineSound = nullptr;
  UiImage* fuelBar = nullptr;
  UiText* speedText = nullptr;
  float speed = 22.0f; // units per second
  float pitch = 1.0f;  // set by the slider
  int honks = 0;

  void honk();

protected:
  void onStart() override;
  void onFrame() override;
};

} // namespace dr::game
